/*
 * Runs HTTP and HTTPS requests through libcurl, either one at a time with EseguiCurl or several
 * together on a multi handle with TGruppoCurl::Esegui. Each request gets a TTrasferimento: Prepara
 * sets the options and callbacks on a fresh easy handle, the transfer runs, and Concludi reads the
 * status, content type and error into the TRispostaCurl. The callbacks share the transfer's
 * TStato, which collects header lines, hands body blocks to the sink, times stalls and refuses a
 * step from https back to http. The in-memory variants wrap the sink with a size limit and drop an
 * oversized reply whole.
 */
#include "net/Curl.h"

#include "common/Impostazioni.h"
#include "common/Log.h"
#include "net/CertificatoCA.h"
#include "net/IndirizzoLog.h"
#include "net/ProxySistema.h"

#include <QElapsedTimer>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

void InizializzaCurl() {
    static std::once_flag once;
    // Both Prepara and the TGruppoCurl constructor call this, so the global setup runs once, from
    // whichever thread comes first, before any handle is made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The callbacks reach this state through their user pointer. It lives inside a TTrasferimento,
// which is not copied and in groups is held by unique_ptr, so its address stays fixed while
// libcurl holds it.
struct TStato {
    const TRichiestaCurl* Richiesta;
    const TCorpoCurl* Corpo;
    CURL* Handle;
    TRispostaCurl* Risposta;
    QElapsedTimer UltimoMovimento;
    // -1 never equals a byte count, so the first progress call restarts the clock.
    curl_off_t UltimiByte = -1;
    bool Scaduta = false;
    bool StatoHttps = false;     // some request of this transfer went over https
    bool Declassata = false;     // a redirect led from https to http
    QList<QByteArray> Intestazioni;  // header lines of the reply being read
};

int StatusCorrente(CURL* h) {
    long code = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

size_t RiceviIntestazione(char* buffer, size_t size, size_t n, void* user) {
    auto* s = static_cast<TStato*>(user);
    const QByteArray line = QByteArray(buffer, static_cast<qsizetype>(size * n)).trimmed();
    // Every header line comes here, including the status line and the closing blank line. A new
    // status line, as after a redirect, empties the lines collected so far, so only the last
    // reply's headers are handed on.
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 404 Not Found": the reason phrase follows the second space.
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        // On "HTTP/2 200" there is no second space, so StatusText is empty.
        s->Risposta->StatusText = second < 0 ? QString() : QString::fromLatin1(line.mid(second + 1));
        s->Intestazioni.clear();
    } else if (!line.isEmpty()) {
        s->Intestazioni << line;
    } else if (s->Richiesta->OnIntestazioni && !s->Richiesta->OnIntestazioni(StatusCorrente(s->Handle), s->Intestazioni)) {
        s->Risposta->Interrotta = true;
        // Returning fewer bytes than were given makes libcurl end the transfer.
        return 0;
    }
    return size * n;
}

size_t RiceviCorpo(char* dati, size_t size, size_t n, void* user) {
    auto* s = static_cast<TStato*>(user);
    const size_t len = size * n;
    // With no sink, the body is read and dropped and the transfer goes on.
    if (!*s->Corpo) return len;
    curl_off_t length = -1;
    curl_easy_getinfo(s->Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // A sink that returns false ends the transfer through the write error.
    if (!(*s->Corpo)(dati, len, StatusCorrente(s->Handle), static_cast<qint64>(length))) {
        s->Risposta->Interrotta = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return len;
}

// Runs before each request goes out, redirects included: once a transfer has
// been on https, nothing more is sent over plain http.
int ControllaRedirect(void* user, char*, char*, int, int) {
    auto* s = static_cast<TStato*>(user);
    char* url = nullptr;
    curl_easy_getinfo(s->Handle, CURLINFO_EFFECTIVE_URL, &url);
    const bool https = url && qstrnicmp(url, "https:", 6) == 0;
    if (!https && s->StatoHttps) {
        s->Declassata = true;
        return CURL_PREREQFUNC_ABORT;
    }
    // An http start that leads to https is allowed; from then on StatoHttps stays set.
    s->StatoHttps = s->StatoHttps || https;
    return CURL_PREREQFUNC_OK;
}

// Ends a transfer on which no byte has moved for longer than its time-out.
int ControllaStallo(void* user, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* s = static_cast<TStato*>(user);
    curl_off_t connectUs = 0;
    curl_easy_getinfo(s->Handle, CURLINFO_CONNECT_TIME_T, &connectUs);
    const curl_off_t moved = dlnow + ulnow;
    // Until the connection is made, the clock keeps restarting, which leaves that phase to
    // ConnectTimeoutMs. After that, any change in the bytes moved restarts it.
    if (connectUs == 0 || moved != s->UltimiByte) {
        s->UltimiByte = moved;
        s->UltimoMovimento.restart();
        return 0;
    }
    // The send time-out applies while a request body of known size is still going out, and the
    // response time-out applies otherwise. A limit of 0 turns the check off.
    const bool sending = ultotal > 0 && ulnow < ultotal;
    const int limit = sending ? s->Richiesta->SendTimeoutMs : s->Richiesta->ResponseTimeoutMs;
    if (limit > 0 && s->UltimoMovimento.elapsed() > limit) {
        s->Scaduta = true;
        // A non-zero return aborts the transfer, and Scaduta lets Concludi name the cause.
        return 1;
    }
    return 0;
}

}  // namespace

namespace {

// One request on its own easy handle: the program's rules set on it, and
// what came back read from it once it ended.
class TTrasferimento {
public:
    TTrasferimento(const TRichiestaCurl& r, const TCorpoCurl& corpo) : Richiesta(r), Stato{&r, &corpo, nullptr, &Risposta, {}, -1, false, false, false, {}} {}
    ~TTrasferimento() {
        curl_slist_free_all(Headers);
        if (Handle) curl_easy_cleanup(Handle);
    }
    TTrasferimento(const TTrasferimento&) = delete;
    TTrasferimento& operator=(const TTrasferimento&) = delete;

    // False when the request cannot go out (Risposta.Errore says why).
    bool Prepara();
    void Concludi(CURLcode code);

    const TRichiestaCurl& Richiesta;
    TRispostaCurl Risposta;
    TStato Stato;
    CURL* Handle = nullptr;

private:
    QByteArray Url;
    QByteArray FileCA;  // read by libcurl while the transfer runs
    curl_slist* Headers = nullptr;
    // libcurl writes the detail of a failure here; the zeroed start means no detail was given.
    char Errbuf[CURL_ERROR_SIZE] = {};
};

bool TTrasferimento::Prepara() {
    InizializzaCurl();
    const TRichiestaCurl& r = Richiesta;
    // A bare name (a lookup that found no version file) is no address: no guessing of hosts.
    const QByteArray scheme = r.Url.left(8).toLower();
    if (!scheme.startsWith("http://") && !scheme.startsWith("https://")) {
        Risposta.Errore = QStringLiteral("Indirizzo non valido: ") + IndirizzoPerLog(QString::fromUtf8(r.Url));
        return false;
    }
    CURL* h = Handle = Stato.Handle = curl_easy_init();
    if (!h) {
        Risposta.Errore = QStringLiteral("libcurl non disponibile");
        return false;
    }
    // Started here so ControllaStallo has a running clock on its first call.
    Stato.UltimoMovimento.start();

    Url = r.Url;
    if (r.CodificaSpazi) Url.replace(" ", "%20");  // libcurl refuses blanks in an address
    curl_easy_setopt(h, CURLOPT_URL, Url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, Errbuf);
    // Only http and https are allowed, for the first request and for each redirect.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Kept as a member because AggiungiCertificatoCA passes its address to libcurl, so it must
    // live as long as the handle.
    FileCA = FileCertificatoCA();
    AggiungiCertificatoCA(h, FileCA);
    const TProxyRichiesta proxy = ProxyPerIndirizzo(Url);
    if (!proxy.Proxy.isEmpty()) curl_easy_setopt(h, CURLOPT_PROXY, proxy.Proxy.constData());
    curl_easy_setopt(h, CURLOPT_NOPROXY, proxy.Esclusi.constData());
    if (!r.UserAgent.isEmpty()) curl_easy_setopt(h, CURLOPT_USERAGENT, r.UserAgent.constData());
    if (r.SeguiRedirect) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    }
    if (r.Http10) curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    if (r.ConnectTimeoutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.ConnectTimeoutMs));
    // Sets libcurl's receive buffer, which bounds the size of the blocks RiceviCorpo is given.
    if (r.BloccoRicezione > 0) curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(r.BloccoRicezione));

    for (const QByteArray& line : r.Intestazioni) Headers = curl_slist_append(Headers, line.constData());
    if (Headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, Headers);
    if (r.CorpoPost) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. libcurl reads the caller's buffer
        // during the transfer without copying it, so CorpoPost must outlive the transfer.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.CorpoPost->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.CorpoPost->constData());
    }

    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, RiceviIntestazione);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &Stato);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RiceviCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &Stato);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ControllaStallo);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &Stato);
    // Without this, libcurl never calls ControllaStallo.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, ControllaRedirect);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &Stato);
    return true;
}

void TTrasferimento::Concludi(CURLcode code) {
    Risposta.StatusCode = StatusCorrente(Handle);
    char* contentType = nullptr;
    if (curl_easy_getinfo(Handle, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        Risposta.ContentType = contentType;
    // Completata is set only for a transfer libcurl finished without error, whatever the HTTP
    // status.
    Risposta.Completata = code == CURLE_OK;
    // Causes set by the callbacks are checked before the libcurl code, because after such an abort
    // that code gives only a generic write or abort error.
    if (Stato.Declassata)
        Risposta.Errore = QStringLiteral("Redirect da https a http rifiutato");
    else if (Stato.Scaduta)
        Risposta.Errore = QStringLiteral("Tempo scaduto in attesa di dati");
    else if (Risposta.Interrotta)
        Risposta.Errore = QStringLiteral("Trasferimento interrotto");
    else if (code != CURLE_OK)
        Risposta.Errore = QString::fromUtf8(Errbuf[0] ? Errbuf : curl_easy_strerror(code));
}

// The in-memory body sink of a request: up to its LimiteInMemoria.
TCorpoCurl CorpoInMemoria(const TRichiestaCurl& richiesta, QByteArray& corpo, bool& troppo) {
    corpo.clear();
    troppo = false;
    const qint64 limite = richiesta.LimiteInMemoria;
    return [&corpo, &troppo, limite](const char* dati, size_t len, int, qint64 contentLength) {
        // An announced length over the limit ends it at the first block.
        if (contentLength > limite || corpo.size() + static_cast<qint64>(len) > limite) {
            troppo = true;
            return false;
        }
        corpo.append(dati, static_cast<qsizetype>(len));
        return true;
    };
}

// Refused as a whole: to every caller it is as if no reply had come.
void RifiutaTroppoGrande(const TRichiestaCurl& richiesta, QByteArray& corpo, TRispostaCurl& risposta) {
    // The part already received is dropped, and the error Concludi set is replaced.
    corpo.clear();
    risposta.Completata = false;
    risposta.StatusCode = 0;
    risposta.Errore = QStringLiteral("Risposta troppo grande: oltre %1 byte").arg(richiesta.LimiteInMemoria);
    Log(QStringLiteral("Risposta di ") + IndirizzoPerLog(QString::fromUtf8(richiesta.Url)) + QStringLiteral(" rifiutata: ") +
        risposta.Errore);
}

}  // namespace

TRispostaCurl EseguiCurl(const TRichiestaCurl& r, const TCorpoCurl& corpo) {
    TTrasferimento t(r, corpo);
    if (!t.Prepara()) return t.Risposta;
    t.Concludi(curl_easy_perform(t.Handle));
    return t.Risposta;
}

TRispostaCurl EseguiCurl(const TRichiestaCurl& richiesta, QByteArray& corpo) {
    bool troppo = false;
    // The sink holds references to corpo and troppo, and both live past the transfer.
    TRispostaCurl risposta = EseguiCurl(richiesta, CorpoInMemoria(richiesta, corpo, troppo));
    if (troppo) RifiutaTroppoGrande(richiesta, corpo, risposta);
    return risposta;
}

struct TGruppoCurl::Dati {
    CURLM* Multi = nullptr;
};

TGruppoCurl::TGruppoCurl() : D(new Dati) {
    InizializzaCurl();
    D->Multi = curl_multi_init();
    // Over HTTP/1.x each request in flight needs a connection of its own.
    curl_multi_setopt(D->Multi, CURLMOPT_MAX_HOST_CONNECTIONS, long(kRichiesteInsieme));
    curl_multi_setopt(D->Multi, CURLMOPT_MAXCONNECTS, long(kRichiesteInsieme));
}

TGruppoCurl::~TGruppoCurl() {
    if (D->Multi) curl_multi_cleanup(D->Multi);
}

QList<TRispostaCurl> TGruppoCurl::Esegui(const QList<TRichiestaCurl>& richieste, QList<QByteArray>& corpi) {
    // Both lists are sized once, before any sink takes a reference into them, and they must not be
    // resized while the transfers run.
    corpi = QList<QByteArray>(richieste.size());
    QList<bool> troppo(richieste.size(), false);
    // Sinks and transfers live behind unique_ptr, so libcurl's pointers to them stay valid as the
    // vectors grow.
    std::vector<std::unique_ptr<TCorpoCurl>> sink;
    std::vector<std::unique_ptr<TTrasferimento>> trasferimenti;
    for (qsizetype i = 0; i < richieste.size(); ++i) {
        sink.push_back(std::make_unique<TCorpoCurl>(CorpoInMemoria(richieste[i], corpi[i], troppo[i])));
        trasferimenti.push_back(std::make_unique<TTrasferimento>(richieste[i], *sink.back()));
        TTrasferimento& t = *trasferimenti.back();
        if (!D->Multi) {
            // Without a multi handle nothing runs, and each reply carries this error.
            t.Risposta.Errore = QStringLiteral("libcurl non disponibile");
        } else if (t.Prepara()) {
            // Lets the loop below find the transfer from a finished easy handle.
            curl_easy_setopt(t.Handle, CURLOPT_PRIVATE, &t);
            curl_multi_add_handle(D->Multi, t.Handle);
        }
    }
    // inCorso starts at 1 so the loop runs at least once. The loop ends when no transfer is
    // running or on a multi error.
    for (int inCorso = 1; D->Multi && inCorso > 0;) {
        if (curl_multi_perform(D->Multi, &inCorso) != CURLM_OK) break;
        int messaggi = 0;
        while (CURLMsg* m = curl_multi_info_read(D->Multi, &messaggi)) {
            if (m->msg != CURLMSG_DONE) continue;
            TTrasferimento* t = nullptr;
            curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &t);
            t->Concludi(m->data.result);
            // Its connection stays in the group for the requests that follow.
            curl_multi_remove_handle(D->Multi, m->easy_handle);
        }
        // Waits up to 100 ms for activity instead of spinning.
        if (inCorso > 0) curl_multi_poll(D->Multi, nullptr, 0, 100, nullptr);
    }
    QList<TRispostaCurl> risposte;
    for (qsizetype i = 0; i < richieste.size(); ++i) {
        TTrasferimento& t = *trasferimenti[size_t(i)];
        // Detaches any handle still in the group, as after a multi error, before the transfers and
        // their handles are destroyed at return.
        if (t.Handle && D->Multi) curl_multi_remove_handle(D->Multi, t.Handle);
        if (troppo[i]) RifiutaTroppoGrande(richieste[i], corpi[i], t.Risposta);
        risposte << t.Risposta;
    }
    return risposte;
}

QByteArray UserAgentPredefinito() {
    QString agent = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:115.0) Gecko/20100101 Firefox/115.0");
    // A [SERVER] WebHost that parses to a host adds " (+host)" to the built-in agent, and a
    // [SERVER] UserAgent setting replaces the whole text.
    const QString host = QUrl(IniStr(QStringLiteral("SERVER"), QStringLiteral("WebHost"), {})).host();
    if (!host.isEmpty()) agent += QStringLiteral(" (+") + host + u')';
    return IniStr(QStringLiteral("SERVER"), QStringLiteral("UserAgent"), agent).toUtf8();
}
