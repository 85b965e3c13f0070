#include "net/HttpClient.h"

#include "net/Curl.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace {

bool isSuccesso(int status) { return status >= 200 && status < 300; }

// The receive-data events (each may be a hand-off to the GUI thread) come
// for the first block, then every 256 KiB or 100 ms, and at the body's end:
// few on a fast line, still lively on a slow one.
constexpr size_t kBloccoRicezione = 256 * 1024;
constexpr qint64 kBloccoEvento = 256 * 1024;
constexpr qint64 kIntervalloEventoMs = 100;

}  // namespace

THttpClient::THttpClient(QObject* parent) : QObject(parent) {}

bool THttpClient::Get(const QString& url, QIODevice& out) {
    FStatusCode = 0;
    FStatusText.clear();
    FErrorText.clear();
    FAborted = false;
    FCaduta = false;

    TRichiestaCurl r;
    r.Url = url.toUtf8();
    r.UserAgent = UserAgent.isEmpty() ? UserAgentPredefinito() : UserAgent.toUtf8();
    r.ConnectTimeoutMs = ConnectTimeout;
    r.SendTimeoutMs = SendTimeout;
    r.ResponseTimeoutMs = ResponseTimeout;
    r.BloccoRicezione = kBloccoRicezione;
    // The address goes out as the caller wrote it: the callers of the streamed GET encode its blanks.
    r.CodificaSpazi = false;
    r.Intestazioni = Intestazioni;
    bool rifiutata = false;  // OnRisposta ended it
    if (OnRisposta)
        r.OnIntestazioni = [this, &rifiutata](int status, const QList<QByteArray>& intestazioni) {
            rifiutata = !OnRisposta(status, intestazioni);
            return !rifiutata;
        };

    bool primo = true;
    qint64 letti = 0;
    qint64 segnalati = 0;
    qint64 lunghezza = -1;
    bool scritturaFallita = false;
    QElapsedTimer ultimoEvento;
    const auto segnala = [&]() {
        segnalati = letti;
        ultimoEvento.start();
        bool abort = false;
        if (OnReceiveData) OnReceiveData(this, lunghezza, letti, abort);
        if (abort) FAborted = true;
        return !abort;
    };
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
        if (OnScritti) OnScritti(dati, static_cast<qint64>(len));
        const bool dovutoPrimo = primo;
        if (primo) segnalati = letti = ByteGiaPresenti;
        primo = false;
        letti += static_cast<qint64>(len);
        lunghezza = contentLength < 0 ? -1 : ByteGiaPresenti + contentLength;
        const bool dovuto = dovutoPrimo || letti == lunghezza || letti - segnalati >= kBloccoEvento ||
                            ultimoEvento.elapsed() >= kIntervalloEventoMs;
        return dovuto ? segnala() : true;
    });
    // A body of unannounced length gets its last event once it has ended.
    if (risposta.Completata && letti > segnalati) segnala();

    FStatusCode = risposta.StatusCode;
    FStatusText = risposta.StatusText;
    FCaduta = !risposta.Completata && !risposta.Interrotta && !scritturaFallita && !rifiutata &&
              isSuccesso(risposta.StatusCode);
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
