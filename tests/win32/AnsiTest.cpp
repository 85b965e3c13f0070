// Our windows-1252 table against the system's own code page 1252: every
// byte, every character, and the halves of UTF-16 pairs.
#include "Win32Support.h"

#include "common/platform/CodePage1252.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string Esadecimale(unsigned n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", n);
    return buf;
}

std::string SistemaInAnsi(const std::u16string& testo) {
    const auto* w = reinterpret_cast<const wchar_t*>(testo.data());
    const int n = static_cast<int>(testo.size());
    // No "best fit" (Ā as A): a character the code page lacks is the default one.
    std::string out(static_cast<std::size_t>(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, w, n, nullptr, 0, "?",
                                                                  nullptr)),
                    '\0');
    WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, w, n, out.data(), static_cast<int>(out.size()), "?", nullptr);
    return out;
}

}  // namespace

TEST(Ansi, EveryByteReadsAsTheSystemReadsIt) {
    std::string tutti;
    for (unsigned b = 0; b < 256; ++b) tutti += static_cast<char>(b);
    std::wstring sistema(256, L'\0');
    ASSERT_EQ(MultiByteToWideChar(1252, 0, tutti.data(), 256, sistema.data(), 256), 256);
    const std::u16string nostro = platform::Cp1252ToUtf16(tutti);
    ASSERT_EQ(nostro.size(), 256u);
    for (unsigned b = 0; b < 256; ++b)
        EXPECT_EQ(Esadecimale(nostro[b]), Esadecimale(sistema[b])) << "byte " << Esadecimale(b);
}

TEST(Ansi, EveryCharacterWritesAsTheSystemWritesIt) {
    std::u16string tutti;
    for (unsigned c = 1; c < 0x10000; ++c)
        if (c < 0xD800 || c > 0xDFFF) tutti += static_cast<char16_t>(c);  // halves of pairs: below
    const std::string sistema = SistemaInAnsi(tutti);
    const std::string nostro = platform::Utf16ToCp1252(tutti);
    ASSERT_EQ(nostro.size(), sistema.size());
    int diversi = 0;
    for (std::size_t i = 0; i < tutti.size(); ++i)
        if (nostro[i] != sistema[i] && ++diversi <= 10)
            ADD_FAILURE() << "U+" << Esadecimale(tutti[i]) << ": " << Esadecimale(static_cast<unsigned char>(nostro[i]))
                          << " instead of " << Esadecimale(static_cast<unsigned char>(sistema[i]));
    EXPECT_EQ(diversi, 0);
}

TEST(Ansi, PairsAndLoneHalvesWriteAsTheSystemWritesThem) {
    const std::u16string casi[] = {
        u"a\U0001F600b",           // one character in two units: one '?' each
        u"\U0001F600\U0001F600",   // two of them
        u"x\xD83D" u"y",           // a first half alone
        u"x\xDE00" u"y",           // a second half alone
        u"\xDE00\xD83D",           // halves in the wrong order
        u"€\xD83D",                // a half at the end
    };
    for (const auto& testo : casi) {
        SCOPED_TRACE(Utf8(std::wstring(testo.begin(), testo.end())));
        EXPECT_EQ(platform::Utf16ToCp1252(testo), SistemaInAnsi(testo));
    }
}
