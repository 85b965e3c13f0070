// The program's own version resource. A Windows build gets it from its
// resource script; on other systems the same VS_VERSIONINFO block is built at
// compile time into the section ".qvversion", where the version reader finds
// it, so that a copy of the program can tell its version like any executable.
#include <array>
#include <cstddef>
#include <cstdint>

#ifndef _WIN32

namespace {

struct Blocco {
    std::array<std::uint8_t, 1024> byte{};
    std::size_t n = 0;

    constexpr void U16(std::uint16_t v) {
        byte[n++] = static_cast<std::uint8_t>(v & 0xFF);
        byte[n++] = static_cast<std::uint8_t>(v >> 8);
    }
    constexpr void U32(std::uint32_t v) {
        U16(static_cast<std::uint16_t>(v & 0xFFFF));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    constexpr void Testo(const char16_t* s) {
        while (*s) U16(static_cast<std::uint16_t>(*s++));
        U16(0);
    }
    constexpr void Allinea() {
        while (n % 4) byte[n++] = 0;
    }
    constexpr void Scrivi16(std::size_t at, std::uint16_t v) {
        byte[at] = static_cast<std::uint8_t>(v & 0xFF);
        byte[at + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    // Opens a node (wLength patched by Chiudi, wValueLength, wType, key) and aligns for its value.
    constexpr std::size_t Apri(const char16_t* chiave, std::uint16_t valueLength, std::uint16_t tipo) {
        Allinea();
        const std::size_t inizio = n;
        U16(0);
        U16(valueLength);
        U16(tipo);
        Testo(chiave);
        Allinea();
        return inizio;
    }
    constexpr void Chiudi(std::size_t inizio) { Scrivi16(inizio, static_cast<std::uint16_t>(n - inizio)); }
    constexpr void Stringa(const char16_t* chiave, const char16_t* valore) {
        std::uint16_t parole = 1;
        for (const char16_t* p = valore; *p; ++p) ++parole;
        const std::size_t nodo = Apri(chiave, parole, 1);
        Testo(valore);
        Chiudi(nodo);
    }
};

constexpr char16_t kVersioneTesto[] = u"" QV_VERSION_TEXT_U16;

constexpr Blocco CostruisciVersione() {
    Blocco b;
    const std::size_t radice = b.Apri(u"VS_VERSION_INFO", 52, 0);
    const std::uint32_t ms = (std::uint32_t(QV_VERSION_MAJOR) << 16) | std::uint32_t(QV_VERSION_MINOR);
    const std::uint32_t ls = (std::uint32_t(QV_VERSION_PATCH) << 16) | 0u;
    for (std::uint32_t v : {0xFEEF04BDu, 0x00010000u, ms, ls, ms, ls, 0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u}) b.U32(v);
    const std::size_t stringhe = b.Apri(u"StringFileInfo", 0, 1);
    const std::size_t tabella = b.Apri(u"041004E4", 0, 1);
    b.Stringa(u"CompanyName", u"Brellicor");
    b.Stringa(u"FileDescription", u"Aggiornamento pacchetti software");
    b.Stringa(u"FileVersion", kVersioneTesto);
    b.Stringa(u"ProductName", u"Quorvane");
    b.Chiudi(tabella);
    b.Chiudi(stringhe);
    const std::size_t varie = b.Apri(u"VarFileInfo", 0, 1);
    const std::size_t traduzione = b.Apri(u"Translation", 4, 0);
    b.U16(0x0410);
    b.U16(1252);
    b.Chiudi(traduzione);
    b.Chiudi(varie);
    b.Chiudi(radice);
    return b;
}

constexpr Blocco kBlocco = CostruisciVersione();

template <std::size_t N>
constexpr std::array<std::uint8_t, N> Taglia() {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = kBlocco.byte[i];
    return out;
}

}  // namespace

// Kept by the linker although nothing refers to it.
[[gnu::used, gnu::section(".qvversion")]] constexpr std::array<std::uint8_t, kBlocco.n> kRisorsaVersione =
    Taglia<kBlocco.n>();

#endif
