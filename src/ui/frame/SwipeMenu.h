#pragma once
// TSwipeMenu: hosts the main pages. It knows pages by title (their class
// name), makes each on first use, shows one at a time in the window's page
// layout with a fade-in, keeps a history for going back, forwards the pages'
// events and wait announcements to the window, and has a drawer along one
// edge that the main content slides away to reveal.
#include "ui/frame/FrameEvents.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

class IFrameView;
class TFrameMenuData;
class TRectangle;
class TuiList;
class TuiListNode;

enum class TSwipeMenuPosition { Left, Right, Top, Bottom };

class TSwipeMenu : public TLayout {
    Q_OBJECT
public:
    // The hardware back key.
    static constexpr int TastoIndietro = 137;

    // Placed on `form` (the window); the drawer starts hidden beyond its left edge.
    explicit TSwipeMenu(QWidget* form);
    ~TSwipeMenu() override;

    // ---- settings ----
    QPointer<QWidget> layPage;   // where pages are shown
    QPointer<QWidget> MainRect;  // slides aside when the drawer opens (else layPage)
    QPointer<QWidget> btnSearch, btnSave, btnCart;
    QString HomeFrame;
    bool AutoCloseMenu = true;
    TSwipeMenuPosition MenuPosition = TSwipeMenuPosition::Left;
    TAlphaColor ColorBkTitle = 0xFF4B4B4B;
    TAlphaColor ColorBkMenu = 0xFFE0E0E0;
    TAlphaColor ColorItemMenu = 0xFF808080;
    TAlphaColor ColorPrimary = 0xFF64A8D9;
    TAlphaColor ColorSelect = 0xFFFFA500;
    TAlphaColor ColorNotify = 0xFFFF0000;
    TAlphaColor ColorBk = 0xFFFFFFFF;
    QString AppTitle, AppVersion;
    QObject* wsClient = nullptr;

    TFrameEvent OnFrameEvent;
    TFrameStartEndWaitEvent OnFrameStartEndWait;
    TFrameChangeEvent OnFrameChange;
    TSwipeMenuShowEvent OnMenuShowHide;

    // ---- pages ----
    QWidget* ShowFrame(const QString& title, bool saveForBack = false, bool refresh = false, QWidget* lay = nullptr,
                       bool back = false, bool addNewFrame = false);
    void ShowLayFrame(const QString& title, QWidget* lay, bool refresh = false, bool saveForBack = false);
    QWidget* GetFrame(const QString& title);
    TFrameMenuData* AddFrame(const QString& title, const QString& frameType);
    TuiListNode* AddNode(TuiList* uiList, const QString& frameType);
    void FreeFrame(const QString& title);
    bool GoBack();
    bool GoHome();
    void AddToBack(const QString& title) { FBack << title; }
    void DelLastBack();
    void ClearBack() { FBack.clear(); }
    const QStringList& History() const { return FBack; }
    bool BackBtn();
    // The hardware back key; true when the caller may still act on it.
    bool FormKeyUp(int& key);

    // ---- events of the pages ----
    void FrameEvent(QWidget* frame, const QString& eventType, const QString& eventCode = {},
                    TuiListNode* node = nullptr, const QString& objName = {}, int id = 0, int groupID = 0);
    void StartWait(QWidget* frame, const QString& msg = {}, const QString& subMsg = {}, const QString& eventCode = {},
                   int id = 0, int groupID = 0);
    void EndWait(QWidget* frame, const QString& eventCode = {}, int id = 0, int groupID = 0);

    // ---- state ----
    bool InWaiting() const { return FInWaiting; }
    QWidget* CurrentFrame() const;
    QString CurrentTitle() const;
    QString PreviousTitle() const { return FPrevTitle; }
    QWidget* PreviousFrame() const { return FPrevFrame; }
    bool isFromBack() const { return FFromBack; }
    TFrameMenuData* GetCurrentMenu(QWidget* lay = nullptr) const;
    void SetCurrentMenu(TFrameMenuData* value) { FCurrent = value; }
    int FrameCount() const { return int(FFrames.size()); }

    // ---- the drawer ----
    bool ShowMenu() const { return FShowMenu; }
    void SetShowMenu(bool show);
    QWidget* ClickCatcher() const { return FClickCatcher; }

protected:
    void Paint(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    TFrameMenuData* FindRecord(const QString& title) const;
    TFrameMenuData* RecordOfView(const QWidget* frame) const;
    QWidget* SlidingControl() const;
    void OpenDrawer();
    void CloseDrawer();
    void PlaceDrawer();
    void PlaceClickCatcher();

    QList<TFrameMenuData*> FFrames;
    TFrameMenuData* FCurrent = nullptr;
    QHash<QWidget*, TFrameMenuData*> FLayMenu;
    QStringList FBack;
    bool FShowMenu = false;
    bool FInWaiting = false;
    QString FPrevTitle;
    QPointer<QWidget> FPrevFrame;
    bool FFromBack = false;
    TRectangle* FClickCatcher = nullptr;
    QPointer<QWidget> FSlideWatched;
    TAlignLayout FSavedAlign = alNone;
    bool FHasSavedAlign = false;
};
