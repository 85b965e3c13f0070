// The builder side of TEasyJSON: formats of every overload, structure of
// arrays, the restart after the root was closed and out-of-order calls.
#include "dati/EasyJSON.h"
#include "support/LocaleItaliano.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPointF>
#include <QRegularExpression>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>

namespace {

// The text without the pretty-printing (the test strings hold no blanks).
QString Compatto(QString testo) {
    // Every character matched by \s is removed, including the newlines and indentation of the
    // pretty-printed output, so the expectations can be written on one line and the layout is
    // checked only in PrettyPrintsWithFourSpaces.
    return testo.remove(QRegularExpression(QStringLiteral("\\s")));
}

// Sets TZ for the guard's lifetime and puts back the earlier state on destruction, so each date
// case runs under one zone without leaking it into later tests.
class FusoOrario {
public:
    // The old value and whether TZ existed are captured in the initializer list, before qputenv
    // overwrites them; FAveva tells an unset TZ apart from one set to an empty value.
    explicit FusoOrario(const char* tz) : FPrima(qgetenv("TZ")), FAveva(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", tz);
        // tzset makes the C runtime reread TZ, so local-time conversions follow the new zone at
        // once.
        tzset();
    }
    // The destructor also runs when an ASSERT returns early from the test, so the zone is restored
    // on failure as well.
    ~FusoOrario() {
        if (FAveva)
            qputenv("TZ", FPrima);
        else
            qunsetenv("TZ");
        // Without this second tzset the runtime would keep converting with the test zone after TZ
        // was restored.
        tzset();
    }

private:
    // Previous TZ bytes, used only when FAveva is true.
    QByteArray FPrima;
    bool FAveva;
};

// One row of the overload table: a label printed on failure, a call that adds keys to a fresh
// builder, and the text expected for the whole object.
struct CasoValore {
    const char* nome;
    std::function<void(TEasyJSON&)> aggiungi;
    QString atteso;  // compact text of the whole object
};

}  // namespace

// Each row gets its own TEasyJSON, so rows cannot affect each other. The expectations show doubles
// written with 15 significant digits (1/3 gives 0.333333333333333), whole values without a decimal
// point (100.0 gives 100), 1e20 in exponent form, and non-finite values as bare Infinity,
// -Infinity and NaN.
TEST(JsonBuilder, WritesEveryOverloadInItsFormat) {
    // The Italian locale writes a comma as decimal separator, so a number formatted through the
    // locale would show up here as 1,5 and fail.
    LocaleItaliano italiano;  // numbers keep "." whatever the user's settings
    const double inf = std::numeric_limits<double>::infinity();
    const CasoValore casi[] = {
        {"string", [](TEasyJSON& j) { j.AddKey("k", QStringLiteral("a\"b\\c\u00e8")); }, R"({"k":"a\"b\\cè"})"},
        {"control chars", [](TEasyJSON& j) { j.AddKey("k", QStringLiteral("a\nb\tc")); }, R"({"k":"a\nb\tc"})"},
        {"int32", [](TEasyJSON& j) { j.AddKey("k", qint32(-2147483647 - 1)); }, R"({"k":-2147483648})"},
        {"uint32", [](TEasyJSON& j) { j.AddKey("k", quint32(4294967295u)); }, R"({"k":4294967295})"},
        {"int64", [](TEasyJSON& j) { j.AddKey("k", qint64(-9223372036854775807LL - 1)); }, R"({"k":-9223372036854775808})"},
        {"uint64", [](TEasyJSON& j) { j.AddKey("k", quint64(18446744073709551615ULL)); }, R"({"k":18446744073709551615})"},
        {"byte", [](TEasyJSON& j) { j.AddKey("k", quint8(255)); }, R"({"k":255})"},
        {"whole double", [](TEasyJSON& j) { j.AddKey("price", 100.0); }, R"({"price":100})"},
        {"decimal double", [](TEasyJSON& j) { j.AddKey("price", 1.5); }, R"({"price":1.5})"},
        {"15 digits", [](TEasyJSON& j) { j.AddKey("k", 1.0 / 3.0); }, R"({"k":0.333333333333333})"},
        {"single", [](TEasyJSON& j) { j.AddKey("k", 1.1f); }, R"({"k":1.10000002384186})"},
        {"extended", [](TEasyJSON& j) { j.AddKey("k", 2.25L); }, R"({"k":2.25})"},
        {"large", [](TEasyJSON& j) { j.AddKey("k", 1e20); }, R"({"k":1e+20})"},
        {"infinity", [&](TEasyJSON& j) { j.AddKey("k", inf); }, R"({"k":Infinity})"},
        {"-infinity", [&](TEasyJSON& j) { j.AddKey("k", -inf); }, R"({"k":-Infinity})"},
        {"nan", [](TEasyJSON& j) { j.AddKey("k", std::nan("")); }, R"({"k":NaN})"},
        {"true", [](TEasyJSON& j) { j.AddKey("k", true); }, R"({"k":true})"},
        {"false", [](TEasyJSON& j) { j.AddKey("k", false); }, R"({"k":false})"},
        {"char", [](TEasyJSON& j) { j.AddKey("k", QChar(u'\u00e0')); }, R"({"k":"à"})"},
        {"c string", [](TEasyJSON& j) { j.AddKey("k", "abc"); }, R"({"k":"abc"})"},
        {"empty", [](TEasyJSON&) {}, R"({})"},
    };
    for (const CasoValore& c : casi) {
        TEasyJSON json;
        c.aggiungi(json);
        // The row label is streamed into the failure message to show which overload broke.
        EXPECT_EQ(Compatto(json.GetJson()), c.atteso) << c.nome;
    }
}

// The exact text shows four spaces per nesting level, ": " after each key, and that the element
// opened by BeginArrayKey is an object inside the array.
TEST(JsonBuilder, PrettyPrintsWithFourSpaces) {
    TEasyJSON json;
    json.AddKey("a", 1);
    // BeginArrayKey opens the array and its first object element together, so the next AddKey
    // lands inside that element.
    json.BeginArrayKey("righe");
    json.AddKey("b", "x");
    // With true the array itself is closed; GetJson then closes the root object.
    json.EndArrayKey(true);
    EXPECT_EQ(json.GetJson(), QStringLiteral("{\n"
                                             "    \"a\": 1,\n"
                                             "    \"righe\": [\n"
                                             "        {\n"
                                             "            \"b\": \"x\"\n"
                                             "        }\n"
                                             "    ]\n"
                                             "}"));
}

// Dates are written in local time with milliseconds and the zone's offset at that date, or Z for a
// zero offset: the same zone gives +01:00 in January and +02:00 in July, and a half-hour zone
// gives +05:30.
TEST(JsonBuilder, WritesDatesWithTheLocalOffset) {
    // A QDateTime built from a date and a time is in local time, so the same value prints with a
    // different offset under each TZ.
    const QDateTime estate(QDate(2018, 7, 25), QTime(10, 20, 30, 450));
    const QDateTime inverno(QDate(2018, 1, 5), QTime(23, 5, 0, 7));
    struct Caso {
        const char* tz;
        QDateTime data;
        QString atteso;
    } casi[] = {
        // POSIX zone rules: no time-zone database needed.
        {"UTC0", estate, "2018-07-25T10:20:30.450Z"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", estate, "2018-07-25T10:20:30.450+02:00"},
        {"CET-1CEST,M3.5.0,M10.5.0/3", inverno, "2018-01-05T23:05:00.007+01:00"},
        {"EST5EDT,M3.2.0,M11.1.0", inverno, "2018-01-05T23:05:00.007-05:00"},
        {"IST-5:30", inverno, "2018-01-05T23:05:00.007+05:30"},
    };
    for (const Caso& c : casi) {
        // The guard lives in the loop body, so TZ is restored before the next case sets its own.
        FusoOrario fuso(c.tz);
        TEasyJSON json;
        json.AddKey("d", c.data);
        EXPECT_EQ(Compatto(json.GetJson()), QStringLiteral("{\"d\":\"") + c.atteso + QStringLiteral("\"}")) << c.tz;
    }
}

// Walks two levels of arrays, moving between elements with both NextArrayKey and
// EndArrayKey(false), then a plain-value array, then stray calls with nothing open.
TEST(JsonBuilder, BuildsArraysOfObjectsAndOfValues) {
    TEasyJSON json;
    json.AddKey("id", 1);
    json.BeginArrayKey("ordini");
    json.AddKey("n", 1);
    // The expected text shows this inner array nested inside the first element of ordini.
    json.BeginArrayKey("righe");  // an array inside an element
    json.AddKey("r", 1);
    // NextArrayKey closes the current element of the innermost open array and opens the next one;
    // it returns true because an array is open.
    ASSERT_TRUE(json.NextArrayKey());
    json.AddKey("r", 2);
    // Only righe is closed, so the following key goes back into the first element of ordini.
    json.EndArrayKey(true);
    json.AddKey("dopo", true);  // back in the outer element
    json.EndArrayKey(false);    // same as NextArrayKey
    json.AddKey("n", 2);
    // BeginArrayValue opens an array of plain values inside the current element; ArrayValue
    // appends values of mixed types in the order written.
    json.BeginArrayValue("tag");
    json.ArrayValue("a");
    json.ArrayValue(2);
    json.ArrayValue(2.5);
    json.ArrayValue(false);
    json.EndArrayValue();
    json.EndArrayKey(true);
    json.EndArrayKey(true);  // nothing open: does nothing
    // With no array left open NextArrayKey reports false.
    EXPECT_FALSE(json.NextArrayKey());
    json.ArrayValue(9);  // no open plain array: does nothing
    json.EndArrayValue();
    // Once every array is closed, keys go back into the root object.
    json.AddKey("fine", "x");
    EXPECT_EQ(Compatto(json.GetJson()),
              R"({"id":1,"ordini":[{"n":1,"righe":[{"r":1},{"r":2}],"dopo":true},{"n":2,"tag":["a",2,2.5,false]}],"fine":"x"})");
}

// GetJson closes whatever is still open, innermost first; reading the text back with the reader
// checks that it is valid JSON and that v can be found two levels down.
TEST(JsonBuilder, ClosingTheRootClosesWhatIsStillOpen) {
    TEasyJSON json;
    json.BeginArrayKey("a");
    json.BeginArrayValue("v");
    json.ArrayValue(1);
    const QString testo = json.GetJson();
    EXPECT_EQ(Compatto(testo), R"({"a":[{"v":[1]}]})");
    TEasyJSON lettore(testo);
    EXPECT_FALSE(lettore.InvalidJSON);
    EXPECT_EQ(lettore.iCampo("v"), 1);
}

// After the root has been closed, GetJson and ToString return the same text again, and the next
// write starts a new document instead of appending: adding b yields only {"b":2}.
TEST(JsonBuilder, StartsANewTextAfterTheRootWasClosed) {
    TEasyJSON json;
    json.AddKey("a", 1);
    const QString prima = json.GetJson();
    EXPECT_EQ(json.GetJson(), prima);
    EXPECT_EQ(json.ToString(), prima);
    json.AddKey("b", 2);
    EXPECT_EQ(Compatto(json.GetJson()), R"({"b":2})");
    // Close closes the root just as GetJson does; an empty plain array prints [] and a key array
    // with no keys prints one empty element, [{}].
    json.Close();
    json.BeginArrayValue("c");
    EXPECT_EQ(Compatto(json.GetJson()), R"({"c":[]})");
    json.Close();
    json.BeginArrayKey("d");
    EXPECT_EQ(Compatto(json.GetJson()), R"({"d":[{}]})");
}

// While a plain-value array is open, adding a key or opening either kind of array throws
// EJsonWriterError with this fixed message, and nothing of the refused call reaches the text.
TEST(JsonBuilder, RefusesCallsThatTheOpenStructureDoesNotAllow) {
    const std::function<void(TEasyJSON&)> vietate[] = {
        [](TEasyJSON& j) { j.AddKey("x", 1); },
        [](TEasyJSON& j) { j.BeginArrayKey("x"); },
        [](TEasyJSON& j) { j.BeginArrayValue("x"); },
    };
    for (const auto& chiamata : vietate) {
        TEasyJSON json;
        json.BeginArrayValue("v");
        try {
            chiamata(json);
            // ADD_FAILURE records the failure but lets the test go on, so the text is still
            // checked.
            ADD_FAILURE() << "no error";
        } catch (const EJsonWriterError& e) {
            EXPECT_STREQ(e.what(), "This operation is not permitted on the current JSON type");
        }
        // The text written so far is still closed into valid JSON.
        EXPECT_EQ(Compatto(json.GetJson()), R"({"v":[]})");
    }
}

// Names and values are paired by position: names are trimmed, a pair with an empty name is left
// out, as are the null and QPointF values and the last name, which has no value. The 64-bit value
// 4294967297 is 2^32 + 1, so keeping 32 bits leaves 1; the float 2.5 and the byte array become a
// number and a text.
TEST(JsonBuilder, CreatesKeysFromNameAndValueLists) {
    LocaleItaliano italiano;
    // Under UTC0 the local-time date is written with Z instead of an offset.
    FusoOrario fuso("UTC0");
    const QStringList nomi = {" intero ", "", "corto", "grande", "reale", "vero", "testo", "byte", "data",
                              "nullo", "punto", "oltre"};
    const QVariantList valori = {QVariant(7),
                                 QVariant(1),
                                 QVariant::fromValue<short>(-3),
                                 QVariant(qint64(4294967297LL)),  // kept to 32 bits
                                 QVariant(2.5f),
                                 QVariant(true),
                                 QVariant(QStringLiteral("ciao")),
                                 QVariant(QByteArray("bytes")),
                                 QVariant(QDateTime(QDate(2020, 2, 29), QTime(8, 0))),
                                 QVariant(),
                                 QVariant(QPointF(1, 2))};
    TEasyJSON json(nomi, valori);
    EXPECT_EQ(Compatto(json.GetJson()),
              R"({"intero":7,"corto":-3,"grande":1,"reale":2.5,"vero":true,"testo":"ciao","byte":"bytes","data":"2020-02-29T08:00:00.000Z"})");
}
