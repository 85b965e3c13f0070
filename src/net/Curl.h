#pragma once
// The one place that drives libcurl. Every request of the program goes
// through EseguiCurl: certificates verified (the system's store plus
// [SERVER] CertificatoCA), only http/https (also across redirects, never from
// https back to http), the system's proxy (net/ProxySistema.h), and a stall time-out
// that ends a transfer when no byte moves for too long.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct TRichiestaCurl {
    QByteArray Url;
    QByteArray UserAgent;
    int ConnectTimeoutMs = 0;   // 0: libcurl's default
    int SendTimeoutMs = 0;      // longest wait while the request goes out; 0: none
    int ResponseTimeoutMs = 0;  // longest wait for the next reply byte; 0: none
    bool SeguiRedirect = true;
    bool Http10 = false;
    bool CodificaSpazi = true;       // blanks of Url sent as "%20"; false: Url is sent as given
    QList<QByteArray> Intestazioni;  // extra "Name: value" lines
    std::optional<QByteArray> CorpoPost;
    size_t BloccoRicezione = 0;      // receive buffer size; 0: libcurl's default
    // Most bytes a reply read into memory may have (the catalogue of thousands
    // of applications is a few MB); a longer one ends with an error.
    qint64 LimiteInMemoria = 64 * 1024 * 1024;
    // Raised once the header lines of each reply (redirects included) have
    // arrived, before its body, with its status; false ends the transfer.
    std::function<bool(int status, const QList<QByteArray>& intestazioni)> OnIntestazioni;
};

struct TRispostaCurl {
    bool Completata = false;  // the transfer ran to its end (whatever the status)
    bool Interrotta = false;  // the body sink asked to stop
    int StatusCode = 0;       // 0: no reply
    QString StatusText;
    QString Errore;           // why the transfer did not complete
    QByteArray ContentType;
};

// Receives each block of the final reply's body with the reply's status and
// announced length (-1 when unknown); returns false to end the transfer.
using TCorpoCurl = std::function<bool(const char* dati, size_t lunghezza, int status, qint64 contentLength)>;

TRispostaCurl EseguiCurl(const TRichiestaCurl& richiesta, const TCorpoCurl& corpo);
// The same, collecting the final reply's whole body into Corpo, up to the
// request's LimiteInMemoria: a longer body (announced or not) ends the
// transfer as not completed and without a status, with an error that says so
// (also in the log) and nothing in Corpo.
TRispostaCurl EseguiCurl(const TRichiestaCurl& richiesta, QByteArray& corpo);

// The user agent of the program's own requests: [SERVER] UserAgent, whose
// default names the maker's web host when one is configured.
QByteArray UserAgentPredefinito();

// Requests run together from one thread: all in flight at once, up to
// kRichiesteInsieme to one server, and the connections they open kept for
// the requests the group runs next (HTTP/1.0 ones ask for it with
// "Connection: Keep-Alive"). Each request follows EseguiCurl's rules.
class TGruppoCurl {
public:
    static constexpr int kRichiesteInsieme = 128;

    TGruppoCurl();
    ~TGruppoCurl();
    TGruppoCurl(const TGruppoCurl&) = delete;
    TGruppoCurl& operator=(const TGruppoCurl&) = delete;

    // Runs every request to its end; the replies and bodies in the requests'
    // order, each body as the in-memory EseguiCurl gives it.
    QList<TRispostaCurl> Esegui(const QList<TRichiestaCurl>& richieste, QList<QByteArray>& corpi);

private:
    struct Dati;
    std::unique_ptr<Dati> D;
};
