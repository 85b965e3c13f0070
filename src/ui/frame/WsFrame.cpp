/*
 * Hosts overlay pages keyed by a type name. MakeRecord creates a TFrameMenuData record, keeps it
 * in FFrames and lays its page into the host hidden; ShowFrame hides the previous page, fits the
 * new one inside margins taken from FrameSizePerc, fades it in and focuses it. The public
 * parameter fields are cleared when a record is created and then filled by StoreParameters. Save
 * runs the OnFrameEvent handler and then Close frees the page, unless the handler opened another
 * page through CreateFrame. WaitStart and WaitStop put a background with a spinner and a message
 * over everything.
 */
#include "ui/frame/WsFrame.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/BloccoDietro.h"
#include "common/Log.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/FrameMenuData.h"
#include "ui/frame/FramePlacement.h"
#include "ui/frame/FrameView.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

// FBackground fills the host and stays hidden until a page narrower than 100 percent is shown or
// waiting starts. When it is resized it re-centres the spinner, and a tap on it goes back only
// when BkClickGoBack is set.
TwsFrame::TwsFrame(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("wsFrame"));
    // Over the window it takes every tap; a layout that does not would also hide its pages from the mouse.
    SetHitTest(true);
    FBackground = new TRectangle(this);
    FBackground->setObjectName(QStringLiteral("wsFrameBackground"));
    FBackground->SetStroke(0);
    FBackground->SetFill(FBkColor);
    FBackground->SetHitTest(true);
    FBackground->SetAlign(alClient);
    FBackground->hide();
    FBackground->OnResize = [this](QObject*) { PlaceSpinner(); };
    FBackground->OnClick = [this](QObject*) {
        if (BkClickGoBack) GoBack();
    };
    BloccaDietro(this);
}

// FShown is cleared before the records are deleted, so it never points at a freed record; the host
// owns every record in FFrames.
TwsFrame::~TwsFrame() {
    FShown = nullptr;
    qDeleteAll(FFrames);
    FFrames.clear();
}

// Keeps the stored colour and the background's fill in step.
void TwsFrame::SetBkColor(TAlphaColor c) {
    FBkColor = c;
    FBackground->SetFill(c);
}

QWidget* TwsFrame::Background() const { return FBackground; }

// This setter and SetFrameShow test the same condition, so the page is shown whichever of the two
// is set last, once both are set and nothing is showing.
void TwsFrame::SetFrameType(const QString& frameType) {
    FFrameType = frameType;
    if (!FFrameType.isEmpty() && FFrameShow && !FShown) ShowFrame();
}

void TwsFrame::SetFrameShow(bool show) {
    FFrameShow = show;
    if (!FFrameType.isEmpty() && FFrameShow && !FShown) ShowFrame();
}

// Searches from the newest record back. An unknown type returns null and creates nothing.
TFrameMenuData* TwsFrame::RecordOfType(const QString& frameType) const {
    for (auto it = FFrames.crbegin(); it != FFrames.crend(); ++it)
        if ((*it)->ViewClassName == frameType) return *it;
    return nullptr;
}

// An existing record is reused as it is, so its parameters are not reset. Only a newly created
// record clears them. Its title falls back to the type name when FFrameTitle is empty.
TFrameMenuData* TwsFrame::MakeRecord(const QString& frameType) {
    if (TFrameMenuData* existing = RecordOfType(frameType)) return existing;
    if (frameType.isEmpty()) return nullptr;
    ItemObj = ItemObj1 = ItemObj2 = nullptr;
    ID1 = ID2 = 0;
    StData1.clear();
    StData2.clear();
    auto* record = new TFrameMenuData(FFrameTitle.isEmpty() ? frameType : FFrameTitle, frameType, nullptr, SwipeMenu, this);
    QWidget* page = record->View();
    // A record with no page is deleted, so FFrames only holds records that have a page.
    if (!page) {
        delete record;
        return nullptr;
    }
    RiempiLayout(page, this);
    page->hide();
    FFrames << record;
    return record;
}

QWidget* TwsFrame::Frame() {
    TFrameMenuData* record = MakeRecord(FFrameType);
    return record ? record->View() : nullptr;
}

// Answers without creating anything: true for an existing record or for a registered page class.
bool TwsFrame::isFrame() const { return RecordOfType(FFrameType) || isClassePaginaRegistrata(FFrameType); }

// Only non-null, non-zero or non-empty arguments overwrite, so a default argument keeps the
// earlier value. For example, a call with only id1 = 5 changes ID1 and nothing else.
void TwsFrame::StoreParameters(void* itemObj, void* itemObj1, void* itemObj2, int id1, int id2, const QString& stData1,
                               const QString& stData2) {
    if (itemObj) ItemObj = itemObj;
    if (itemObj1) ItemObj1 = itemObj1;
    if (itemObj2) ItemObj2 = itemObj2;
    if (id1) ID1 = id1;
    if (id2) ID2 = id2;
    if (!stData1.isEmpty()) StData1 = stData1;
    if (!stData2.isEmpty()) StData2 = stData2;
}

QWidget* TwsFrame::CreateFrame(const QString& frameType, bool show, void* itemObj, void* itemObj1, void* itemObj2,
                               int id1, int id2, const QString& stData1, const QString& stData2,
                               const QString& frameTitle) {
    // A handler of this host's event opens the next overlay: the current one goes first.
    if (FInFrameEvent) {
        // The flag tells Save not to call Close after the handler returns, because Close would
        // free the page created here. The Close below frees the page that raised the event.
        FInCreateOnFrameEvent = true;
        Close();
    }
    // The title is set before MakeRecord, which uses it as the new record's title. The parameters
    // are stored afterwards, because a new record clears them.
    FFrameTitle = frameTitle.isEmpty() ? frameType : frameTitle;
    FFrameType = frameType;
    TFrameMenuData* record = MakeRecord(frameType);
    if (!record) return nullptr;
    StoreParameters(itemObj, itemObj1, itemObj2, id1, id2, stData1, stData2);
    if (show) return ShowFrame();
    return record->View();
}

QWidget* TwsFrame::ShowFrame(void* itemObj, void* itemObj1, void* itemObj2, int id1, int id2, const QString& stData1,
                             const QString& stData2) {
    // A host that was hidden when a page opened is hidden again by Close.
    if (isHidden()) FHideOnClose = true;
    if (FShown && FShown->ExistingView() && FShown->ExistingView()->isVisible()) {
        if (IFrameView* v = FShown->FrameView()) v->DeactivateFrame();
        FShown->ExistingView()->hide();
    }
    FShown = MakeRecord(FFrameType);
    QWidget* page = FShown ? FShown->View() : nullptr;
    if (!page) {
        FShown = nullptr;
        return nullptr;
    }
    StoreParameters(itemObj, itemObj1, itemObj2, id1, id2, stData1, stData2);

    QMargins margins;
    if (FrameSizePerc < 100) {
        // Example: FrameSizePerc 80 on a 1000x600 host gives 1000*20/100/2 = 100 pixels on each
        // side and 60 at the top and bottom. At 100 the margins stay zero and the background is
        // not shown here.
        const int side = width() * (100 - FrameSizePerc) / 100 / 2;
        const int topBottom = height() * (100 - FrameSizePerc) / 100 / 2;
        margins = QMargins(side, topBottom, side, topBottom);
        FBackground->show();
    }
    RiempiLayout(page, this, margins);

    if (isHidden()) show();
    raise();
    page->show();
    page->raise();
    // Fades in over 0.4 seconds, or at once when AnimationFrame is off.
    DissolvenzaEntrata(page, AnimationFrame ? 0.4 : 0);
    if (IFrameView* v = FShown->FrameView()) v->ActivateFrame();
    // The keyboard works in the page over the window, not in the one it covers.
    FocusNellArea(page);
    FFrameShow = true;
    return page;
}

// Keeps the record, so a later ShowFrame can show the same page again. Returns the page it hid, or
// null when nothing was shown.
QWidget* TwsFrame::HideFrame() {
    if (!FShown) return nullptr;
    QWidget* page = FShown->ExistingView();
    if (IFrameView* v = FShown->FrameView()) v->DeactivateFrame();
    if (page) page->hide();
    FShown = nullptr;
    FFrameShow = false;
    return page;
}

void TwsFrame::FreeFrame(const QString& frameType) {
    // An empty argument means the current FFrameType.
    TFrameMenuData* record = RecordOfType(frameType.isEmpty() ? FFrameType : frameType);
    if (!record) return;
    if (record == FShown) {
        FShown = nullptr;
        FFrameShow = false;
    }
    FFrames.removeOne(record);
    delete record;
    FFrameTitle.clear();
}

// While waiting it stops once the page is freed, leaving the host and the background up for
// WaitStop. Exceptions are logged, not passed on.
void TwsFrame::Close() {
    try {
        FreeFrame();
        if (FInWaiting) return;
        if (FHideOnClose) {
            FHideOnClose = false;
            hide();
        }
        FBackground->hide();
    } catch (...) {
        LogEccezione(QStringLiteral("Chiusura del frame"));
    }
}

TwsFrameEventArgs TwsFrame::EventArgs(const QString& eventType, const QString& eventCode, void* itemObj,
                                      const QString& stData, TuiListNode* node, const QString& objName, int id,
                                      int groupID) {
    TwsFrameEventArgs a;
    a.EventType = eventType;
    a.EventCode = eventCode;
    a.ItemObj = itemObj;
    a.StData = stData;
    a.Node = node;
    a.ObjName = objName;
    a.ID = id;
    a.GroupID = groupID;
    // Type and title come from the shown record. Frame comes from the record of FFrameType, and
    // ExistingView never creates a page for it.
    a.FrameType = GetFrameType();
    a.FrameTitle = GetFrameTitle();
    TFrameMenuData* record = RecordOfType(FFrameType);
    a.Frame = record ? record->ExistingView() : nullptr;
    return a;
}

void TwsFrame::Dispatch(const TwsFrameEvent& handler, const TwsFrameEventArgs& args) {
    // A missing handler is skipped. A handler's exception is logged and goes no further.
    if (!handler) return;
    try {
        handler(this, args);
    } catch (...) {
        LogEccezione(QStringLiteral("Evento del frame"));
    }
}

void TwsFrame::FrameEvent(const QString& eventType, const QString& eventCode, void* itemObj, const QString& stData,
                          TuiListNode* node, const QString& objName, int id, int groupID) {
    Dispatch(OnFrameEvent, EventArgs(eventType, eventCode, itemObj, stData, node, objName, id, groupID));
}

void TwsFrame::ExternalEvent(const QString& eventType, const QString& eventCode, void* itemObj, const QString& stData,
                             TuiListNode* node, const QString& objName, int id, int groupID) {
    Dispatch(OnExternalEvent, EventArgs(eventType, eventCode, itemObj, stData, node, objName, id, groupID));
}

// Going back is a Save with event type BACK and no event code.
void TwsFrame::GoBack() { Save({}, nullptr, {}, nullptr, {}, 0, 0, QStringLiteral("BACK")); }

void TwsFrame::Save(const QString& eventCode, void* itemObj, const QString& stData, TuiListNode* node,
                    const QString& objName, int id, int groupID, const QString& eventType) {
    // The handler may delete the host. The guard keeps Close and the flag resets from touching it
    // once it is gone.
    QPointer<TwsFrame> self(this);
    FInFrameEvent = true;
    // Reset before the handler runs, so a flag left over from an earlier event cannot skip this
    // Close.
    FInCreateOnFrameEvent = false;
    try {
        FrameEvent(eventType, eventCode, itemObj, stData, node, objName, id, groupID);
        if (self && !FInCreateOnFrameEvent) Close();
    } catch (...) {
        LogEccezione(QStringLiteral("Salvataggio del frame"));
    }
    if (!self) return;
    FInFrameEvent = false;
    FInCreateOnFrameEvent = false;
}

void TwsFrame::WaitStart(const QString& msg) {
    if (isHidden()) show();
    raise();
    FInWaiting = true;
    FBackground->show();
    // Over the page too: the page waits as a whole.
    FBackground->raise();
    // The spinner and the text are created once and reused while they last; later calls only
    // change the message.
    if (!FSpinner) {
        FSpinner = new TAniIndicator(FBackground);
        FSpinner->setObjectName(QStringLiteral("wsFrameSpinner"));
        FSpinner->SetHitTest(false);
        FSpinner->show();
    }
    FSpinner->SetRunning(true);
    if (!FWaitText) {
        FWaitText = new TText(FBackground);
        FWaitText->setObjectName(QStringLiteral("wsFrameWaitText"));
        FWaitText->SetAlign(alClient);
        FWaitText->SetFontColor(KitColor(0xFFA8A8A8));
        QFont carattere = FWaitText->font();
        carattere.setPixelSize(16);  // the design's pixels, as every size of the program
        FWaitText->setFont(carattere);
        FWaitText->SetHorzAlign(taCenter);
        FWaitText->SetVertAlign(taCenter);
        FWaitText->SetWordWrap(true);
        FWaitText->SetHitTest(false);
        FWaitText->show();
    }
    FWaitText->SetText(msg);
    // Realign first, because the spinner's place depends on the background's laid-out size.
    FBackground->Realign();
    PlaceSpinner();
}

// Centred, with a bottom margin of 140: above the message.
void TwsFrame::PlaceSpinner() {
    if (!FSpinner) return;
    // Example: an 800x600 background gives an 800x460 area with its centre at (399, 229). A 40x40
    // spinner is moved to (380, 210).
    const QRect area = FBackground->rect().adjusted(0, 0, 0, -140);
    FSpinner->move(area.center() - FSpinner->rect().center());
}

void TwsFrame::WaitStop() {
    // The QPointers become null, so the next WaitStart creates a fresh spinner and text.
    delete FSpinner.data();
    delete FWaitText.data();
    FInWaiting = false;
    // A page shown smaller than the host keeps its dimmed surround.
    if (FShown && FrameSizePerc < 100) FBackground->lower();
    else FBackground->hide();
}

// Empty when no page is shown; the same holds for the title below.
QString TwsFrame::GetFrameType() const { return FShown ? FShown->ViewTypeName() : QString(); }

QString TwsFrame::GetFrameTitle() const { return FShown ? FShown->Title : QString(); }
