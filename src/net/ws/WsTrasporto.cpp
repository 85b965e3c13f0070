/*
 * Runs every web-service HTTP request through one libcurl loop that repeats some failing statuses
 * until the time budget is spent. A POST carries its body and content type; a GET turns into a
 * form POST when parameters are given.
 */
#include "net/ws/WsTrasporto.h"

#include "net/Curl.h"
#include "net/HttpRequest.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <optional>

namespace {

// Statuses under 300, 304 and 404 are final answers; a request with no reply at all (status 0) is
// stopped before this test.
bool isDaRipetere(int status) { return status >= 300 && status != 304 && status != 404; }

TRecHttpRes Esegui(const QString& url, const std::optional<QByteArray>& body, const QByteArray& contentType,
                   int timeOutMs) {
    TRecHttpRes esito;
    if (QCoreApplication::closingDown()) {
        esito.Errore = QStringLiteral("applicazione in chiusura");
        return esito;
    }
    TRichiestaCurl r;
    r.Url = url.toUtf8();
    r.UserAgent = UserAgentPredefinito();
    r.ConnectTimeoutMs = timeOutMs > 0 ? timeOutMs : 0;
    r.ResponseTimeoutMs = timeOutMs > 0 ? timeOutMs : 0;
    r.SendTimeoutMs = r.ResponseTimeoutMs;
    r.CorpoPost = body;
    if (body) r.Intestazioni.append("Content-Type: " + contentType);
    QElapsedTimer tempo;
    tempo.start();
    for (;;) {
        QByteArray corpo;
        const TRispostaCurl risposta = EseguiCurl(r, corpo);
        esito.FHttpResp = risposta.StatusCode;
        esito.Errore = risposta.Errore;
        esito.Res = QString::fromUtf8(corpo);
        // Each pass overwrites esito, so the caller gets the last attempt's status, error and
        // text.
        if (risposta.StatusCode == 0 || !isDaRipetere(risposta.StatusCode)) break;
        // With timeOut 1000 and a 500 status each time, a new attempt starts only while elapsed
        // plus 100 stays within 1000, so repeats stop after about 900 ms; a timeOut of 0 also
        // gives a single attempt.
        if (timeOutMs < 0 || tempo.elapsed() + 100 > timeOutMs || QCoreApplication::closingDown()) break;
        QThread::msleep(100);
    }
    return esito;
}

}  // namespace

TRecHttpRes HttpPostWs(const QString& url, const QByteArray& body, const QByteArray& contentType, int timeOutMs) {
    return Esegui(url, body, contentType, timeOutMs);
}

TRecHttpRes HttpGetWs(const QString& url, const QString& param, int timeOutMs) {
    if (param.isEmpty()) return Esegui(url, std::nullopt, {}, timeOutMs);
    return Esegui(url, CorpoForm(param), "application/x-www-form-urlencoded", timeOutMs);
}
