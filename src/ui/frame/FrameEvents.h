#pragma once
// Events that pages, frame hosts and windows exchange. The first argument is
// the host that raises the event.
#include <QString>
#include <functional>

class QObject;
class QWidget;
class TSwipeMenu;
class TuiListNode;

// A swipe-menu page reports something ("MINIMIZE" ...).
using TFrameEvent = std::function<void(QObject* sender, const QString& frameTitle, const QString& eventType,
                                       const QString& eventCode, TuiListNode* node, const QString& objName, int id,
                                       int groupID, QWidget* frame)>;
// A swipe-menu page starts or ends a long task.
using TFrameStartEndWaitEvent =
    std::function<void(QObject* sender, const QString& frameTitle, bool startWait, const QString& msg,
                       const QString& subMsg, const QString& eventCode, int id, int groupID, QWidget* frame)>;
// The swipe menu switched pages.
using TFrameChangeEvent = std::function<void(QObject* sender, const QString& frameTitleFrom,
                                             const QString& frameTitleTo, QWidget* frameFrom, QWidget* frameTo)>;
// The drawer opened or closed.
using TSwipeMenuShowEvent = std::function<void(TSwipeMenu* swipeMenu, bool menuShow)>;

// An overlay page reports something ("CLOSE", "BACK", "EXIT" ...).
struct TwsFrameEventArgs {
    QString EventType;
    QString EventCode;
    void* ItemObj = nullptr;
    QString StData;
    TuiListNode* Node = nullptr;
    QString ObjName;
    int ID = 0;
    int GroupID = 0;
    QString FrameType;   // class name of the shown page
    QString FrameTitle;  // title of the shown page
    QWidget* Frame = nullptr;
};
using TwsFrameEvent = std::function<void(QObject* sender, const TwsFrameEventArgs& e)>;
