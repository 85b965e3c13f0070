/*
 * Records in FFrames belong to the menu and are freed with it. FCurrent is the record on show,
 * FLayMenu maps each layout to the record it shows, and FBack holds the history of titles.
 * ShowFrame is the central path: it finds or makes the record, deactivates and detaches the
 * outgoing page in the same layout, docks and fades in the new one, and updates the toolbar
 * buttons. It then closes the drawer and reports the change. Page events and wait announcements
 * are forwarded only for pages that have a record here.
 */
#include "ui/frame/SwipeMenu.h"

#include "ui/frame/FrameMenuData.h"
#include "ui/frame/FramePlacement.h"
#include "ui/frame/FrameView.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Rectangle.h"
#include "ui/list/UiList.h"

#include <QEvent>

namespace {
constexpr int kLarghezzaMinima = 280;
}

TSwipeMenu::TSwipeMenu(QWidget* form) : TLayout(form) {
    setObjectName(QStringLiteral("SwipeMenu"));
    // The width is at least 280 px and the height follows the form's.
    resize(qMax(width(), kLarghezzaMinima), form ? form->height() : height());
    // Moving by -width parks the drawer just beyond the left edge.
    move(-width(), 0);
    hide();
    if (form) {
        // A dimming layer over the whole form; clicking it closes the drawer.
        FClickCatcher = new TRectangle(form);
        FClickCatcher->setObjectName(QStringLiteral("SwipeMenuClickCatcher"));
        FClickCatcher->SetFill(0x66000000);
        FClickCatcher->SetStroke(0);
        FClickCatcher->SetHitTest(true);
        ::SetOpacity(FClickCatcher, 0.8);
        FClickCatcher->setGeometry(form->rect());
        FClickCatcher->hide();
        FClickCatcher->OnClick = [this](QObject*) { SetShowMenu(false); };
    }
}

TSwipeMenu::~TSwipeMenu() {
    // Deleting the records frees their pages through each record's destructor.
    qDeleteAll(FFrames);
    FFrames.clear();
    if (FSlideWatched) FSlideWatched->removeEventFilter(this);
}

TFrameMenuData* TSwipeMenu::FindRecord(const QString& title) const {
    // Returns the first match by title; AddFrame refuses a duplicate title, so there is at most
    // one.
    for (TFrameMenuData* r : FFrames)
        if (r->Title == title) return r;
    return nullptr;
}

TFrameMenuData* TSwipeMenu::RecordOfView(const QWidget* frame) const {
    if (!frame) return nullptr;
    for (TFrameMenuData* r : FFrames)
        if (r->ExistingView() == frame) return r;
    return nullptr;
}

QWidget* TSwipeMenu::CurrentFrame() const { return FCurrent ? FCurrent->ExistingView() : nullptr; }

QString TSwipeMenu::CurrentTitle() const { return FCurrent ? FCurrent->Title : QString(); }

// A null lay means the page layout; a layout that shows no page gives null.
TFrameMenuData* TSwipeMenu::GetCurrentMenu(QWidget* lay) const { return FLayMenu.value(lay ? lay : layPage.data()); }

TFrameMenuData* TSwipeMenu::AddFrame(const QString& title, const QString& frameType) {
    // An existing record is returned as it is, even when frameType differs from its class.
    if (TFrameMenuData* existing = FindRecord(title)) return existing;
    auto* record = new TFrameMenuData(title, frameType, nullptr, this, nullptr);
    // The page is made at once, and a record whose page cannot be made is not kept.
    if (!record->View()) {
        delete record;
        return nullptr;
    }
    FFrames << record;
    return record;
}

QWidget* TSwipeMenu::GetFrame(const QString& title) {
    // The title also serves as the class name.
    TFrameMenuData* record = AddFrame(title, title);
    return record ? record->View() : nullptr;
}

QWidget* TSwipeMenu::ShowFrame(const QString& title, bool saveForBack, bool refresh, QWidget* lay, bool back,
                               bool addNewFrame) {
    FFromBack = back;
    TFrameMenuData* record = addNewFrame ? AddFrame(title, title) : FindRecord(title);
    if (!addNewFrame) {
        if (!record) record = AddFrame(title, title);
        // Showing the current page again returns it at once, without touching history or the
        // previous title.
        if (record && record == FCurrent) return record->View();
        FPrevTitle = CurrentTitle();
        FPrevFrame = CurrentFrame();
    }
    if (!record) return nullptr;
    QWidget* page = record->View();
    if (!page) return nullptr;
    if (saveForBack) AddToBack(title);
    // With a layout given, FCurrent becomes the record shown there (null if none), so the check
    // below compares against that layout's page.
    if (lay) FCurrent = FLayMenu.value(lay);

    QString fromTitle;
    QWidget* fromFrame = nullptr;
    // The outgoing page is deactivated only when it sits in the same place: the same lay, or no
    // LayObj for the page layout.
    if (!addNewFrame && FCurrent && (lay ? FCurrent->LayObj == lay : FCurrent->LayObj.isNull())) {
        fromTitle = FCurrent->Title;
        fromFrame = FCurrent->ExistingView();
        if (!refresh && FCurrent == record) {
            if (AutoCloseMenu) SetShowMenu(false);
            return page;
        }
        if (fromFrame) {
            if (IFrameView* v = FCurrent->FrameView()) v->DeactivateFrame();
            // The detached page stays alive in its record and is reused on the next show.
            StaccaDalLayout(fromFrame);
        }
    }

    FCurrent = record;
    // Without a lay, the page goes to layPage; with neither, it is shown without being placed.
    QWidget* target = lay ? lay : layPage.data();
    record->LayObj = lay;
    if (target) {
        // insert replaces whatever record this layout showed before.
        FLayMenu.insert(target, record);
        RiempiLayout(page, target);
    }
    page->show();
    page->raise();
    DissolvenzaEntrata(page, 0.4);
    if (IFrameView* v = record->FrameView()) v->ActivateFrame();

    // Each toolbar button restarts from transparent and fades in over 0.3 s. It is visible only
    // when the new page implements IFrameToolbar.
    for (QWidget* button : {btnSearch.data(), btnSave.data(), btnCart.data()}) {
        if (!button) continue;
        ::SetOpacity(button, 0);
        button->setVisible(SupportsToolbar(page));
        AnimateFloat(button, QStringLiteral("Opacity"), 1, 0.3);
    }

    // The addNewFrame path, used by AddNode, skips closing the drawer and the change event.
    if (!addNewFrame) {
        if (AutoCloseMenu) SetShowMenu(false);
        if (OnFrameChange) OnFrameChange(this, fromTitle, title, fromFrame, page);
    }
    return page;
}

void TSwipeMenu::ShowLayFrame(const QString& title, QWidget* lay, bool refresh, bool saveForBack) {
    ShowFrame(title, saveForBack, refresh, lay);
}

TuiListNode* TSwipeMenu::AddNode(TuiList* uiList, const QString& frameType) {
    // Goes through the addNewFrame path, so FCurrent becomes this page's record.
    QWidget* page = ShowFrame(frameType, false, false, nullptr, false, true);
    if (!page || !uiList) return nullptr;
    return uiList->AddObj(page);
}

void TSwipeMenu::FreeFrame(const QString& title) {
    // Removes the last record with this title and clears every reference to it before deleting it.
    for (int i = int(FFrames.size()) - 1; i >= 0; --i) {
        TFrameMenuData* record = FFrames[i];
        if (record->Title != title) continue;
        if (record == FCurrent) FCurrent = nullptr;
        for (auto it = FLayMenu.begin(); it != FLayMenu.end();) {
            if (it.value() == record) it = FLayMenu.erase(it);
            else ++it;
        }
        // Only a matching last history entry is removed; earlier entries with this title stay.
        if (!FBack.isEmpty() && FBack.last() == title) FBack.removeLast();
        FFrames.removeAt(i);
        delete record;
        return;
    }
}

void TSwipeMenu::DelLastBack() {
    if (!FBack.isEmpty()) FBack.removeLast();
}

bool TSwipeMenu::GoBack() {
    // The last entry is the current page and the one before it is the target. For example, [Home,
    // List, Detail] shows List and becomes [Home, List].
    if (FBack.size() < 2) return false;
    // A pending wait is ended first on the current page with the code "GOBACK".
    if (FInWaiting) EndWait(CurrentFrame(), QStringLiteral("GOBACK"), 0, 0);
    const QString title = FBack[FBack.size() - 2];
    ShowFrame(title, false, false, nullptr, true, false);
    FBack.removeLast();
    return true;
}

bool TSwipeMenu::GoHome() {
    if (HomeFrame.isEmpty()) return false;
    // saveForBack is true, so the home title is pushed onto the history.
    return ShowFrame(HomeFrame, true) != nullptr;
}

bool TSwipeMenu::BackBtn() {
    IFrameView* view = FCurrent ? FCurrent->FrameView() : nullptr;
    return view ? view->BackRequest() : false;
}

bool TSwipeMenu::FormKeyUp(int& key) {
    // A consumed key is zeroed and gives false. true is returned only when neither the drawer nor
    // the page handled it.
    if (key != TastoIndietro) return false;
    if (FShowMenu) {
        SetShowMenu(false);
        key = 0;
        return false;
    }
    if (BackBtn()) {
        key = 0;
        return false;
    }
    return true;
}

void TSwipeMenu::FrameEvent(QWidget* frame, const QString& eventType, const QString& eventCode, TuiListNode* node,
                            const QString& objName, int id, int groupID) {
    TFrameMenuData* record = RecordOfView(frame);
    // Events from widgets that have no record here are dropped.
    if (record && OnFrameEvent) OnFrameEvent(this, record->Title, eventType, eventCode, node, objName, id, groupID, frame);
}

void TSwipeMenu::StartWait(QWidget* frame, const QString& msg, const QString& subMsg, const QString& eventCode, int id,
                           int groupID) {
    // The flag is set even when the frame has no record and nothing is reported.
    FInWaiting = true;
    TFrameMenuData* record = RecordOfView(frame);
    if (record && OnFrameStartEndWait)
        OnFrameStartEndWait(this, record->Title, true, msg, subMsg, eventCode, id, groupID, frame);
}

void TSwipeMenu::EndWait(QWidget* frame, const QString& eventCode, int id, int groupID) {
    // The flag clears even when no record is found.
    FInWaiting = false;
    TFrameMenuData* record = RecordOfView(frame);
    if (record && OnFrameStartEndWait)
        OnFrameStartEndWait(this, record->Title, false, {}, {}, eventCode, id, groupID, frame);
}
