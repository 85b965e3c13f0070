#pragma once
// One download in flight: a request of the update service run on a network
// task, its events handed to the GUI thread (EseguiInGui).
#include "aggiornamento/EventiDownload.h"
#include "aggiornamento/RichiestaAggiornamento.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

class TItemDownload : public QObject {
    Q_OBJECT
public:
    std::atomic<bool> isAnnullato{false};   // cancelled or failed
    std::atomic<bool> isTerminated{false};  // ended and its end event raised
    std::atomic<qint64> TotalData{-1};      // content length of the last data event; -1 before
    QString UrlFile;
    QString GuidDownload;
    std::atomic<QThread*> itemThread{nullptr};
    QString CustomCode;
    QString PathDownload;                   // folder receiving the file, ending in a separator
    QObject* aItemObj = nullptr;
    // Connection, send and stall time-outs of the transfer; thirty minutes,
    // so that a large archive on a slow line is not cut short.
    int TimeOutMs = 1800000;
    TOnReceiveDownload OnReceiveItemDownload;
    TOnBeforeStartDownload OnBeforeStart;
    TOnReceiveStart OnReceiveItemStart;
    TOnReceiveEnd OnReceiveItemEnd;

    // Starts the work on a network task and returns GuidDownload at once.
    // With checkLastVersione, Url is an executable's name (optionally with
    // " BETA") and the address comes from its version file.
    // The item keeps itself alive until its task ends.
    static QString StartDownload(const std::shared_ptr<TItemDownload>& item, const QString& Url, QObject* ItemObj,
                                 const QString& NomeFileLocale, bool checkLastVersione, const QString& InitCustomCode);
    // The same for a request of the update service.
    static QString Avvia(const std::shared_ptr<TItemDownload>& item, const TRichiestaAggiornamento& richiesta,
                         QObject* ItemObj, const QString& InitCustomCode);

    // The transfer stops at its next data event.
    void AnnullaDownload() { isAnnullato = true; }

    // The owner is going away: no more events, and the transfer stops.
    void Stacca();

private:
    void Esegui(const TRichiestaAggiornamento& richiesta);
    void RiceviDati(qint64 contentLength, qint64 readCount);
    void Termina(int status);

    std::atomic<bool> FStaccato{false};
    bool FDatiArrivati = false;  // task thread only; TotalData stays -1 for a body of unknown length
};
