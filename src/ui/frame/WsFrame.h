/*
 * Declares the overlay host. Plain public fields configure it and carry the values handed to the
 * page, and the accessor pairs wrap FFrameType, FFrameTitle and FFrameShow, two of whose setters
 * can show a page. The operations create, show, hide and free pages by type name. Save and GoBack
 * report through OnFrameEvent before closing, and WaitStart with WaitStop covers everything with a
 * spinner. The private records are owned in FFrames, and FShown points at the one on screen.
 */
#pragma once
// TwsFrame: hosts overlay pages (dialogs and forms shown over everything else
// on a dimmed background). It makes the page from its class name, hands it up
// to seven parameters, centres it at a percentage of its own size, shows a
// waiting spinner on request and reports the page's closing events.
#include "ui/frame/FrameEvents.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"

#include <QList>
#include <QPointer>

class TAniIndicator;
class TFrameMenuData;
class TRectangle;
class TSwipeMenu;
class TText;
class TuiListNode;

class TwsFrame : public TLayout {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TwsFrame(QWidget* parent = nullptr);
    ~TwsFrame() override;

    // ---- settings ----
    TSwipeMenu* SwipeMenu = nullptr;
    QObject* wsClient = nullptr;
    // On: pages fade in over 0.4 seconds. Off: they appear at once.
    bool AnimationFrame = true;
    TAlphaColor BkColor() const { return FBkColor; }
    void SetBkColor(TAlphaColor c);
    // Page size as a percentage of the host's width and height. Below 100, the rest becomes
    // margins over the shown background.
    int FrameSizePerc = 100;
    // When set, a tap on the background runs GoBack.
    bool BkClickGoBack = false;
    TwsFrame* wsFrameMain = nullptr;
    QString FrameType() const { return FFrameType; }
    // May show the page at once; see SetFrameShow.
    void SetFrameType(const QString& frameType);
    QString FrameTitle() const { return FFrameTitle; }
    // Only stores the title. MakeRecord uses it for the next record it creates.
    void SetFrameTitle(const QString& title) { FFrameTitle = title; }
    bool FrameShow() const { return FFrameShow; }
    void SetFrameShow(bool show);

    // Called by FrameEvent, Save and GoBack. Exceptions it throws are logged.
    TwsFrameEvent OnFrameEvent;
    // Called only through ExternalEvent.
    TwsFrameEvent OnExternalEvent;

    // ---- parameters handed to the shown page ----
    void* ItemObj = nullptr;
    void* ItemObj1 = nullptr;
    void* ItemObj2 = nullptr;
    int ID1 = 0;
    int ID2 = 0;
    QString StData1;
    QString StData2;
    TuiListNode* Node = nullptr;

    // ---- state ----
    // The page of the current type, made if needed.
    QWidget* Frame();
    // A page of the current type exists or could be made.
    bool isFrame() const;
    // True from WaitStart until WaitStop.
    bool InWaiting() const { return FInWaiting; }
    // True while Save runs its handler, so CreateFrame closes the current page first.
    bool InFrameEvent() const { return FInFrameEvent; }
    // Set when CreateFrame ran inside a handler. Save then skips its own Close.
    bool InCreateOnFrameEvent() const { return FInCreateOnFrameEvent; }
    QWidget* Background() const;

    // ---- operations ----
    QWidget* CreateFrame(const QString& frameType, bool show = true, void* itemObj = nullptr, void* itemObj1 = nullptr,
                         void* itemObj2 = nullptr, int id1 = 0, int id2 = 0, const QString& stData1 = {},
                         const QString& stData2 = {}, const QString& frameTitle = {});
    QWidget* ShowFrame(void* itemObj = nullptr, void* itemObj1 = nullptr, void* itemObj2 = nullptr, int id1 = 0,
                       int id2 = 0, const QString& stData1 = {}, const QString& stData2 = {});
    // Hides the shown page without freeing it.
    QWidget* HideFrame();
    // Deletes the record of the given type, or of FFrameType when the argument is empty.
    void FreeFrame(const QString& frameType = {});
    void Close();
    void GoBack();
    void Save(const QString& eventCode, void* itemObj = nullptr, const QString& stData = {},
              TuiListNode* node = nullptr, const QString& objName = {}, int id = 0, int groupID = 0,
              const QString& eventType = {});
    void FrameEvent(const QString& eventType, const QString& eventCode = {}, void* itemObj = nullptr,
                    const QString& stData = {}, TuiListNode* node = nullptr, const QString& objName = {}, int id = 0,
                    int groupID = 0);
    void ExternalEvent(const QString& eventType, const QString& eventCode = {}, void* itemObj = nullptr,
                       const QString& stData = {}, TuiListNode* node = nullptr, const QString& objName = {},
                       int id = 0, int groupID = 0);
    void WaitStart(const QString& msg);
    void WaitStop();
    QString GetFrameType() const;
    QString GetFrameTitle() const;

private:
    TFrameMenuData* RecordOfType(const QString& frameType) const;
    TFrameMenuData* MakeRecord(const QString& frameType);
    void StoreParameters(void* itemObj, void* itemObj1, void* itemObj2, int id1, int id2, const QString& stData1,
                         const QString& stData2);
    TwsFrameEventArgs EventArgs(const QString& eventType, const QString& eventCode, void* itemObj,
                                const QString& stData, TuiListNode* node, const QString& objName, int id,
                                int groupID);
    void Dispatch(const TwsFrameEvent& handler, const TwsFrameEventArgs& args);
    void PlaceSpinner();

    // Owned records, deleted by FreeFrame or the destructor.
    QList<TFrameMenuData*> FFrames;
    // Points into FFrames, or is null when no page is shown.
    TFrameMenuData* FShown = nullptr;
    TRectangle* FBackground = nullptr;
    // These are QPointers, so the deletes in WaitStop leave them null.
    QPointer<TAniIndicator> FSpinner;
    QPointer<TText> FWaitText;
    // Fill of the background; SetBkColor changes both.
    TAlphaColor FBkColor = 0x88000000;
    // The type that Frame, ShowFrame and FreeFrame work on by default.
    QString FFrameType;
    QString FFrameTitle;
    bool FFrameShow = false;
    // Set by ShowFrame when the host was hidden. Close then hides the host again.
    bool FHideOnClose = false;
    bool FInWaiting = false;
    bool FInFrameEvent = false;
    bool FInCreateOnFrameEvent = false;
};
