// Columns, typed values and their conversions, and the data-line reader.
#include "common/Log.h"
#include "dati/RDSList.h"
#include "dati/RDSText.h"
#include "support/LocaleItaliano.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QLocale>

// Each case pairs a raw column name with the RDSName it should normalise to, or with null when
// nothing of it survives. The expected values show the rules: upper case, only letters, digits and
// underscores kept, and leading digits dropped. So "1abc2" becomes "ABC2", "a b.c" becomes "ABC",
// "città" loses its accented letter, and "_1" keeps its digit because the underscore comes first.
TEST(RDSColumns, NormalisesNamesAndFindsThem) {
    struct Caso {
        const char* dato;
        const char* atteso;
    } casi[] = {
        {"e-mail", "EMAIL"}, {"Nome_Cliente", "NOME_CLIENTE"}, {"1abc2", "ABC2"}, {"a b.c", "ABC"},
        {"_1", "_1"},        {"città", "CITT"},                 {"-", nullptr},   {"", nullptr},
    };
    for (const Caso& c : casi) {
        // A fresh list for each case, so the one column added is always at index 0.
        TRDSList lista;
        TRDSColumn* colonna = lista.AddColumn(rdsString, QString::fromUtf8(c.dato));
        // A name that normalises to nothing must give no column at all, not an empty-named one.
        if (!c.atteso) {
            EXPECT_EQ(colonna, nullptr) << c.dato;
            EXPECT_EQ(lista.ColumnCount(), 0);
            continue;
        }
        ASSERT_NE(colonna, nullptr) << c.dato;
        EXPECT_EQ(colonna->RDSName, c.atteso);
        // Only RDSName is normalised; Caption keeps the text exactly as it was passed in.
        EXPECT_EQ(colonna->Caption, QString::fromUtf8(c.dato));
        EXPECT_EQ(lista.GetColIndex(c.atteso), 0);
        // Lookup ignores letter case: "email" finds the column named "EMAIL".
        EXPECT_EQ(lista.FindColumn(QString::fromLatin1(c.atteso).toLower()), colonna);
        // FindColumn is expected to accept the name with "ex" in front as well, so "exEMAIL"
        // resolves to the same column.
        EXPECT_EQ(lista.FindColumn(QStringLiteral("ex") + c.atteso), colonna);
    }
}

// Checks what AddColumn fills in on its own. Here a width of 0 becomes 100. The alignment follows
// the type: integers right, dates centred, images left. Passing false for the two flags, as the
// currency column does, leaves the column not Visible.
TEST(RDSColumns, AddsWithDefaultsAndRefreshesTheStructure) {
    TRDSList lista;
    lista.AddColumn(rdsInteger, "id", true, true, 0);
    lista.AddColumn(rdsDateTime, "quando");
    lista.AddColumn(rdsImage, "foto");
    lista.AddColumn(rdsCurrency, "prezzo", false, false, 55, "0.0");
    // The structure string is one "letter:NAME|" entry per column, in order. Image columns write
    // "N" and currency columns write "C". RDSStructData must follow every AddColumn, not only
    // AddColumns.
    EXPECT_EQ(lista.GetRDSStruct(), "I:ID|D:QUANDO|N:FOTO|C:PREZZO|");
    EXPECT_EQ(lista.RDSStructData, lista.GetRDSStruct());
    EXPECT_TRUE(lista.FixedColumns);
    EXPECT_EQ(lista.Column(0)->HeWidth, 100);
    EXPECT_EQ(lista.Column(0)->TextAlign, Qt::AlignRight);
    EXPECT_EQ(lista.Column(1)->TextAlign, Qt::AlignHCenter);
    EXPECT_EQ(lista.Column(2)->TextAlign, Qt::AlignLeft);
    EXPECT_EQ(lista.Column(3)->Index, 3);
    EXPECT_FALSE(lista.Column(3)->Visible);
    EXPECT_EQ(lista.Column(3)->HeWidth, 55);

    // Not found: -1, or a new column of the given type.
    EXPECT_EQ(lista.GetColIndex("manca"), -1);
    // With its second argument false and a type given, GetColIndex adds the missing column, here
    // at index 4. Asking again in another letter case finds that column instead of adding a second
    // one.
    EXPECT_EQ(lista.GetColIndex("nuova", false, rdsBoolean), 4);
    EXPECT_EQ(lista.Column(4)->RDSType, rdsBoolean);
    EXPECT_EQ(lista.GetColIndex("NUOVA", false, rdsBoolean), 4);

    // Values already in nodes stay when the columns go.
    TRDSNode* nodo = lista.Add();
    nodo->SetiValore("id", 9);
    // ClearColumns drops only the column definitions. The node still holds 9 at position 0.
    lista.ClearColumns();
    EXPECT_EQ(lista.ColumnCount(), 0);
    EXPECT_EQ(nodo->Values().value(0), QVariant(9));
}

// The hook collects message texts instead of showing a dialog. Only GetColIndex with its second
// argument true, and the iCampo read of "manca3", are expected to report. The report for "manca2"
// is silenced by ShowError being false.
TEST(RDSColumns, ReportsMissingFieldsOnlyWhenAsked) {
    TempHome home;
    QStringList mostrati;
    ImpostaMsgBoxHook([&](const QString&, const QString& testo, int) {
        mostrati << testo;
        return int(mrOk);
    });
    TRDSList lista;
    lista.AddColumns("I:ID|");
    lista.GetColIndex("manca", false);
    lista.GetColIndex("manca1", true);
    lista.ShowError = false;
    lista.GetColIndex("manca2", true);
    lista.ShowError = true;
    // The node added from this data line is the one iCampo reads below.
    lista.Add("1|");
    EXPECT_EQ(lista.iCampo("id"), 1);
    EXPECT_EQ(lista.iCampo("manca3"), 0);
    // The hook is reset before the check, so a failed expectation cannot leave it set for later
    // tests.
    ImpostaMsgBoxHook({});
    EXPECT_EQ(mostrati, QStringList({"Field not found: manca1", "Field not found: manca3"}));
}

// Each case stores one value and then reads it back through every getter, under an Italian locale
// (comma for decimals, point for thousands). Integer and float values read as true only when they
// equal -1, so 2 and 5 read false. A 2^40 value reads 0 as an int but keeps its full value as a
// 64-bit integer. The date reads as the float 45366.4309…, a day count whose fraction is the time
// of day (10:20:30 is 37230/86400 of a day).
TEST(RDSValues, ReadEachStoredKindAsEachType) {
    LocaleItaliano italiano;
    TRDSList lista;
    lista.AddColumns("S:S|I:I|F:F|C:C|D:D|B:B|");
    const QDateTime data(QDate(2024, 3, 15), QTime(10, 20, 30));
    struct Caso {
        const char* colonna;
        QVariant valore;
        QString s;
        int i;
        qint64 l;
        double f;
        bool b;
    } casi[] = {
        {"S", QString("7"), "7", 7, 0, 0, false},
        {"S", QString("x"), "x", 0, 0, 0, false},
        {"I", 5, "5", 5, 5, 0, false},
        {"I", 2, "2", 2, 2, 0, false},
        {"I", -1, "-1", -1, -1, 0, true},
        {"I", qint64(1) << 40, "1099511627776", 0, qint64(1) << 40, 0, false},
        {"F", 3.75, "3,75", 3, 3, 3.75, false},
        {"F", -1.0, "-1", -1, -1, -1, true},
        {"C", 1234.5, "1.234,50", 1234, 1234, 1234.5, false},
        {"B", true, "1", 0, 0, 0, true},
        {"B", false, "0", 0, 0, 0, false},
        {"D", data, QLocale().toString(data, QLocale::ShortFormat), 0, 0, 45366.430902777778, false},
        {"S", QVariant(), "", 0, 0, 0, false},
    };
    // Every case adds its own node, so cases cannot see each other's values.
    for (const Caso& c : casi) {
        TRDSNode* nodo = lista.Add();
        nodo->SetValore(c.colonna, c.valore);
        // Only a label for failure output.
        const QString nome = c.valore.toString();
        EXPECT_EQ(nodo->GetValore(c.colonna), c.valore) << nome.toStdString();
        EXPECT_EQ(nodo->GetsValore(c.colonna), c.s) << nome.toStdString();
        EXPECT_EQ(nodo->GetiValore(c.colonna), c.i) << nome.toStdString();
        EXPECT_EQ(nodo->GetlValore(c.colonna), c.l) << nome.toStdString();
        EXPECT_NEAR(nodo->GetfValore(c.colonna), c.f, 1e-9) << nome.toStdString();
        EXPECT_NEAR(nodo->GetcValore(c.colonna), c.f, 1e-9) << nome.toStdString();
        EXPECT_EQ(nodo->GetbValore(c.colonna), c.b) << nome.toStdString();
    }
    TRDSNode* nodo = lista.GetNode(0);
    nodo->SetdValore("D", data);
    EXPECT_EQ(nodo->GetdValore("D"), data);
    nodo->SetfValore("F", 45366.5);
    // The float 45366.5 read as a date gives noon of 15 March 2024: the .5 is half a day.
    EXPECT_EQ(nodo->GetdValore("F"), QDateTime(QDate(2024, 3, 15), QTime(12, 0)));
    EXPECT_FALSE(nodo->GetdValore("I").isValid());
    nodo->SetcValore("C", 2.718281);
    // SetcValore keeps four decimals: 2.718281 is stored as 2.7183.
    EXPECT_DOUBLE_EQ(nodo->GetcValore("C"), 2.7183);
    nodo->SetlValore("I", qint64(-5));
    EXPECT_EQ(nodo->GetlValore("I"), -5);
}

// The column's format string decides the text: "0.000" always shows three decimals ("1,500").
// "#,##0.##" groups thousands and shows at most two optional decimals, so 12345.5 gives "12.345,5"
// and 7.0 gives "7". A float column with no format writes 1e20 as "1E+20".
TEST(RDSValues, FormatsWithTheColumnsFormat) {
    LocaleItaliano italiano;
    TRDSList lista;
    lista.AddColumn(rdsFloat, "a", true, true, 100, "0.000");
    lista.AddColumn(rdsFloat, "b", true, true, 100, "#,##0.##");
    lista.AddColumn(rdsDateTime, "c", true, true, 100, "yyyy-MM-dd");
    lista.AddColumn(rdsFloat, "d");
    TRDSNode* nodo = lista.Add();
    nodo->SetValore("a", 1.5);
    nodo->SetValore("b", 12345.5);
    nodo->SetValore("c", QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    nodo->SetValore("d", 1e20);
    EXPECT_EQ(nodo->GetsValore("a"), "1,500");
    EXPECT_EQ(nodo->GetsValore("b"), "12.345,5");
    EXPECT_EQ(nodo->GetsValore("c"), "2024-03-15");
    EXPECT_EQ(nodo->GetsValore("d"), "1E+20");
    nodo->SetValore("b", 7.0);
    EXPECT_EQ(nodo->GetsValore("b"), "7");
}

// The list has only columns A and B, so index 2 and every other out-of-range name or index must be
// ignored. The node must stay at two values.
TEST(RDSValues, SetValoreWritesOnlyExistingColumns) {
    TRDSList lista;
    lista.AddColumns("I:A|I:B|");
    TRDSNode* nodo = lista.Add();
    nodo->SetValore("manca", 1);
    nodo->SetValore(-1, 1);
    nodo->SetValore(2, 1);
    nodo->SetValore(1000000000, 1);
    EXPECT_EQ(nodo->Values().size(), 2);
    EXPECT_TRUE(nodo->GetValore(5).isNull());
    EXPECT_TRUE(nodo->GetValore("manca").isNull());
    // The node was created with two slots, yet writing index 2 after the third column exists is
    // expected to work.
    lista.AddColumn(rdsInteger, "c");  // nodes made before grow on demand
    nodo->SetiValore(2, 3);
    EXPECT_EQ(nodo->GetiValore("C"), 3);
}

// ValoreCampoRDS turns one field's text into a value of the type its letter names. An empty field
// or "<null>" gives a null value, but an empty string field stays an empty string. Text that does
// not parse gives 0 or 0.0. "L" values come back as short, and 70000 does not fit, so it gives 0.
// Dates are taken as "yyyy-MM-dd hh:mm:ss" or as a day number; any other form, or an impossible
// date such as 30 February, gives 30 December 1899 at midnight.
TEST(RDSDataLine, ReadsFieldsByTheStructuresTypes) {
    LocaleItaliano italiano;
    struct Caso {
        const char* tipo;
        const char* testo;
        QVariant atteso;
    } casi[] = {
        {"I", "12", 12},
        {"I", "x", 0},
        {"I", "", QVariant()},
        {"I", "<null>", QVariant()},
        {"L", "7", QVariant::fromValue<short>(7)},
        {"L", "70000", QVariant::fromValue<short>(0)},
        {"F", "1.5", 1.5},
        {"F", "1,5", 1.5},
        {"F", "abc", 0.0},
        {"C", "2.718281", 2.7183},
        {"D", "2024-03-15 10:20:30", QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30))},
        {"D", "45366.5", QDateTime(QDate(2024, 3, 15), QTime(12, 0))},
        {"D", "15/03/2024 10:20", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {"D", "2024-02-30 10:00:00", QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {"S", "", QString("")},
        {"S", "<null>", QVariant()},
        {"S", "a%20b%7Cc+d", QString("a b|c d")},
        {"S", "%C3%A8", QString("è")},
        {"S", "100%", QString("100%")},
        {"S", "%FF%FE", QString("%FF%FE")},
        {"S", "%4", QString("%4")},
        {"B", "1", true},
        {"B", "0", false},
        {"B", "true", false},
        {"N", "x", QVariant()},
        {"Z", "x", QVariant()},
    };
    // The meta-type check catches a right number in the wrong type, for example an int where a
    // short or a double is expected.
    for (const Caso& c : casi) {
        const QVariant valore = ValoreCampoRDS(TipoRDSDaLettera(c.tipo), QString::fromUtf8(c.testo));
        EXPECT_EQ(valore, c.atteso) << c.tipo << " " << c.testo;
        EXPECT_EQ(valore.metaType(), c.atteso.metaType()) << c.tipo << " " << c.testo;
    }
}

// Text before "=" becomes RDSStructName, and the rest is the structure. In "12|<null>||" the empty
// third field leaves PRICE null, just as "<null>" does for NOTE.
TEST(RDSDataLine, ReadsALineAgainstTheStructure) {
    TRDSList lista;
    lista.AddColumns("PRODOTTI=I:ID|S:NOTE|F:PRICE|");
    EXPECT_EQ(lista.RDSStructName, "PRODOTTI");
    EXPECT_EQ(lista.RDSStructData, "I:ID|S:NOTE|F:PRICE|");
    TRDSNode* nodo = lista.Add("12|<null>||");
    EXPECT_EQ(nodo->GetValore("ID"), QVariant(12));
    EXPECT_TRUE(nodo->GetValore("NOTE").isNull());
    EXPECT_TRUE(nodo->GetValore("PRICE").isNull());

    // Short lines and short structures stop early.
    EXPECT_TRUE(lista.Add("5")->GetValore("NOTE").isNull());
    // Assigning RDS directly shortens the structure that later lines are read with. Fields past
    // its one entry are dropped.
    lista.RDS = "I:ID|";
    TRDSNode* corto = lista.Add("5|x|1.5|");
    EXPECT_EQ(corto->GetiValore("ID"), 5);
    EXPECT_TRUE(corto->GetValore("NOTE").isNull());
    // Entries without ":" are strings, a missing letter too; known names are not added again.
    TRDSList altra;
    // "NOME" and ":CITTA" both become string columns. The unknown letter "X" becomes "N". "I:id"
    // normalises to the existing "ID" and is skipped.
    altra.AddColumns("NOME|:CITTA|X:STRANO|I:ID|I:id|");
    EXPECT_EQ(altra.GetRDSStruct(), "S:NOME|S:CITTA|N:STRANO|I:ID|");
}
