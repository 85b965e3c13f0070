// The setup catalogue: the import walk on real catalogue texts, the owner
// bookkeeping, the JSON writer, and the load from the real server.
#include "catalog/CaricaSetup.h"
#include "catalog/ListSetup.h"
#include "common/AppStyle.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Two applications: the first with two packages (the second with three files),
// the second without packages.
const char* const kCatalogo = R"({
  "version": 3,
  "Setup": [
    { "codeApp": "MDX", "name": "Mondrix", "description": "Gestionale", "logoname ": "mondrix.png",
      "version": "21.05", "website": "https://example.invalid/mondrix", "filenameApp": "Mondrix.exe",
      "DownloadSetup": [
        { "codeSetup": "BASE", "name": "Mondrix base", "description": "Programma", "color": 3368601, "path": "",
          "Files": [ { "url": "Mondrix.exe", "path": "", "filename": "Mondrix.exe", "operation": "SHORT" } ] },
        { "codeSetup": "DATI", "name": "Archivi", "path": "C:\\Mondrix",
          "Files": [ { "url": "dati/Dati.FDB", "filename": "Dati.FDB" },
                     { "url": "font/Barcode.ttf", "path": "Font", "filename": "Barcode.ttf", "operation": "font" },
                     { "url": "app/Tool.zip", "path": "Tools", "filename": "Tool.exe", "operation": "EXEC" } ] }
      ] },
    { "codeApp": "EBR", "name": "Ebranil", "DownloadSetup": [] }
  ]
})";

// One row of the ImportEdgeCases table: a label printed when the row fails, the catalogue text to
// import, and how many applications Setup must hold afterwards.
struct Caso {
    const char* nome;
    const char* testo;
    int applicazioni;
};

// Each test gets a fresh, empty TListSetup, so imports in one test never add to those of another.
class Catalogo : public ::testing::Test {
protected:
    TListSetup lista;
};

TEST_F(Catalogo, ImportBuildsTheTreeWithBackLinksDictionariesAndFileOrder) {
    // The second argument asks ImportJson to clear the list first;
    // DuplicateCodesBlankTextsAndOldKeys shows that passing false appends instead.
    lista.ImportJson(QString::fromUtf8(kCatalogo), true);
    ASSERT_EQ(lista.Setup.size(), 2);
    TItemSetup* mdx = lista.Setup[0];
    EXPECT_EQ(mdx->codeApp(), "MDX");
    EXPECT_EQ(mdx->description(), "Gestionale");
    EXPECT_EQ(mdx->logoname(), "mondrix.png");
    // The catalogue's key is "logoname " with a trailing space, and that exact key fills the
    // field; DataAreSetOnlyByTheirOwnKeyAndKind shows that a plain "logoname" leaves it unset.
    EXPECT_FALSE(mdx->IsNulllogoname);
    EXPECT_EQ(mdx->filenameApp(), "Mondrix.exe");
    // No key in the text sets the logo, so it stays unset after import; only Setlogo fills it, as
    // in the JSON round trip below.
    EXPECT_TRUE(mdx->IsNulllogo);
    // Import sets two back links on each application: one to the list that holds it and one to the
    // TListSetup that owns it.
    EXPECT_EQ(mdx->ParentListSetup, &lista.Setup);
    EXPECT_EQ(mdx->ParentItem, &lista);
    // DiccodeApp maps each codeApp to its item, and LastSetup is the application added last, here
    // the second one, EBR.
    EXPECT_EQ(lista.DiccodeApp.value("EBR"), lista.Setup[1]);
    EXPECT_EQ(lista.LastSetup, lista.Setup[1]);

    ASSERT_EQ(mdx->DownloadSetup.size(), 2);
    TItemDownloadSetup* base = mdx->DownloadSetup[0];
    // The text's 3368601 is 0x336699, since 0x33·65536 + 0x66·256 + 0x99 = 3342336 + 26112 + 153.
    // It is kept as an unsigned number.
    EXPECT_EQ(base->color(), 0x336699u);
    // An empty "path" string still counts as set: a field is null only when its key is absent, not
    // when its value is empty.
    EXPECT_FALSE(base->IsNullpath);
    EXPECT_TRUE(base->path().isEmpty());
    EXPECT_EQ(base->ParentItem, mdx);
    TItemDownloadSetup* dati = mdx->DownloadSetup[1];
    // The JSON escape in the raw text and the C++ escape here both give a single backslash.
    EXPECT_EQ(dati->path(), "C:\\Mondrix");
    // DATI has neither a description key nor a color key, so both fields stay null.
    EXPECT_TRUE(dati->IsNulldescription);
    EXPECT_TRUE(dati->IsNullcolor);
    EXPECT_EQ(mdx->DiccodeSetup.value("DATI"), dati);

    ASSERT_EQ(dati->Files.size(), 3);
    QStringList urls;
    for (TItemFiles* f : dati->Files) urls << f->url();
    // Files keep the order of their JSON array.
    EXPECT_EQ(urls, QStringList({"dati/Dati.FDB", "font/Barcode.ttf", "app/Tool.zip"}));
    // The operation is kept exactly as written: lower-case "font" is not turned into the upper
    // case the other entries use.
    EXPECT_EQ(dati->Files[1]->operation(), "font");
    EXPECT_EQ(dati->Files[2]->path(), "Tools");
    EXPECT_TRUE(dati->Files[0]->IsNulloperation);
    EXPECT_EQ(dati->Files[2]->ParentItem, dati);
    // Dicurl indexes files by url, not by filename, so "app/Tool.zip" leads to the file named
    // Tool.exe.
    EXPECT_EQ(dati->Dicurl.value("app/Tool.zip"), dati->Files[2]);

    // An empty package array gives no package, not one without data.
    EXPECT_EQ(lista.Setup[1]->name(), "Ebranil");
    EXPECT_TRUE(lista.Setup[1]->DownloadSetup.isEmpty());
}

TEST_F(Catalogo, ImportEdgeCases) {
    // The key match is case-sensitive, so "setup" yields nothing. A truncated text keeps only the
    // applications that closed before the cut: A counts and the half-written B does not. An empty
    // object still adds an application.
    const Caso casi[] = {
        {"array named setup in lower case", R"({"setup":[{"codeApp":"A"}]})", 0},
        {"another top-level array is read and thrown away", R"({"Altro":[{"codeApp":"X"}],"Setup":[{"codeApp":"A"}]})", 1},
        {"cut in the middle of the second application",
         R"({"Setup":[{"codeApp":"A","DownloadSetup":[{"codeSetup":"P"}]},{"codeApp":"B","DownloadSetup":[{"codeS)", 1},
        {"not JSON at all", "<html>404</html>", 0},
        {"an empty element still makes an application", R"({"Setup":[{"codeApp":"A"},{}]})", 2},
    };
    for (const Caso& c : casi) {
        // A new list for each case keeps the counts from piling up across rows.
        TListSetup l;
        l.ImportJson(QString::fromUtf8(c.testo), true);
        EXPECT_EQ(l.Setup.size(), c.applicazioni) << c.nome;
    }
    // What closed before the cut is complete.
    TListSetup l;
    // When the truncated text is read again, application A and its package P, both closed before
    // the cut, come through whole.
    l.ImportJson(QString::fromUtf8(casi[2].testo), true);
    ASSERT_EQ(l.Setup.size(), 1);
    ASSERT_EQ(l.Setup[0]->DownloadSetup.size(), 1);
    EXPECT_EQ(l.Setup[0]->DownloadSetup[0]->codeSetup(), "P");
    // The second, empty element is its own application, not a copy of the first.
    l.ImportJson(QString::fromUtf8(casi[4].testo), true);
    ASSERT_EQ(l.Setup.size(), 2);
    // The {} element has no codeApp key, so its field is null and nothing is carried over from A.
    EXPECT_TRUE(l.Setup[1]->IsNullcodeApp);
}

TEST_F(Catalogo, DataAreSetOnlyByTheirOwnKeyAndKind) {
    // Each of these keys leaves its field unset. "logoname" lacks the trailing space, and "Name"
    // differs in case from "name". A null or a number is not taken as a string. A colour given as
    // a string or as a fraction is not taken as a number, and a boolean is not taken as a name.
    lista.ImportJson(QString::fromUtf8(R"({"Setup":[
        {"codeApp":"A","logoname":"senza-spazio.png","Name":"maiuscolo","description":null,"website":7,
         "DownloadSetup":[{"codeSetup":"P","color":"3368601","name":true},{"codeSetup":"Q","color":1.5}]}]})"),
                     true);
    ASSERT_EQ(lista.Setup.size(), 1);
    TItemSetup* a = lista.Setup[0];
    EXPECT_TRUE(a->IsNulllogoname);
    EXPECT_TRUE(a->IsNullname);
    EXPECT_TRUE(a->IsNulldescription);
    EXPECT_TRUE(a->IsNullwebsite);
    ASSERT_EQ(a->DownloadSetup.size(), 2);
    for (TItemDownloadSetup* p : a->DownloadSetup) {
        EXPECT_TRUE(p->IsNullcolor) << p->codeSetup().toStdString();
        // An unset colour reads as 0.
        EXPECT_EQ(p->color(), 0u);
        // Neither package has a Files key, so each file list is empty.
        EXPECT_TRUE(p->Files.isEmpty());
    }
    EXPECT_TRUE(a->DownloadSetup[0]->IsNullname);
}

TEST_F(Catalogo, DuplicateCodesBlankTextsAndOldKeys) {
    lista.ImportJson(QString::fromUtf8(R"({"Setup":[{"codeApp":"A","name":"primo"},{"codeApp":"A","name":"secondo"}]})"),
                     true);
    ASSERT_EQ(lista.Setup.size(), 2);
    // Clearing LastSetup first shows that FindcodeApp itself sets it.
    lista.LastSetup = nullptr;
    // With two applications under code "A", the lookup lands on the later one, "secondo". Lookups
    // are case-sensitive, so "a" finds nothing.
    ASSERT_TRUE(lista.FindcodeApp("A"));
    EXPECT_EQ(lista.LastSetup->name(), "secondo");
    EXPECT_FALSE(lista.FindcodeApp("a"));

    // A blank text changes nothing, even when asked to clear.
    lista.ImportJson(QStringLiteral("  \r\n "), true);
    EXPECT_EQ(lista.Setup.size(), 2);
    // Without ClearAll a second text adds to the first.
    lista.ImportJson(QString::fromUtf8(R"({"Setup":[{"codeApp":"B"}]})"), false);
    EXPECT_EQ(lista.Setup.size(), 3);

    // A new key leaves the entry under the old one.
    TItemSetup* b = lista.Setup[2];
    // SetcodeApp adds an entry under the new code but keeps the old one, so both "B" and "C" lead
    // to b.
    b->SetcodeApp("C");
    EXPECT_EQ(lista.DiccodeApp.value("B"), b);
    EXPECT_EQ(lista.DiccodeApp.value("C"), b);
    // Deleting it takes every entry that leads to it.
    lista.DelSetup(b);
    EXPECT_EQ(lista.Setup.size(), 2);
    EXPECT_FALSE(lista.FindcodeApp("B"));
    EXPECT_FALSE(lista.FindcodeApp("C"));
    EXPECT_TRUE(lista.FindcodeApp("A"));
}

TEST_F(Catalogo, InsertDeleteAndWalkingSiblings) {
    TItemSetup* a = lista.AddSetup();
    a->SetcodeApp("A");
    TItemDownloadSetup* p1 = a->AddDownloadSetup();
    TItemDownloadSetup* p3 = a->AddDownloadSetup();
    // True inserts before the given package and false inserts after it. The list grows from [p1,
    // p3] to [p1, p2, p3], then to [p1, p2, p3, p4], and the nullptr call appends p0.
    TItemDownloadSetup* p2 = a->InsertDownloadSetup(p3, true);
    TItemDownloadSetup* p4 = a->InsertDownloadSetup(p3, false);
    TItemDownloadSetup* p0 = a->InsertDownloadSetup(nullptr, true);  // not in the list: appended
    EXPECT_EQ(a->DownloadSetup, QList<TItemDownloadSetup*>({p1, p2, p3, p4, p0}));
    // LastDownloadSetup is p0, which is both the last one created and the last in the list.
    EXPECT_EQ(a->LastDownloadSetup, p0);
    EXPECT_EQ(p2->GetNext(), p3);
    EXPECT_EQ(p2->GetPrev(), p1);
    // Walking past either end of the list gives nullptr.
    EXPECT_EQ(p1->GetPrev(), nullptr);
    EXPECT_EQ(p0->GetNext(false), nullptr);
    // AddSetup(true) puts the new application at the front of Setup.
    TItemSetup* top = lista.AddSetup(true);
    EXPECT_EQ(lista.Setup.first(), top);
    EXPECT_EQ(top->GetNext(), a);

    TItemFiles* f = p2->AddFiles();
    f->Seturl("x.zip");
    EXPECT_EQ(f->ParentListFiles, &p2->Files);
    // A url set after AddFiles is still registered, so Findurl finds it.
    ASSERT_TRUE(p2->Findurl("x.zip"));
    // DelFiles also removes the url entry and resets LastFiles, which pointed at the deleted file.
    p2->DelFiles(f);
    EXPECT_TRUE(p2->Files.isEmpty());
    EXPECT_FALSE(p2->Findurl("x.zip"));
    EXPECT_EQ(p2->LastFiles, nullptr);

    // Deleting from the middle keeps the order of the remaining packages.
    a->DelDownloadSetup(p3);
    EXPECT_EQ(a->DownloadSetup, QList<TItemDownloadSetup*>({p1, p2, p4, p0}));
    // Clear empties the list and the dictionary and resets LastSetup.
    lista.Clear();
    EXPECT_TRUE(lista.Setup.isEmpty());
    EXPECT_TRUE(lista.DiccodeApp.isEmpty());
    EXPECT_EQ(lista.LastSetup, nullptr);
}

TEST_F(Catalogo, WrittenJsonReadsBackToTheSameCatalogue) {
    lista.ImportJson(QString::fromUtf8(kCatalogo), true);
    // Giving the first application a logo shows that the picture is neither written to JSON nor
    // copied by Assign: the copy below has no logo yet writes the same text.
    lista.Setup[0]->Setlogo(std::make_shared<int>(1));
    const QString testo = lista.GetJson();
    // The writer uses the same "logoname " key with its trailing space, and writes the colour as a
    // plain number.
    EXPECT_TRUE(testo.contains(QStringLiteral("\"logoname \": \"mondrix.png\"")));
    EXPECT_TRUE(testo.contains(QStringLiteral("\"color\": 3368601")));
    // Unset data and empty child lists are not written.
    EXPECT_FALSE(testo.contains(QStringLiteral("\"operation\": \"\"")));
    // Only MDX has packages, so "DownloadSetup" appears once; EBR's empty array is left out.
    EXPECT_EQ(testo.count(QStringLiteral("\"DownloadSetup\"")), 1);

    TListSetup copia;
    copia.ImportJson(testo, true);
    // Reading the text back and writing it again gives identical text, so the reader and the
    // writer agree on keys, order and layout.
    EXPECT_EQ(copia.GetJson(), testo);

    // A copy through Assign writes the same text, without the picture.
    TListSetup assegnata;
    assegnata.Assign(lista, true);
    EXPECT_EQ(assegnata.GetJson(), testo);
    EXPECT_TRUE(assegnata.Setup[0]->IsNulllogo);
    // The copy's dictionary leads to the copy's own items, not to those of the source.
    EXPECT_EQ(assegnata.DiccodeApp.value("EBR"), assegnata.Setup[1]);

    // Without Ricorsive only the data travel.
    TItemSetup sola;
    // With false, only the application's own fields are copied, not its packages.
    sola.Assign(*lista.Setup[0], false);
    EXPECT_EQ(sola.name(), "Mondrix");
    EXPECT_TRUE(sola.DownloadSetup.isEmpty());
}

// Loading from the real server, as the Setup page does.
class CaricaCatalogo : public ::testing::Test {
protected:
    // Each test gets a temporary home for the settings and the Aurem style. The global ListSetup
    // points at the fixture's list, so CaricaSetup fills it.
    void SetUp() override {
        home = std::make_unique<TempHome>();
        ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Aurem);
        ListSetup = &lista;
    }
    // The fixture's list is destroyed after the test, so the global is cleared to keep it from
    // pointing at a dead list.
    void TearDown() override { ListSetup = nullptr; }

    std::unique_ptr<TempHome> home;
    TListSetup lista;
};

TEST_F(CaricaCatalogo, TheBrandsFileComesFromTheCatalogServer) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    // The Aurem style reads indexsetup.dse and the Zelma style reads indexsetupzelma.dse. The
    // second holds one application, so the count shows which file was loaded.
    server.Write("dse/indexsetup.dse", kCatalogo);
    server.Write("dse/indexsetupzelma.dse", R"({"Setup":[{"codeApp":"Z"}]})");

    // Not configured: nothing can load.
    EXPECT_FALSE(CaricaSetup());

    server.UseAsCatalogServer();
    ASSERT_TRUE(CaricaSetup());
    EXPECT_EQ(lista.Setup.size(), 2);

    ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Zelma);
    // After the style changes, the same call loads the other file and replaces the list, going
    // from 2 applications to 1.
    ASSERT_TRUE(CaricaSetup());
    ASSERT_EQ(lista.Setup.size(), 1);
    EXPECT_EQ(lista.Setup[0]->codeApp(), "Z");

    // A failed transfer gives the empty text: still loaded, nothing changed.
    // Nothing listens on port 1 of the loopback address.
    IniStr("SERVER", "CatalogServer", "http://127.0.0.1:1", false, true);
    // The call still reports success, and the list keeps Z alone, just as a blank text leaves a
    // list unchanged on import.
    EXPECT_TRUE(CaricaSetup());
    EXPECT_EQ(lista.Setup.size(), 1);
}

}  // namespace
