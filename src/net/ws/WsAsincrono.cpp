// The client's calls on the network pool, with their replies handed to the GUI thread.
#include "net/ws/WsClient.h"

#include "common/Log.h"
#include "common/ThreadGui.h"
#include "dati/EasyJSON.h"
#include "net/ThreadRete.h"
#include "net/ws/WsBusta.h"
#include "net/ws/WsIndirizzo.h"


// The client is locked from its weak self-reference, so it can only work when a shared_ptr made by
// Crea owns it. A client owned any other way, or one already being destroyed, has its call logged
// and dropped.
void TwsClient::InBackground(std::function<void(TwsClient&)> passo) {
    std::shared_ptr<TwsClient> vivo = weak_from_this().lock();
    if (!vivo) {  // made without Crea, or going away: no task may outlive it
        Log(QStringLiteral("ws: chiamata scartata, client non condiviso"));
        return;
    }
    // The task holds its own shared reference, so the client cannot be destroyed while a task
    // runs. Every exception is logged and swallowed here, so none leaves the pool thread.
    AvviaInRete([vivo = std::move(vivo), passo = std::move(passo)] {
        try {
            passo(*vivo);
        } catch (...) {
            Log(QStringLiteral("ws: una chiamata in background è terminata con un'eccezione"));
        }
    });
}

void TwsClient::Consegna(const TAsynCallEvent& callEvent, const QString& subPath, const QString& resp,
                         const QString& subCode, const QString& errorCode, const QString& errorMsg) {
    if (!callEvent) return;
    // The error flag is true exactly when errorCode is non-empty. The lambda captures by
    // reference, so the arguments must stay alive until the callback has run. An empty callEvent
    // means nothing is delivered.
    EseguiInGui([&] { callEvent(subPath, resp, subCode, !errorCode.isEmpty(), errorCode, errorMsg); });
}

namespace {

// "SuccessStatus" false passes its "CodeError" and "ErrorMessage" on.
void ErroreRisposta(const QString& reply, QString& errorCode, QString& errorMsg) {
    TEasyJSON json(reply);
    if (json.InvalidJSON || json.bCampo(QStringLiteral("SuccessStatus"))) return;
    errorCode = json.sCampo(QStringLiteral("CodeError"));
    errorMsg = json.sCampo(QStringLiteral("ErrorMessage"));
}

}  // namespace

void TwsClient::AsynCall(const TAsynCallEvent& callEvent, const QString& subPath, const QString& json,
                         const QString& subCode, int timeOut) {
    // The capture is by value because the caller's references may be gone by the time the task
    // runs on the network pool.
    InBackground([=](TwsClient& c) {
        QString reply, errorCode, errorMsg;
        try {
            // Calls that need no base address may arrive before any port is known. The port and
            // scheme then come from the configured address. A host of six characters or fewer
            // leaves RemoteIP unchanged.
            if (isRichiestaSenzaBase(subPath) && c.RemotePort().isEmpty()) {
                const TIndirizzoWs indirizzo = LeggiIndirizzoWs(c.RemoteIPOrKeyCode());
                const QString host = indirizzo.Host.isEmpty() ? indirizzo.KeyCode : indirizzo.Host;
                c.Aggiorna([&](TStato& s) {
                    s.RemotePort = indirizzo.Porta;
                    if (host.size() > 6) s.RemoteIP = host;
                    s.RemoteHttps = c.Https;
                });
            }
            // "CheckCloud" and "GetPublicIP" go out with an empty body, and "close" keeps its
            // text. Both use a fixed 20 s time-out and go straight to ServerCall, so they never
            // trigger a login. Only the other names pass through wsCall and its session handling.
            if (subPath == QStringLiteral("CheckCloud") || subPath == QStringLiteral("GetPublicIP")) {
                c.ServerCall(subPath, {}, reply, 20000);
            } else if (subPath == QStringLiteral("close")) {
                c.ServerCall(subPath, json, reply, 20000);
            } else if (subPath == QStringLiteral("echo")) {
                c.VLog(QStringLiteral("Call echo"));
                if (c.RemoteIP().isEmpty() && c.FLogged) c.CloseSession();
                c.ServerCall(subPath, json, reply, timeOut);
            } else {
                c.wsCall(subPath, json, reply, 0, timeOut);
            }
            // resto starts as the whole reply, so when there is no loop prefix the whole reply is
            // checked for errors. An empty reply becomes "timeout", and the three no-session calls
            // skip the error check.
            QString loopData, resto = reply;
            const bool conLoop = SeparaLoopData(reply, loopData, resto);
            if (reply.isEmpty())
                errorCode = QStringLiteral("timeout");
            else if (subPath != QStringLiteral("close") && subPath != QStringLiteral("CheckCloud") &&
                     subPath != QStringLiteral("GetPublicIP"))
                ErroreRisposta(resto, errorCode, errorMsg);
            if (conLoop) reply = QStringLiteral("<loopcall>") + loopData + QStringLiteral("</loopcall>") + resto;
        } catch (...) {
            c.wsLog(QStringLiteral("AsynCall ") + subPath + QStringLiteral(": eccezione"));
            // An exception that left no error code is reported as "timeout".
            if (errorCode.isEmpty()) errorCode = QStringLiteral("timeout");
        }
        // Replies to "close" are never delivered. CloseSession can therefore pass an empty
        // callback.
        if (subPath != QStringLiteral("close")) c.Consegna(callEvent, subPath, reply, subCode, errorCode, errorMsg);
    });
}

void TwsClient::AsynHttpCall(const TAsynCallEvent& callEvent, const QString& subPath, const QString& httpUrl,
                             const QString& json, const QString& subCode, int timeOut) {
    InBackground([=](TwsClient& c) {
        QString reply, errorCode, errorMsg;
        try {
            c.wsHttpCall(subPath, httpUrl, reply, timeOut, json);
            // Errors are read only when the reply mentions "successstatus" in any case. Any other
            // non-empty text, HTML included, is delivered as success.
            if (reply.isEmpty())
                errorCode = QStringLiteral("timeout");
            else if (reply.toLower().contains(QStringLiteral("successstatus")))
                ErroreRisposta(reply, errorCode, errorMsg);
        } catch (...) {
            c.wsLog(QStringLiteral("AsynHttpCall ") + subPath + QStringLiteral(": eccezione"));
            if (errorCode.isEmpty()) errorCode = QStringLiteral("timeout");
        }
        c.Consegna(callEvent, subPath, reply, subCode, errorCode, errorMsg);
    });
}
