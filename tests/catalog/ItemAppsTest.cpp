// The application catalogue read from JSON texts as the catalogue server
// publishes them, and written back.
#include "catalog/ItemApps.h"

#include <gtest/gtest.h>

namespace {

// An application object with `dati` as its members, inside a whole catalogue.
QString CatalogoCon(const QString& app) {
    // Wraps one application object in a whole catalogue text with a distribution and no
    // categories, for the tests that vary only one application.
    return QStringLiteral(R"({"Distribution":"2026","App":[%1],"AppCategory":[]})").arg(app);
}

// Every field of one application and one category read from a full text; the extra keys "Unknown"
// and "Name" leave the values read as they were, so name stays Mondrix.
TEST(ItemApps, EveryDatumOfAnApplicationWithItsFlag) {
    TItemApps c;
    c.ImportJson(QStringLiteral(R"({
        "Distribution": "D1",
        "App": [{
            "codeapp": "MX", "name": "Mondrix", "description": "Cassa", "shortdescription": "C",
            "apptype": "W", "disabled": 0, "version": "21.05", "website": "http://w", "wiki": "http://k",
            "storeSheet": "mx.html", "iconName": "i.png", "logoName": "mx.png", "screenName": "s.png",
            "screenNameReverse": "r.png", "backgroundName": "b.png", "FileExe": "Mondrix.exe",
            "Apk": "mx.apk", "AppStore": "http://a", "PlayStore": "http://p", "ColorApp": 4294901760,
            "categoriesst": "RETAIL|MOBILE", "tagsearchst": "cassa; negozio", "isFree": true,
            "isHelpDesk": 1, "svgName": "n.svg", "svgData": "<svg/>", "Unknown": "x", "Name": "y"
        }],
        "AppCategory": [{"Category": "RETAIL", "CatsvgName": "r.svg", "CatsvgData": "<r/>"}]
    })"), true);
    EXPECT_EQ(c.Distribution(), "D1");
    ASSERT_EQ(c.App.size(), 1);
    const TItemApp* a = c.App[0];
    EXPECT_EQ(a->codeapp(), "MX");
    EXPECT_EQ(a->name(), "Mondrix");
    EXPECT_EQ(a->shortdescription(), "C");
    EXPECT_EQ(a->storeSheet(), "mx.html");
    EXPECT_EQ(a->backgroundName(), "b.png");
    EXPECT_EQ(a->Apk(), "mx.apk");
    // 4294901760 is 0xFFFF0000, read as an unsigned 32-bit colour.
    EXPECT_EQ(a->ColorApp(), 0xFFFF0000u);
    EXPECT_EQ(a->categoriesst(), "RETAIL|MOBILE");
    EXPECT_EQ(a->svgData(), "<svg/>");
    EXPECT_FALSE(a->disabled());
    // An IsNull flag is false for a datum found in the text, whatever its value, as disabled: 0
    // shows.
    EXPECT_FALSE(a->IsNulldisabled);
    EXPECT_TRUE(a->isFree());
    EXPECT_TRUE(a->isHelpDesk());
    EXPECT_FALSE(a->IsNullname);
    EXPECT_TRUE(a->IsNulllogo);  // pictures never come from the file
    // Importing links each application to its catalogue, indexes it by code and leaves LastApp on
    // the last one added.
    EXPECT_EQ(a->ParentItem, &c);
    EXPECT_EQ(c.Diccodeapp.value("MX"), a);
    EXPECT_EQ(c.LastApp, a);
    ASSERT_EQ(c.AppCategory.size(), 1);
    EXPECT_EQ(c.AppCategory[0]->Category(), "RETAIL");
    EXPECT_EQ(c.AppCategory[0]->CatsvgData(), "<r/>");
    EXPECT_EQ(c.LastAppCategory, c.AppCategory[0]);
}

// Only a JSON true or a number equal to 1 gives true; 0, 2 and false give false with the value
// counted as present, while a string, null or a non-whole number give false and set IsNullisFree.
TEST(ItemApps, BooleansAreJsonBooleansOrTheIntegerOne) {
    struct Caso {
        const char* valore;
        bool free;
        bool flag;  // IsNullisFree
    };
    const Caso casi[] = {
        {"1", true, false}, {"true", true, false}, {"2", false, false},
        {"0", false, false}, {"false", false, false}, {"\"1\"", false, true}, {"null", false, true},
        // A number written with a fraction counts when it is whole.
        {"1.0", true, false}, {"1e0", true, false}, {"1.5", false, true},
    };
    for (const Caso& k : casi) {
        TItemApps c;
        c.ImportJson(CatalogoCon(QStringLiteral(R"({"codeapp":"A","isFree":%1})").arg(k.valore)), true);
        ASSERT_EQ(c.App.size(), 1) << k.valore;
        EXPECT_EQ(c.App[0]->isFree(), k.free) << k.valore;
        EXPECT_EQ(c.App[0]->IsNullisFree, k.flag) << k.valore;
    }
}

// Non-string elements such as 3 are dropped from the lists, an unknown array is skipped whole, and
// reading goes on with the keys after it.
TEST(ItemApps, TheTwoStringListsKeepTheirOrderAndDropOtherValues) {
    TItemApps c;
    c.ImportJson(CatalogoCon(QStringLiteral(
                     R"({"TagSearch":["cassa","fatture"],"categories":["RETAIL",3,"MOBILE"],"other":["x"],"name":"N"})")),
                 true);
    ASSERT_EQ(c.App.size(), 1);
    EXPECT_EQ(c.App[0]->TagSearch, QStringList({"cassa", "fatture"}));
    EXPECT_EQ(c.App[0]->categories, QStringList({"RETAIL", "MOBILE"}));
    EXPECT_EQ(c.App[0]->name(), "N");  // the key after the arrays is still read at the object's level
}

// The walk reads only the "App" key in that exact case, keeps duplicate codes in file order, keeps
// the applications completed before text that is cut off or not JSON, skips a string where an
// object is due, and adds an application whose code is a number with an empty code.
TEST(ItemApps, WhatTheWalkKeepsAndDrops) {
    struct Caso {
        const char* nome;
        QString testo;
        QStringList codici;
    };
    const Caso casi[] = {
        {"lower-case plural key", R"({"apps":[{"codeapp":"A"}]})", {}},
        {"file order, same code twice", R"({"App":[{"codeapp":"A"},{"codeapp":"B"},{"codeapp":"A"}]})", {"A", "B", "A"}},
        {"cut off in the second application", R"({"App":[{"codeapp":"A"},{"codeapp":"B","name":"x)", {"A"}},
        {"not JSON after the first", R"({"App":[{"codeapp":"A"}, ]})", {"A"}},
        {"a string where an object is due", R"({"App":["A",{"codeapp":"B"}]})", {"B"}},
        {"a code given as a number", R"({"App":[{"codeapp":7}]})", {""}},
    };
    for (const Caso& k : casi) {
        TItemApps c;
        c.ImportJson(k.testo, true);
        QStringList codici;
        for (const TItemApp* a : c.App) codici << a->codeapp();
        EXPECT_EQ(codici, k.codici) << k.nome;
    }
}

// A text of only blanks leaves the catalogue as it was even when asked to clear first; with two
// applications sharing a code, Findcodeapp lands on the later one and sets LastApp to it.
TEST(ItemApps, ABlankTextChangesNothingAndTheLastOfTwoCodesIsFound) {
    TItemApps c;
    c.ImportJson(QStringLiteral(R"({"App":[{"codeapp":"A","name":"uno"},{"codeapp":"A","name":"due"}]})"), true);
    c.ImportJson(QStringLiteral("  \r\n"), true);
    ASSERT_EQ(c.App.size(), 2);
    ASSERT_TRUE(c.Findcodeapp("A"));
    EXPECT_EQ(c.LastApp->name(), "due");
    EXPECT_FALSE(c.Findcodeapp("a"));  // exact, case-sensitive

    // Without ClearAll a second text appends.
    c.ImportJson(QStringLiteral(R"({"App":[{"codeapp":"B"}]})"), false);
    EXPECT_EQ(c.App.size(), 3);
    // Asked to clear first, the import empties the catalogue and its code index before reading, so
    // A is gone.
    c.ImportJson(QStringLiteral(R"({"App":[{"codeapp":"C"}]})"), true);
    ASSERT_EQ(c.App.size(), 1);
    EXPECT_FALSE(c.Findcodeapp("A"));
}

TEST(ItemApps, WrittenBackItReadsTheSame) {
    TItemApps c;
    c.ImportJson(QStringLiteral(R"({"Distribution":"D","App":[
        {"codeapp":"A","name":"Uno","disabled":1,"TagSearch":["t1","t2"],"ColorApp":4278190335,"isFree":0},
        {"codeapp":"B","categories":["RETAIL"],"isHelpDesk":true}],
        "AppCategory":[{"Category":"UTILITY"}]})"), true);
    const QString json = c.GetJson();
    // Booleans are written as JSON Booleans, the lists right after "disabled", the colour unsigned.
    const QString compatto = QString(json).remove(u' ').remove(u'\n');
    EXPECT_TRUE(compatto.contains(R"("disabled":true,"TagSearch":["t1","t2"],)")) << json.toStdString();
    EXPECT_TRUE(compatto.contains(R"("ColorApp":4278190335)")) << json.toStdString();
    EXPECT_TRUE(compatto.contains(R"("isFree":false)")) << json.toStdString();
    EXPECT_FALSE(compatto.contains(R"("name":"")")) << "data not in the file are not written";

    TItemApps copia;
    copia.ImportJson(json, true);
    // Reading the written text and writing it again gives the same text, so nothing is lost or
    // reordered between the two.
    EXPECT_EQ(copia.GetJson(), json);
    ASSERT_EQ(copia.App.size(), 2);
    EXPECT_EQ(copia.App[0]->TagSearch, QStringList({"t1", "t2"}));
    EXPECT_EQ(copia.App[1]->categories, QStringList({"RETAIL"}));
    EXPECT_TRUE(copia.App[1]->isHelpDesk());

    TItemApps assegnato;
    // Assign copies the whole catalogue and rebuilds the code index so it points at the copy's own
    // applications.
    assegnato.Assign(c, true);
    EXPECT_EQ(assegnato.GetJson(), json);
    EXPECT_EQ(assegnato.Diccodeapp.value("B"), assegnato.App[1]);
}

TEST(ItemApps, InsertDeleteAndWalk) {
    TItemApps c;
    TItemApp* a = c.AddApp();
    a->Setcodeapp("A");
    TItemApp* b = c.AddApp();
    b->Setcodeapp("B");
    // InsertApp places the new application before the given one; with a pointer not in the list it
    // appends.
    TItemApp* primo = c.InsertApp(a, true);
    primo->Setcodeapp("P");
    TItemApp* dopo = c.InsertApp(nullptr, true);  // not in the list: appended
    dopo->Setcodeapp("Z");
    QStringList ordine;
    for (TItemApp* x = c.App.first(); x; x = x->GetNext()) ordine << x->codeapp();
    EXPECT_EQ(ordine, QStringList({"P", "A", "B", "Z"}));
    EXPECT_EQ(b->GetPrev(), a);
    EXPECT_EQ(primo->GetPrev(false), nullptr);

    // Deleting removes the application from both the list and the code index, while the others
    // stay findable.
    c.DelApp(a);
    EXPECT_EQ(c.App.size(), 3);
    EXPECT_FALSE(c.Findcodeapp("A"));
    EXPECT_TRUE(c.Findcodeapp("B"));
}

}  // namespace
