#include "net/Curl.h"

#include "common/Impostazioni.h"
#include "common/Log.h"
#include "net/CertificatoCA.h"
#include "net/IndirizzoLog.h"
#include "net/ProxySistema.h"

#include <QElapsedTimer>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>

namespace {

void InizializzaCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TStato {
    const TRichiestaCurl* Richiesta;
    const TCorpoCurl* Corpo;
    CURL* Handle;
    TRispostaCurl* Risposta;
    QElapsedTimer UltimoMovimento;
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
    if (line.startsWith("HTTP/")) {
        // "HTTP/1.1 404 Not Found": the reason phrase follows the second space.
        const qsizetype first = line.indexOf(' ');
        const qsizetype second = first < 0 ? -1 : line.indexOf(' ', first + 1);
        s->Risposta->StatusText = second < 0 ? QString() : QString::fromLatin1(line.mid(second + 1));
        s->Intestazioni.clear();
    } else if (!line.isEmpty()) {
        s->Intestazioni << line;
    } else if (s->Richiesta->OnIntestazioni && !s->Richiesta->OnIntestazioni(StatusCorrente(s->Handle), s->Intestazioni)) {
        s->Risposta->Interrotta = true;
        return 0;
    }
    return size * n;
}

size_t RiceviCorpo(char* dati, size_t size, size_t n, void* user) {
    auto* s = static_cast<TStato*>(user);
    const size_t len = size * n;
    if (!*s->Corpo) return len;
    curl_off_t length = -1;
    curl_easy_getinfo(s->Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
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
    s->StatoHttps = s->StatoHttps || https;
    return CURL_PREREQFUNC_OK;
}

// Ends a transfer on which no byte has moved for longer than its time-out.
int ControllaStallo(void* user, curl_off_t, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* s = static_cast<TStato*>(user);
    curl_off_t connectUs = 0;
    curl_easy_getinfo(s->Handle, CURLINFO_CONNECT_TIME_T, &connectUs);
    const curl_off_t moved = dlnow + ulnow;
    if (connectUs == 0 || moved != s->UltimiByte) {
        s->UltimiByte = moved;
        s->UltimoMovimento.restart();
        return 0;
    }
    const bool sending = ultotal > 0 && ulnow < ultotal;
    const int limit = sending ? s->Richiesta->SendTimeoutMs : s->Richiesta->ResponseTimeoutMs;
    if (limit > 0 && s->UltimoMovimento.elapsed() > limit) {
        s->Scaduta = true;
        return 1;
    }
    return 0;
}

}  // namespace

TRispostaCurl EseguiCurl(const TRichiestaCurl& r, const TCorpoCurl& corpo) {
    InizializzaCurl();
    TRispostaCurl risposta;
    // A bare name (a lookup that found no version file) is no address: no guessing of hosts.
    const QByteArray scheme = r.Url.left(8).toLower();
    if (!scheme.startsWith("http://") && !scheme.startsWith("https://")) {
        risposta.Errore = QStringLiteral("Indirizzo non valido: ") + IndirizzoPerLog(QString::fromUtf8(r.Url));
        return risposta;
    }
    CURL* h = curl_easy_init();
    if (!h) {
        risposta.Errore = QStringLiteral("libcurl non disponibile");
        return risposta;
    }
    TStato stato{&r, &corpo, h, &risposta, {}, -1, false, false, false, {}};
    stato.UltimoMovimento.start();
    char errbuf[CURL_ERROR_SIZE] = {};

    QByteArray url = r.Url;
    if (r.CodificaSpazi) url.replace(" ", "%20");  // libcurl refuses blanks in an address
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray fileCA = FileCertificatoCA();
    AggiungiCertificatoCA(h, fileCA);
    const TProxyRichiesta proxy = ProxyPerIndirizzo(url);
    if (!proxy.Proxy.isEmpty()) curl_easy_setopt(h, CURLOPT_PROXY, proxy.Proxy.constData());
    curl_easy_setopt(h, CURLOPT_NOPROXY, proxy.Esclusi.constData());
    if (!r.UserAgent.isEmpty()) curl_easy_setopt(h, CURLOPT_USERAGENT, r.UserAgent.constData());
    if (r.SeguiRedirect) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    }
    if (r.Http10) curl_easy_setopt(h, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_0);
    if (r.ConnectTimeoutMs > 0) curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.ConnectTimeoutMs));
    if (r.BloccoRicezione > 0) curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(r.BloccoRicezione));

    curl_slist* headers = nullptr;
    for (const QByteArray& line : r.Intestazioni) headers = curl_slist_append(headers, line.constData());
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    if (r.CorpoPost) {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.CorpoPost->size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, r.CorpoPost->constData());
    }

    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, RiceviIntestazione);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &stato);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RiceviCorpo);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &stato);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, ControllaStallo);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stato);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, ControllaRedirect);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &stato);

    const CURLcode code = curl_easy_perform(h);
    risposta.StatusCode = StatusCorrente(h);
    char* contentType = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        risposta.ContentType = contentType;
    risposta.Completata = code == CURLE_OK;
    if (stato.Declassata)
        risposta.Errore = QStringLiteral("Redirect da https a http rifiutato");
    else if (stato.Scaduta)
        risposta.Errore = QStringLiteral("Tempo scaduto in attesa di dati");
    else if (risposta.Interrotta)
        risposta.Errore = QStringLiteral("Trasferimento interrotto");
    else if (code != CURLE_OK)
        risposta.Errore = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(code));

    curl_slist_free_all(headers);
    curl_easy_cleanup(h);
    return risposta;
}

TRispostaCurl EseguiCurl(const TRichiestaCurl& richiesta, QByteArray& corpo) {
    corpo.clear();
    const qint64 limite = richiesta.LimiteInMemoria;
    bool troppo = false;
    TRispostaCurl risposta = EseguiCurl(richiesta, [&](const char* dati, size_t len, int, qint64 contentLength) {
        // An announced length over the limit ends it at the first block.
        if (contentLength > limite || corpo.size() + static_cast<qint64>(len) > limite) {
            troppo = true;
            return false;
        }
        corpo.append(dati, static_cast<qsizetype>(len));
        return true;
    });
    if (troppo) {
        // Refused as a whole: to every caller it is as if no reply had come.
        corpo.clear();
        risposta.Completata = false;
        risposta.StatusCode = 0;
        risposta.Errore = QStringLiteral("Risposta troppo grande: oltre %1 byte").arg(limite);
        Log(QStringLiteral("Risposta di ") + IndirizzoPerLog(QString::fromUtf8(richiesta.Url)) +
            QStringLiteral(" rifiutata: ") + risposta.Errore);
    }
    return risposta;
}

QByteArray UserAgentPredefinito() {
    QString agent = QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:115.0) Gecko/20100101 Firefox/115.0");
    const QString host = QUrl(IniStr(QStringLiteral("SERVER"), QStringLiteral("WebHost"), {})).host();
    if (!host.isEmpty()) agent += QStringLiteral(" (+") + host + u')';
    return IniStr(QStringLiteral("SERVER"), QStringLiteral("UserAgent"), agent).toUtf8();
}
