// Expected texts come from an independent implementation of the algorithm
// (written separately in Python from its description), so a slip in the
// state, the positional term or the wrap shows here.
#include "common/Scrambler.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* chiaro;
    qint32 chiave;
    bool maiuscolo;
    const char* cifrato;
};

const Caso kCasi[] = {
    {"MARIO|ROSSI|12345678903|", 4711, false, "HrCVOrC2G(T@fZ@_ItZ$bH$f"},
    {"abc", 0, false, "M_j"},
    {"Zz9|'()", -5, false, "pG%MPOH"},
    {"DI1A2B3C4D20261215103000", 99, true, "EET9LUJH3GQFTPWVYLA8Q1RV"},
    {"quorvane", 123456, true, "L1P32OM9"},
};

TEST(Scrambler, EncryptsToKnownTextsAndBack) {
    const TScramblerCostanti c{1103515245, 12345, 7919};
    for (const Caso& k : kCasi) {
        SCOPED_TRACE(k.chiaro);
        const QString chiaro = QString::fromUtf8(k.chiaro);
        const QString cifrato = k.maiuscolo ? ScrambleTextUpperCon(chiaro, k.chiave, true, c)
                                            : ScrambleTextCon(chiaro, k.chiave, true, c);
        EXPECT_EQ(cifrato, QString::fromUtf8(k.cifrato));
        const QString indietro = k.maiuscolo ? ScrambleTextUpperCon(cifrato, k.chiave, false, c)
                                             : ScrambleTextCon(cifrato, k.chiave, false, c);
        EXPECT_EQ(indietro, k.maiuscolo ? chiaro.toUpper() : chiaro);
    }
}

TEST(Scrambler, DefaultsAreTheBuiltInConstants) {
    // Without a settings file the built-in constants are in force.
    EXPECT_EQ(ScrambleText("abc", 0, true), "M_j");
    EXPECT_EQ(ScrambleTextUpper("quorvane", 123456, true), "L1P32OM9");
}

TEST(Scrambler, OtherKeyGivesOtherTextAndLengthIsKept) {
    const QString a = ScrambleText("MARIO|ROSSI|", 1, true);
    const QString b = ScrambleText("MARIO|ROSSI|", 2, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 12);
    EXPECT_EQ(ScrambleText("", 7, true), "");
}

TEST(Scrambler, AlphabetsHoldTheirCharacters) {
    EXPECT_EQ(AlfabetoScramble().size(), 75);
    EXPECT_EQ(AlfabetoScrambleUpper().size(), 36);
    for (QChar ch : QStringLiteral("*@._-$!'()+%|09azAZ")) EXPECT_TRUE(AlfabetoScramble().contains(ch)) << ch.toLatin1();
}

// The 64-bit state gives other codes than the 32-bit one under the same key;
// the expected codes come from the same independent implementation.
TEST(Scrambler, DayCodeUsesTheSixtyFourBitState) {
    struct Giorno {
        QDate data;
        const char* codice;
    };
    const Giorno giorni[] = {
        {QDate(2026, 12, 15), "8753fm"},
        {QDate(2000, 1, 1), "yizgg3"},
        {QDate(1899, 12, 30), "dedmq2"},
    };
    for (const Giorno& g : giorni) EXPECT_EQ(CodiceGiornoDel(g.data), g.codice) << g.data.toString().toStdString();
    EXPECT_EQ(CodiceGiorno(), CodiceGiornoDel(QDate::currentDate()));
    // Decrypting with the same key undoes it, as in 32 bits.
    const TScramblerCostanti c{1103515245, 12345, 7919};
    const QString cifrato = ScrambleTextUpper64Con("QUORVANEGIORN", 46371, true, c);
    EXPECT_EQ(ScrambleTextUpper64Con(cifrato, 46371, false, c), "QUORVANEGIORN");
}

}  // namespace
