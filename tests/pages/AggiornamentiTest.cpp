// The Updates page inside the real main window: a temporary home folder with
// real Windows executables, the real server on 127.0.0.1, real mouse clicks.
#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/DownloadInVolo.h"
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/SpeedButton.h"
#include "common/AppStyle.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/VersioneFile.h"
#include "net/PassiPosa.h"
#include "app/PopMenu.h"
#include "pages/FmAggiornamenti.h"
#include "pages/FmCronologia.h"
#include "pages/RegistraPagine.h"
#include "support/Leggibilita.h"
#include "support/PeFixture.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/kit/WebBrowser.h"
#include "ui/list/UiList.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextBrowser>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct App {
    QString nome;        // file in the home folder
    QString installata;  // "" = not a Windows executable with a version
    QString pubblicata;  // "" = no version file on the server
    bool patch = false;  // published with a patch from the installed file
    QByteArray note;     // release notes published with it
};

// The main window on a home folder with these applications, the server
// publishing their newer versions, and the Updates page it opens.
class Aggiornamenti : public ::testing::Test {
protected:
    void Apri(const QList<App>& apps, const QStringList& guasti = {}, const QString& exe = QStringLiteral("Quorvane.exe")) {
        home = std::make_unique<TempHome>(exe);
        server = std::make_unique<ServerProcess>(guasti);
        ASSERT_TRUE(server->isRunning());
        // One of the maker's own program names makes the window open on the Updates tab;
        // the server publishes nothing for it, so it never gets a card.
        ASSERT_TRUE(ScriviPe(home->File("KwilGest.exe"), "7.2.0.0"));
        for (const App& a : apps) {
            if (!a.installata.isEmpty()) ASSERT_TRUE(ScriviPe(home->File(a.nome), a.installata, a.nome + " (prova)"));
            else home->Write(a.nome, "MZ");
            if (!a.pubblicata.isEmpty()) {
                const QString path = server->Root() + QStringLiteral("exe/") + a.nome;
                ASSERT_TRUE(ScriviPe(path, a.pubblicata, a.nome + " (prova)"));
                QStringList args{path};
                if (a.patch) args = QStringList{QStringLiteral("--delta-from"), home->File(a.nome)} + args;
                if (!a.note.isEmpty()) {
                    server->Write(QStringLiteral("exe/") + a.nome + QStringLiteral(".md"), a.note);
                    args = QStringList{QStringLiteral("--notes"), server->Root() + QStringLiteral("exe/") + a.nome + QStringLiteral(".md")} + args;
                }
                ASSERT_TRUE(server->Publish(args));
            }
        }
        server->UseAsUpdateServer();
        if (!paginaSito.isEmpty()) {
            server->Write(QStringLiteral("sito/index.html"), paginaSito);
            sito = server->BaseUrl() + QStringLiteral("/sito/index.html");
        }
        if (!sito.isEmpty()) IniStr("SERVER", "HomePageAurem", sito, true, true);
        RegistraPagine();
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->resize(1000, 700);
        frm->show();
        pagina = qobject_cast<TfmAggiornamenti*>(frm->SwipeMenu->CurrentFrame());
        ASSERT_NE(pagina, nullptr);
    }

    void TearDown() override {
        frm.reset();
        dati.reset();
        server.reset();
        home.reset();
    }

    bool AttendiSchede(int n) {
        const bool ok = QTest::qWaitFor([&] { return pagina->uiList->Count() >= n; }, 20000);
        QTest::qWait(400);  // the other lookups answer too, and the cards settle
        return ok;
    }
    bool AttendiFineDownload() {
        return QTest::qWaitFor([&] { return pagina->ListaAggiornamenti->Count() == 0; }, 60000);
    }

    TuiListNode* Scheda(const QString& titolo) const {
        for (TuiListNode* card : pagina->uiList->Nodes())
            if (card->GetsValoreName("txAppName") == titolo) return card;
        return nullptr;
    }
    QString Testo(TuiListNode* card, const QString& nome) const { return card->GetsValoreName(nome); }
    bool Visibile(TuiListNode* card, const QString& nome) const {
        QWidget* w = card->FindObj(nome);
        return w && w->isVisible();
    }
    void Clic(QWidget* w) const {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), w->rect().center()));
    }
    QString Contatore() const { return pagina->txQtaAggiornamento->Text(); }

    QString sito;            // the brand's site address
    QByteArray paginaSito;   // else a page that the test server serves as the site
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    TfmAggiornamenti* pagina = nullptr;
};

TEST_F(Aggiornamenti, OneCardPerApplicationWithItsInstalledAndLatestVersion) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"},
          {"Ebranil.exe", "21.5.0.0", "21.5.0.0"},
          {"Korva.exe", "5.0.0.0", ""},              // no version file on the server
          {"Quorvane.exe", "1.0.0.0", "99.0.0.0"},   // the program itself, even with a newer version
          {"leggimi.txt", "", "", }}));
    ASSERT_TRUE(AttendiSchede(2));
    EXPECT_EQ(pagina->uiList->Count(), 2);
    EXPECT_TRUE(pagina->layApp->isVisible());

    TuiListNode* offerta = Scheda("Mondrix.exe");
    ASSERT_NE(offerta, nullptr);
    EXPECT_EQ(Testo(offerta, "txAppVersion"), "versione 21.04");
    EXPECT_EQ(Testo(offerta, "txAppDescription"), "Mondrix.exe (prova)");
    EXPECT_EQ(Testo(offerta, "txAppLastVersion"), "Disponibile versione 21.05");
    ASSERT_NE(pagina->SchedaDi(offerta), nullptr);
    EXPECT_EQ(pagina->SchedaDi(offerta)->Pubblicata.NomeFile, "Mondrix");
    EXPECT_EQ(pagina->SchedaDi(offerta)->Pubblicata.intVersione, 2105);
    EXPECT_TRUE(Visibile(offerta, "btAppdownload"));
    EXPECT_FALSE(Visibile(offerta, "txAppAggiornata"));
    auto* icona = qobject_cast<TImage*>(offerta->FindObj("imgAppUpdate"));
    ASSERT_NE(icona, nullptr);
    EXPECT_EQ(icona->Bitmap().size() / icona->Bitmap().devicePixelRatio(), QSize(48, 48));

    TuiListNode* corrente = Scheda("Ebranil.exe");
    ASSERT_NE(corrente, nullptr);
    EXPECT_EQ(Testo(corrente, "txAppVersion"), "versione 21.05");
    EXPECT_FALSE(Visibile(corrente, "btAppdownload"));
    EXPECT_TRUE(Visibile(corrente, "txAppAggiornata"));
    EXPECT_FALSE(Visibile(corrente, "layImageDone"));

    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");
    EXPECT_EQ(pagina->txDirectoryHome->Text(), QDir::toNativeSeparators(home->Path()));
    // No site address is set: the offline notice takes the upper area.
    EXPECT_TRUE(pagina->layOffline->isVisible());
    SalvaScreenshot(frm.get(), "aggiornamenti_offerta_e_corrente");
}

TEST_F(Aggiornamenti, NothingToOfferGivesTheIdleLook) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Ebranil.exe", "1.10.0.0", "1.10.0.0"}}));
    ASSERT_TRUE(AttendiSchede(1));
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Tutto aggiornato");
    EXPECT_EQ(qAlpha(pagina->btAggiornaTutto->Fill()), 0);
}

TEST_F(Aggiornamenti, UpdateAllReplacesBothFilesAndCountsThem) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}},
         {"--throttle", "3000", "--fault-only", ".zip"}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray mondrixPrima = home->Read("Mondrix.exe");
    const QByteArray ebranilPrima = home->Read("Ebranil.exe");

    Clic(pagina->btAggiornaTutto);
    EXPECT_EQ(Contatore(), "2 applicativi in aggiornamento");
    EXPECT_EQ(pagina->txBtnInterrompiTutto->Text(), "interrompi 2 applicativi in aggiornamento");
    EXPECT_TRUE(pagina->btInterrompiTutto->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Testo(Scheda("Mondrix.exe"), "txPercentDone").isEmpty(); }, 10000));
    EXPECT_TRUE(Visibile(Scheda("Mondrix.exe"), "layAppDownloading"));
    EXPECT_TRUE(Visibile(Scheda("Mondrix.exe"), "btAnnulla"));
    EXPECT_FALSE(Visibile(Scheda("Mondrix.exe"), "btAppdownload"));
    SalvaScreenshot(frm.get(), "aggiornamenti_in_corso");

    ASSERT_TRUE(AttendiFineDownload());
    QTest::qWait(50);
    EXPECT_EQ(VersioneFile(home->File("Mondrix.exe"), 2), "21.05");
    EXPECT_EQ(VersioneFile(home->File("Ebranil.exe"), 2), "1.10");
    EXPECT_EQ(home->Read("Mondrix.old"), mondrixPrima);
    EXPECT_EQ(home->Read("Ebranil.old"), ebranilPrima);
    for (const QString nome : {"Mondrix.exe", "Ebranil.exe"}) {
        TuiListNode* card = Scheda(nome);
        ASSERT_NE(card, nullptr) << nome.toStdString();
        EXPECT_TRUE(Visibile(card, "txAppAggiornata"));
        EXPECT_EQ(Testo(card, "txAppAggiornata"), "Aggiornato");
        EXPECT_TRUE(Visibile(card, "layImageDone"));
        EXPECT_FALSE(Visibile(card, "layAppDownloading"));
    }
    EXPECT_EQ(Testo(Scheda("Ebranil.exe"), "txAppVersion"), "versione 1.10");
    EXPECT_EQ(Contatore(), "");
    EXPECT_EQ(pagina->txBtnInterrompiTutto->Text(), "Interrompi aggiornamenti");
    EXPECT_FALSE(pagina->btInterrompiTutto->isVisible());
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Tutto aggiornato");
    SalvaScreenshot(frm.get(), "aggiornamenti_finiti");
}

// The first placement to reach the moment its previous file is set aside
// waits there until the test lets it go.
std::atomic<int> gPosePartite{0};
std::atomic<bool> gTrattenuta{false}, gRilascia{false};
void TrattieniLaPrimaPosa(const char* passo) {
    if (std::string_view(passo) != "precedente da parte" || gPosePartite++ != 0) return;
    gTrattenuta = true;
    while (!gRilascia) QThread::msleep(5);
}

TEST_F(Aggiornamenti, AClosingDuringUpdateAllWaitsForThePlacementUnderWay) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}}));
    ASSERT_TRUE(AttendiSchede(2));
    gPosePartite = 0;
    gTrattenuta = gRilascia = false;
    OsservaPassi(TrattieniLaPrimaPosa);
    struct Rilascio {
        ~Rilascio() {
            gRilascia = true;
            QTest::qWaitFor([] { return DownloadInVolo() == 0; }, 10000);
            OsservaPassi(nullptr);
        }
    } rilascio;

    Clic(pagina->btAggiornaTutto);
    // One application is being placed, the other has ended meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([] { return gTrattenuta.load(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gPosePartite == 2 && pagina->ListaAggiornamenti->Count() == 1; }, 20000));
    QTest::qWait(200);  // its task ends after its end event

    EXPECT_FALSE(frm->close());
    QTest::qWait(1200);  // two firings of the close timer
    EXPECT_TRUE(frm->isVisible());
    EXPECT_TRUE(frm->rLoading->isVisible());
    EXPECT_EQ(frm->txLoading->Text(), "Chiusura: attendo la fine degli aggiornamenti in corso . . .");
    SalvaScreenshot(frm.get(), "aggiornamenti_chiusura_in_attesa");

    gRilascia = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->isVisible(); }, 10000));
    EXPECT_EQ(DownloadInVolo(), 0);
    // Both placed whole, the held one too.
    EXPECT_EQ(VersioneFile(home->File("Mondrix.exe"), 2), "21.05");
    EXPECT_EQ(VersioneFile(home->File("Ebranil.exe"), 2), "1.10");
    EXPECT_EQ(VersioneFile(home->File("Mondrix.old"), 2), "21.04");
    EXPECT_EQ(VersioneFile(home->File("Ebranil.old"), 2), "1.02");
}

// Only the patch is left on the server: the card can reach the new version through it alone.
TEST_F(Aggiornamenti, ACardUpdatedFromAPatchShowsItsProgress) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0", true}}, {"--throttle", "100", "--fault-only", ".zstpatch"}));
    ASSERT_TRUE(AttendiSchede(1));
    ASSERT_TRUE(QFile::remove(server->Root() + "quorvane/Mondrix2105.zip"));
    const QByteArray prima = home->Read("Mondrix.exe");
    TuiListNode* mondrix = Scheda("Mondrix.exe");
    QStringList percentuali;
    Clic(mondrix->FindObj("btAppdownload"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QString p = Testo(mondrix, "txPercentDone");
        if (!p.isEmpty() && !percentuali.contains(p)) percentuali << p;
        return pagina->ListaAggiornamenti->Count() == 0 || (!p.isEmpty() && p != "(100%)");
    }, 20000));
    EXPECT_TRUE(Visibile(mondrix, "layAppDownloading"));
    SalvaScreenshot(frm.get(), "aggiornamenti_patch_in_corso");

    ASSERT_TRUE(QTest::qWaitFor([&] {
        const QString p = Testo(mondrix, "txPercentDone");
        if (!p.isEmpty() && !percentuali.contains(p)) percentuali << p;
        return pagina->ListaAggiornamenti->Count() == 0;
    }, 60000));
    QTest::qWait(50);
    EXPECT_GE(percentuali.size(), 2) << percentuali.join(' ').toStdString();
    EXPECT_EQ(percentuali.last(), "(100%)");
    EXPECT_EQ(VersioneFile(home->File("Mondrix.exe"), 2), "21.05");
    EXPECT_EQ(home->Read("Mondrix.old"), prima);
    EXPECT_TRUE(Visibile(mondrix, "txAppAggiornata"));
    EXPECT_EQ(Testo(mondrix, "txAppVersion"), "versione 21.05");
    EXPECT_EQ(QDir(home->Path()).entryList({"~*"}, QDir::Files), QStringList());
    SalvaScreenshot(frm.get(), "aggiornamenti_patch_finito");
}

// "Aggiorna tutto" looks active only while a click on it would start something.
TEST_F(Aggiornamenti, UpdateAllLooksIdleOnceEveryOfferIsDownloading) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}},
         {"--throttle", "300", "--fault-only", ".zip"}));
    ASSERT_TRUE(AttendiSchede(2));
    TuiListNode* mondrix = Scheda("Mondrix.exe");
    TuiListNode* ebranil = Scheda("Ebranil.exe");

    Clic(mondrix->FindObj("btAppdownload"));
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");  // Ebranil.exe is still offered
    EXPECT_EQ(qAlpha(pagina->btAggiornaTutto->Fill()), 255);

    Clic(ebranil->FindObj("btAppdownload"));
    EXPECT_EQ(Contatore(), "2 applicativi in aggiornamento");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "In aggiornamento");
    EXPECT_EQ(qAlpha(pagina->btAggiornaTutto->Fill()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Testo(ebranil, "txPercentDone").isEmpty(); }, 10000));
    // A click now starts nothing more.
    Clic(pagina->btAggiornaTutto);
    EXPECT_EQ(Contatore(), "2 applicativi in aggiornamento");
    QTest::qWait(700);  // the tap feedback ends
    SalvaScreenshot(frm.get(), "aggiornamenti_tutto_in_corso");

    Clic(mondrix->FindObj("btAnnulla"));
    Clic(ebranil->FindObj("btAnnulla"));
    ASSERT_TRUE(AttendiFineDownload());
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");
    EXPECT_EQ(qAlpha(pagina->btAggiornaTutto->Fill()), 255);
}

TEST_F(Aggiornamenti, CancellingACardMidTransferOffersItAgainAndLeavesTheFile) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}},
         {"--throttle", "300", "--fault-only", ".zip"}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray prima = home->Read("Mondrix.exe");
    TuiListNode* mondrix = Scheda("Mondrix.exe");

    Clic(pagina->btAggiornaTutto);
    ASSERT_EQ(Contatore(), "2 applicativi in aggiornamento");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Testo(mondrix, "txPercentDone").isEmpty(); }, 10000));
    Clic(mondrix->FindObj("btAnnulla"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contatore() == "1 applicativo in aggiornamento"; }, 10000));
    EXPECT_TRUE(Visibile(mondrix, "btAppdownload"));
    EXPECT_FALSE(Visibile(mondrix, "layAppDownloading"));
    EXPECT_EQ(home->Read("Mondrix.exe"), prima);
    EXPECT_FALSE(QFile::exists(home->File("Mondrix.old")));
    EXPECT_EQ(pagina->txBtnInterrompiTutto->Text(), "interrompi 1 applicativo in aggiornamento");
    EXPECT_TRUE(Visibile(Scheda("Ebranil.exe"), "layAppDownloading"));

    // The other one stops with the interrupt button.
    Clic(pagina->btInterrompiTutto);
    EXPECT_FALSE(pagina->btInterrompiTutto->isVisible());
    ASSERT_TRUE(AttendiFineDownload());
    EXPECT_TRUE(Visibile(Scheda("Ebranil.exe"), "btAppdownload"));
    EXPECT_EQ(Contatore(), "");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");
    EXPECT_EQ(QDir(home->Path()).entryList({"*.old", "*~*"}, QDir::Files), QStringList());
}

// Stopped before their transfers began: the stop holds when they start.
TEST_F(Aggiornamenti, AnInterruptRightAfterUpdateAllStopsEveryDownload) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}},
         {"--throttle", "300", "--fault-only", ".zip"}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray mondrix = home->Read("Mondrix.exe");
    const QByteArray ebranil = home->Read("Ebranil.exe");

    Clic(pagina->btAggiornaTutto);
    Clic(pagina->btInterrompiTutto);
    ASSERT_TRUE(AttendiFineDownload());
    EXPECT_EQ(home->Read("Mondrix.exe"), mondrix);
    EXPECT_EQ(home->Read("Ebranil.exe"), ebranil);
    for (const QString nome : {"Mondrix.exe", "Ebranil.exe"}) {
        TuiListNode* card = Scheda(nome);
        ASSERT_NE(card, nullptr) << nome.toStdString();
        EXPECT_TRUE(Visibile(card, "btAppdownload"));
        EXPECT_FALSE(Visibile(card, "layAppDownloading"));
    }
    EXPECT_EQ(Contatore(), "");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");
    EXPECT_EQ(QDir(home->Path()).entryList({"*.old", "*~*"}, QDir::Files), QStringList());
}

TEST_F(Aggiornamenti, ARevertPutsThePreviousVersionBackAndCanItselfBeUndone) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.10.0.0", "1.10.0.0"}}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray vecchio = home->Read("Mondrix.exe");
    TuiListNode* card = Scheda("Mondrix.exe");
    EXPECT_FALSE(Visibile(card, "btRipristina"));  // nothing to go back to yet
    EXPECT_FALSE(Visibile(Scheda("Ebranil.exe"), "btRipristina"));

    Clic(card->FindObj("btAppdownload"));
    ASSERT_TRUE(AttendiFineDownload());
    const QByteArray nuovo = home->Read("Mondrix.exe");
    ASSERT_NE(nuovo, vecchio);
    ASSERT_TRUE(Visibile(card, "btRipristina"));
    EXPECT_EQ(Testo(card, "btRipristina"), "Ripristina 21.04");
    SalvaScreenshot(frm.get(), "aggiornamenti_ripristino_offerto");

    Clic(card->FindObj("btRipristina"));
    EXPECT_EQ(home->Read("Mondrix.exe"), vecchio);
    EXPECT_EQ(home->Read("Mondrix.old"), nuovo);
    EXPECT_EQ(Testo(card, "txAppVersion"), "versione 21.04");
    EXPECT_TRUE(Visibile(card, "btAppdownload"));
    EXPECT_EQ(Testo(card, "txAppLastVersion"), "Disponibile versione 21.05");
    EXPECT_FALSE(Visibile(card, "txAppAggiornata"));
    EXPECT_EQ(Testo(card, "btRipristina"), "Ripristina 21.05");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");
    EXPECT_EQ(QDir(home->Path()).entryList({"*~*"}, QDir::Files), QStringList());
    SalvaScreenshot(frm.get(), "aggiornamenti_ripristinato");

    // Undone the same way: the newer one is back, and nothing is offered.
    Clic(card->FindObj("btRipristina"));
    EXPECT_EQ(home->Read("Mondrix.exe"), nuovo);
    EXPECT_EQ(home->Read("Mondrix.old"), vecchio);
    EXPECT_EQ(Testo(card, "txAppVersion"), "versione 21.05");
    EXPECT_TRUE(Visibile(card, "txAppAggiornata"));
    EXPECT_FALSE(Visibile(card, "btAppdownload"));
    EXPECT_EQ(Testo(card, "btRipristina"), "Ripristina 21.04");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Tutto aggiornato");
}

// A skipped offer stays aside across loads of the list and "Aggiorna tutto"
// leaves it, until the card offers it again or a newer version is published.
TEST_F(Aggiornamenti, ASkippedVersionIsLeftAloneUntilOfferedAgainOrSucceeded) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.10.0.0", "1.10.0.0"}}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray vecchio = home->Read("Mondrix.exe");
    TuiListNode* card = Scheda("Mondrix.exe");
    EXPECT_FALSE(Visibile(Scheda("Ebranil.exe"), "btSalta"));  // nothing offered, nothing to skip
    ASSERT_TRUE(Visibile(card, "btSalta"));
    EXPECT_EQ(Testo(card, "btSalta"), "Salta questa versione");

    Clic(card->FindObj("btSalta"));
    EXPECT_FALSE(Visibile(card, "btAppdownload"));
    EXPECT_TRUE(Visibile(card, "txAppAggiornata"));
    EXPECT_EQ(Testo(card, "txAppAggiornata"), "Versione 21.05 saltata");
    EXPECT_EQ(Testo(card, "btSalta"), "Offri di nuovo");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Tutto aggiornato");
    EXPECT_TRUE(home->Read("Quorvane.ini").contains("[SALTA]\r\nMondrix=2105"));
    SalvaScreenshot(frm.get(), "aggiornamenti_versione_saltata");

    // Remembered: a new load of the list keeps it aside, and "Aggiorna tutto" does nothing.
    pagina->Rectangle3Click();
    ASSERT_TRUE(AttendiSchede(2));
    card = Scheda("Mondrix.exe");
    EXPECT_EQ(Testo(card, "txAppAggiornata"), "Versione 21.05 saltata");
    Clic(pagina->btAggiornaTutto);
    EXPECT_EQ(pagina->ListaAggiornamenti->Count(), 0);
    EXPECT_EQ(home->Read("Mondrix.exe"), vecchio);

    // Offered again from the card.
    Clic(card->FindObj("btSalta"));
    EXPECT_TRUE(Visibile(card, "btAppdownload"));
    EXPECT_FALSE(Visibile(card, "txAppAggiornata"));
    EXPECT_EQ(Testo(card, "btSalta"), "Salta questa versione");
    EXPECT_EQ(pagina->txBtnAggiornaTutto->Text(), "Aggiorna tutto");

    // Skipped again, then a newer version is published: that one is offered.
    Clic(card->FindObj("btSalta"));
    const QString nuovo = server->Root() + QStringLiteral("exe/Mondrix.exe");
    ASSERT_TRUE(ScriviPe(nuovo, "21.6.0.0", "Mondrix.exe (prova)"));
    ASSERT_TRUE(server->Publish({nuovo}));
    pagina->Rectangle3Click();
    ASSERT_TRUE(AttendiSchede(2));
    card = Scheda("Mondrix.exe");
    EXPECT_TRUE(Visibile(card, "btAppdownload"));
    EXPECT_EQ(Testo(card, "txAppLastVersion"), "Disponibile versione 21.06");
    EXPECT_EQ(Testo(card, "btSalta"), "Salta questa versione");
}

// The notes come from the server as Markdown and show as rich text over the
// page; a card without published notes, or with nothing to offer, has no button.
TEST_F(Aggiornamenti, ReleaseNotesShowAsRichTextOverThePageAndCloseWithEsc) {
    const QByteArray note = "# Mondrix 21.05\n\n- **Stampa** delle fatture pi\xC3\xB9 veloce\n- Nuovo *archivio* clienti\n\n"
                            "[Sito](http://127.0.0.1:1/) ![logo](file:///etc/hostname)\n";
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0", false, note},
                                  {"Ebranil.exe", "1.2.0.0", "1.10.0.0"},
                                  {"Korva.exe", "5.0.0.0", "5.0.0.0", false, "# Korva\n"}}));
    ASSERT_TRUE(AttendiSchede(3));
    TuiListNode* card = Scheda("Mondrix.exe");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Visibile(card, "btNovita"); }, 10000));
    EXPECT_EQ(Testo(card, "btNovita"), "Novità");
    QTest::qWait(300);  // the other cards' notes have had their time too
    EXPECT_FALSE(Visibile(Scheda("Ebranil.exe"), "btNovita"));  // none published
    EXPECT_FALSE(Visibile(Scheda("Korva.exe"), "btNovita"));    // up to date
    SalvaScreenshot(frm.get(), "aggiornamenti_novita_offerte");

    Clic(card->FindObj("btNovita"));
    auto* testo = pagina->findChild<QTextBrowser*>("tbNote");
    ASSERT_NE(testo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return testo->isVisible(); }, 5000));
    QTest::qWait(500);  // the sheet's animation ends
    const QString letto = testo->toPlainText();
    EXPECT_TRUE(letto.contains("Stampa delle fatture più veloce")) << letto.toStdString();
    EXPECT_FALSE(letto.contains("**"));  // read as Markdown, not shown as typed
    // The heading and the bold word carry their formatting.
    QTextCursor titolo(testo->document()->firstBlock());
    EXPECT_EQ(titolo.blockFormat().headingLevel(), 1);
    const int stampa = letto.indexOf("Stampa");
    QTextCursor grassetto(testo->document());
    grassetto.setPosition(stampa + 1);
    EXPECT_GE(grassetto.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(testo->accessibleName(), "Mondrix.exe: novità della versione 21.05");
    EXPECT_EQ(QApplication::focusWidget(), testo);
    SalvaScreenshot(frm.get(), "aggiornamenti_novita");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testo->isVisible(); }, 5000));
    // Nothing was opened or fetched by the link or the picture: the notes only show.
    EXPECT_TRUE(Visibile(card, "btAppdownload"));

    // Once updated, the card has no offer and no notes.
    Clic(card->FindObj("btAppdownload"));
    ASSERT_TRUE(AttendiFineDownload());
    EXPECT_FALSE(Visibile(card, "btNovita"));
}

// An update cut short by the program's end left its staging files: they go
// when the cards load, the user's own "~" files stay.
TEST_F(Aggiornamenti, LeftoversOfAnInterruptedUpdateGoWhenTheCardsLoad) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.5.0.0", "21.5.0.0"}}));
    ASSERT_TRUE(AttendiSchede(1));
    for (const char* residuo : {"~Mondrix.zip", "~Mondrix.zip.exe", "~Mondrix.exe.ripristino"}) home->Write(residuo, "half");
    home->Write("~$lettera.docx", "the user's");
    pagina->Rectangle3Click();  // the list loads again
    ASSERT_TRUE(AttendiSchede(1));
    EXPECT_EQ(QDir(home->Path()).entryList({"~*"}, QDir::Files), QStringList{"~$lettera.docx"});
}

TEST_F(Aggiornamenti, TheSecondBrandShowsAndPlacesItsOwnNames) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}}, {}, QStringLiteral("ZELMQuorvane.exe")));
    ASSERT_TRUE(AttendiSchede(1));
    TuiListNode* card = Scheda("Tarvex.exe");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(pagina->SchedaDi(card)->NomeFile, "Mondrix.exe");
    EXPECT_EQ(Testo(card, "txAppDescription"), "Tarvex.exe (prova)");
    SalvaScreenshot(frm.get(), "aggiornamenti_zelma");

    Clic(card->FindObj("btAppdownload"));
    EXPECT_EQ(Contatore(), "1 applicativo in aggiornamento");
    ASSERT_TRUE(AttendiFineDownload());
    EXPECT_EQ(VersioneFile(home->File("Tarvex.exe"), 2), "21.05");
    EXPECT_TRUE(Visibile(card, "layImageDone"));
    // The card follows the file it placed: the version it reads and the copy it restores are Tarvex's.
    EXPECT_FALSE(QFile::exists(home->File("Mondrix.exe")));
    EXPECT_EQ(pagina->SchedaDi(card)->NomeFile, "Tarvex.exe");
    EXPECT_EQ(Testo(card, "txAppVersion"), "versione 21.05");
    EXPECT_FALSE(Visibile(card, "btAppdownload"));
    ASSERT_TRUE(Visibile(card, "btRipristina"));
    EXPECT_EQ(Testo(card, "btRipristina"), "Ripristina 21.04");
    SalvaScreenshot(frm.get(), "aggiornamenti_zelma_aggiornato");

    Clic(card->FindObj("btRipristina"));
    EXPECT_EQ(VersioneFile(home->File("Tarvex.exe"), 2), "21.04");
    EXPECT_EQ(VersioneFile(home->File("Tarvex.old"), 2), "21.05");
    EXPECT_EQ(Testo(card, "txAppVersion"), "versione 21.04");
    EXPECT_TRUE(Visibile(card, "btAppdownload"));
    EXPECT_EQ(Testo(card, "btRipristina"), "Ripristina 21.05");
}

TEST_F(Aggiornamenti, EveryTextAndTheOfflineLogoCanBeReadInBothBrands) {
    const struct { const char* exe; const char* screenshot; } brands[] = {
        {"Quorvane.exe", "aggiornamenti_leggibile_quorvane"},
        {"ZELMQuorvane.exe", "aggiornamenti_leggibile_zelma"},
    };
    for (const auto& b : brands) {
        SCOPED_TRACE(b.exe);
        ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.2.0.0"}},
                                     {"--throttle", "2000", "--fault-only", ".zip"}, QString::fromLatin1(b.exe)));
        ASSERT_TRUE(AttendiSchede(2));
        // No site configured: the offline notice, whose logo stands on the white card.
        ASSERT_TRUE(pagina->layOffline->isVisible());
        const QImage logo = pagina->imgOffline->Bitmap();
        ASSERT_FALSE(logo.isNull());
        const QRect scritta(logo.width() * 28 / 100, 0, logo.width() * 72 / 100, logo.height());
        EXPECT_GT(QuotaLeggibile(logo, KitColor(pagina->Rectangle3->Fill()), scritta), 0.5);

        // An update running shows the counter beside the folder.
        TuiListNode* card = Scheda(Contesto().AppStyle.StyleName == TAppStyleName::Zelma ? "Tarvex.exe" : "Mondrix.exe");
        ASSERT_NE(card, nullptr);
        Clic(card->FindObj("btAppdownload"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Testo(card, "txPercentDone").isEmpty(); }, 10000));
        ASSERT_FALSE(Contatore().isEmpty());
        QTest::qWait(400);
        // White on the first brand's light-blue accent is the designed look of the buttons (2.9:1).
        const QList<TestoPocoLeggibile> poco = TestiPocoLeggibili(frm.get(), 2.5);
        EXPECT_TRUE(poco.isEmpty()) << Descrivi(poco).toStdString();
        SalvaScreenshot(frm.get(), b.screenshot);

        Clic(card->FindObj("btAnnulla"));
        ASSERT_TRUE(AttendiFineDownload());
        TearDown();
    }
}

TEST_F(Aggiornamenti, TheBrandsSiteServedByTheUpdateServerShowsAboveTheCards) {
    paginaSito =
        "<!DOCTYPE html><html lang=\"it\"><head><meta charset=\"utf-8\"><title>Sito del marchio</title>"
        "<style>body{margin:0;background:#dfeaf8;font-family:sans-serif;display:flex;align-items:center;"
        "justify-content:center;height:100vh}h1{color:#1e5aa8}</style></head>"
        "<body><h1>Le tue applicazioni, sempre aggiornate</h1></body></html>";
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}}));
    ASSERT_NE(pagina->WebBrowser1, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->WebBrowser1->isVisible(); }, 20000));
    // Loaded as a page, not taken for a download.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->WebBrowser1->Title() == "Sito del marchio"; }, 20000));
    EXPECT_FALSE(pagina->layOffline->isVisible());
    EXPECT_TRUE(pagina->Rectangle3->isAncestorOf(pagina->WebBrowser1));
    ASSERT_TRUE(AttendiSchede(1));
    QTest::qWait(300);  // the page paints
    SalvaScreenshot(frm.get(), "aggiornamenti_sito");
}

// The web engine's profile goes when the program ends: a web page still alive
// then (in a page left off the screen) would outlive it.
TEST_F(Aggiornamenti, ClosingTheWindowOnAnotherTabFreesTheSitesWebPageAtOnce) {
    paginaSito = "<!DOCTYPE html><html><head><title>Sito</title></head><body>Sito</body></html>";
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->WebBrowser1 && pagina->WebBrowser1->isVisible(); }, 20000));
    QPointer<TfmAggiornamenti> aggiornamenti(pagina);
    QPointer<TWebBrowser> web(pagina->WebBrowser1);
    Clic(frm->btTabStore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->SwipeMenu->CurrentFrame() != pagina; }, 5000));
    EXPECT_EQ(aggiornamenti->parent(), nullptr);  // off the screen

    frm.reset();  // no event loop runs after this, as at the program's end
    EXPECT_TRUE(aggiornamenti.isNull());
    EXPECT_TRUE(web.isNull());
}

TEST_F(Aggiornamenti, ASiteThatCannotBeLoadedShowsTheOfflineNotice) {
    // Nothing listens on port 1 of the loopback address.
    sito = "http://127.0.0.1:1/";
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}}));
    ASSERT_NE(pagina->WebBrowser1, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->layOffline->isVisible(); }, 20000));
    EXPECT_FALSE(pagina->WebBrowser1->isVisible());
    ASSERT_TRUE(AttendiSchede(1));
    SalvaScreenshot(frm.get(), "aggiornamenti_offline");
    // Nor does the web area hold the engine's own (English) error page, to be shown later.
    QTest::qWait(500);
    bool letto = false;
    QString testo;
    pagina->WebBrowser1->LeggiTesto([&](const QString& t) {
        testo = t;
        letto = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return letto; }, 10000));
    EXPECT_EQ(testo.trimmed().toStdString(), "");
}

// The history sheet from the menu: the window's updates newest first, a
// restore from a row by the keyboard, and the card under it following.
TEST_F(Aggiornamenti, TheHistorySheetListsTheUpdatesNewestFirstAndRestoresFromARow) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "21.4.0.0", "21.5.0.0"}, {"Ebranil.exe", "1.2.0.0", "1.10.0.0"}}));
    ASSERT_TRUE(AttendiSchede(2));
    const QByteArray ebranilPrima = home->Read("Ebranil.exe");
    for (const QString nome : {"Mondrix.exe", "Ebranil.exe"}) {
        Clic(Scheda(nome)->FindObj("btAppdownload"));
        ASSERT_TRUE(AttendiFineDownload());
    }

    Clic(frm->layMasterMenu);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->btCronologia->isVisible(); }, 5000));
    EXPECT_EQ(frm->btCronologia->Testo()->Text(), "Cronologia");
    Clic(frm->btCronologia);
    auto* foglio = frm->findChild<TfmCronologia*>();
    ASSERT_NE(foglio, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return foglio->isVisible(); }, 5000));
    QTest::qWait(500);  // the sheet's animation ends
    const auto righe = [&] {
        QStringList r;
        for (TuiListNode* n : foglio->uiList->Nodes()) {
            QWidget* bt = n->FindObj("btRipristinaVoce");
            r << n->GetsValoreName("txVoce") + " | " + n->GetsValoreName("txEsito") + " | " +
                     (bt && bt->isVisible() ? n->GetsValoreName("btRipristinaVoce") : QString());
        }
        return r;
    };
    EXPECT_EQ(righe(), QStringList({"Ebranil.exe: aggiornamento dalla versione 1.02 alla 1.10 | Riuscito | Ripristina 1.02",
                                    "Mondrix.exe: aggiornamento dalla versione 21.04 alla 21.05 | Riuscito | Ripristina 21.04"}));
    EXPECT_TRUE(foglio->uiList->Nodes().first()->GetsValoreName("txDettagli").contains("archivio intero"));
    EXPECT_FALSE(foglio->txVuota->isVisible());
    SalvaScreenshot(frm.get(), "cronologia");

    // Tab to the newest row's restore, Enter presses it.
    QWidget* ripristina = foglio->uiList->Nodes().first()->FindObj("btRipristinaVoce");
    for (int i = 0; i < 20 && QApplication::focusWidget() != ripristina; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), ripristina);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return foglio->uiList->Count() == 3; }, 5000));
    EXPECT_EQ(home->Read("Ebranil.exe"), ebranilPrima);
    EXPECT_EQ(righe(), QStringList({"Ebranil.exe: ripristino dalla versione 1.10 alla 1.02 | Riuscito | Ripristina 1.10",
                                    "Ebranil.exe: aggiornamento dalla versione 1.02 alla 1.10 | Riuscito | ",
                                    "Mondrix.exe: aggiornamento dalla versione 21.04 alla 21.05 | Riuscito | Ripristina 21.04"}));
    QTest::qWait(300);
    SalvaScreenshot(frm.get(), "cronologia_ripristinato");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !foglio->isVisible() && frm->layPage->isVisible(); }, 5000));
    TuiListNode* ebranil = Scheda("Ebranil.exe");
    EXPECT_EQ(Testo(ebranil, "txAppVersion"), "versione 1.02");
    EXPECT_TRUE(Visibile(ebranil, "btAppdownload"));
    EXPECT_EQ(Testo(ebranil, "btRipristina"), "Ripristina 1.10");
}

}  // namespace
