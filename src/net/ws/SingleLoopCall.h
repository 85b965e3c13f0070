#pragma once
// A long poll: one call sent again as soon as its reply came, carrying the
// loop data that the server gave with the last reply, so that the server
// answers when something changed or when the time-out is near. Lives on the
// GUI thread; a reply that comes back after Stop, or after the object is
// gone, is dropped.
#include "net/ws/WsClient.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class TSingleLoopCall : public QObject {
    Q_OBJECT
public:
    // Sends the first call at once. TimeOut is raised to 15,000 ms at least.
    TSingleLoopCall(std::shared_ptr<TwsClient> client, TAsynCallEvent onCall, const QString& subPath,
                    const QString& json, const QString& subCode, int timeOut, QObject* parent = nullptr);
    ~TSingleLoopCall() override;

    void Stop();

    const QString SubPath;
    const QString Json;
    const QString SubCode;
    QString LoopData() const { return FLoopData; }
    bool isFirstCall() const { return FirstCall; }

private:
    void Invia();
    void Risposta(const QString& resp, bool error, const QString& errorCode, const QString& errorMsg);

    std::shared_ptr<TwsClient> FClient;
    TAsynCallEvent FOnCall;
    int FTimeOut;
    QString FLoopData;
    bool FirstCall = true;
    bool FFermo = false;
    qint64 LastCall = 0;
    QTimer FAttesa;
};
