/*
 * Repeats a long-poll call through a shared client. Each request prefixes the JSON with a
 * <loopcall> block holding the time-out in seconds and, once a reply has given it, the last loop
 * data. Each reply updates the loop data and reaches the handler, and then the next request goes
 * out at once or after a wait. The QPointer drops replies that come after the object is destroyed,
 * and Stop ends the loop.
 */
#include "net/ws/SingleLoopCall.h"

#include "net/ws/WsBusta.h"

#include <QDateTime>

TSingleLoopCall::TSingleLoopCall(std::shared_ptr<TwsClient> client, TAsynCallEvent onCall, const QString& subPath,
                                 const QString& json, const QString& subCode, int timeOut, QObject* parent)
    : QObject(parent), SubPath(subPath), Json(json), SubCode(subCode), FClient(std::move(client)),
      FOnCall(std::move(onCall)), FTimeOut(qMax(timeOut, 15000)) {
    FAttesa.setSingleShot(true);
    connect(&FAttesa, &QTimer::timeout, this, &TSingleLoopCall::Invia);
    Invia();
}

TSingleLoopCall::~TSingleLoopCall() { Stop(); }

void TSingleLoopCall::Stop() {
    FFermo = true;
    FAttesa.stop();
}

void TSingleLoopCall::Invia() {
    if (FFermo || !FClient) return;
    LastCall = QDateTime::currentMSecsSinceEpoch();
    const QString secondi = QString::number(qRound(FTimeOut / 1000.0));
    const QString testa = FLoopData.isEmpty() ? secondi : secondi + u'|' + FLoopData;
    const QPointer<TSingleLoopCall> io(this);
    FClient->AsynCall(
        [io](const QString&, const QString& resp, const QString&, bool error, const QString& errorCode,
             const QString& errorMsg) {
            if (io) io->Risposta(resp, error, errorCode, errorMsg);
        },
        SubPath, QStringLiteral("<loopcall>") + testa + QStringLiteral("</loopcall>") + Json, SubCode, FTimeOut);
}

void TSingleLoopCall::Risposta(const QString& resp, bool error, const QString& errorCode, const QString& errorMsg) {
    if (FFermo) return;
    QString loopData, resto;
    if (SeparaLoopData(resp, loopData, resto)) FLoopData = loopData;
    const bool nessunCambio = errorCode == QStringLiteral("loopcallnochange");
    // A "loopcallnochange" error after the first call is not passed to the handler.
    if (FOnCall && (FirstCall || !error || !nessunCambio)) FOnCall(SubPath, resp, SubCode, error, errorCode, errorMsg);
    if (FFermo) return;  // the handler may stop the loop
    qint64 attesa = 0;
    // After any other error, the next request waits so that requests start at least FTimeOut
    // apart. Example: LastCall 1000, FTimeOut 15000 and now 3000 give a wait of 13000 ms. A
    // timeout or no-change resends at once.
    if (error && !FirstCall && errorCode != QStringLiteral("timeout") && !nessunCambio)
        attesa = LastCall + FTimeOut - QDateTime::currentMSecsSinceEpoch();
    FirstCall = false;
    if (attesa > 0)
        FAttesa.start(int(attesa));
    else
        Invia();
}
