#include "net/ProxySistema.h"

#include "common/platform/Platform.h"

#include <QList>

namespace {

bool isHttps(const QByteArray& url) { return url.left(8).toLower() == "https://"; }

// The variables libcurl itself takes for the address's scheme (it ignores an
// upper-case HTTP_PROXY on purpose).
bool ProxyNellAmbiente(bool https) {
    const QList<const char*> nomi = https ? QList<const char*>{"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}
                                          : QList<const char*>{"http_proxy", "all_proxy", "ALL_PROXY"};
    for (const char* nome : nomi)
        if (!qgetenv(nome).trimmed().isEmpty()) return true;
    return false;
}

// CURLOPT_NOPROXY replaces the environment's list rather than adding to it,
// so the user's list is copied in.
QByteArray Esclusi(const QByteArray& sistema) {
    QByteArray utente = qgetenv("no_proxy").trimmed();
    if (utente.isEmpty()) utente = qgetenv("NO_PROXY").trimmed();
    if (utente == "*") return utente;  // libcurl honours "*" only as the whole list
    QByteArray lista = "localhost,127.0.0.1,::1";
    for (const QByteArray& altra : {utente, sistema})
        if (!altra.isEmpty()) lista += ',' + altra;
    return lista;
}

}  // namespace

TProxyRichiesta ProxyPerIndirizzo(const QByteArray& url) {
    const bool https = isHttps(url);
    if (ProxyNellAmbiente(https)) return {{}, Esclusi({})};
    const platform::SystemProxySettings sistema = platform::SystemProxy();
    const std::string& proxy = https ? sistema.Https : sistema.Http;
    return {QByteArray::fromStdString(proxy), Esclusi(QByteArray::fromStdString(sistema.Bypass))};
}
