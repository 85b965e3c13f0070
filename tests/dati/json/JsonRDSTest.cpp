// FillRDSList, EmptyField and UserLog.
#include "common/Log.h"
#include "dati/EasyJSON.h"
#include "dati/RDSList.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDir>

// The root object becomes one top-level node, each object element of an array becomes a child node
// that records the array's name in ARRAY_NAME, and each key becomes a column whose type follows
// the JSON kind of its value.
TEST(JsonFillRDSList, MakesANodePerObjectAndChildrenPerArrayElement) {
    TEasyJSON json(QStringLiteral(R"({
        "esito": "OK", "n": 2, "ok": true, "prezzo": 1.5, "e-mail": "a@b.it",
        "righe": [{"id": 1, "nome": "uno"}, {"id": 2, "nome": "due", "tag": [10, 20, 30]}],
        "E_MAIL": "altro", "dopo": "x",
        "altre": [{"id": 3}]
    })"));
    // FillRDSList walks the whole text, so its result shows in InvalidJSON afterwards.
    json.FillRDSList();
    EXPECT_FALSE(json.InvalidJSON);
    TRDSList* lista = json.RDSList();
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->GetCount(), 1);
    TRDSNode* radice = lista->GetNode(0);
    // The root comes from no array, so its ARRAY_NAME is empty.
    EXPECT_EQ(radice->GetsValore("ARRAY_NAME"), "");
    EXPECT_EQ(radice->GetsValore("ESITO"), "OK");
    EXPECT_EQ(radice->GetiValore("N"), 2);
    EXPECT_TRUE(radice->GetbValore("OK"));
    EXPECT_DOUBLE_EQ(radice->GetfValore("PREZZO"), 1.5);
    // Column names are the keys upper-cased with "-" removed, so "e-mail" becomes EMAIL, while
    // "E_MAIL" keeps its underscore and stays a column of its own.
    EXPECT_EQ(radice->GetsValore("EMAIL"), "a@b.it");
    EXPECT_EQ(radice->GetsValore("E_MAIL"), "altro");
    // Fields after an array belong to the object around it.
    EXPECT_EQ(radice->GetsValore("DOPO"), "x");

    // Children come from both arrays in document order; the plain array tag makes no node.
    ASSERT_EQ(radice->GetChildCount(), 3);
    const TRDSNode* primo = radice->GetNode(0);
    const TRDSNode* secondo = radice->GetNode(1);
    const TRDSNode* terzo = radice->GetNode(2);
    EXPECT_EQ(primo->Level(), 1);
    EXPECT_EQ(primo->Parent(), radice);
    EXPECT_EQ(primo->GetsValore("ARRAY_NAME"), "RIGHE");
    EXPECT_EQ(primo->GetiValore("ID"), 1);
    EXPECT_EQ(secondo->GetsValore("NOME"), "due");
    EXPECT_EQ(secondo->GetiValore("TAG"), 30);  // the last value of a plain array wins
    EXPECT_EQ(terzo->GetsValore("ARRAY_NAME"), "ALTRE");
    EXPECT_EQ(terzo->GetiValore("ID"), 3);
    // ID is a column of the list, shared by every node, but the root was given no value for it, so
    // it reads as null.
    EXPECT_TRUE(radice->GetValore("ID").isNull());

    struct Colonna {
        const char* nome;
        TRDSType tipo;
    } attese[] = {{"ARRAY_NAME", rdsString}, {"ESITO", rdsString}, {"N", rdsInteger}, {"OK", rdsBoolean},
                  {"PREZZO", rdsFloat},      {"EMAIL", rdsString}, {"ID", rdsInteger}, {"NOME", rdsString},
                  {"TAG", rdsInteger},       {"E_MAIL", rdsString}, {"DOPO", rdsString}};
    // There is one column per distinct name across all levels, eleven here, including ARRAY_NAME.
    ASSERT_EQ(lista->ColumnCount(), int(std::size(attese)));
    for (const Colonna& c : attese) {
        const TRDSColumn* colonna = lista->FindColumn(c.nome);
        ASSERT_NE(colonna, nullptr) << c.nome;
        EXPECT_EQ(colonna->RDSType, c.tipo) << c.nome;
    }
}

// A top-level array gives one top-level node per object, the bare number 3 gives none, and the
// object inside the nested array still becomes a top-level node rather than a child.
TEST(JsonFillRDSList, TopLevelArrayGivesTopLevelNodes) {
    TEasyJSON json(QStringLiteral(R"([{"a": 1}, {"a": 2}, 3, [{"a": 4}]])"));
    json.FillRDSList();
    TRDSList* lista = json.RDSList();
    ASSERT_EQ(lista->GetCount(), 3);
    EXPECT_EQ(lista->GetNode(1)->GetiValore("A"), 2);
    EXPECT_EQ(lista->GetNode(2)->GetiValore("A"), 4);
    EXPECT_EQ(lista->GetNode(2)->GetChildCount(), 0);
}

// The cut-off text passes the constructor's check, and only the full walk of FillRDSList sets
// InvalidJSON; nodes and values read before the fault stay in the list.
TEST(JsonFillRDSList, KeepsWhatWasCopiedBeforeAFault) {
    TEasyJSON json(QStringLiteral(R"({"a": 1, "b": [{"c": 2}, {"c": )"));
    EXPECT_FALSE(json.InvalidJSON);
    json.FillRDSList();
    EXPECT_TRUE(json.InvalidJSON);
    TRDSNode* radice = json.RDSList()->GetNode(0);
    ASSERT_NE(radice, nullptr);
    EXPECT_EQ(radice->GetiValore("A"), 1);
    // The second element is cut off after its key, yet its node was already made, so there are two
    // children and only the first holds C.
    ASSERT_EQ(radice->GetChildCount(), 2);
    EXPECT_EQ(radice->GetNode(0)->GetiValore("C"), 2);
}

// EmptyField returns true, with the given code and a message, when the field is empty or missing;
// with a second field it returns false if either one is filled, and the message names both. In
// every false case the expectations show code 0 and an empty message.
TEST(JsonEmptyField, ReportsRequiredFields) {
    TEasyJSON json(QStringLiteral(R"({"piena": "x", "vuota": ""})"));
    struct Caso {
        const char* campo;
        const char* campo2;
        bool vuoto;
        QString messaggio;
    } casi[] = {
        {"piena", "", false, ""},
        {"vuota", "", true, "vuota field is empty"},
        {"manca", "", true, "manca field is empty"},
        {"vuota", "piena", false, ""},
        {"piena", "manca", false, ""},
        {"vuota", "manca", true, "Set vuota field or manca field"},
    };
    for (const Caso& c : casi) {
        // The code and message are reset for each case, so a leftover value cannot pass the check.
        int codice = 0;
        QString messaggio;
        EXPECT_EQ(json.EmptyField(c.campo, 42, codice, messaggio, c.campo2), c.vuoto) << c.campo << c.campo2;
        EXPECT_EQ(codice, c.vuoto ? 42 : 0);
        EXPECT_EQ(messaggio, c.messaggio);
    }
}

// Each line goes to the day's main log. With no user the suffix names an extra file that gets the
// line too; once UserID is set the line is prefixed with "7. mario - " and the extra file is named
// from the user id, so the suffix given is not used.
TEST(JsonUserLog, WritesToTheLogAndTheUsersFile) {
    TempHome home;
    // Reads the day's log with the given suffix, or gives an empty text when the file cannot be
    // opened.
    auto righe = [](const QString& suffisso) {
        QFile f(CartellaLog() + NomeFileLog(QDate::currentDate(), false, suffisso));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    };
    TEasyJSON json;
    json.UserLog(QStringLiteral("anonimo"), QStringLiteral("_EXTRA"));
    json.UserLog(QStringLiteral("senza file"));
    json.UserID = 7;
    json.User = QStringLiteral("mario");
    json.UserLog(QStringLiteral("con utente"), QStringLiteral("_IGNORATO"));

    // An empty suffix selects the main log.
    const QString principale = righe({});
    EXPECT_TRUE(principale.contains("anonimo"));
    EXPECT_TRUE(principale.contains("senza file"));
    EXPECT_TRUE(principale.contains("7. mario - con utente"));
    EXPECT_TRUE(righe("_EXTRA").contains("anonimo"));
    EXPECT_FALSE(righe("_EXTRA").contains("senza file"));
    EXPECT_TRUE(righe("_UT7").contains("7. mario - con utente"));
    // The suffix passed together with a user never produces a file.
    EXPECT_FALSE(QFile::exists(CartellaLog() + NomeFileLog(QDate::currentDate(), false, "_IGNORATO")));
}
