// Our windows-1252 table against the system's own code page 1252, byte by
// byte and character by character.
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

}  // namespace

TEST(Ansi, EveryByteReadsAsTheSystemReadsIt) {
    for (unsigned b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        wchar_t sistema = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &sistema, 1), 1);
        EXPECT_EQ(Esadecimale(platform::Cp1252ToUtf16(static_cast<unsigned char>(b))), Esadecimale(sistema))
            << "byte " << Esadecimale(b);
    }
}

TEST(Ansi, EveryCharacterWritesAsTheSystemWritesIt) {
    int diversi = 0;
    for (unsigned c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // halves of a pair: no character alone
        const wchar_t carattere = static_cast<wchar_t>(c);
        char sistema = 0;
        BOOL sostituito = FALSE;
        // No "best fit" (Ā as A): a character the code page lacks is the default one.
        ASSERT_EQ(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &carattere, 1, &sistema, 1, "?", &sostituito), 1);
        const char nostro = platform::Cp1252FromUtf16(static_cast<char16_t>(c));
        if (nostro != sistema && ++diversi <= 10)
            ADD_FAILURE() << "U+" << Esadecimale(c) << ": " << Esadecimale(static_cast<unsigned char>(nostro))
                          << " instead of " << Esadecimale(static_cast<unsigned char>(sistema));
    }
    EXPECT_EQ(diversi, 0);
}
