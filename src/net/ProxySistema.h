#pragma once
// The proxy rule of every request. The environment's proxy variables come
// first (http_proxy, https_proxy, all_proxy: libcurl reads them itself);
// without them the system's Internet settings hold (Windows). Loopback never
// goes through a proxy, and the user's no_proxy list and the system's bypass
// list still hold.
#include <QByteArray>

struct TProxyRichiesta {
    QByteArray Proxy;    // for CURLOPT_PROXY; empty: libcurl's own reading of the environment
    QByteArray Esclusi;  // for CURLOPT_NOPROXY
};

TProxyRichiesta ProxyPerIndirizzo(const QByteArray& url);
