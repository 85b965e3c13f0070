#pragma once
// One download in flight: fetched on a network task into its "~" staging
// file, then put in place in its folder (a plain file renamed, an archive
// unpacked with the previous executable kept as ".old").
#include "net/EventiDownload.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;
class THttpClient;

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

    // The transfer stops at its next data event.
    void AnnullaDownload() { isAnnullato = true; }

    // The owner is going away: no more events, and the transfer stops.
    void Stacca();

private:
    struct TLavoro;
    void Esegui(TLavoro& lavoro);
    void PreparaNomi(TLavoro& lavoro);
    bool ProvaDelta(TLavoro& lavoro, THttpClient& client);
    void RiceviDati(QObject* sender, qint64 contentLength, qint64 readCount, bool& abort);
    void Termina(TLavoro& lavoro);

    std::atomic<bool> FStaccato{false};
    bool FDatiArrivati = false;  // task thread only; TotalData stays -1 for a body of unknown length
};
