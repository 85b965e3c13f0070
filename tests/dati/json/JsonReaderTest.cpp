// The reader side of TEasyJSON: the field scan with its per-type table,
// occurrences, record loops, the probe, the date-text rule and bad texts.
#include "dati/EasyJSON.h"
#include "dati/JsonDate.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// The value follows another key, so every read must first pass over a field that does not match.
QString Oggetto(const QString& valore) {
    return QStringLiteral("{\"altro\": 0, \"k\": ") + valore + QStringLiteral("}");
}

// Three records spell nome in three letter cases, so the lookups below show that keys are matched
// without regard to case.
const QString kRighe = QStringLiteral(R"({"esito": "OK", "righe": [
    {"Nome": "primo", "n": 1, "prezzo": 1.5},
    {"nome": "secondo", "n": 2, "prezzo": 2.5},
    {"NOME": "terzo", "n": 3, "prezzo": 3.5}]})");

}  // namespace

// Each row reads one value with every typed getter. Only 1 and -1 read as true among numbers, true
// reads as text -1, a decimal number gives no text and no integer but a date (1.5 gives 1899-12-31
// at 12:00), quoted texts convert when they can, and null, {} and [] give the defaults. Asking for
// "K" checks the case rule.
TEST(JsonReader, ReadsEachTokenKindAsTheTableSays) {
    // With the C locale the quoted "2.5" parses with its dot; the user's format is tested
    // separately.
    QLocale::setDefault(QLocale::c());
    struct Caso {
        const char* valore;
        QString s;
        int i;
        double f;
        bool b;
        QDateTime d;
    } casi[] = {
        {"5", "5", 5, 5, false, {}},
        {"1", "1", 1, 1, true, {}},
        {"-1", "-1", -1, -1, true, {}},
        {"2", "2", 2, 2, false, {}},
        {"1.5", "", -1, 1.5, false, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
        {"true", "-1", 1, 1, true, {}},
        {"false", "0", 0, 0, false, {}},
        {"\"7\"", "7", 7, 7, false, {}},
        {"\"abc\"", "abc", -1, 0, false, {}},
        {"\"TRUE\"", "TRUE", -1, 0, true, {}},
        {"\"1\"", "1", 1, 1, true, {}},
        {"\"2.5\"", "2.5", -1, 2.5, false, {}},
        {"\"2018-10-25\"", "2018-10-25", -1, 0, false, QDateTime(QDate(2018, 10, 25), QTime(0, 0))},
        {"null", "", -1, 0, false, {}},
        {"{}", "", -1, 0, false, {}},
        {"[]", "", -1, 0, false, {}},
    };
    for (const Caso& c : casi) {
        TEasyJSON json(Oggetto(QString::fromLatin1(c.valore)));
        // An ASSERT stops the whole test, since the remaining reads would mean nothing on a text
        // already flagged.
        ASSERT_FALSE(json.InvalidJSON) << c.valore;
        EXPECT_EQ(json.sCampo("k"), c.s) << c.valore;
        EXPECT_EQ(json.iCampo("K"), c.i) << c.valore;
        EXPECT_DOUBLE_EQ(json.fCampo("k"), c.f) << c.valore;
        EXPECT_EQ(json.bCampo("k"), c.b) << c.valore;
        EXPECT_EQ(json.dCampo("k"), c.d) << c.valore;
        EXPECT_TRUE(json.KeyExists("k")) << c.valore;
    }
}

TEST(JsonReader, PassesOverTokensTheReaderDoesNotAccept) {
    // After the key, the first token of an accepted kind answers, wherever it is.
    TEasyJSON json(QStringLiteral(R"({"k": 1.5, "x": {"y": null}, "z": 7, "w": "testo"})"));
    // The key k holds 1.5, which sCampo passes over, so 7, the value of z, answers; x holds an
    // object and is answered by the same 7.
    EXPECT_EQ(json.sCampo("k"), "7");
    EXPECT_EQ(json.iCampo("x"), 7);
    EXPECT_EQ(json.dCampo("x"), QDateTime());  // integers are passed over too; "testo" is no date
    EXPECT_EQ(json.sCampo("w"), "testo");
    // "testo" is no number, so the integer default -1 comes back.
    EXPECT_EQ(json.iCampo("w"), -1);
}

// Missing keys give "", -1, 0, false and an invalid date. Rec 3 asks for a fourth occurrence of
// nome, which does not exist; none of these reads marks the text invalid.
TEST(JsonReader, MissingKeysGiveTheDefaults) {
    TEasyJSON json(kRighe);
    EXPECT_EQ(json.sCampo("manca"), "");
    EXPECT_EQ(json.iCampo("manca"), -1);
    EXPECT_EQ(json.fCampo("manca"), 0);
    EXPECT_FALSE(json.bCampo("manca"));
    EXPECT_FALSE(json.dCampo("manca").isValid());
    EXPECT_FALSE(json.KeyExists("manca"));
    EXPECT_FALSE(json.KeyExists("nome", 3));
    EXPECT_EQ(json.sCampo("nome", 3), "");
    EXPECT_FALSE(json.InvalidJSON);
}

// Rec is a 0-based occurrence count over the whole text, whatever the nesting, and KeyCount counts
// with the same case rule.
TEST(JsonReader, FindsTheRecThOccurrenceAnywhere) {
    TEasyJSON json(kRighe);
    EXPECT_EQ(json.sCampo("nome", 0), "primo");
    EXPECT_EQ(json.sCampo("nome", 2), "terzo");
    EXPECT_DOUBLE_EQ(json.fCampo("PREZZO", 1), 2.5);
    EXPECT_EQ(json.KeyCount("Nome"), 3);
    EXPECT_EQ(json.KeyCount("esito"), 1);
    EXPECT_EQ(json.KeyCount("manca"), 0);
    EXPECT_TRUE(json.KeyExists("n", 2));
}

// Eof with a key tells whether the current record has that key and Next moves to the following
// one; inside the loop Rec 0 means the current record, so n reads 1, 2, 3. The second round shows
// that reaching the end rewinds the position.
TEST(JsonReader, LoopsOverRecordsTwice) {
    TEasyJSON json(kRighe);
    for (int giro = 0; giro < 2; ++giro) {
        QStringList nomi;
        QList<int> numeri;
        while (!json.Eof("nome")) {
            nomi << json.sCampo("nome");
            numeri << json.iCampo("n", 0);
            json.Next();
        }
        EXPECT_EQ(nomi, QStringList({"primo", "secondo", "terzo"})) << giro;
        EXPECT_EQ(numeri, QList<int>({1, 2, 3})) << giro;
    }
    // Outside a loop Rec 0 is the first occurrence again.
    EXPECT_EQ(json.sCampo("nome"), "primo");
}

// Eof without a key steps one token per call, and GetField gives the last token as a key or as a
// value. Braces give two empty halves, true gives -1, and 1.5 and null give an empty value: twelve
// tokens for this text.
TEST(JsonReader, WalksTokensWithEofAndGetField) {
    TEasyJSON json(QStringLiteral(R"({"a": 1, "b": "x", "c": true, "d": 1.5, "e": null})"));
    QStringList visti;
    QString chiave, valore;
    json.GetField(chiave, valore);
    EXPECT_TRUE(chiave.isEmpty() && valore.isEmpty());  // no token read yet
    while (!json.Eof()) {
        json.GetField(chiave, valore);
        visti << chiave + QLatin1Char('=') + valore;
    }
    EXPECT_EQ(visti, QStringList({"=", "a=", "=1", "b=", "=x", "c=", "=-1", "d=", "=", "e=", "=", "="}));
    EXPECT_FALSE(json.InvalidJSON);
}

// ISO texts, with or without offset or Z, keep the wall-clock time as written; dd/mm/yyyy and
// dd.mm.yyyy are read too. Impossible months, days or hours and short or unreadable texts give an
// invalid date, while an unreadable minute part becomes 0 and the rest is kept.
TEST(JsonReader, ReadsDateTexts) {
    struct Caso {
        const char* testo;
        QDateTime atteso;
    } casi[] = {
        {"2018-10-25T10:20:30.450+02:00", QDateTime(QDate(2018, 10, 25), QTime(10, 20, 30, 450))},
        {"25/10/2018 10:20:30", QDateTime(QDate(2018, 10, 25), QTime(10, 20, 30))},
        {"25.10.2018", QDateTime(QDate(2018, 10, 25), QTime(0, 0))},
        {"2018-10-25T10:20:30Z", QDateTime(QDate(2018, 10, 25), QTime(10, 20, 30))},
        {"2018-10-25T10:xx:30", QDateTime(QDate(2018, 10, 25), QTime(10, 0, 30))},
        {"2018-13-01", {}},
        {"2018-02-30", {}},
        {"2018-10-25T25:00:00", {}},
        {"2018", {}},
        {"", {}},
        {"abcdefghijklmnopqrstuvwxyz", {}},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(DataDaTestoJSON(QString::fromLatin1(c.testo)), c.atteso) << c.testo;
        // dCampo applies the same rule to the value of a field.
        TEasyJSON json(QStringLiteral("{\"d\": \"%1\"}").arg(QString::fromLatin1(c.testo)));
        EXPECT_EQ(json.dCampo("d"), c.atteso) << c.testo;
    }
}

// A quoted number is parsed in the default locale, so "1,5" reads as 1.5 under Italian, while a
// bare JSON number keeps its dot.
TEST(JsonReader, ReadsNumberTextsInTheUsersFormat) {
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    TEasyJSON json(QStringLiteral(R"({"a": "1,5", "b": 2.5})"));
    EXPECT_DOUBLE_EQ(json.fCampo("a"), 1.5);
    EXPECT_DOUBLE_EQ(json.fCampo("b"), 2.5);
    // The default locale is reset, since it would otherwise stay Italian for later tests; EXPECT
    // does not return, so this runs even after a failure.
    QLocale::setDefault(QLocale::c());
}

// The constructor checks only the first two tokens: an unclosed string or a bad opening is
// flagged, while a missing colon, a doubled comma, two roots or an empty text are not. Every case
// still reads "" for a missing key.
TEST(JsonReader, ProbesOnlyTheFirstTwoTokens) {
    struct Caso {
        const char* testo;
        bool invalidDopoProbe;
    } casi[] = {
        {"not json", true}, {"{", true}, {"{,", true}, {"}", true}, {"{\"a\" 1}", false},
        {"[1,,2]", false},  {"", false},  {"   ", false}, {"{}{}", false}, {"\"abc", true},
    };
    for (const Caso& c : casi) {
        TEasyJSON json(QString::fromLatin1(c.testo));
        EXPECT_EQ(json.InvalidJSON, c.invalidDopoProbe) << c.testo;
        EXPECT_EQ(json.sCampo("zz"), "") << c.testo;
    }
}

// A read stops at the first fault: a lies before it and is found, c lies after it, gives -1 and
// sets InvalidJSON, and KeyCount still counts b. SetJSONString replaces the text and clears the
// flag, and ReadToString returns the text as it was passed.
TEST(JsonReader, FaultsFurtherOnAreFoundByTheReads) {
    TEasyJSON json(QStringLiteral(R"({"a": 1, "b": 2,, "c": 3})"));
    EXPECT_FALSE(json.InvalidJSON);
    EXPECT_EQ(json.iCampo("a"), 1);  // found before the fault
    EXPECT_FALSE(json.InvalidJSON);
    EXPECT_EQ(json.iCampo("c"), -1);
    EXPECT_TRUE(json.InvalidJSON);
    EXPECT_EQ(json.KeyCount("b"), 1);
    json.SetJSONString(QStringLiteral(R"({"c": 3})"));
    EXPECT_FALSE(json.InvalidJSON);
    EXPECT_EQ(json.iCampo("c"), 3);
    EXPECT_EQ(json.ReadToString(), QStringLiteral(R"({"c": 3})"));
}

TEST(JsonReader, SurvivesHostileTexts) {
    const QString testi[] = {
        QString(200000, QLatin1Char('[')),
        QString(100000, QLatin1Char('{')),
        QStringLiteral("{\"a\":\"\\ud800\"}"),
        QStringLiteral("{\"a\":\"\\u12\"}"),
        QStringLiteral("{\"a\":1e999999}"),
        QStringLiteral("{\"a\":-}"),
        QString(QStringLiteral("{\"a\":\"x")) + QChar(0) + QStringLiteral("y\"}"),
        QString(QChar(0)),
        QStringLiteral("{\"a\":") + QChar(0xD800) + QStringLiteral("}"),
        QStringLiteral("[Infinity, -Infinity, NaN, 18446744073709551615, 99999999999999999999]"),
    };
    // Each text must be read without a crash through every entry point; the empty loop ends
    // because each Eof call moves one token on.
    for (const QString& testo : testi) {
        TEasyJSON json(testo);
        json.sCampo("a");
        json.iCampo("a");
        json.KeyCount("a");
        while (!json.Eof()) {
        }
        json.FillRDSList();
    }
    // Infinity and a number beyond the 64-bit range are accepted, and fCampo of an array key reads
    // its first value, which is infinite.
    TEasyJSON numeri(QStringLiteral(R"({"a": [Infinity, 18446744073709551615]})"));
    EXPECT_FALSE(numeri.InvalidJSON);
    EXPECT_TRUE(std::isinf(numeri.fCampo("a")));
}

// The escaped quote, the newline, the non-ASCII letter, the decimal and a date with 8 milliseconds
// all come back; the offset the builder wrote is not applied on reading, so the wall-clock time
// matches.
TEST(JsonReader, ReadsWhatTheBuilderWrote) {
    TEasyJSON builder;
    builder.AddKey("testo", QStringLiteral("virgolette \" e a capo\nè"));
    builder.AddKey("prezzo", 1234.5);
    builder.AddKey("quando", QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 8)));
    TEasyJSON lettore(builder.GetJson());
    EXPECT_EQ(lettore.sCampo("testo"), QStringLiteral("virgolette \" e a capo\nè"));
    EXPECT_DOUBLE_EQ(lettore.fCampo("prezzo"), 1234.5);
    EXPECT_EQ(lettore.dCampo("quando"), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7, 8)));
}
