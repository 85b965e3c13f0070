#pragma once
// The proxy lists of Windows' Internet settings in libcurl's terms. Plain C++,
// so the conversion is the same, and tested, on every system.
#include <string>

namespace platform {

struct SystemProxySettings {
    std::string Http;    // "host:port" for http addresses; empty: none
    std::string Https;   // the same for https addresses
    std::string Bypass;  // comma-separated, as libcurl's no_proxy list
};

// `proxy` as the settings keep it: "host:port" for every protocol, or
// "http=host:port;https=host:port" per protocol (blanks also separate).
// `bypass`: "*.example.com;10.*;<local>". Wildcards become domain suffixes
// and address blocks; what libcurl cannot express ("<local>", a wildcard
// inside a name) is left out.
SystemProxySettings ProxyFromInternetSettings(const std::string& proxy, const std::string& bypass);

}  // namespace platform
