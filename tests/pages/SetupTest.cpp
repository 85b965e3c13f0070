// The Setup page inside the real main window: the setup catalogue and the
// packages' files on the real server, installs into temporary folders, real
// mouse clicks on the rows, the install-folder dialog and the messages.
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "catalog/ListSetup.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "common/VersioneFile.h"
#include "pages/FmSetup.h"
#include "pages/RegistraPagine.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/dialoghi/SelDirFrm.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Image.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives the Setup page inside the real main window from start to end. Each test serves a
// catalogue and the package files from a ServerProcess and opens the window on a temporary home.
// The catalogue holds two applications: MDX, with one package whose files the test chooses, and
// EBR, with two packages. Apri must run first in every test. It sets up a script that records in
// "aperti" what the page asks the desktop to open, and it swaps the page's TerminaProgramma for a
// counter. Installa clicks the package's download button and answers the modal folder dialog from
// a timer, and AttendiFine waits for the closing message. The tests then check the folder,
// Setup.log, "aperti" and the restart record riavvio.txt; loops over cases call TearDown
// themselves so that each case gets a new window and server.
struct FileSetup {
    QString url, path, filename, operation;
};

// Wraps the string in double quotes and escapes it for JSON. Backslashes are doubled before quotes
// are escaped, so the backslash added in front of a quote is not doubled again: a"b becomes
// "a\"b".
QByteArray Json(const QString& s) { return "\"" + s.toUtf8().replace("\\", "\\\\").replace("\"", "\\\"") + "\""; }

// A catalogue with Mondrix offering one package of these files, and Ebranil with two packages of its own.
QByteArray Catalogo(const QList<FileSetup>& files, const QString& sito) {
    // Entries are joined with commas and none comes before the first, so an empty list gives
    // "Files":[].
    QByteArray f;
    for (const FileSetup& x : files) {
        if (!f.isEmpty()) f += ",";
        f += "{\"url\":" + Json(x.url) + ",\"path\":" + Json(x.path) + ",\"filename\":" + Json(x.filename) +
             ",\"operation\":" + Json(x.operation) + "}";
    }
    // The colour 3368601 is 0x336699, which the first test expects back as 0xFF336699. E1 has no
    // colour, and EBR has no website, which is why its globe stays hidden.
    return R"({"Setup":[
      {"codeApp":"MDX","name":"Mondrix","description":"Mondrix - Contabilita e fatturazione","logoname ":"mondrix.svg",
       "website":)" + Json(sito) + R"(,"filenameApp":"Mondrix.exe",
       "DownloadSetup":[{"codeSetup":"PKG","name":"Mondrix base","description":"Il pacchetto di prova","color":3368601,
                         "Files":[)" + f + R"(]}]},
      {"codeApp":"EBR","name":"Ebranil","description":"Ebranil - Magazzino","filenameApp":"Ebranil.exe",
       "DownloadSetup":[{"codeSetup":"E1","name":"Ebranil","description":"Il programma"},
                        {"codeSetup":"E2","name":"Archivi","description":"Dati di esempio","color":7346457}]}]})";
}

// Served as appimages/mondrix.svg; the first test waits until this image has become the MDX row's
// logo bitmap.
const char* const kLogo = R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
  <rect width="128" height="128" rx="24" fill="#1E5AA8"/></svg>)";

class Setup : public ::testing::Test {
protected:
    // Builds a new home, server, data module and window for one test or case. `guasti` goes to the
    // server process unchanged, and `sito` becomes MDX's website in the catalogue.
    void Apri(const QList<FileSetup>& files, const QStringList& guasti = {},
              const QString& exe = QStringLiteral("Quorvane.exe"), const QString& sito = QStringLiteral("http://127.0.0.1:1/")) {
        home = std::make_unique<TempHome>(exe);
        // The program itself: a script that notes how it was restarted.
        home->Write(exe, "#!/bin/sh\necho \"$(pwd) $@\" >> \"$(dirname \"$0\")/riavvio.txt\"\n");
        // Owner-only read, write and execute, so the script can be started as the program when the
        // page restarts it.
        QFile::setPermissions(home->File(exe), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A stand-in for the desktop's opener: documents, installers and folders land in a list.
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // The script sits in `bin`, which the `path` member puts first on PATH, so it is found
        // before any opener of the system. Each call appends its arguments as one line to
        // bin/aperti, and Aperti reads them back.
        opener.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/aperti\"\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        server = std::make_unique<ServerProcess>(guasti);
        // The fault options in `guasti` are given to the process at its start, so a test can only
        // choose them through Apri.
        ASSERT_TRUE(server->isRunning());
        const QByteArray catalogo = Catalogo(files, sito);
        // The same bytes are served under both catalogue names, so the page gets this content
        // whichever of the two names it asks for.
        server->Write("dse/indexsetup.dse", catalogo);
        server->Write("dse/indexsetupzelma.dse", catalogo);
        server->Write("appimages/mondrix.svg", kLogo);
        server->UseAsUpdateServer();
        server->UseAsCatalogServer();
        RegistraPagine();
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        frm->resize(1000, 760);
        frm->show();
        // No application in the home folder: the window opens on the Setup tab.
        pagina = qobject_cast<TfmSetup*>(frm->SwipeMenu->CurrentFrame());
        ASSERT_NE(pagina, nullptr);
        // The page calls this hook instead of ending the process, so a test can count the ends
        // (restarts) and still go on.
        pagina->TerminaProgramma = [this] { ++terminato; };
        // Five rows are the two applications plus the three packages PKG, E1 and E2. Those rows
        // exist only once the catalogue has been fetched, hence the 20 s limit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->ulSetup->Count() == 5; }, 20000));
        QTest::qWait(600);  // the rows settle
    }

    // Resets run in reverse order of creation. Resetting an empty pointer does nothing, so the
    // loops can call this between cases and the framework can call it again at the end.
    void TearDown() override {
        frm.reset();
        dati.reset();
        server.reset();
        home.reset();
    }

    // Clicks the centre of `w` through the window handle at window coordinates, so the press goes
    // through the window's own hit-testing. A widget lying under something else would not receive
    // it. The assertion ends only this helper, not the test.
    void Clic(QWidget* w) const {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), w->rect().center()));
    }
    // Application rows match on codeApp and package rows on codeSetup. The first match in node
    // order wins, and null means no row.
    TuiListNode* Riga(const QString& codice) const {
        for (TuiListNode* n : pagina->ulSetup->Nodes()) {
            if (n->ObjModel() == pagina->exApp && static_cast<TItemSetup*>(n->ItemObj)->codeApp() == codice) return n;
            if (n->ObjModel() == pagina->exAppDownload &&
                static_cast<TItemDownloadSetup*>(n->ItemObj)->codeSetup() == codice)
                return n;
        }
        return nullptr;
    }
    // The latest panel of the page's message frame, or null while none is listed.
    TfmMsg* Messaggio() const {
        const auto& l = pagina->MsgFrame1->FrmList();
        return l.isEmpty() ? nullptr : l.last().data();
    }

    // Opens Mondrix, taps the download button of its package and answers the
    // install-folder dialog with `cartella` (and yes to its question).
    void Installa(const QString& cartella) {
        Clic(Riga("MDX")->MainObj());
        QTest::qWait(600);  // the rows fade in and settle
        // The package row's own button; it is visible only while the MDX group is open.
        QWidget* scarica = Riga("PKG")->FindObj("btDownloadSetup");
        ASSERT_TRUE(scarica && scarica->isVisible());
        dialogo.clear();
        // At 50 ms a tick, the answer comes on the ninth tick, about 450 ms after the question
        // appears.
        int attesa = 0;  // ticks since the dialog's question opened
        QTimer risposta;
        risposta.setInterval(50);
        // Polls for the modal folder dialog. The first time it sees the dialog, it records
        // caption, name and folder, types `cartella` and presses OK. After that, if the dialog
        // shows a question panel, it presses that panel's yes button.
        QObject::connect(&risposta, &QTimer::timeout, [&] {
            auto* dlg = qobject_cast<TSelDirFrm*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible()) return;
            if (dialogo.isEmpty()) {
                dialogo = dlg->windowTitle() + "|" + dlg->txAppInstallazione->Text() + "|" + dlg->etDirectory->Text();
                dlg->etDirectory->SetText(cartella);
                QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  dlg->btOK->mapTo(dlg, dlg->btOK->rect().center()));
            } else if (!dlg->MsgFrame1->FrmList().isEmpty() && ++attesa > 8) {  // after the panel's entrance
                TRectangle* si = dlg->MsgFrame1->FrmList().last()->BOk;
                QTest::mouseClick(dlg->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  si->mapTo(dlg, si->rect().center()));
            }
        });
        // Started before the click and stopped after it, because the dialog is answered from this
        // timer while the click on the download button is still being handled.
        risposta.start();
        Clic(scarica);
        risposta.stop();
    }
    // Waits for the closing message of the install.
    TfmMsg* AttendiFine() {
        // Done means a message is shown and the download bar is hidden again. Null after 60 s
        // without both.
        if (!QTest::qWaitFor([&] { return Messaggio() && pagina->layDownloadBottom->isHidden(); }, 60000)) return nullptr;
        QTest::qWait(1000);  // the panel's entrance
        return Messaggio();
    }
    // An empty string for a file that is missing or unreadable, so comparing two missing files
    // gives equal.
    QString Leggi(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // One entry per opener call; an empty list while nothing has been opened.
    QStringList Aperti() const { return Leggi(bin.filePath("aperti")).split('\n', Qt::SkipEmptyParts); }
    // Package files live under "setup/" on the server, and the catalogue names them relative to
    // it.
    void Pubblica(const QString& nome, const QByteArray& dati) const { server->Write("setup/" + nome, dati); }

    // Survives TearDown, so "aperti" collects across the cases of one test unless a test removes
    // it.
    QTemporaryDir bin;
    // Must be declared after `bin`, because it reads bin.path() when it is constructed.
    ScopedEnv path{"PATH", bin.path().toUtf8() + ":" + qgetenv("PATH")};
    QTemporaryDir destinazione;
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;
    TfmSetup* pagina = nullptr;
    QString dialogo;  // caption|name|folder the dialog opened with
    // Counts calls of the page's TerminaProgramma; restarts are expected to add one each.
    int terminato = 0;
};

TEST_F(Setup, ApplicationsWithTheirPackagesOneGroupOpenAtATime) {
    // One file, never published, is enough to build the rows; nothing is installed here.
    ASSERT_NO_FATAL_FAILURE(Apri({{"a.txt", "", "a.txt", ""}}));
    EXPECT_EQ(pagina->txInfoSetup->Text(), "Applicazioni disponibili per l'installazione");
    TuiListNode* mdx = Riga("MDX");
    TuiListNode* ebr = Riga("EBR");
    ASSERT_TRUE(mdx && ebr);
    EXPECT_EQ(mdx->GetsValoreName("txtDescrizione"), "Mondrix - Contabilita e fatturazione");
    // The globe shows only for an application with a website: MDX has one, EBR none.
    EXPECT_TRUE(mdx->FindObj("btSitoApp")->isVisible());
    EXPECT_FALSE(ebr->FindObj("btSitoApp")->isVisible());
    // MDX is in group 1, and E2, a package of the second application, is in group 2.
    EXPECT_EQ(mdx->ItemGroupID, 1);
    EXPECT_EQ(Riga("E2")->ItemGroupID, 2);
    // The package's colour from the catalogue, made opaque; the template's grey without one.
    EXPECT_EQ(qobject_cast<TRectangle*>(Riga("PKG")->FindObj("rAppDownload"))->Fill(), 0xFF336699u);
    EXPECT_EQ(qobject_cast<TRectangle*>(Riga("E1")->FindObj("rAppDownload"))->Fill(), 0xFFB0B0B0u);
    // Package rows start hidden while no group is open.
    for (const char* p : {"PKG", "E1", "E2"}) EXPECT_FALSE(Riga(p)->Visible()) << p;
    // The logo comes from the catalogue server and stays with the application.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !qobject_cast<TImage*>(mdx->FindObj("imgLogoSetup"))->Bitmap().isNull(); },
                                10000));
    // Setup[0] is MDX, the first application of the catalogue.
    EXPECT_FALSE(ListSetup->Setup[0]->IsNulllogo);

    Clic(ebr->MainObj());
    QTest::qWait(600);
    EXPECT_TRUE(Riga("E1")->Visible());
    EXPECT_TRUE(Riga("E2")->Visible());
    EXPECT_FALSE(Riga("PKG")->Visible());
    EXPECT_TRUE(pagina->isGruppoAperto(ebr));
    // The expand arrow turns to 180 while the group is open and back to 0 when it closes.
    EXPECT_EQ(qobject_cast<TImage*>(ebr->FindObj("imgEspandi"))->RotationAngle(), 180);
    SalvaScreenshot(frm.get(), "setup_gruppo_aperto");

    // Another application takes the place of the open one.
    Clic(mdx->MainObj());
    QTest::qWait(600);
    EXPECT_TRUE(Riga("PKG")->Visible());
    EXPECT_FALSE(Riga("E1")->Visible());
    EXPECT_FALSE(pagina->isGruppoAperto(ebr));
    EXPECT_EQ(qobject_cast<TImage*>(ebr->FindObj("imgEspandi"))->RotationAngle(), 0);
    // Tapping the open one closes it.
    Clic(mdx->MainObj());
    QTest::qWait(600);
    EXPECT_FALSE(Riga("PKG")->Visible());
    EXPECT_FALSE(pagina->isGruppoAperto(mdx));
}

TEST_F(Setup, AFileAnswered404IsLoggedAndSkippedTheOthersArePlaced) {
    // Three files: one published, one never published so the server answers 404, and one placed
    // under a sub-folder with a new name.
    ASSERT_NO_FATAL_FAILURE(Apri({{"uno.txt", "", "uno.txt", ""},
                                  {"manca.txt", "", "manca.txt", ""},
                                  {"doc/Manuale Mondrix.txt", "Documenti", "Manuale.txt", ""}}));
    Pubblica("uno.txt", "primo");
    Pubblica("doc/Manuale Mondrix.txt", "manuale");
    const QString dir = destinazione.filePath("Mondrix") + "/";
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    // Caption is the package name with " SETUP", then the package name, then the folder the dialog
    // proposes: the program's home.
    EXPECT_EQ(dialogo, "Mondrix base SETUP|Mondrix base|" + home->Path());
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->MsgType, mtInformation);
    EXPECT_EQ(fine->Msg, "Installazione completata");
    EXPECT_EQ(fine->MsgCode, "INSTALLED");
    EXPECT_EQ(pagina->MsgFrame1->Title, "Mondrix base");
    SalvaScreenshot(frm.get(), "setup_installazione_completata");

    EXPECT_EQ(Leggi(dir + "uno.txt"), "primo");
    EXPECT_EQ(Leggi(dir + "Documenti/Manuale.txt"), "manuale");
    EXPECT_FALSE(QFile::exists(dir + "manca.txt"));
    // Lines end with CR LF. A single line means only the 404 file was logged.
    const QStringList log = Leggi(dir + "Setup.log").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(" - *** ERROR download file manca.txt -> " + dir + "manca.txt - Code: 404 Not Found"))
        << log[0].toStdString();
    // Files starting with "~" are the download's temporary copies, and none may be left behind.
    EXPECT_EQ(QDir(dir).entryList({"~*"}, QDir::Files), QStringList());
    // The program goes with what it installed; the folder is shown.
    EXPECT_EQ(Leggi(dir + "Quorvane.exe"), Leggi(home->File("Quorvane.exe")));
    // The opener gets the install folder itself, trailing slash included.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Aperti().contains(dir); }, 5000));
    // Closing the message restarts the program from the install folder.
    Clic(fine->BOk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir + "riavvio.txt"); }, 10000));
    // The script writes its working folder and arguments, so this checks both the folder the
    // program is restarted from and the flag it receives. absolutePath drops the trailing slash of
    // `dir`.
    EXPECT_EQ(Leggi(dir + "riavvio.txt").trimmed(), QDir(dir).absolutePath() + " NOISTANZACONTROL");
    EXPECT_EQ(terminato, 1);
}

// Catalogue data that would put a file outside the install folder, a file
// that cannot be placed, or nothing found at all: the install says so, with
// a "Setup.log" line for each file, and is not reported complete.
TEST_F(Setup, AnInstallThatLeftAFileOutSaysSo) {
    // Each case sets its own files, the expected error message, a name to look for beside the
    // install folder, and whether due.txt must still be placed.
    const struct {
        const char* caso;
        QList<FileSetup> files;
        QString errore;
        QString fuori;  // what must not appear beside the install folder
        bool dueInstallato;
    } casi[] = {
        {"a sub-folder that climbs out", {{"uno.txt", "../fuori", "uno.txt", ""}, {"due.txt", "", "due.txt", ""}},
         "File fuori dalla cartella di installazione: ../fuori/uno.txt", "fuori", true},
        {"a file name that climbs out", {{"uno.txt", "", "../uno.txt", ""}, {"due.txt", "", "due.txt", ""}},
         "File fuori dalla cartella di installazione: ../uno.txt", "uno.txt", true},
        {"a sub-folder and a name that meet outside", {{"uno.txt", "sotto", "../../uno.txt", ""}},
         "File fuori dalla cartella di installazione: sotto/../../uno.txt", "uno.txt", false},
        {"a damaged archive", {{"app.zip", "", "App.exe", ""}, {"due.txt", "", "due.txt", ""}},
         "File non installato: App.exe", "", true},
        {"nothing found", {{"manca.txt", "", "manca.txt", ""}}, "Nessun file installato", "", false},
    };
    // Each case gets a new home, server and window, and TearDown at the end of the loop frees
    // them.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_NO_FATAL_FAILURE(Apri(c.files));
        Pubblica("uno.txt", "uno");
        Pubblica("due.txt", "due");
        // Text published under a .zip name, for the case whose catalogue entry points at app.zip.
        Pubblica("app.zip", "non un archivio");
        // A separate parent folder per case, so `fuori` is checked beside this case's install
        // folder only. For the third case, Mondrix/sotto/../../uno.txt resolves to
        // accanto/uno.txt.
        QTemporaryDir accanto;
        const QString dir = accanto.filePath("Mondrix") + "/";
        ASSERT_NO_FATAL_FAILURE(Installa(dir));
        TfmMsg* fine = AttendiFine();
        ASSERT_NE(fine, nullptr);
        EXPECT_EQ(fine->MsgType, mtError);
        EXPECT_EQ(fine->Msg, c.errore);
        // An empty code, unlike the "INSTALLED" of a completed install, goes with no restart when
        // the message is closed.
        EXPECT_EQ(fine->MsgCode, "");
        if (c.fuori.size()) EXPECT_FALSE(QFileInfo::exists(accanto.filePath(c.fuori)));
        EXPECT_EQ(QFile::exists(dir + "due.txt"), c.dueInstallato);
        // Exactly one error line, for the single file that failed.
        EXPECT_EQ(Leggi(dir + "Setup.log").count("*** ERROR"), 1) << Leggi(dir + "Setup.log").toStdString();
        if (QString(c.caso) == "a damaged archive") SalvaScreenshot(frm.get(), "setup_file_non_installato");
        // No restart from a folder that did not get its package.
        Clic(fine->BOk);
        QTest::qWait(300);
        // `terminato` is not reset between cases, so a restart in any case would still show here.
        EXPECT_EQ(terminato, 0);
        TearDown();
    }
}

TEST_F(Setup, TheGlobeOpensOnlyWebAddresses) {
    // `aperto` is the expected opener call, after leading and trailing spaces are trimmed; the
    // case of the scheme is kept.
    const struct {
        QString sito;
        QString aperto;  // what reaches the system's opener; empty: nothing
    } casi[] = {
        {"http://127.0.0.1:1/mondrix", "http://127.0.0.1:1/mondrix"},
        {" HTTPS://127.0.0.1:1/mondrix ", "HTTPS://127.0.0.1:1/mondrix"},
        {"file:///etc/passwd", ""},
        {"/usr/bin/xterm", ""},
        {"javascript:alert(1)", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.sito.toStdString());
        // `bin` outlives TearDown, so the list is emptied before each case.
        QFile::remove(bin.filePath("aperti"));
        ASSERT_NO_FATAL_FAILURE(Apri({{"a.txt", "", "a.txt", ""}}, {}, QStringLiteral("Quorvane.exe"), c.sito));
        QWidget* globo = Riga("MDX")->FindObj("btSitoApp");
        ASSERT_TRUE(globo && globo->isVisible());
        Clic(globo);
        if (c.aperto.isEmpty()) {
            // For a refused address, nothing has arrived half a second after the click.
            QTest::qWait(500);
            EXPECT_EQ(Aperti(), QStringList());
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return Aperti() == QStringList{c.aperto}; }, 5000)) << Aperti().join(' ').toStdString();
        }
        TearDown();
    }
}

TEST_F(Setup, DatabasesKeepNumberedCopiesArchivesAreUnpackedUnderTheirName) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"dati/Dati.FDB", "", "Dati.FDB", ""}, {"app/Tool.zip", "Tools", "Tool.exe", ""}}));
    Pubblica("dati/Dati.FDB", "nuovo");
    // Tool.exe is zipped from its own folder, so the archive holds the bare name with no path.
    QTemporaryDir sorgente;
    QFile tool(sorgente.filePath("Tool.exe"));
    ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    tool.write("tool nuovo");
    tool.close();
    QDir().mkpath(server->Root() + "setup/app");
    ASSERT_EQ(ProcessoFiglio::Esegui("zip", {"-q", server->Root() + "setup/app/Tool.zip", "Tool.exe"}, sorgente.path()), 0);

    const QString dir = destinazione.path() + "/";
    // An assertion inside this lambda returns only from the lambda. The file is closed when `f`
    // goes out of scope.
    const auto scrivi = [&](const QString& nome, const QByteArray& testo) {
        QDir().mkpath(QFileInfo(dir + nome).absolutePath());
        QFile f(dir + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    // An existing database and an old-style numbered copy; the install must shift both, not
    // overwrite them.
    scrivi("Dati.FDB", "vecchio");
    scrivi("Dati.001", "copia 1");
    scrivi("Tools/Tool.exe", "tool vecchio");
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Msg, "Installazione completata");
    EXPECT_EQ(Leggi(dir + "Dati.FDB"), "nuovo");
    // The copy left under the old name by an earlier version is taken over.
    EXPECT_EQ(Leggi(dir + "Dati.FDB.001"), "vecchio");
    EXPECT_EQ(Leggi(dir + "Dati.FDB.002"), "copia 1");
    EXPECT_FALSE(QFile::exists(dir + "Dati.001"));
    EXPECT_EQ(Leggi(dir + "Tools/Tool.exe"), "tool nuovo");
    // Only the unpacked program is left in Tools: the downloaded archive does not stay.
    EXPECT_EQ(QDir(dir + "Tools").entryList(QDir::Files), QStringList({"Tool.exe"}));
    // No error at all means no log file.
    EXPECT_FALSE(QFile::exists(dir + "Setup.log"));
}

TEST_F(Setup, ABareExecutableComesFromTheUpdateServerUnderTheBrandsName) {
    // The program's name here starts with ZELM, and the catalogue entry asks for Mondrix.exe under
    // the name Tarvex.exe.
    ASSERT_NO_FATAL_FAILURE(Apri({{"Mondrix.exe", "", "Tarvex.exe", ""}}, {}, "ZELMQuorvane.exe"));
    QTemporaryDir dir;
    ASSERT_TRUE(ScriviPe(dir.filePath("Mondrix.exe"), "21.5.0.0"));
    // The executable is published on the update server, not under "setup/".
    ASSERT_TRUE(server->Publish({dir.filePath("Mondrix.exe")}));
    const QString cartella = destinazione.path() + "/";
    ASSERT_NO_FATAL_FAILURE(Installa(cartella));
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Msg, "Installazione completata");
    EXPECT_EQ(VersioneFile(cartella + "Tarvex.exe", 2), "21.05");
    EXPECT_FALSE(QFile::exists(cartella + "Mondrix.exe"));
    EXPECT_TRUE(QFile::exists(cartella + "ZELMQuorvane.exe"));
    // Neither temporary "~" files nor an archive are left in the folder.
    EXPECT_EQ(QDir(cartella).entryList({"~*", "*.zip"}, QDir::Files), QStringList());
}

TEST_F(Setup, StopAnsweredNoGoesOnYesEndsAfterTheFileInHand) {
    // Three equal files; with the second in hand and one of the three done, the bar shows a third:
    // 33%.
    const QByteArray corpo(40000, 'x');
    ASSERT_NO_FATAL_FAILURE(Apri({{"uno.bin", "", "uno.bin", ""}, {"due.bin", "", "due.bin", ""},
                                  {"tre.bin", "", "tre.bin", ""}},
                                 {"--throttle", "10000", "--fault-only", ".bin"}));
    for (const char* nome : {"uno.bin", "due.bin", "tre.bin"}) Pubblica(nome, corpo);
    const QString dir = destinazione.path() + "/";
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pagina->txFile->Text() == "due.bin" && !pagina->txByteFile->Text().isEmpty(); },
                                30000));
    EXPECT_TRUE(pagina->layDownloadBottom->isVisible());
    EXPECT_EQ(pagina->txSetup->Text(), "Mondrix base");
    EXPECT_EQ(pagina->txDownloadPerc->Text(), "33%");
    EXPECT_FALSE(Riga("PKG")->FindObj("btDownloadSetup")->isVisible());
    SalvaScreenshot(frm.get(), "setup_download_in_corso");

    Clic(pagina->btInterrompi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Messaggio() != nullptr; }, 5000));
    EXPECT_EQ(Messaggio()->MsgCode, "STOPINSTALL");
    EXPECT_EQ(Messaggio()->Msg, "Interrompere l'installazione in corso?");
    // Gives the question panel time to appear before its button is clicked.
    QTest::qWait(300);
    Clic(Messaggio()->BAnnulla);  // "NO"
    // "No" leaves the install running, with no stop pending.
    EXPECT_EQ(pagina->StatoStop(), TfmSetup::StopNessuno);
    QTest::qWait(300);

    Clic(pagina->btInterrompi);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Messaggio() != nullptr; }, 5000));
    QTest::qWait(300);
    Clic(Messaggio()->BOk);  // "SI"
    // "Yes" is recorded at once, but the install ends only when the current file is done.
    EXPECT_EQ(pagina->StatoStop(), TfmSetup::StopConfermato);

    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->MsgType, mtWarning);
    EXPECT_EQ(fine->Msg, "Installazione interrotta");
    SalvaScreenshot(frm.get(), "setup_installazione_interrotta");
    // The file in hand was completed and placed; the third was never fetched.
    EXPECT_EQ(QFileInfo(dir + "uno.bin").size(), corpo.size());
    EXPECT_EQ(QFileInfo(dir + "due.bin").size(), corpo.size());
    EXPECT_FALSE(QFile::exists(dir + "tre.bin"));
    EXPECT_FALSE(QFile::exists(dir + "~tre.bin"));
    // The download button comes back once the install has ended.
    EXPECT_TRUE(Riga("PKG")->FindObj("btDownloadSetup")->isVisible());
}

TEST_F(Setup, ATransportErrorEndsTheInstallAndKeepsTheUsersFile) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"uno.txt", "", "uno.txt", ""}, {"due.cut", "", "due.cut", ""},
                                  {"tre.txt", "", "tre.txt", ""}},
                                 {"--cut-after", "1000", "--fault-only", ".cut"}));
    Pubblica("uno.txt", "primo");
    Pubblica("due.cut", QByteArray(20000, 'y'));
    Pubblica("tre.txt", "terzo");
    const QString dir = destinazione.path() + "/";
    // A file of the user's with the same name as the one that fails must come out unchanged.
    QFile mio(dir + "due.cut");
    ASSERT_TRUE(mio.open(QIODevice::WriteOnly));
    mio.write("il file dell'utente");
    mio.close();
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->MsgType, mtError);
    EXPECT_FALSE(fine->Msg.isEmpty());
    // The closing message repeats the error shown on the download bar.
    EXPECT_EQ(fine->Msg, pagina->txErroreFile->Text());
    SalvaScreenshot(frm.get(), "setup_installazione_errore");
    EXPECT_EQ(Leggi(dir + "uno.txt"), "primo");
    EXPECT_EQ(Leggi(dir + "due.cut"), "il file dell'utente");
    EXPECT_FALSE(QFile::exists(dir + "~due.cut"));
    // The install stops at the failure, so the file after it is never placed.
    EXPECT_FALSE(QFile::exists(dir + "tre.txt"));
    const QStringList log = Leggi(dir + "Setup.log").split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    // The single log line carries the same message.
    EXPECT_TRUE(log[0].contains(" - *** ERROR download: " + fine->Msg)) << log[0].toStdString();
}

TEST_F(Setup, ActionsByKindAndWindowsWidth) {
    // Operations in different spellings: EXEC64, EXEC32, lower-case exec, and EXECUTE, which is
    // not one of them.
    ASSERT_NO_FATAL_FAILURE(Apri({{"x/a64.exe", "Driver", "a64.exe", "EXEC64"},
                                  {"x/a32.exe", "Driver", "a32.exe", "EXEC32"},
                                  {"x/minuscolo.exe", "Driver", "minuscolo.exe", "exec"},
                                  {"x/altro.exe", "Driver", "altro.exe", "EXECUTE"}}));
    for (const char* nome : {"a64.exe", "a32.exe", "minuscolo.exe", "altro.exe"}) Pubblica(QString("x/") + nome, "MZ");
    const QString dir = destinazione.path() + "/";
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    ASSERT_NE(AttendiFine(), nullptr);
    // This is not 64-bit Windows: only EXEC32 and EXEC, in any letter case, start (and the folder is shown).
    ASSERT_TRUE(QTest::qWaitFor([&] { return Aperti().size() >= 3; }, 10000));
    // The short wait lets a fourth call arrive if one was wrongly made.
    QTest::qWait(300);
    QStringList avviati = Aperti();
    // Sorted because the order of the calls is not fixed.
    avviati.sort();
    EXPECT_EQ(avviati, QStringList({dir, dir + "Driver/a32.exe", dir + "Driver/minuscolo.exe"}));
}

TEST_F(Setup, TheCopyInTheInstallFolderCarriesTheSettingsItNeedsWithoutOverwritingItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"uno.txt", "", "uno.txt", ""}}));
    Pubblica("uno.txt", "primo");
    // These settings go into the running program's own settings, the source of what the copy may
    // receive.
    IniStr("CONFIG", "Lingua", "de", false, true);
    IniStr("SERVER", "ChiavePubblica", "Q2hpYXZlUHViYmxpY2FEaVByb3Zh", false, true);
    IniStr("SERVER", "HomePageZelma", "http://127.0.0.1:1/casa", false, true);
    const QString dir = destinazione.path() + "/";
    // What the user set in the copy's own file earlier stays as it is.
    TIniFile copia(dir + "Quorvane.ini");
    // The copy's file exists before the install, with the user's own language and catalogue
    // server.
    ASSERT_TRUE(copia.WriteString("CONFIG", "Lingua", "en"));
    ASSERT_TRUE(copia.WriteString("SERVER", "CatalogServer", "http://127.0.0.1:9"));
    ASSERT_NO_FATAL_FAILURE(Installa(dir));
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Msg, "Installazione completata");
    ASSERT_EQ(Leggi(dir + "Quorvane.exe"), Leggi(home->File("Quorvane.exe")));
    const struct {
        const char *sezione, *chiave;
        std::optional<QString> atteso;
    } casi[] = {
        {"SERVER", "UpdateServer", server->BaseUrl()},
        {"SERVER", "CatalogServer", "http://127.0.0.1:9"},
        {"SERVER", "ChiavePubblica", "Q2hpYXZlUHViYmxpY2FEaVByb3Zh"},
        {"CONFIG", "Lingua", "en"},
        {"SERVER", "HomePageZelma", std::nullopt},
        {"SERVER", "DownloadServer", std::nullopt},  // not set where it came from either
    };
    // UpdateServer and ChiavePubblica are carried over, the copy's own CatalogServer and Lingua
    // stay, and HomePageZelma and DownloadServer are absent.
    for (const auto& c : casi) EXPECT_EQ(copia.ReadString(c.sezione, c.chiave), c.atteso) << c.chiave;
}

TEST_F(Setup, InstallingIntoTheProgramsOwnFolder) {
    ASSERT_NO_FATAL_FAILURE(Apri({{"uno.txt", "", "uno.txt", ""}}));
    Pubblica("uno.txt", "primo");
    const QByteArray programma = home->Read("Quorvane.exe");
    // The home folder holds files: the dialog asks, and the fixture answers yes.
    ASSERT_NO_FATAL_FAILURE(Installa(home->Path()));
    TfmMsg* fine = AttendiFine();
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->Msg, "Installazione completata");
    EXPECT_EQ(home->Read("uno.txt"), "primo");
    // The program file is left as it was when the target is its own folder.
    EXPECT_EQ(home->Read("Quorvane.exe"), programma);
    Clic(fine->BOk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(home->File("riavvio.txt")); }, 10000));
    // Closing the message restarts the program with the same flag as in another folder.
    EXPECT_TRUE(home->Read("riavvio.txt").contains("NOISTANZACONTROL"));
    EXPECT_EQ(terminato, 1);
}

}  // namespace
