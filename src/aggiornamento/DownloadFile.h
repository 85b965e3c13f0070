#pragma once
// A page's download manager: starts downloads, counts those in flight and
// passes their events on to the page. Used on the GUI thread.
#include "aggiornamento/EventiDownload.h"
#include "aggiornamento/RichiestaAggiornamento.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class TItemDownload;

class TDownloadFile : public QObject {
    Q_OBJECT
public:
    explicit TDownloadFile(QObject* AOwner = nullptr);
    // Downloads still running are cancelled and raise no more events.
    ~TDownloadFile() override;

    QList<std::shared_ptr<TItemDownload>> ListDownload;  // started and not yet ended

    TOnReceiveDownload OnReceiveFile;
    TOnReceiveStart OnReceiveFileStart;
    TOnReceiveEnd OnReceiveFileEnd;
    TOnBeforeStartDownload OnBeforeStartDownload;
    int TimeOutMs = 1800000;  // given to each download (TItemDownload::TimeOutMs)

    // Starts a download (see TItemDownload::StartDownload) and returns its identifier.
    QString AddDownload(const QString& UrlFile, QObject* ItemObj, const QString& FileLocal, bool checkLastVersione,
                        const QString& CustomCode);

    // Starts a request of the update service.
    QString Avvia(const TRichiestaAggiornamento& richiesta, QObject* ItemObj, const QString& CustomCode);

    // The download of that identifier stops at its next block; a placement under way finishes.
    void Annulla(const QString& guid);

    int Count() const { return FContaDownload; }

private:
    std::shared_ptr<TItemDownload> NuovoItem();
    void ItemEnd(QObject* Sender, qint64 AContentLength, bool& isAborted, QObject* aItemObj,
                 TItemDownload* ItemDownload, QString& FileName, int& StatusCode);

    int FContaDownload = 0;
};
