/*
 * Each operation first checks that a client is set and then forwards to the matching asynchronous
 * method of wsClient. The callback it passes comes from Inoltro and holds a QPointer to this
 * component, so replies arriving after its destruction are dropped. Long polls are TSingleLoopCall
 * objects kept in FLoops: duplicates are refused when one starts, and they are stopped by
 * CloseLoop or by the destructor. Login stores the credentials on the client and runs Login on the
 * network pool while a local event loop waits for the outcome. It then reports through
 * OnUserLogin, OnLoginError or a box.
 */
#include "ui/ws/WsCall.h"

#include "common/Log.h"
#include "dati/EasyJSON.h"
#include "net/ThreadRete.h"
#include "ui/ws/WsLoginFrm.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

TwsCall::TwsCall(QObject* parent) : QObject(parent) {}

TwsCall::~TwsCall() {
    // Stops every long poll still held, so none goes on calling.
    for (TSingleLoopCall* loop : FLoops) loop->Stop();
}

bool TwsCall::isAssegnato() {
    if (wsClient) return true;
    // Kind 1 gets the warning box when MostraMsgBoxSistema is the installed box.
    MsgBox(QStringLiteral("wsClient non assegnato: ") + objectName(), 1);
    return false;
}

// Replies reach OnCall only while this component exists.
TAsynCallEvent TwsCall::Inoltro() {
    // The QPointer is captured by value, so the returned callback can outlive this object and test
    // it on each reply.
    const QPointer<TwsCall> io(this);
    return [io](const QString& subPath, const QString& resp, const QString& subCode, bool error,
                const QString& errorCode, const QString& errorMsg) {
        if (io && io->OnCall) io->OnCall(subPath, resp, subCode, error, errorCode, errorMsg);
    };
}

void TwsCall::Call(const QString& subPath, const QString& json, const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->AsynCall(Inoltro(), subPath, json, subCode, timeOut);
}

void TwsCall::Call(const QString& subPath, const QStringList& paramName, const QVariantList& paramValue,
                   const QString& subCode, int timeOut) {
    if (!isAssegnato()) return;
    // TEasyJSON turns the name and value lists into the JSON text sent.
    TEasyJSON json(paramName, paramValue);
    wsClient->AsynCall(Inoltro(), subPath, json.ToString(), subCode, timeOut);
}

void TwsCall::LoopCall(const QString& subPath, const QString& json, const QString& subCode, int timeOut) {
    if (!isAssegnato()) return;
    // An empty JSON is stored and compared as "{}", so "" and "{}" count as the same poll.
    const QString testo = json.isEmpty() ? QStringLiteral("{}") : json;
    // Identity is request, JSON and tag only. A second call that differs only in timeOut is
    // ignored.
    for (const TSingleLoopCall* loop : FLoops)
        if (loop->SubPath == subPath && loop->Json == testo && loop->SubCode == subCode) return;
    FLoops.append(new TSingleLoopCall(wsClient, Inoltro(), subPath, testo, subCode, timeOut, this));
}

void TwsCall::LoopCall(const QString& subPath, const QStringList& paramName, const QVariantList& paramValue,
                       const QString& subCode, int timeOut) {
    if (!isAssegnato()) return;
    TEasyJSON json(paramName, paramValue);
    LoopCall(subPath, json.ToString(), subCode, timeOut);
}

void TwsCall::CloseLoop(const QString& subPath, const QString& subCode) {
    if (!isAssegnato()) return;
    // Iterates backwards so removeAt does not shift entries still to be visited. An empty subCode
    // matches every tag: CloseLoop("Chat") stops both "Chat"/"A" and "Chat"/"B".
    for (qsizetype i = FLoops.size() - 1; i >= 0; --i) {
        TSingleLoopCall* loop = FLoops.at(i);
        if (loop->SubPath != subPath || (!subCode.isEmpty() && loop->SubCode != subCode)) continue;
        loop->Stop();
        // Deletion is left to the event loop rather than done at once.
        loop->deleteLater();
        FLoops.removeAt(i);
    }
}

void TwsCall::HttpCall(const QString& subPath, const QString& httpUrl, const QString& json, const QString& subCode,
                       int timeOut) {
    if (isAssegnato()) wsClient->AsynHttpCall(Inoltro(), subPath, httpUrl, json, subCode, timeOut);
}

void TwsCall::GetFile(const QString& fileName, const QString& subPath, const QString& localPath,
                      const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->AsynGetFile(Inoltro(), fileName, subPath, localPath, subCode, timeOut);
}

void TwsCall::PutFile(const QString& localFile, const QString& subPath, const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->AsynPutFile(Inoltro(), localFile, subPath, subCode, timeOut);
}

void TwsCall::GetImage(const QString& imageFile, const QString& remotePath, int miniatureSize, const QString& subCode,
                       int timeOut) {
    if (isAssegnato()) wsClient->AsynGetImage(Inoltro(), imageFile, remotePath, miniatureSize, subCode, timeOut);
}

void TwsCall::PutImage(const QString& localFile, const QString& fileName, const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->AsynPutImage(Inoltro(), localFile, fileName, subCode, timeOut);
}

void TwsCall::PutProductImage(const QString& localFile, const QString& productCode, const QString& fileName,
                              const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->PutProductImage(Inoltro(), localFile, productCode, fileName, subCode, timeOut);
}

void TwsCall::DeleteImage(const QString& fileName, const QString& subCode, int timeOut) {
    if (isAssegnato()) wsClient->AsynDeleteImage(Inoltro(), fileName, subCode, timeOut);
}

void TwsCall::DeleteProductImage(const QString& productCode, const QString& fileName, const QString& subCode,
                                 int timeOut) {
    if (isAssegnato()) wsClient->DeleteProductImage(Inoltro(), productCode, fileName, subCode, timeOut);
}

// The login runs on the network pool while the GUI thread keeps running.
bool TwsCall::Accedi(const QString& user, const QString& password) {
    // There is no isAssegnato check here. UserLogin, the caller, has already made sure wsClient is
    // set.
    wsClient->UserLogin = true;
    wsClient->UserName = user;
    wsClient->SetPassword(password, true);
    // The value is -1 while pending, 1 on success and 0 on failure. It is atomic because the
    // network thread writes it and the GUI thread reads it.
    auto esito = std::make_shared<std::atomic<int>>(-1);
    // A copy of the shared pointer keeps the client alive for the worker even if wsClient is
    // replaced meanwhile.
    std::shared_ptr<TwsClient> client = wsClient;
    AvviaInRete([client, esito] { *esito = client->Login(20000) ? 1 : 0; });
    QEventLoop attesa;
    QTimer controllo;
    // Checks every 20 ms. The wait ends only once the worker has written its outcome, which
    // Login's 20000 ms time-out bounds.
    connect(&controllo, &QTimer::timeout, &attesa, [&] {
        if (*esito >= 0) attesa.quit();
    });
    controllo.start(20);
    attesa.exec();
    return *esito == 1;
}

bool TwsCall::UserLogin(QWidget* mainFrm, bool forceLogin, const QString& forcedUserName,
                        const QString& forcedPassword) {
    if (!isAssegnato()) return false;
    bool ok = false;
    if (!forcedUserName.isEmpty()) {
        ok = Accedi(forcedUserName, forcedPassword);
    } else {
        TwsLoginFrm finestra(mainFrm);
        // The remembered credentials are tried first. If they fail, the loop below shows the
        // window.
        if (finestra.isAutoLogin() && !forceLogin) ok = Accedi(finestra.User(), finestra.Password());
        while (!ok) {
            // The password field is cleared before each showing of the window.
            finestra.SvuotaPassword();
            if (finestra.exec() != QDialog::Accepted) break;
            ok = Accedi(finestra.User(), finestra.Password());
            // Only error code LG11 lets the user try again; any other failure ends the loop.
            if (!ok && wsClient->ErrorCode() != QStringLiteral("LG11")) break;
        }
    }
    // A failed forced login is reported the same way as a failed login through the window.
    if (!ok) {
        if (OnLoginError)
            OnLoginError(QStringLiteral("UserLogin"), wsClient->LastLoginResp(), wsClient->UserName, true,
                         wsClient->ErrorCode(), wsClient->ErrorMsg());
        else
            MsgBox(wsClient->ErrorMsg(), 1);
        return false;
    }
    if (OnUserLogin) OnUserLogin(GetUser(), GetUserData(), GetUserLastLogin());
    return true;
}

QString TwsCall::GetErrorCode() { return isAssegnato() ? wsClient->ErrorCode() : QString(); }
QString TwsCall::GetErrorMsg() { return isAssegnato() ? wsClient->ErrorMsg() : QString(); }
QString TwsCall::GetUser() {
    if (!isAssegnato()) return {};
    // Gives the user description after a user login, and UniUser otherwise.
    return wsClient->UserLogin ? wsClient->UserDescr() : wsClient->UniUser();
}
QString TwsCall::GetUserData() { return isAssegnato() ? wsClient->UserData() : QString(); }
QDateTime TwsCall::GetUserLastLogin() { return isAssegnato() ? wsClient->UserLastLogin() : QDateTime(); }
