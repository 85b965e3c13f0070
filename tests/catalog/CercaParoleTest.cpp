/*
 * Checks that a search matches only when every one of its words occurs in the text, ignoring case,
 * including part of a word and accented capitals. Comma, semicolon and blank split words; a pair
 * of separators counts as one, but a lone leading or trailing blank, or three blanks, leaves an
 * empty word that fails the whole search, as an empty search does.
 */
#include "catalog/CercaParole.h"

#include <gtest/gtest.h>

namespace {

TEST(CercaParole, EveryWordMustBeFound) {
    struct Caso {
        const char* testo;
        const char* cerca;
        bool trovato;
    };
    const Caso casi[] = {
        {"Cassa, magazzino; fatture", "magazzino cassa", true},
        {"Cassa, magazzino; fatture", "magazzino ", false},  // empty last word
        {"Cassa, magazzino; fatture", "CASSA,FATTURE", true},
        {"Cassa, magazzino; fatture", " cassa", false},
        {"Cassa, magazzino; fatture", "cassa  fatture", true},   // a pair of blanks is one
        {"Cassa, magazzino; fatture", "cassa   fatture", false}, // three leave two: an empty word
        {"Cassa, magazzino; fatture", "cassa;fatture", true},
        {"Cassa, magazzino; fatture", "cassa, fatture", true},   // ", " is a pair of blanks
        {"Cassa, magazzino; fatture", "MAGAZ", true},
        {"Cassa, magazzino; fatture", "cassa ordini", false},
        {"Cassa, magazzino; fatture", "", false},
        {"", "cassa", false},
        {"città", "CITTÀ", true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(CercaParole(QString::fromUtf8(k.testo), QString::fromUtf8(k.cerca)), k.trovato)
            << k.testo << " / " << k.cerca;
}

}  // namespace
