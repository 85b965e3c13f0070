/*
 * Tests the four text replacement helpers and byte-size formatting under Italian and US locales,
 * with tables of expected strings.
 */
#include "common/Testi.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(Sostituisci, AllFourOperations) {
    using Op = void (*)(const QString&, const QString&, QString&);
    // For Sostituisci, text formed by a replacement is matched again ("aabbb" with "ab"→"a"
    // becomes "aa"). Yet a replacement that contains the searched text does not grow without end:
    // "aba" gives "aabaa". An empty search leaves the text unchanged.
    const struct { const char* nome; Op op; const char* cosa; const char* con; const char* testo; const char* atteso; } casi[] = {
        {"tutti", Sostituisci, "a", "b", "banana", "bbnbnb"},
        {"tutti, ricomincia da capo", Sostituisci, "aa", "a", "aaaa", "a"},
        {"tutti, forma nuove occorrenze", Sostituisci, "ab", "a", "aabbb", "aa"},
        {"tutti, maiuscole distinte", Sostituisci, "A", "x", "aAa", "axa"},
        {"tutti, nessuna occorrenza", Sostituisci, "z", "x", "abc", "abc"},
        {"tutti, cosa vuota", Sostituisci, "", "x", "abc", "abc"},
        {"tutti, con contiene cosa", Sostituisci, "a", "aa", "aba", "aabaa"},
        {"primo", SostituisciPrimo, "an", "AN", "banana", "bANana"},
        {"primo, maiuscole distinte", SostituisciPrimo, "AN", "x", "banana", "banana"},
        {"nocase", SostituisciNoCase, "AN", "-", "bAnanA", "b--A"},
        {"nocase, ricomincia", SostituisciNoCase, "Ab", "a", "aABbB", "aa"},
        {"primo nocase", SostituisciPrimoNoCase, "NA", "x", "baNaNa", "baxNa"},
        {"percorso", Sostituisci, "\\\\", "\\", "C:\\\\\\\\App", "C:\\App"},
    };
    for (const auto& c : casi) {
        QString t = c.testo;
        c.op(c.cosa, c.con, t);
        EXPECT_EQ(t, c.atteso) << c.nome;
    }
}

TEST(FormatoByte, UnitsAndDecimals) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Up to 1024 the value stays in bytes, and a unit is used only once the value is above 1024 of
    // it, so 1048576 is "1024 KB". At most two decimals are kept, with the locale's separator;
    // 1058062 / 1048576 ≈ 1.0100 gives "1,01 MB".
    const struct { qint64 byte; const char* atteso; } casi[] = {
        {0, "0 bytes"},
        {1, "1 bytes"},
        {1024, "1024 bytes"},
        {1025, "1 KB"},
        {1536, "1,5 KB"},
        {1572864, "1,5 MB"},
        {1048576, "1024 KB"},
        {1048577, "1 MB"},
        {1024 * 1024 + 10486, "1,01 MB"},
        {qint64(5) * 1024 * 1024 * 1024 + qint64(1024) * 1024 * 1024 / 3, "5,33 GB"},
        {qint64(1) << 50, "1024 TB"},
        {std::numeric_limits<qint64>::max(), "8 EB"},
        {-5, "-5 bytes"},
    };
    for (const auto& c : casi) EXPECT_EQ(FormatoByte(c.byte), c.atteso) << c.byte;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatoByte(1572864), "1.5 MB");
    // setDefault is process-wide, so the system locale is restored for the tests that follow.
    QLocale::setDefault(QLocale::system());
}
