/*
 * Converts the proxy and bypass strings of Windows' Internet settings into a SystemProxySettings
 * for libcurl. Voci splits both strings into entries on ';', ',' and blanks.
 * ProxyFromInternetSettings takes "http=" and "https=" entries, compared without regard to case,
 * and gives any protocol still empty the unprefixed entry. Each bypass entry goes through
 * Esclusione, which strips a scheme, turns "*.name" into the suffix ".name" and sends other
 * wildcards to BloccoIndirizzi. Entries that come back empty are dropped.
 */
#include "common/platform/ProxyList.h"

#include <cctype>
#include <vector>

namespace platform {

namespace {

std::vector<std::string> Voci(const std::string& list) {
    std::vector<std::string> voci;
    std::string voce;
    // The appended ';' flushes the last entry inside the loop; runs of separators give empty
    // entries, which are skipped.
    for (const char c : list + ';') {
        if (c == ';' || c == ',' || std::isspace(static_cast<unsigned char>(c))) {
            if (!voce.empty()) voci.push_back(voce);
            voce.clear();
        } else {
            voce += c;
        }
    }
    return voci;
}

std::string Minuscolo(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Numero(const std::string& text) {
    if (text.empty() || text.size() > 3) return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // With at most three digits stoi cannot overflow, so the test only bounds the octet to 0..255.
    return std::stoi(text) <= 255;
}

// "10.*" or "192.168.*.*" -> "10.0.0.0/8", "192.168.0.0/16"; empty when the
// wildcard is not a whole trailing part of an IPv4 address.
std::string BloccoIndirizzi(const std::string& voce) {
    std::vector<std::string> parti;
    std::string::size_type inizio = 0;
    for (;;) {
        const auto punto = voce.find('.', inizio);
        parti.push_back(voce.substr(inizio, punto == std::string::npos ? std::string::npos : punto - inizio));
        if (punto == std::string::npos) break;
        inizio = punto + 1;
    }
    if (parti.size() > 4) return {};
    std::size_t fisse = 0;
    while (fisse < parti.size() && Numero(parti[fisse])) ++fisse;
    if (fisse == 0 || fisse == parti.size()) return {};
    for (std::size_t i = fisse; i < parti.size(); ++i)
        if (parti[i] != "*") return {};
    std::string blocco;
    for (std::size_t i = 0; i < 4; ++i) {
        if (i > 0) blocco.push_back('.');
        blocco.append(i < fisse ? parti[i] : "0");
    }
    blocco.push_back('/');
    // Each fixed octet is 8 bits of prefix, so one fixed part gives /8 and three give /24.
    blocco.append(std::to_string(8 * fisse));
    return blocco;
}

std::string Esclusione(std::string voce) {
    const auto schema = voce.find("://");
    if (schema != std::string::npos) voce.erase(0, schema + 3);
    if (voce.empty() || voce == "<local>") return {};  // plain host names: libcurl has no form for them
    // "*.example.com" becomes ".example.com", which libcurl matches as a domain suffix.
    if (voce.rfind("*.", 0) == 0) voce.erase(0, 1);
    if (voce.find('*') == std::string::npos) return voce;
    return BloccoIndirizzi(voce);
}

}  // namespace

SystemProxySettings ProxyFromInternetSettings(const std::string& proxy, const std::string& bypass) {
    SystemProxySettings s;
    std::string tutti;
    for (const std::string& voce : Voci(proxy)) {
        const auto uguale = voce.find('=');
        if (uguale == std::string::npos) {
            // When several entries have no '=', the last one wins.
            tutti = voce;
            continue;
        }
        const std::string protocollo = Minuscolo(voce.substr(0, uguale));
        const std::string indirizzo = voce.substr(uguale + 1);
        // Other protocols, such as ftp or socks, are ignored.
        if (protocollo == "http") s.Http = indirizzo;
        else if (protocollo == "https") s.Https = indirizzo;
    }
    // A per-protocol entry takes precedence over the unprefixed one, whatever their order.
    if (s.Http.empty()) s.Http = tutti;
    if (s.Https.empty()) s.Https = tutti;
    for (const std::string& voce : Voci(bypass)) {
        const std::string esclusa = Esclusione(voce);
        if (esclusa.empty()) continue;
        if (!s.Bypass.empty()) s.Bypass += ',';
        s.Bypass += esclusa;
    }
    return s;
}

}  // namespace platform
