#pragma once
// The page interface: every page hosted by the swipe menu or by an overlay
// frame host implements it. Hosts know pages only through it and through the
// page registry (by class name), never by their own type. A page overrides
// only the calls it acts on.
#include <QObject>

class QWidget;
class TSwipeMenu;
class TwsFrame;

// Interface id {62BE91AB-E9CC-4E13-91E7-8C5F42E6E7E3}.
class IFrameView {
public:
    virtual ~IFrameView() = default;

    // Once, right after the page is made; `wsFrame` is none for a swipe-menu page.
    virtual void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) = 0;
    // Once, just before the page is freed.
    virtual void ReleaseFrame() {}
    // Each time the page has been made visible.
    virtual void ActivateFrame() = 0;
    // Each time, just before the page is hidden or replaced.
    virtual void DeactivateFrame() {}
    // The user asked to go back; true when the page went back.
    virtual bool BackRequest() { return false; }
    virtual void MenuOpened() {}
    virtual void MenuClosed() {}
};


// Pages that carry the host's toolbar buttons (search, save, cart). It has no
// operations: the hosts only ask whether a page supports it.
// Interface id {5D1E9F09-0A7A-4040-BB4A-B4C013E44B2A}.
class IFrameToolbar {
public:
    virtual ~IFrameToolbar() = default;
};


// The page interface of a page widget; none when it has none.
inline IFrameView* FrameViewOf(QObject* page) { return dynamic_cast<IFrameView*>(page); }
inline bool SupportsToolbar(QObject* page) { return dynamic_cast<IFrameToolbar*>(page) != nullptr; }
