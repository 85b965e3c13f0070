/*
 * Tests the main window shown over a temporary home folder, with demo page classes standing in for
 * its pages. Each case runs twice, once with animations off and once on. The `Finestra` helper
 * builds the data module first and then the window, and waits until nothing moves before anything
 * is checked. The tests cover tabs and their underline, the pop-up menu and its rows, overlays
 * over a frozen page and the waiting panel. They also cover closing while downloads or the
 * program's own update are still running, and both brands at two sizes, saving screenshots along
 * the way.
 */
#include "AutoAggiornamentoLento.h"
#include "PagineFinte.h"
#include "aggiornamento/DownloadInVolo.h"
#include "aggiornamento/ItemDownload.h"
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/PannelloAutoAggiornamento.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "common/VersioneFile.h"
#include "support/Leggibilita.h"
#include "support/PeFixture.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/FrameMenuData.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

// A home folder with the given files and settings, its data module and the main window, shown.
struct Finestra {
    TempHome home;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;

    // The home is named after `exe`, and each listed file gets the two bytes "MZ". Settings go to
    // the executable's base name with ".ini", so "ZelmaUpd.exe" gets "ZelmaUpd.ini".
    explicit Finestra(const QStringList& files, const QString& exe = QStringLiteral("Quorvane.exe"),
                      const QByteArray& ini = {})
        : home(exe) {
        // Registers the demo classes so that `ShowFrame` and `ApriOverlay` can find them by name.
        RegistraClassePagina<TPaginaFinta>();
        RegistraClassePagina<TModuloFinto>();
        for (const QString& f : files) home.Write(f, "MZ");
        if (!ini.isEmpty()) home.Write(QFileInfo(exe).completeBaseName() + ".ini", ini);
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->show();
        Assesta();
    }
    // The window is destroyed before the data module, the same order the members' reverse
    // declaration gives.
    ~Finestra() {
        frm.reset();
        dati.reset();
    }

    void Clic(QWidget* w, QPoint local) const {
        // Sent through the window at the mapped point, so the click reaches whatever widget lies
        // on top there, as a real click would.
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), local));
    }
    void Clic(QWidget* w) const { Clic(w, w->rect().center()); }
    // The selected tab is the one whose `Tag` is 1: 0 for updates, 1 for setup and 2 for the
    // store, or -1 when none is selected.
    int TabScelta() const {
        const QList<TSpeedButton*> tabs = {frm->btTabAggiornamenti, frm->btTabSetup, frm->btTabStore};
        for (int i = 0; i < tabs.size(); ++i)
            if (tabs[i]->Tag() == 1) return i;
        return -1;
    }
    // Shows a demo page in the page area, as the Updates page would be shown.
    void MostraPagina() const {
        frm->SwipeMenu->ShowFrame("TPaginaFinta");
        Assesta();
    }
    // Waits, as a user would, until nothing in the window moves any more.
    void Assesta() const {
        // A short wait first lets animations that are about to start begin, and the wait that
        // follows gives up after five seconds without failing.
        QTest::qWait(10);
        QTest::qWaitFor([&] {
            for (const QAbstractAnimation* a : frm->findChildren<QAbstractAnimation*>())
                if (a->state() == QAbstractAnimation::Running) return false;
            return true;
        }, 5000);
    }
    // Where the underline must end up under a tab.
    void AttendiSottolineato(const TSpeedButton* tab) const {
        Assesta();
        // With a tab at x 100 and width 170, the underline starts at 134 and is 100 wide.
        EXPECT_EQ(frm->lineSelezione->x(), tab->x() + 34);
        EXPECT_EQ(frm->lineSelezione->width(), tab->width() - 70);
    }
};

// Every case runs with animations off (values at once) and on (as the user sees the window).
struct MainFrmTest : ::testing::TestWithParam<bool> {
    MainFrmTest() { SetAnimationsEnabled(GetParam()); }
    // Animations are switched back on after each case so the next test starts from the default.
    ~MainFrmTest() override { SetAnimationsEnabled(true); }
};
INSTANTIATE_TEST_SUITE_P(Animazioni, MainFrmTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Accese" : "Spente"; });

TEST_P(MainFrmTest, WithoutApplicationsTheSetupTabComesFirstAndTheMenuStaysShut) {
    Finestra f({"Quorvane.exe", "notepad.exe"});
    EXPECT_FALSE(f.frm->imgMenu->isVisible());
    EXPECT_EQ(f.TabScelta(), 1);
    // The Updates tab stays in the row at half opacity.
    EXPECT_DOUBLE_EQ(OpacityOf(f.frm->btTabAggiornamenti), 0.5);
    EXPECT_DOUBLE_EQ(OpacityOf(f.frm->btTabSetup), 1.0);
    f.AttendiSottolineato(f.frm->btTabSetup);
    // The point lies inside the menu button, so this is the menu's own click area.
    f.Clic(f.frm->layMasterMenu, QPoint(12, 20));
    EXPECT_FALSE(f.frm->popMenu->IsOpen());
    // The Setup page does not exist in this build: logged, and no page shows.
    EXPECT_TRUE(TestoLog().contains("except"));
    EXPECT_EQ(f.frm->SwipeMenu->CurrentFrame(), nullptr);
    EXPECT_EQ(f.frm->SwipeMenu->HomeFrame, "TfmAggiornamenti");
}

TEST_P(MainFrmTest, WithApplicationsTheUpdatesTabAndTheMenuWithItsEntries) {
    const struct {
        QByteArray ini;
        bool enabled;
    } cases[] = {{{}, false}, {"[CONFIG]\r\nCodiceCliente=   \r\n", false}, {"[CONFIG]\r\nCodiceCliente=C0412\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        Finestra f({"Quorvane.exe", "druxabc.exe"}, "Quorvane.exe", c.ini);
        EXPECT_TRUE(f.frm->imgMenu->isVisible());
        EXPECT_EQ(f.TabScelta(), 0);
        f.AttendiSottolineato(f.frm->btTabAggiornamenti);
        f.Clic(f.frm->layMasterMenu, QPoint(12, 20));
        ASSERT_TRUE(f.frm->popMenu->IsOpen());
        // The menu's height of 206 is four rows of 48 plus 14.
        EXPECT_EQ(f.frm->popMenu->geometry(), QRect(0, 65, 220, 48 * 4 + 14));
        EXPECT_TRUE(f.frm->rMenuSfondoWhite->isVisible());
        EXPECT_EQ(f.frm->imgMenu->TintColor(), QColor(0x1B, 0x40, 0x5D));
        EXPECT_EQ(f.frm->btDatiFatturaElettronica->isEnabled(), c.enabled);
        EXPECT_EQ(f.frm->btRaccoltaDatiVuroStore->isEnabled(), c.enabled);
        EXPECT_TRUE(f.frm->btImpostaPassword->isEnabled());
        EXPECT_FALSE(f.frm->btAssistenza->isVisible());
        for (TPopMenuVoce* voce : f.frm->popMenu->Voci()) {
            // Icon with its margins of 12, then the text 8 further right.
            EXPECT_EQ(voce->Testo()->x(), 12 + 24 + 12 + 8) << voce->objectName().toStdString();
            // The whole caption of a shown entry fits its row: none of its lines is cut.
            if (!voce->isVisible()) continue;
            const TText* t = voce->Testo();
            // Wraps the caption at the label's width, so the bounding height is that of all its
            // lines.
            const QRect testo = QFontMetrics(t->font()).boundingRect(QRect(0, 0, t->width(), 0), Qt::TextWordWrap, t->Text());
            EXPECT_LE(testo.height(), t->height()) << voce->objectName().toStdString();
        }
        if (c.enabled) SalvaScreenshot(f.frm.get(), "finestra_menu_aperto");

        // The data pages are not in this build: the entry leaves the window as it is.
        f.Clic(f.frm->btDatiFatturaElettronica);
        EXPECT_FALSE(f.frm->isOverlayAperto());
        EXPECT_TRUE(f.frm->layPage->isVisible());
        // An enabled entry closes the menu when clicked, while a click on a disabled one leaves it
        // open.
        EXPECT_EQ(f.frm->popMenu->IsOpen(), !c.enabled);

        // A tap beside the menu closes it.
        f.Clic(f.frm.get(), QPoint(600, 500));
        EXPECT_FALSE(f.frm->popMenu->IsOpen());
        EXPECT_FALSE(f.frm->rMenuSfondoWhite->isVisible());
        EXPECT_EQ(f.frm->imgMenu->TintColor(), QColor(Qt::white));
    }
}

TEST_P(MainFrmTest, ARemoteCareProgramAddedBetweenTwoOpeningsMakesTheMenuOneRowTaller) {
    Finestra f({"Quorvane.exe", "KwilPos.exe"});
    f.frm->layMasterMenuClick();
    const int before = f.frm->popMenu->height();
    f.frm->popMenu->ClosePopup();

    f.home.Write("Olvestra.exe", "MZ");
    f.frm->layMasterMenuClick();
    // Right after reopening, the resize timer is running and the white background is hidden until
    // the resize has finished.
    EXPECT_TRUE(f.frm->tmResizePopMenu.isActive());
    EXPECT_FALSE(f.frm->rMenuSfondoWhite->isVisible());
    QTest::qWaitFor([&] { return !f.frm->tmResizePopMenu.isActive(); }, 5000);
    // One more row of 48 for the added program.
    EXPECT_EQ(f.frm->popMenu->height(), before + 48);
    EXPECT_TRUE(f.frm->popMenu->IsOpen());
    EXPECT_TRUE(f.frm->btAssistenza->isVisible());
    EXPECT_TRUE(f.frm->rMenuSfondoWhite->isVisible());  // the reopening found nothing changed
    // The new entry reaches down to at least 202, past the four rows of 48 plus 10.
    EXPECT_GE(f.frm->btAssistenza->geometry().bottom(), 48 * 4 + 10);

    // Gone again: one row shorter.
    f.frm->popMenu->ClosePopup();
    QFile::remove(f.home.File("Olvestra.exe"));
    f.frm->layMasterMenuClick();
    QTest::qWaitFor([&] { return !f.frm->tmResizePopMenu.isActive(); }, 5000);
    EXPECT_EQ(f.frm->popMenu->height(), before);
    EXPECT_FALSE(f.frm->btAssistenza->isVisible());
}

TEST_P(MainFrmTest, TabsMoveTheUnderlineAndOnlyTheStoreShowsItsSearchHost) {
    Finestra f({"Quorvane.exe", "drux.exe"});
    TSpeedButton* store = f.frm->btTabStore;
    f.Clic(store);
    EXPECT_EQ(f.TabScelta(), 2);
    f.AttendiSottolineato(store);
    EXPECT_TRUE(f.frm->layClientRicerca->isVisible());
    EXPECT_EQ(f.frm->layClientRicerca->width(), 200);
    // At the design width of 900 the search host is 200 wide, at 1000 it is 300, and at 700 or
    // less it is hidden.
    const struct { int width; bool shown; int searchWidth; } sizes[] = {{1000, true, 300}, {700, false, 0}, {650, false, 0}};
    for (const auto& s : sizes) {
        f.frm->resize(s.width, 740);
        EXPECT_EQ(f.frm->layClientRicerca->isVisible(), s.shown) << s.width;
        if (s.shown) EXPECT_EQ(f.frm->layClientRicerca->width(), s.searchWidth);
    }
    f.frm->resize(1000, 740);
    f.Clic(f.frm->btTabSetup);
    EXPECT_EQ(f.TabScelta(), 1);
    EXPECT_FALSE(f.frm->layClientRicerca->isVisible());
    f.AttendiSottolineato(f.frm->btTabSetup);
    // Only tabs select: another sender changes nothing.
    f.frm->TabClick(f.frm->layTop);
    EXPECT_EQ(f.TabScelta(), 1);
}

TEST_P(MainFrmTest, AnOverlayShowsOverTheFrozenPageAndGivesItBackOnClose) {
    Finestra f({"Quorvane.exe", "drux.exe"}, "Quorvane.exe", "[CONFIG]\r\nCodiceCliente=C0412\r\n");
    f.MostraPagina();
    f.frm->ApriOverlay("TModuloFinto", 80, true, 0, "C0412");
    EXPECT_TRUE(f.frm->isOverlayAperto());
    EXPECT_FALSE(f.frm->imgScreenShot->IsEmpty());
    EXPECT_EQ(f.frm->wsFrame->StData1, "C0412");
    auto* modulo = qobject_cast<TModuloFinto*>(f.frm->wsFrame->Frame());
    ASSERT_NE(modulo, nullptr);
    // The numbers are 80 percent of the 900×740 window, centred: 720 wide at x 90 and 592 high at
    // y 74.
    EXPECT_EQ(modulo->geometry(), QRect(90, 74, 720, 592));
    f.Assesta();
    if (GetParam()) SalvaScreenshot(f.frm.get(), "finestra_overlay");

    // "CLOSE" from the module hides the overlay and brings back the page.
    modulo->Host->Save({}, nullptr, {}, nullptr, {}, 0, 0, "CLOSE");
    EXPECT_FALSE(f.frm->isOverlayAperto());
    EXPECT_TRUE(f.frm->layPage->isVisible());
    EXPECT_FALSE(f.frm->imgScreenShot->isVisible());
    EXPECT_FALSE(f.frm->wsFrame->isVisible());

    // A tap on the dimmed background goes back the same way; "EXIT" closes the window.
    f.frm->ApriOverlay("TModuloFinto", 80, true);
    // x 20 lies left of the module, on the dimmed background.
    f.Clic(f.frm.get(), QPoint(20, 300));
    EXPECT_FALSE(f.frm->isOverlayAperto());
    f.frm->ApriOverlay("TModuloFinto", 100, true);
    qobject_cast<TModuloFinto*>(f.frm->wsFrame->Frame())->Host->Save({}, nullptr, {}, nullptr, {}, 0, 0, "EXIT");
    EXPECT_FALSE(f.frm->isVisible());
}

TEST_P(MainFrmTest, APasswordRequestThatCannotBeShownEndsTheProgram) {
    TempHome probe;
    // The presence of `upgpsw.dat` asks for a password, which cannot be shown here.
    Finestra f({"Quorvane.exe", "drux.exe", "upgpsw.dat"});
    EXPECT_FALSE(f.frm->isOverlayAperto());
    EXPECT_FALSE(f.frm->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.frm->isVisible(); }, 5000));
    EXPECT_GE(TestoLog().count("except"), 2);  // the Updates page and the input dialog
}

TEST_P(MainFrmTest, TheWaitingPanelFollowsThePagesAnnouncements) {
    Finestra f({"Quorvane.exe", "drux.exe"});
    f.MostraPagina();
    QWidget* page = f.frm->SwipeMenu->CurrentFrame();
    f.frm->SwipeMenu->StartWait(page, {});
    EXPECT_TRUE(f.frm->rLoading->isVisible());
    // The panel covers exactly the page area.
    EXPECT_EQ(f.frm->rLoading->geometry(), f.frm->layPage->rect());
    EXPECT_EQ(f.frm->txLoading->Text(), "aggiornamento . . .");
    EXPECT_EQ(QFontInfo(f.frm->txPercDone->font()).pixelSize(), 10);
    EXPECT_FALSE(f.frm->aniLoading->isVisible());
    SalvaScreenshot(f.frm.get(), "finestra_attesa");
    f.frm->SwipeMenu->StartWait(page, "Caricamento catalogo");
    EXPECT_EQ(f.frm->txLoading->Text(), "Caricamento catalogo");
    f.frm->SwipeMenu->EndWait(page);
    EXPECT_FALSE(f.frm->rLoading->isVisible());
}

TEST_P(MainFrmTest, ClosingCancelsTheDownloadsInFlightAndWaitsForTheirEndWithoutLimit) {
    Finestra f({"Quorvane.exe", "drux.exe"});
    const auto item = std::make_shared<TItemDownload>();
    DownloadIniziato(item);
    // With a download registered as running, the close is refused and the window stays.
    EXPECT_FALSE(f.frm->close());
    EXPECT_TRUE(f.frm->isVisible());
    EXPECT_TRUE(item->isAnnullato);  // its transfer stops at its next block
    EXPECT_TRUE(f.frm->rLoading->isVisible());
    EXPECT_EQ(f.frm->txLoading->Text(), "Chiusura: attendo la fine degli aggiornamenti in corso . . .");
    // The whole notice is read, not its first words.
    const QFontMetrics metrica(f.frm->txLoading->font());
    // Room for the text is the label's width less its left margin.
    const int spazio = f.frm->txLoading->width() - f.frm->txLoading->Margins().left();
    EXPECT_GE(spazio, metrica.horizontalAdvance(f.frm->txLoading->Text()));
    SalvaScreenshot(f.frm.get(), "chiusura_in_attesa");
    // However long a placement takes, it is never left half done.
    // Past the eleven firings an older guard gave up after (waited for: a loaded machine fires late).
    f.frm->tmChiudi.setInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.frm->tmChiudiTag > 11; }, 10000));
    EXPECT_TRUE(f.frm->isVisible());
    // Only the end of the last download lets the refused close go through.
    DownloadFinito(item.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.frm->isVisible(); }, 2000));
}

TEST_P(MainFrmTest, ClosingDuringTheSelfUpdateWaitsUntilTheNewExecutableIsInPlace) {
    AutoAggiornamentoLento a;
    ASSERT_NO_FATAL_FAILURE(a.Avvia());
    // The close is refused while the update runs, and its own waiting panel shows instead.
    EXPECT_FALSE(a.frm->close());
    EXPECT_TRUE(a.frm->isVisible());
    EXPECT_TRUE(a.frm->rLoadingAggiornamento->isVisible());
    QTest::qWaitFor([&] { return !a.frm->isVisible(); }, 60000);
    EXPECT_FALSE(a.frm->isVisible());  // the run closes the window once it is over
    EXPECT_TRUE(a.EseguibileSemprePresente());
    EXPECT_EQ(VersioneFile(a.home.File("Quorvane.exe"), 2), "21.06");
    EXPECT_EQ(VersioneFile(a.home.File("Quorvane.old"), 2), "21.05");
}

TEST_P(MainFrmTest, AWindowGoneDuringTheSelfUpdateIsNotTouchedAndAnExecutableStaysInPlace) {
    AutoAggiornamentoLento a;
    ASSERT_NO_FATAL_FAILURE(a.Avvia());
    // Destroys the window while the update is still running.
    a.frm.reset();
    // The run goes on without a window: it places the new executable, or keeps the previous one.
    const bool finita = QTest::qWaitFor([&] {
        // The run is taken as over once neither archive name is left in the home.
        return !QFile::exists(a.home.File("Quorvane.zip~")) && !QFile::exists(a.home.File("Quorvane.zip"));
    }, 60000);
    QTest::qWait(500);  // the run's last steps on the GUI thread find no window
    EXPECT_TRUE(finita);
    EXPECT_TRUE(a.EseguibileSemprePresente());
}

TEST_P(MainFrmTest, BothBrandsLookFinishedAtTheDesignSizeAndWider) {
    const struct { const char* exe; const char* name; int menuWidth; const char* caption; } brands[] = {
        {"Quorvane.exe", "finestra_quorvane", 220, "Quorvane - Aggiornamento pacchetti software BRELLICOR"},
        {"ZelmaUpd.exe", "finestra_zelma", 240, "Zelmoor - Aggiornamento pacchetti software TARVEX"},
    };
    for (const auto& b : brands) {
        SCOPED_TRACE(b.exe);
        TempHome pe;
        const QByteArray exe = (ScriviPe(pe.File("v.exe"), "3.2.0.0"), pe.Read("v.exe"));
        Finestra f({"drux.exe"}, b.exe);
        f.home.Write(b.exe, exe);
        // The new window is built before the assignment destroys the old one, and it reads the
        // version just written.
        f.frm = std::make_unique<TMainFrm>();  // made again, to read its own version
        f.frm->show();
        EXPECT_EQ(f.frm->txinfoVersion->Text(), "versione 3.02 by Brellicor");
        EXPECT_EQ(f.frm->windowTitle(), b.caption);
        EXPECT_EQ(f.frm->layMasterMenu->width(), b.menuWidth);
        EXPECT_EQ(f.frm->popMenu->width(), b.menuWidth);
        EXPECT_EQ(f.frm->lineSelezione->Fill(), Contesto().AppStyle.ColoreSelezione);
        const bool zelma = Contesto().AppStyle.StyleName == TAppStyleName::Zelma;
        // Only the Zelma brand shows the setup tab's drawn path, while the other brand shows its
        // image.
        EXPECT_EQ(f.frm->btTabSetup->Percorso()->isVisible(), zelma);
        EXPECT_EQ(f.frm->btTabSetup->Immagine()->isVisible(), !zelma);
        EXPECT_EQ(f.frm->size(), QSize(900, 740));
        f.Assesta();
        f.MostraPagina();
        const QList<TestoPocoLeggibile> poco = TestiPocoLeggibili(f.frm.get());
        EXPECT_TRUE(poco.isEmpty()) << Descrivi(poco).toStdString();
        SalvaScreenshot(f.frm.get(), b.name);
        f.frm->resize(1280, 800);
        f.Assesta();
        SalvaScreenshot(f.frm.get(), QString(b.name) + "_larga");
        // The page area sits below the 65-pixel top bar and fills the rest: 800 − 65 = 735.
        EXPECT_EQ(f.frm->layPage->geometry(), QRect(0, 65, 1280, 735));
    }
}

}  // namespace
