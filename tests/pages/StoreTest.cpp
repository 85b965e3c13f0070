// The Store page inside the real main window, on a real catalogue served by
// the real server on 127.0.0.1, driven with real clicks and keys.
#include "aggiornamento/DownloadFile.h"
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/SpeedButton.h"
#include "catalog/ItemApps.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/VersioneFile.h"
#include "pages/FmStore.h"
#include "pages/RegistraPagine.h"
#include "support/PeFixture.h"
#include "support/Registratore.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "ui/dialoghi/FmMsgDialogInput.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/Text.h"
#include "ui/kit/WebBrowser.h"
#include "ui/list/UiList.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Six applications in a fixed order that every expected name list follows. The field mix drives
// the cases: categories in mixed case, padded or empty; isFree given as 1, false, true or not at
// all; a storeSheet only on Mondrix; a backgroundName only on Sorvane; link fields spread so that
// Korva has only PlayStore and Quillon only wiki. AppCategory names RETAIL alone.
const char* const kCatalogo = R"({"Distribution":"PROVA","App":[
 {"codeapp":"MX","name":"Mondrix","description":"Cassa, magazzino e fatture per il negozio","categoriesst":"RETAIL|MOBILE",
  "tagsearchst":"cassa, magazzino; fatture","logoName":"mondrix.png","screenName":"mondrix-schermo.png",
  "FileExe":"Mondrix.exe","Apk":"mondrix.apk","AppStore":"https://apps.example.invalid/mondrix","isFree":1,
  "storeSheet":"mondrix.html","website":"https://example.invalid/mondrix"},
 {"codeapp":"EB","name":"Ebranil","shortdescription":"Comande e tavoli","categoriesst":"ristorazione",
  "tagsearchst":"comande tavoli","screenName":"ebranil-schermo.png","isFree":false},
 {"codeapp":"SO","name":"Sorvane","description":"Agenda e turni","categoriesst":" Planning | utility",
  "tagsearchst":"agenda","backgroundName":"sfondo.png","logoName":"sorvane.png","isFree":true},
 {"codeapp":"KO","name":"Korva Mobile","description":"Inventario dal telefono","categoriesst":"",
  "tagsearchst":"magazzino","PlayStore":"https://play.example.invalid/korva"},
 {"codeapp":"PC","name":"Pervo Cassa","description":"Scontrini","categoriesst":"RETAIL","tagsearchst":"cassa scontrini"},
 {"codeapp":"QU","name":"Quillon","description":"Modulo aggiuntivo","categoriesst":"MODULO","wiki":"https://wiki.example.invalid/q"}
],"AppCategory":[{"Category":"RETAIL"}]})";

// Returns the PNG bytes of a solid image, with optional bold white text centred on it, so the
// server's logos and screens can be told apart in screenshots.
QByteArray Png(QSize size, QColor colore, const QString& testo = {}) {
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colore);
    if (!testo.isEmpty()) {
        QPainter p(&img);
        p.setPen(Qt::white);
        QFont f;
        // The text is half the image height, so a 240x60 logo gets 30-pixel letters.
        f.setPixelSize(size.height() / 2);
        f.setBold(true);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, testo);
    }
    // The image is encoded into memory so the bytes can be handed straight to the server as a
    // file's content.
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return bytes;
}

// Each test calls Apri itself instead of relying on SetUp, so it can choose the server's options,
// the window size and whether a catalogue exists. All objects are owned here and released in
// TearDown.
class Store : public ::testing::Test {
protected:
    // Without `catalogo` the server has no catalogue to give.
    void Apri(const QStringList& guasti = {}, QSize dimensione = QSize(1200, 760), bool catalogo = true) {
        // A new home per call keeps files such as aperto.txt or Mondrix.exe from one run out of
        // the next.
        home = std::make_unique<TempHome>();
        server = std::make_unique<ServerProcess>(guasti);
        ASSERT_TRUE(server->isRunning());
        // The pictures and the sheet are written either way, so a later write of kCatalogo alone
        // is enough for the page to load.
        if (catalogo) server->Write("dse/apps.dse", kCatalogo);
        server->Write("appimages/mondrix.png", Png({240, 60}, QColor(0x1E, 0x5A, 0xA8), "MONDRIX"));
        server->Write("appimages/sorvane.png", Png({240, 60}, QColor(0x2E, 0x7D, 0x32), "SORVANE"));
        server->Write("screenimages/mondrix-schermo.png", Png({300, 200}, QColor(0xF0, 0xA0, 0x30)));
        server->Write("screenimages/ebranil-schermo.png", Png({300, 200}, QColor(0x80, 0x40, 0xC0)));
        server->Write("screenimages/sfondo.png", Png({64, 64}, QColor(0xE8, 0xF1, 0xFB)));
        server->Write("storesheet/mondrix.html",
                      "<html><body style='font-family:sans-serif'><h1>Mondrix</h1><p>Scheda di prova.</p></body></html>");
        const QString pe = server->Root() + "exe/Mondrix.exe";
        ASSERT_TRUE(ScriviPe(pe, "21.5.0.0", "Mondrix (prova)"));
        ASSERT_TRUE(server->Publish({pe}));
        server->UseAsUpdateServer();
        // The catalogue and the downloads both come from the local server.
        IniStr("SERVER", "CatalogServer", server->BaseUrl(), true, true);
        IniStr("SERVER", "DownloadServer", server->BaseUrl(), true, true);
        // Folders "opened" for the user are recorded instead.
        ScriviRegistratore(*home, "bin/xdg-open", home->File("aperto.txt"));
        // home/bin comes first on PATH so the recorder is found before any system xdg-open; the
        // variable keeps this value until TearDown resets it.
        path = std::make_unique<ScopedEnv>("PATH", (home->File("bin") + ":" + qgetenv("PATH")).toUtf8());
        home->Write("drux.exe", "MZ");
        RegistraPagine();
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->resize(dimensione);
        // The program's own update check would outlive the window of a short test.
        frm->AutoAggiornamento->AttesaControllo = 3600000;
        // Showing and activating the window, then waiting briefly, lets synthetic clicks and key
        // presses reach a window that is exposed and has focus.
        frm->show();
        frm->activateWindow();
        QApplication::setActiveWindow(frm.get());
        QTest::qWait(50);
        Clic(frm->btTabStore);
        // The page is whatever frame the swipe menu holds after the tab click; the cast gives null
        // for any other page, and the assert stops there.
        pagina = qobject_cast<TfmStore*>(frm->SwipeMenu->CurrentFrame());
        ASSERT_NE(pagina, nullptr);
        // With no catalogue the list would never reach six cards, so the wait below is skipped.
        if (!catalogo) return;
        // Six is the number of entries in kCatalogo; the extra 300 ms lets the first layout
        // settle.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->uiList->Count() == 6; }, 20000));
        QTest::qWait(300);
    }

    // The window goes before the data module, the PATH override, the server and the home it uses.
    // Resetting an empty pointer does nothing, so calling this again after an explicit call is
    // harmless.
    void TearDown() override {
        frm.reset();
        dati.reset();
        path.reset();
        server.reset();
        home.reset();
    }

    // Clicks the centre of w in window coordinates, so the event travels the window's own routing
    // the way a real click does. A failed assert only leaves this helper; the caller goes on, and
    // the failure is still recorded.
    void Clic(QWidget* w) const {
        ASSERT_TRUE(w && w->isVisible()) << (w ? w->objectName().toStdString() : "null");
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), w->rect().center()));
    }
    QStringList Nomi() const {
        QStringList n;
        // Gives the names in the grid's current node order.
        for (TuiListNode* node : pagina->uiList->Nodes()) n << static_cast<TItemApp*>(node->ItemObj)->name();
        return n;
    }
    // Gives the first card with that name, or nullptr when the current filters leave it out.
    TuiListNode* Scheda(const QString& nome) const {
        for (TuiListNode* node : pagina->uiList->Nodes())
            if (static_cast<TItemApp*>(node->ItemObj)->name() == nome) return node;
        return nullptr;
    }
    // The grid once the pending rebuild has run.
    QStringList NomiDopoRicostruzione() const {
        // Waits until the delayed rebuild timer is no longer active, then gives the layout 150 ms.
        // The names are returned even after a timeout, so the comparison that follows also reports
        // the grid's state.
        if (!QTest::qWaitFor([&] { return !pagina->tmAggiorna.isActive(); }, 3000))
            ADD_FAILURE() << "the grid's rebuild never ran";
        QTest::qWait(150);
        return Nomi();
    }
    // Clears the box by select-all and Delete, then types key by key into the focused widget. An
    // empty text only clears.
    void Cerca(const QString& testo) const {
        Clic(pagina->etRicerca);
        pagina->etRicerca->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        if (!testo.isEmpty()) QTest::keyClicks(QApplication::focusWidget(), testo);
    }
    bool Visibile(QWidget* w) const { return w && w->isVisible(); }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<ScopedEnv> path;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    TfmStore* pagina = nullptr;
};

TEST_F(Store, CategoriesFilterTheCatalogue) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    EXPECT_EQ(Nomi(), QStringList({"Mondrix", "Ebranil", "Sorvane", "Korva Mobile", "Pervo Cassa", "Quillon"}));
    EXPECT_EQ(pagina->btTutteLeApp->Tag(), 1);
    const struct {
        // A pointer to a member lets one table drive every category button on the current page.
        TRectangle* TfmStore::*bottone;
        QString codice;
        QStringList nomi;
    } casi[] = {
        {&TfmStore::btRetail, "RETAIL", {"Mondrix", "Pervo Cassa"}},
        {&TfmStore::btAppMobile, "MOBILE", {"Mondrix"}},
        {&TfmStore::btRistorazione, "RISTORAZIONE", {"Ebranil"}},
        {&TfmStore::btPlanning, "PLANNING", {"Sorvane"}},
        {&TfmStore::btUtility, "UTILITY", {"Sorvane"}},
        {&TfmStore::btModuli, "MODULO", {"Quillon"}},
        {&TfmStore::btTutteLeApp, "", {"Mondrix", "Ebranil", "Sorvane", "Korva Mobile", "Pervo Cassa", "Quillon"}},
    };
    for (const auto& c : casi) {
        TRectangle* b = pagina->*c.bottone;
        Clic(b);
        EXPECT_EQ(pagina->CategoriaSelected, c.codice);
        // Tag 1 marks the selected button.
        EXPECT_EQ(b->Tag(), 1);
        EXPECT_EQ(NomiDopoRicostruzione(), c.nomi) << c.codice.toStdString();
    }
    // Leaves RETAIL selected so the screenshot shows a filtered grid.
    Clic(pagina->btRetail);
    NomiDopoRicostruzione();
    SalvaScreenshot(frm.get(), "store_categoria_retail");
}

TEST_F(Store, ASecondClickOnTheSelectedCategoryDoesNotRebuild) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    Clic(pagina->btRetail);
    NomiDopoRicostruzione();
    // Node pointers are compared, not names, so any rebuild shows up even when it gives the same
    // names.
    const QList<TuiListNode*> prima = pagina->uiList->Nodes();
    Clic(pagina->btRetail);
    EXPECT_FALSE(pagina->tmAggiorna.isActive());
    QTest::qWait(500);
    EXPECT_EQ(pagina->uiList->Nodes(), prima);
    // Another category rebuilds, 400 ms later.
    Clic(pagina->btModuli);
    EXPECT_TRUE(pagina->tmAggiorna.isActive());
    // At 250 ms the delayed rebuild has not run yet, so the old nodes are still in place.
    QTest::qWait(250);
    EXPECT_EQ(pagina->uiList->Nodes(), prima);
    EXPECT_EQ(NomiDopoRicostruzione(), QStringList({"Quillon"}));
}

TEST_F(Store, TheSearchMatchesNamesAndSearchWords) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    const struct {
        QString testo;
        QStringList nomi;
    } casi[] = {
        {"cassa", {"Mondrix", "Pervo Cassa"}},
        {"magazzino cassa", {"Mondrix"}},
        {"CASSA,FATTURE", {"Mondrix"}},
        {"magazzino ", {}},  // the search words fail on the empty last word
        {"korva ", {"Korva Mobile"}},  // the name holds it, blank included
        {"tavoli", {"Ebranil"}},
        {"", {"Mondrix", "Ebranil", "Sorvane", "Korva Mobile", "Pervo Cassa", "Quillon"}},
    };
    for (const auto& c : casi) {
        Cerca(c.testo);
        // The clear button is shown only while the box holds text.
        EXPECT_EQ(pagina->btClearRicerca->isVisible(), !c.testo.isEmpty()) << c.testo.toStdString();
        EXPECT_EQ(NomiDopoRicostruzione(), c.nomi) << "'" << c.testo.toStdString() << "'";
    }
    // With a category both filters apply; the clear button empties the search.
    Cerca("cassa");
    // "cassa" gives Mondrix and Pervo Cassa; MOBILE keeps only Mondrix. Clearing the search leaves
    // MOBILE in force, so the grid stays at Mondrix.
    Clic(pagina->btAppMobile);
    EXPECT_EQ(NomiDopoRicostruzione(), QStringList({"Mondrix"}));
    SalvaScreenshot(frm.get(), "store_ricerca");
    Clic(pagina->btClearRicerca);
    EXPECT_EQ(pagina->etRicerca->text(), "");
    EXPECT_EQ(NomiDopoRicostruzione(), QStringList({"Mondrix"}));
}

TEST_F(Store, CardsShowTheirDataAndFetchEachPictureOnce) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    TuiListNode* mondrix = Scheda("Mondrix");
    ASSERT_NE(mondrix, nullptr);
    ASSERT_NE(mondrix->MainObj(), nullptr);
    // exAppRow is the ordinary card; Sorvane, the only entry with a background, is checked below
    // as exAppRowFull.
    EXPECT_EQ(mondrix->ModelName, "exAppRow");
    auto* logo = qobject_cast<TImage*>(mondrix->FindObj("imgLogoApp"));
    // The logo arrives asynchronously from the server.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logo->Bitmap().isNull(); }, 10000));
    EXPECT_EQ(mondrix->GetsValoreName("txTitolo"), "");  // a logo and no title
    // Ebranil has only a shortdescription, and the card shows it in the description field.
    EXPECT_EQ(mondrix->GetsValoreName("txDescriptionApp"), "Cassa, magazzino e fatture per il negozio");
    // Mondrix has isFree 1 and Ebranil false; the badge is shown for the first and hidden for the
    // second.
    EXPECT_TRUE(Visibile(mondrix->FindObj("rModuloAttivo")));
    // Mondrix has FileExe, Apk and AppStore, and shows all three icons. Korva has only PlayStore,
    // so its Android icon shows and its Apple icon does not.
    EXPECT_TRUE(Visibile(mondrix->FindObj("imgDownloadWindows")));
    EXPECT_TRUE(Visibile(mondrix->FindObj("imgDownloadAndroid")));
    EXPECT_TRUE(Visibile(mondrix->FindObj("imgDownloadApple")));

    TuiListNode* ebranil = Scheda("Ebranil");
    EXPECT_EQ(ebranil->GetsValoreName("txTitolo"), "Ebranil");
    EXPECT_EQ(ebranil->GetsValoreName("txDescriptionApp"), "Comande e tavoli");
    EXPECT_FALSE(Visibile(ebranil->FindObj("rModuloAttivo")));
    EXPECT_FALSE(Visibile(ebranil->FindObj("imgDownloadWindows")));
    EXPECT_FALSE(Visibile(Scheda("Korva Mobile")->FindObj("imgDownloadApple")));
    EXPECT_TRUE(Visibile(Scheda("Korva Mobile")->FindObj("imgDownloadAndroid")));

    TuiListNode* sorvane = Scheda("Sorvane");
    EXPECT_EQ(sorvane->ModelName, "exAppRowFull");
    // App[2] is Sorvane, the third catalogue entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ItemApps->App[2]->backgroundImage().isNull(); }, 10000));
    EXPECT_TRUE(Visibile(sorvane->FindObj("rModuloAttivoRowFull")));
    SalvaScreenshot(frm.get(), "store_griglia_larga");

    // The pictures stay with the application: gone from the server, the rebuilt cards still show them.
    QFile::remove(server->Root() + "appimages/mondrix.png");
    QFile::remove(server->Root() + "screenimages/sfondo.png");
    Clic(pagina->btRetail);
    NomiDopoRicostruzione();
    mondrix = Scheda("Mondrix");
    ASSERT_NE(mondrix->MainObj(), nullptr);
    EXPECT_FALSE(qobject_cast<TImage*>(mondrix->FindObj("imgLogoApp"))->Bitmap().isNull());
}

TEST_F(Store, WidthClassesMoveTheButtonsAndSetTheColumns) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    // resto is the window width outside the list, so resizing to larghezza + resto makes the list
    // exactly larghezza wide.
    const int resto = frm->width() - pagina->psList->width();
    const struct {
        int larghezza;
        int classe;
        int colonne;
        const char* bottoniIn;
    } casi[] = {
        {1000, 4, 2, "layClientData"}, {999, 3, 2, "exAppRow"}, {800, 3, 2, "exAppRow"},
        {799, 2, 1, "layClientData"},  {580, 2, 1, "layClientData"}, {579, 1, 1, "exAppRow"},
    };
    for (const auto& c : casi) {
        frm->resize(c.larghezza + resto, frm->height());
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->psList->width() == c.larghezza; }, 3000)) << c.larghezza;
        EXPECT_EQ(pagina->ClasseLarghezza(), c.classe);
        // The list's Tag follows the class only after the rebuild.
        NomiDopoRicostruzione();
        EXPECT_EQ(pagina->psList->Tag(), c.classe) << c.larghezza;
        TuiListNode* card = Scheda("Mondrix");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->ColQty, c.colonne) << c.larghezza;
        ASSERT_NE(card->MainObj(), nullptr);
        EXPECT_EQ(card->FindObj("layButtons")->parentWidget()->objectName(), c.bottoniIn) << c.larghezza;
        // Two columns: the second card stands beside the first.
        const QWidget* altra = Scheda("Ebranil")->MainObj();
        ASSERT_NE(altra, nullptr);
        // The two cards share a row, and so a y, exactly when there are two columns.
        EXPECT_EQ(altra->y() == card->MainObj()->y(), c.colonne == 2) << c.larghezza;
        if (c.larghezza == 799) SalvaScreenshot(frm.get(), "store_griglia_stretta");
    }
}

TEST_F(Store, TheDrawerCollapsesAndOpensAgain) {
    ASSERT_NO_FATAL_FAILURE(Apri());
    // Collapsing hides the labels at once; the width reaches 48 over time, which is why it is
    // waited for.
    Clic(pagina->btHideMenu);
    EXPECT_EQ(pagina->btHideMenu->Tag(), 1);
    EXPECT_FALSE(pagina->btScaricaNomeApp->isVisible());
    EXPECT_FALSE(pagina->labCategorie->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rMenuStore->width() == 48; }, 2000));
    EXPECT_EQ(pagina->lineSelezione->x(), 6);
    QTest::qWait(300);
    SalvaScreenshot(frm.get(), "store_cassetto_chiuso");
    // The categories still work collapsed.
    Clic(pagina->btRetail->findChild<TImage*>());
    EXPECT_EQ(NomiDopoRicostruzione(), QStringList({"Mondrix", "Pervo Cassa"}));
    Clic(pagina->btHideMenu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rMenuStore->width() == 170; }, 2000));
    // The name-download button comes back only after the drawer has reopened, hence the second
    // wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->btScaricaNomeApp->isVisible(); }, 2000));
    EXPECT_TRUE(pagina->labCategorie->isVisible());
    EXPECT_EQ(pagina->lineSelezione->x(), 28);
}

TEST_F(Store, TheSearchBoxSitsInTheTopBarWhenThereIsRoom) {
    ASSERT_NO_FATAL_FAILURE(Apri({}, QSize(1200, 760)));
    EXPECT_EQ(pagina->rRicercaStore->parentWidget(), frm->layClientRicerca);
    // In the top bar the page keeps only a 10-pixel strip; once the box moves into the page,
    // layTop grows to 45.
    EXPECT_EQ(pagina->layTop->height(), 10);
    frm->resize(850, 760);  // 150 left for it in the top bar
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rRicercaStore->parentWidget() == pagina->layTop; }, 2000));
    EXPECT_EQ(pagina->layTop->height(), 45);
    EXPECT_TRUE(pagina->rRicercaStore->isVisible());
    frm->resize(1100, 760);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rRicercaStore->parentWidget() == frm->layClientRicerca; }, 2000));
    // Another tab takes it back to the page.
    Clic(frm->btTabSetup);
    EXPECT_FALSE(frm->layClientRicerca->isVisible());
}

TEST_F(Store, ACatalogueThatCannotBeLoadedIsSaidAndATapTriesAgain) {
    ASSERT_NO_FATAL_FAILURE(Apri({}, QSize(1200, 760), false));
    // With no catalogue file on the server, the page shows the notice and an empty grid.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rCatalogoAssente->isVisible(); }, 20000));
    EXPECT_EQ(pagina->uiList->Count(), 0);
    EXPECT_EQ(pagina->txCatalogoAssente->Text(),
              "Impossibile caricare il catalogo delle applicazioni: verificare la connessione e toccare qui per riprovare.");
    QTest::qWait(300);
    SalvaScreenshot(frm.get(), "store_catalogo_assente");

    // The click on the notice loads the catalogue again, now found, and the notice goes away.
    server->Write("dse/apps.dse", kCatalogo);
    Clic(pagina->rCatalogoAssente);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->uiList->Count() == 6; }, 20000));
    EXPECT_FALSE(pagina->rCatalogoAssente->isVisible());
}

TEST_F(Store, TheSheetShowsThePageAndTheLinksOfItsApplication) {
    // Set before Apri, so the web view created with the window already sees it.
    ScopedEnv sandbox("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ASSERT_NO_FATAL_FAILURE(Apri());
    Clic(Scheda("Mondrix")->FindObj("btInfoAPP"));
    ASSERT_TRUE(pagina->layStoreSheet->isVisible());
    EXPECT_FALSE(pagina->psList->isVisible());
    // The sheet address is the download server plus /storesheet/ and the entry's storeSheet.
    EXPECT_EQ(pagina->sitoBrowser, server->BaseUrl() + "/storesheet/mondrix.html");
    EXPECT_EQ(pagina->WebBrowser->URL(), pagina->sitoBrowser);
    EXPECT_TRUE(pagina->btApriBrowser->isVisible());
    // Shown buttons from the left: the program, then the others in reverse order of their data.
    QList<TRectangle*> visibili;
    // Mondrix has FileExe, Apk, AppStore and website but no wiki or PlayStore; the buttons shown
    // follow those fields.
    for (TRectangle* b : {pagina->btScaricaFileExe, pagina->btScaricaAPK, pagina->btAppStore, pagina->btSitoWeb})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_FALSE(pagina->btWiki->isVisible());
    EXPECT_FALSE(pagina->btPlayStore->isVisible());
    EXPECT_LT(pagina->btScaricaFileExe->x(), pagina->btScaricaAPK->x());
    EXPECT_LT(pagina->btScaricaAPK->x(), pagina->btAppStore->x());
    EXPECT_LT(pagina->btAppStore->x(), pagina->btSitoWeb->x());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txScaricaExe->Text() == "scarica ver. 21.05"; }, 10000));
    EXPECT_EQ(pagina->btScaricaFileExe->width(), 160);
    QTest::qWait(1500);  // the page loads
    SalvaScreenshot(frm.get(), "store_scheda");

    // The top band closes it; a card without a sheet shows its logo picture's address.
    Clic(pagina->rSchedaTop);
    EXPECT_FALSE(pagina->layStoreSheet->isVisible());
    EXPECT_TRUE(pagina->psList->isVisible());
    // Sorvane has no storeSheet, so sitoBrowser stays empty and the view loads the logo address
    // instead. With no link fields at all, the bottom band is hidden.
    Clic(Scheda("Sorvane")->FindObj("btInfoAppFull"));
    EXPECT_EQ(pagina->sitoBrowser, "");
    EXPECT_EQ(pagina->WebBrowser->URL(), server->BaseUrl() + "/appimages/sorvane.png");
    EXPECT_FALSE(pagina->btApriBrowser->isVisible());
    EXPECT_FALSE(pagina->rSchedaBottom->isVisible());  // no links at all
    // A category click closes the sheet too.
    Clic(pagina->btPlanning);
    EXPECT_FALSE(pagina->layStoreSheet->isVisible());
}

// However narrow the sheet, every link button shows whole inside the bottom band, none over another.
TEST_F(Store, TheSheetsLinkButtonsWrapInsteadOfRunningOffTheBand) {
    // Each size opens its own window and ends with an explicit TearDown, so the next Apri starts
    // clean. The framework's own TearDown afterwards finds every pointer empty.
    ScopedEnv sandbox("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const struct {
        QSize finestra;
        int righe;
        const char* screenshot;
    } casi[] = {
        {{1400, 760}, 1, "store_scheda_bottoni_larga"},
        {{1000, 760}, 2, "store_scheda_bottoni_media"},
        {{640, 760}, 3, "store_scheda_bottoni_stretta"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.screenshot);
        ASSERT_NO_FATAL_FAILURE(Apri({}, c.finestra));
        Clic(Scheda("Mondrix")->FindObj("btInfoAPP"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txScaricaExe->Text() == "scarica ver. 21.05"; }, 10000));
        // A click on the band beside the buttons shows all six.
        const QRect banda = pagina->HorzScrollBox1->rect();
        // The click goes near the band's bottom-right corner, away from the buttons.
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          pagina->HorzScrollBox1->mapTo(frm.get(), QPoint(banda.width() - 4, banda.height() - 4)));
        QTest::qWait(300);
        const QList<TRectangle*> bottoni = {pagina->btScaricaFileExe, pagina->btScaricaAPK, pagina->btPlayStore,
                                            pagina->btAppStore,       pagina->btWiki,       pagina->btSitoWeb};
        QSet<int> righe;
        for (TRectangle* b : bottoni) {
            ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
            // Each button's rectangle is taken in band coordinates; the distinct y values count
            // the rows, for example 1400 wide gives one row and 640 gives three.
            const QRect r(b->mapTo(pagina->HorzScrollBox1, QPoint(0, 0)), b->size());
            EXPECT_TRUE(pagina->HorzScrollBox1->rect().contains(r)) << b->objectName().toStdString();
            righe << r.y();
            for (TRectangle* altro : bottoni)
                if (altro != b) EXPECT_FALSE(b->geometry().intersects(altro->geometry()));
        }
        EXPECT_EQ(righe.size(), c.righe);
        // The band must not have scrolled for the buttons to fit.
        EXPECT_EQ(pagina->HorzScrollBox1->ViewportPosition(), QPointF(0, 0));
        SalvaScreenshot(frm.get(), c.screenshot);
        TearDown();
    }
}

TEST_F(Store, AWindowsProgramDownloadedFromItsCard) {
    ScopedEnv sandbox("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The server is slowed so the progress can be seen before the download ends.
    ASSERT_NO_FATAL_FAILURE(Apri({"--throttle", "40000", "--fault-only", ".zip"}));
    Clic(Scheda("Mondrix")->FindObj("btInfoAPP"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txScaricaExe->Text() == "scarica ver. 21.05"; }, 10000));
    Clic(pagina->btScaricaFileExe);
    // The button stays disabled while its download runs, and is enabled again at the end.
    EXPECT_FALSE(pagina->btScaricaFileExe->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rDownloadExe->isVisible(); }, 10000));
    EXPECT_EQ(pagina->txDownloadScaricaExe->Text(), "download Mondrix.exe in corso...");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txPercentDoneExe->Text() != "0%"; }, 10000));
    // chopped(1) drops the "%". The arc is the percent of a full turn, so 25% gives 90 degrees.
    const int p = pagina->txPercentDoneExe->Text().chopped(1).toInt();
    EXPECT_DOUBLE_EQ(pagina->arcDownloadExe->EndAngle(), p * 360.0 / 100.0);
    SalvaScreenshot(frm.get(), "store_download_exe");
    // The download is over when the update list is empty; the program then sits in home with its
    // version.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->ListaAggiornamenti->Count() == 0; }, 60000));
    EXPECT_EQ(VersioneFile(home->File("Mondrix.exe"), 2), "21.05");
    EXPECT_FALSE(pagina->rDownloadExe->isVisible());
    EXPECT_TRUE(pagina->btScaricaFileExe->isEnabled());
    // The recorder's first line is skipped; the rest is the folder that was opened, here the home
    // path.
    EXPECT_EQ(AttendiRegistrazione(home->File("aperto.txt")).mid(1), QStringList({home->Path()}));
}

TEST_F(Store, AnAndroidPackageGoesIntoTheChosenFolder) {
    ScopedEnv sandbox("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ASSERT_NO_FATAL_FAILURE(Apri({"--throttle", "20000", "--fault-only", ".apk"}));
    // 60000 bytes, so the slowed server takes long enough for the progress panel to be seen.
    server->Write("app/mondrix.apk", QByteArray(60000, 'A'));
    const QString cartella = home->File("scaricati");
    QDir().mkpath(cartella);
    Clic(Scheda("Mondrix")->FindObj("btInfoAPP"));
    // The folder browser is answered as a user would.
    QTimer::singleShot(300, [cartella] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        EXPECT_TRUE(d->windowTitle().startsWith("Indica la cartella di download"));
        auto* nome = d->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(nome, nullptr);
        nome->setText(cartella);
        static_cast<QDialog*>(d)->accept();
    });
    Clic(pagina->btScaricaAPK);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rDownloadApk->isVisible(); }, 10000));
    EXPECT_EQ(pagina->txDownloadScaricaApk->Text(), "download mondrix.apk in corso...");
    EXPECT_FALSE(pagina->btScaricaAPK->isEnabled());
    QTest::qWait(800);
    SalvaScreenshot(frm.get(), "store_download_apk");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->ListaAggiornamenti->Count() == 0; }, 60000));
    // The saved file must be exactly the 60000 bytes the server was given.
    EXPECT_EQ(QFile(cartella + "/mondrix.apk").size(), 60000);
    EXPECT_TRUE(pagina->btScaricaAPK->isEnabled());
    // The folder opened after the package download is the chosen one, with a trailing slash.
    EXPECT_EQ(AttendiRegistrazione(home->File("aperto.txt")).mid(1), QStringList({cartella + "/"}));
}

TEST_F(Store, ADownloadByNameOfAnUnknownNameWarnsAndOpensNoFolder) {
    // The server answers each request after a delay.
    ASSERT_NO_FATAL_FAILURE(Apri({"--delay", "400"}));
    Clic(pagina->btScaricaNomeApp);
    // The dialog is looked for only after this pause.
    QTest::qWait(450);
    auto* dialogo = qobject_cast<TfmMsgDialogInput*>(pagina->wsFrame1->Frame());
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->txTitolo->Text(), "Scarica applicativo");
    EXPECT_EQ(QApplication::focusWidget(), dialogo->etEdit1);
    QTest::keyClicks(QApplication::focusWidget(), "Nessuno");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->rDownloadAppPerNome->isVisible(); }, 10000));
    EXPECT_EQ(pagina->txDownloadPerNome->Text(), "download Nessuno in corso...");
    SalvaScreenshot(frm.get(), "store_download_per_nome");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->ListaAggiornamenti->Count() == 0; }, 20000));
    EXPECT_FALSE(pagina->rDownloadAppPerNome->isVisible());
    // Exactly one message is shown once the unknown name has been tried.
    ASSERT_EQ(pagina->MsgFrame1->FrmList().size(), 1);
    TfmMsg* avviso = pagina->MsgFrame1->FrmList().first();
    ASSERT_NE(avviso, nullptr);
    QTest::qWait(500);
    SalvaScreenshot(frm.get(), "store_non_trovato");
    // The extra second gives a late folder open time to reach the recorder; none may appear, nor
    // any Nessuno.exe.
    QTest::qWait(1000);
    EXPECT_FALSE(QFile::exists(home->File("aperto.txt")));
    EXPECT_FALSE(QFile::exists(home->File("Nessuno.exe")));
}

TEST_F(Store, ADownloadByNameInstallsTheLatestVersion) {
    ASSERT_NO_FATAL_FAILURE(Apri({"--throttle", "40000", "--fault-only", ".zip"}));
    Clic(pagina->btScaricaNomeApp);
    QTest::qWait(450);
    // Blanks around the name still find Mondrix.
    QTest::keyClicks(QApplication::focusWidget(), "  Mondrix ");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txPercentPerNome->Text() != "0%"; }, 10000));
    // The spinner is hidden once a percent is shown.
    EXPECT_FALSE(pagina->aniDownloadAppPerNome->isVisible());
    SalvaScreenshot(frm.get(), "store_download_per_nome_progresso");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->ListaAggiornamenti->Count() == 0; }, 60000));
    EXPECT_EQ(VersioneFile(home->File("Mondrix.exe"), 2), "21.05");
    // A successful download by name raises no message.
    EXPECT_TRUE(pagina->MsgFrame1->FrmList().isEmpty());
    EXPECT_EQ(AttendiRegistrazione(home->File("aperto.txt")).mid(1), QStringList({home->Path()}));
}

}  // namespace
