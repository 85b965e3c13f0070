/*
 * Keeps subscriptions as heap items in a vector, so a pointer handed out by NotifyReg stays valid
 * until its item is unregistered or its list disappears. NotifyEvent first drops list
 * subscriptions whose list has been destroyed and snapshots the matching receivers. It then
 * delivers to each one still registered, filtering by event ID, adding a list row for the object
 * and calling OnNotifyEvent.
 */
#include "ui/controls/WsNotify.h"

#include "ui/list/UiList.h"

#include <algorithm>

TwsNotify::TwsNotify(QObject* parent) : QObject(parent) {}
TwsNotify::~TwsNotify() = default;

TwsItemNotify* TwsNotify::NotifyReg(const QString& uid, int notifyType) {
    // A repeat registration returns the existing item and does not fire OnNotifyRegister again.
    for (const auto& item : FItems)
        if (item->UID == uid && item->NotifyType == notifyType) return item.get();
    FItems.push_back(std::make_unique<TwsItemNotify>());
    TwsItemNotify* item = FItems.back().get();
    item->UID = uid;
    item->NotifyType = notifyType;
    if (OnNotifyRegister) OnNotifyRegister(this, item);
    return item;
}

bool TwsNotify::NotifyUnreg(const QString& uid, int notifyType) {
    bool any = false;
    for (auto it = FItems.begin(); it != FItems.end();) {
        if ((*it)->UID == uid && (notifyType < 0 || (*it)->NotifyType == notifyType)) {
            // The handler sees the item before it is erased.
            if (OnNotifyUnregister) OnNotifyUnregister(this, it->get());
            it = FItems.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QString TwsNotify::ListUID(const TuiList* list) {
    // An unnamed list is keyed by its address in hex, e.g. "uiList:1a2b".
    return list->objectName().isEmpty() ? QStringLiteral("uiList:%1").arg(quintptr(list), 0, 16) : list->objectName();
}

TwsItemNotify* TwsNotify::uiListReg(TuiList* list, int notifyType) {
    if (!list) return nullptr;
    TwsItemNotify* item = NotifyReg(ListUID(list), notifyType);
    // Registering the same list again updates the same item.
    item->List = list;
    item->ForList = true;
    return item;
}

TuiListNode* TwsNotify::uiListAddItemObj(TuiList* list, void* itemObj) {
    return list && itemObj ? list->AddFromItemObj(itemObj) : nullptr;
}

void TwsNotify::DropGoneLists() {
    for (auto it = FItems.begin(); it != FItems.end();) {
        // A list subscription whose list is gone ends with it.
        if ((*it)->ForList && (*it)->List.isNull()) it = FItems.erase(it);
        else ++it;
    }
}

int TwsNotify::NotifyEvent(const QString& uid, int notifyType, int eventCode, const QString& eventMsg, qint64 eventID,
                           void* itemObj) {
    DropGoneLists();
    // Handlers may subscribe or unsubscribe: deliver to the receivers found now.
    QList<TwsItemNotify*> receivers;
    for (const auto& item : FItems)
        if (item->NotifyType == notifyType && (uid.isEmpty() || item->UID == uid)) receivers << item.get();
    int delivered = 0;
    for (TwsItemNotify* item : receivers) {
        // An earlier handler may have unregistered this receiver, leaving its pointer dangling, so
        // it is skipped.
        const bool stillThere = std::any_of(FItems.begin(), FItems.end(), [item](const auto& i) { return i.get() == item; });
        if (!stillThere) continue;
        // An event ID of 0 is always new; others only when newer than the last one.
        if (eventID != 0 && eventID <= item->LastID) continue;
        // E.g. with LastID 5, an event with ID 5 is skipped, while ID 6 is delivered and stored.
        if (eventID != 0) item->LastID = eventID;
        ++delivered;
        // The list row is added before OnNotifyEvent runs.
        if (item->List && itemObj) uiListAddItemObj(item->List, itemObj);
        if (OnNotifyEvent) OnNotifyEvent(this, item->UID, notifyType, eventCode, eventMsg, eventID, itemObj, item);
    }
    return delivered;
}
