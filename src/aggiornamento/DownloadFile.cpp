/*
 * Builds each TItemDownload with the manager's handlers and timeout, starts it, and keeps it in
 * ListDownload. Its end event passes through ItemEnd, which lowers the count, forwards the event
 * to the page, and drops the item from the list.
 */
#include "aggiornamento/DownloadFile.h"

#include "aggiornamento/ItemDownload.h"

TDownloadFile::TDownloadFile(QObject* AOwner) : QObject(AOwner) {}

TDownloadFile::~TDownloadFile() {
    // Stacca marks each item cancelled and silences its handlers, so a task that goes on running
    // never calls into a destroyed manager.
    for (const auto& item : ListDownload) item->Stacca();
}

// The item's events go to the manager's handlers.
std::shared_ptr<TItemDownload> TDownloadFile::NuovoItem() {
    auto item = std::make_shared<TItemDownload>();
    // The handlers are copied when the item is made, so a handler changed later reaches only
    // downloads started after the change.
    item->OnReceiveItemDownload = OnReceiveFile;
    item->OnBeforeStart = OnBeforeStartDownload;
    item->OnReceiveItemStart = OnReceiveFileStart;
    item->TimeOutMs = TimeOutMs;
    // The end event goes to ItemEnd first, so the count and the list stay right even when the page
    // has no end handler.
    item->OnReceiveItemEnd = [this](QObject* sender, qint64 length, bool& aborted, QObject* obj, TItemDownload* it,
                                    QString& fileName, int& status) {
        ItemEnd(sender, length, aborted, obj, it, fileName, status);
    };
    return item;
}

QString TDownloadFile::AddDownload(const QString& UrlFile, QObject* ItemObj, const QString& FileLocal,
                                   bool checkLastVersione, const QString& CustomCode) {
    auto item = NuovoItem();
    // The download is counted before it starts, so Count includes it as soon as it starts.
    ++FContaDownload;
    const QString guid = TItemDownload::StartDownload(item, UrlFile, ItemObj, FileLocal, checkLastVersione, CustomCode);
    ListDownload.append(item);
    return guid;
}

QString TDownloadFile::Avvia(const TRichiestaAggiornamento& richiesta, QObject* ItemObj, const QString& CustomCode) {
    auto item = NuovoItem();
    ++FContaDownload;
    const QString guid = TItemDownload::Avvia(item, richiesta, ItemObj, CustomCode);
    ListDownload.append(item);
    return guid;
}

void TDownloadFile::Annulla(const QString& guid) {
    // An empty identifier is ignored. NuovoGuid can return empty, so an empty value would
    // otherwise match and cancel every such item.
    if (guid.isEmpty()) return;
    for (const auto& item : ListDownload)
        if (item->GuidDownload == guid) item->AnnullaDownload();
}

void TDownloadFile::ItemEnd(QObject*, qint64 AContentLength, bool& isAborted, QObject* aItemObj,
                            TItemDownload* ItemDownload, QString& FileName, int& StatusCode) {
    // The count never goes below zero.
    FContaDownload = std::max(0, FContaDownload - 1);
    if (OnReceiveFileEnd) OnReceiveFileEnd(this, AContentLength, isAborted, aItemObj, ItemDownload, FileName, StatusCode);
    // Removing the item drops only the manager's pointer. The task still holds its own until it
    // ends.
    ListDownload.removeIf([ItemDownload](const auto& item) { return item.get() == ItemDownload; });
}
