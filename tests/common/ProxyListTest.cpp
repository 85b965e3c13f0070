/*
 * Tests the conversion of Windows Internet Settings proxy and bypass strings into the proxy for
 * each scheme and the exemption list that libcurl takes, using fixed string pairs.
 */
#include "common/platform/ProxyList.h"

#include <gtest/gtest.h>

namespace {

TEST(ProxyList, WindowsInternetSettingsBecomeLibcurlsProxyAndExemptions) {
    struct Caso {
        const char* proxy;
        const char* bypass;
        const char* http;
        const char* https;
        const char* esclusi;
    };
    // A bare host:port serves both schemes, and scheme names match regardless of case. Bypass
    // wildcards become domain suffixes or CIDR ranges, while <local> and the URL scheme are
    // dropped. Any entry that fits none of these forms is left out.
    const Caso casi[] = {
        {"proxy.lan:8080", "", "proxy.lan:8080", "proxy.lan:8080", ""},
        {"http=a.lan:80;https=b.lan:443;ftp=c.lan:21", "", "a.lan:80", "b.lan:443", ""},
        {"http=a.lan:80 ftp=c.lan:21", "", "a.lan:80", "", ""},  // no https proxy: https goes direct
        {"HTTPS=b.lan:443", "", "", "b.lan:443", ""},
        {"", "*.example.com;10.*;192.168.*.*;<local>;intranet;http://server.lan", "", "",
         ".example.com,10.0.0.0/8,192.168.0.0/16,intranet,server.lan"},
        {"", "ab*cd; 10.*.1.*  300.*;*", "", "", ""},  // wildcards libcurl cannot express
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.proxy) + " | " + c.bypass);
        const platform::SystemProxySettings s = platform::ProxyFromInternetSettings(c.proxy, c.bypass);
        EXPECT_EQ(s.Http, c.http);
        EXPECT_EQ(s.Https, c.https);
        EXPECT_EQ(s.Bypass, c.esclusi);
    }
}

}  // namespace
