#pragma once
// TwsNotify: a register of notification subscriptions inside the program.
// A subscription names a receiver (UID) and a notification type and keeps the
// last event ID it got; NotifyEvent hands an event to every subscription of
// its type (all of them for an empty UID, else the one receiver), skipping
// events not newer than the subscription's last ID. A bound list can
// subscribe too: an event carrying an object adds a row for it.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>
#include <memory>

class TuiList;
class TuiListNode;

struct TwsItemNotify {
    QString UID;
    int NotifyType = 0;
    qint64 LastID = 0;
    QPointer<TuiList> List;  // set for a list's subscription
    bool ForList = false;
};

using TwsNotifyRegEvent = std::function<void(QObject* sender, TwsItemNotify* itemNotify)>;
using TwsNotifyEvent = std::function<void(QObject* sender, const QString& uid, int notifyType, int eventCode,
                                          const QString& eventMsg, qint64 eventID, void* itemObj,
                                          TwsItemNotify* itemNotify)>;

class TwsNotify : public QObject {
    Q_OBJECT
public:
    explicit TwsNotify(QObject* parent = nullptr);
    ~TwsNotify() override;

    // The subscription of UID to a type (the existing one when already there).
    TwsItemNotify* NotifyReg(const QString& uid, int notifyType);
    // Drops the receiver's subscriptions of that type (every type when notifyType < 0); false when none.
    bool NotifyUnreg(const QString& uid, int notifyType = -1);
    // Subscribes a list; its UID is the list's name, or its address when it has none.
    TwsItemNotify* uiListReg(TuiList* list, int notifyType);
    // A row for the object through the list's own row maker (none when it makes none).
    TuiListNode* uiListAddItemObj(TuiList* list, void* itemObj);
    // Hands the event out; the number of subscriptions that got it.
    int NotifyEvent(const QString& uid, int notifyType, int eventCode, const QString& eventMsg, qint64 eventID = 0,
                    void* itemObj = nullptr);

    int Count() const { return int(FItems.size()); }
    TwsItemNotify* Item(int index) const { return index >= 0 && index < Count() ? FItems[index].get() : nullptr; }

    TwsNotifyRegEvent OnNotifyRegister;
    TwsNotifyRegEvent OnNotifyUnregister;
    TwsNotifyEvent OnNotifyEvent;

private:
    static QString ListUID(const TuiList* list);
    void DropGoneLists();

    std::vector<std::unique_ptr<TwsItemNotify>> FItems;
};
