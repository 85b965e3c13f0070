#include "net/HttpClient.h"

#include "net/Curl.h"

#include <QIODevice>

namespace {

bool isSuccesso(int status) { return status >= 200 && status < 300; }

// Large blocks keep the per-block events (and their hand-offs) few on big files.
constexpr size_t kBloccoRicezione = 256 * 1024;

}  // namespace

THttpClient::THttpClient(QObject* parent) : QObject(parent) {}

bool THttpClient::Get(const QString& url, QIODevice& out) {
    FStatusCode = 0;
    FStatusText.clear();
    FErrorText.clear();
    FAborted = false;

    TRichiestaCurl r;
    r.Url = url.toUtf8();
    r.UserAgent = UserAgent.isEmpty() ? UserAgentPredefinito() : UserAgent.toUtf8();
    r.ConnectTimeoutMs = ConnectTimeout;
    r.SendTimeoutMs = SendTimeout;
    r.ResponseTimeoutMs = ResponseTimeout;
    r.BloccoRicezione = kBloccoRicezione;

    qint64 letti = 0;
    bool scritturaFallita = false;
    const TRispostaCurl risposta = EseguiCurl(r, [&](const char* dati, size_t len, int status, qint64 contentLength) {
        if (!isSuccesso(status)) return true;  // an error page is not the caller's body
        if (!out.isOpen() && !out.open(QIODevice::WriteOnly)) {
            scritturaFallita = true;
            return false;
        }
        if (out.write(dati, static_cast<qint64>(len)) != static_cast<qint64>(len)) {
            scritturaFallita = true;
            return false;
        }
        letti += static_cast<qint64>(len);
        bool abort = false;
        if (OnReceiveData) OnReceiveData(this, contentLength, letti, abort);
        if (abort) FAborted = true;
        return !abort;
    });

    FStatusCode = risposta.StatusCode;
    FStatusText = risposta.StatusText;
    if (scritturaFallita)
        FErrorText = QStringLiteral("Scrittura non riuscita: ") + out.errorString();
    else if (!risposta.Completata)
        FErrorText = risposta.Errore;
    else if (!isSuccesso(risposta.StatusCode))
        FErrorText = QStringLiteral("HTTP/1.1 %1 %2").arg(risposta.StatusCode).arg(risposta.StatusText);
    // An empty body still gives the caller its (empty) file.
    if (FErrorText.isEmpty() && !out.isOpen() && !out.open(QIODevice::WriteOnly))
        FErrorText = QStringLiteral("Scrittura non riuscita: ") + out.errorString();
    const bool ok = FErrorText.isEmpty();
    if (!ok && OnRequestError) OnRequestError(this, FErrorText);
    return ok;
}
