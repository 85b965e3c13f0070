// The command line for administrators through the real program: the built
// client copied into a home folder of its own, started with no display at
// all, against the real server on 127.0.0.1.
#include "aggiornamento/Cronologia.h"
#include "common/PasswordAccesso.h"
#include "common/VersioneFile.h"
#include "common/platform/Platform.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The result of one run: the exit code (-1 when the client could not start, did not end within the
// wait or did not exit normally), then standard output and standard error as text.
struct Esito {
    int codice = -1;
    QString uscita, errori;
};

// Each test gets its own temporary folder holding a copy of the client, an ini file whose
// UpdateServer is the test server, and an environment with no display.
class RigaDiComando : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        const QString built = BuildDir() + "/bin/Quorvane";
        // The client runs from its copy in home, the same folder where the tests write the ini
        // file and the applications.
        ASSERT_TRUE(QFile::copy(built, home.filePath("Quorvane")));
        // The copy is given the built file's permissions so that it can be run.
        QFile(home.filePath("Quorvane")).setPermissions(QFile(built).permissions());
        Ini("[SERVER]\r\nUpdateServer=" + server.BaseUrl().toUtf8() + "\r\n");
        // No display of any kind: a window could not even start.
        ambiente = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ambiente.remove(v);
        // A private runtime folder is used for this run.
        ambiente.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    // Ini rewrites the whole Quorvane.ini each time, so every later call has to repeat the
    // UpdateServer line.
    void Ini(const QByteArray& testo) const { Scrivi("Quorvane.ini", testo); }
    void Scrivi(const QString& nome, const QByteArray& dati) const {
        QFile f(home.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // An application installed at `installata` and published at `pubblicata` ("" for none).
    void App(const QString& nome, const QString& installata, const QString& pubblicata) {
        // The installed copy carries the version installata. When pubblicata is given, a second
        // copy with that version goes under the server's exe/ folder and is published.
        ASSERT_TRUE(ScriviPe(home.filePath(nome), installata));
        if (pubblicata.isEmpty()) return;
        const QString path = server.Root() + "exe/" + nome;
        ASSERT_TRUE(ScriviPe(path, pubblicata));
        ASSERT_TRUE(server.Publish({path}));
    }
    // Runs the copy with a 60-second limit. When the start or the wait fails it returns a default
    // Esito, with code -1 and empty text.
    Esito Avvia(const QStringList& argomenti, const QByteArray& ingresso = {}) const {
        ProcessoFiglio p;
        ProcessoFiglio::Opzioni o;
        o.ambiente = ambiente;
        o.ingresso = ingresso;
        o.catturaUscita = o.catturaErrori = true;
        if (!p.Avvia(home.filePath("Quorvane"), argomenti, o) || !p.AttendiFine(60000)) return {};
        return {p.UscitaNormale() ? p.CodiceUscita() : -1, QString::fromUtf8(p.Uscita()), QString::fromUtf8(p.Errori())};
    }
    QString Versione(const QString& nome) const { return VersioneFile(home.filePath(nome), 2); }

    QTemporaryDir home, runtime;
    ServerProcess server;
    QProcessEnvironment ambiente;
};

TEST_F(RigaDiComando, BadArgumentsGetTheUsageAndAnExitOfTheirOwn) {
    // Each combination is refused: an unknown option, --update with no name, --json with an
    // update, --list together with --update-all, --password-file with no file, and --list followed
    // by a name.
    const QStringList casi[] = {
        {"--bogus"},
        {"--update"},
        {"--update", "--json"},
        {"--list", "--update-all"},
        {"--update-all", "--json"},
        {"--list", "--password-file"},
        {"--list", "Mondrix.exe"},
    };
    for (const QStringList& argomenti : casi) {
        SCOPED_TRACE(argomenti.join(' ').toStdString());
        const Esito e = Avvia(argomenti);
        EXPECT_EQ(e.codice, 2);
        EXPECT_TRUE(e.errori.contains("Uso:")) << e.errori.toStdString();
        EXPECT_TRUE(e.errori.contains("--update-all"));
        EXPECT_TRUE(e.uscita.isEmpty()) << e.uscita.toStdString();
    }
    // --help ends with 0 and writes the usage to standard output, not standard error.
    const Esito aiuto = Avvia({"--help"});
    EXPECT_EQ(aiuto.codice, 0);
    EXPECT_TRUE(aiuto.uscita.startsWith("Uso:")) << aiuto.uscita.toStdString();

    // The interface's language holds here too.
    Ini("[SERVER]\r\nUpdateServer=" + server.BaseUrl().toUtf8() + "\r\n[CONFIG]\r\nLingua=en\r\n");
    const Esito inglese = Avvia({"--bogus"});
    EXPECT_EQ(inglese.codice, 2);
    EXPECT_TRUE(inglese.errori.contains("Usage:")) << inglese.errori.toStdString();
}

TEST_F(RigaDiComando, ListGivesEachApplicationsInstalledAndPublishedVersion) {
    App("Mondrix.exe", "21.4.0.0", "21.5.0.0");
    App("Ebranil.exe", "1.10.0.0", "1.10.0.0");
    App("Korva.exe", "5.0.0.0", "");
    App("Zeta.exe", "2.0.0.0", "2.1.0.0");
    // The [SALTA] entry for Zeta makes its published version count as skipped.
    Ini("[SERVER]\r\nUpdateServer=" + server.BaseUrl().toUtf8() + "\r\n[SALTA]\r\nZeta=201\r\n");

    const Esito testo = Avvia({"--list"});
    EXPECT_EQ(testo.codice, 0) << testo.errori.toStdString();
    const QStringList righe = testo.uscita.split('\n', Qt::SkipEmptyParts);
    // One header row, then the applications in name order. Korva has no published version and
    // shows "-".
    ASSERT_EQ(righe.size(), 5) << testo.uscita.toStdString();
    EXPECT_TRUE(righe[0].startsWith("Applicazione"));
    EXPECT_EQ(righe[1].simplified(), "Ebranil.exe 1.10 1.10 aggiornata");
    EXPECT_EQ(righe[2].simplified(), "Korva.exe 5.00 - non pubblicata");
    EXPECT_EQ(righe[3].simplified(), "Mondrix.exe 21.04 21.05 aggiornamento disponibile");
    EXPECT_EQ(righe[4].simplified(), "Zeta.exe 2.00 2.01 versione saltata");

    const Esito json = Avvia({"--json", "--list"});
    EXPECT_EQ(json.codice, 0);
    const QJsonArray a = QJsonDocument::fromJson(json.uscita.toUtf8()).array();
    // The JSON holds no header row, so it has four entries in the same order, and "stato" uses
    // shorter words than the text.
    ASSERT_EQ(a.size(), 4) << json.uscita.toStdString();
    const QJsonObject mondrix = a[2].toObject();
    EXPECT_EQ(mondrix["app"].toString(), "Mondrix.exe");
    EXPECT_EQ(mondrix["installata"].toString(), "21.04");
    EXPECT_EQ(mondrix["pubblicata"].toString(), "21.05");
    EXPECT_EQ(mondrix["stato"].toString(), "disponibile");
    EXPECT_EQ(a[1].toObject()["stato"].toString(), "non pubblicata");
    EXPECT_EQ(a[3].toObject()["stato"].toString(), "saltata");
    // Listing changes nothing.
    EXPECT_EQ(Versione("Mondrix.exe"), "21.04");
}

TEST_F(RigaDiComando, UpdatesEndWithTheCodeOfWhatHappened) {
    App("Mondrix.exe", "21.4.0.0", "21.5.0.0");
    App("Ebranil.exe", "1.2.0.0", "1.10.0.0");
    App("Zeta.exe", "2.0.0.0", "2.1.0.0");
    Ini("[SERVER]\r\nUpdateServer=" + server.BaseUrl().toUtf8() + "\r\n[SALTA]\r\nZeta=201\r\n");

    // The name given matches without regard to case and without ".exe".
    Esito e = Avvia({"--update", "mondrix"});
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    EXPECT_TRUE(e.uscita.contains("Mondrix.exe: aggiornata alla versione 21.05")) << e.uscita.toStdString();
    EXPECT_EQ(Versione("Mondrix.exe"), "21.05");
    // The replaced file is kept beside the new one as Mondrix.old, still at the old version.
    EXPECT_EQ(VersioneFile(home.filePath("Mondrix.old"), 2), "21.04");

    e = Avvia({"--update", "Mondrix.exe"});
    EXPECT_EQ(e.codice, 3) << "nothing to do";

    // The code is 1 when a name matches no application, yet the other names are updated all the
    // same.
    e = Avvia({"--update", "Nessuno.exe", "Ebranil"});
    EXPECT_EQ(e.codice, 1) << "one of the two is no application of the folder";
    EXPECT_TRUE(e.errori.contains("Nessuno.exe")) << e.errori.toStdString();
    EXPECT_EQ(Versione("Ebranil.exe"), "1.10") << "the other one is updated all the same";

    // The skipped version is left alone.
    e = Avvia({"--update-all"});
    // Ebranil is already current and Zeta is skipped, so there is nothing to do and the code is 3.
    EXPECT_EQ(e.codice, 3) << e.uscita.toStdString() << e.errori.toStdString();
    EXPECT_EQ(Versione("Zeta.exe"), "2.00");
    // Setting Ebranil back to 1.2 gives --update-all work to do, while Zeta stays skipped.
    ASSERT_TRUE(ScriviPe(home.filePath("Ebranil.exe"), "1.2.0.0"));
    e = Avvia({"--update-all"});
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    EXPECT_EQ(Versione("Ebranil.exe"), "1.10");
    EXPECT_EQ(Versione("Zeta.exe"), "2.00");
    // Asked by name, it is updated.
    e = Avvia({"--update", "Zeta"});
    EXPECT_EQ(e.codice, 0);
    EXPECT_EQ(Versione("Zeta.exe"), "2.01");

    // Every run is in the history and the log, as from the window.
    QFile storia(home.filePath("upgstoria.jsonl"));
    ASSERT_TRUE(storia.open(QIODevice::ReadOnly));
    const QByteArray righe = storia.readAll();
    // Four successful updates in all: Mondrix, Ebranil by name, Ebranil through --update-all, and
    // Zeta by name.
    EXPECT_EQ(righe.count("\"esito\":\"riuscito\""), 4) << righe.toStdString();
    EXPECT_TRUE(righe.contains("\"app\":\"Zeta.exe\""));
}

TEST_F(RigaDiComando, WithAnAccessPasswordSetItIsAskedFromInputOrAFile) {
    App("Ebranil.exe", "1.10.0.0", "1.10.0.0");
    // Once upgpsw.dat holds an enciphered password, every run asks for it.
    Scrivi("upgpsw.dat", CifraPassword("Segreta 1").toLatin1() + "\r\n");
    Scrivi("password.txt", "Segreta 1\r\n");
    Scrivi("sbagliata.txt", "segreta 1\n");
    Scrivi("senzafine.txt", "Segreta 1");
    // The comparison is case-sensitive, and a line end is optional in the file. With
    // --password-file the standard input is not consulted, so the correct text there does not save
    // a wrong file.
    const struct {
        const char* caso;
        QStringList argomenti;
        QByteArray ingresso;
        int codice;
    } casi[] = {
        {"on standard input", {"--list"}, "Segreta 1\n", 0},
        {"wrong on standard input", {"--list"}, "Segreta\n", 4},
        {"none at all", {"--list"}, "", 4},
        {"in a file", {"--list", "--password-file", home.filePath("password.txt")}, "", 0},
        {"in a file without a line end", {"--list", "--password-file", home.filePath("senzafine.txt")}, "", 0},
        {"wrong in a file", {"--list", "--password-file", home.filePath("sbagliata.txt")}, "Segreta 1\n", 4},
        {"a file that is not there", {"--list", "--password-file", home.filePath("manca.txt")}, "", 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        const Esito e = Avvia(c.argomenti, c.ingresso);
        EXPECT_EQ(e.codice, c.codice) << e.errori.toStdString();
        // The listing appears only when the password is accepted.
        EXPECT_EQ(e.uscita.contains("Ebranil.exe"), c.codice == 0) << e.uscita.toStdString();
    }
}

TEST_F(RigaDiComando, AnotherProcessPlacingFilesInTheFolderMakesTheUpdateFail) {
    App("Mondrix.exe", "21.4.0.0", "21.5.0.0");
    // Holding upglock.dat in the client's folder makes the update find it taken, so the run fails
    // with code 1 and leaves the version alone until the lock is released.
    const std::intptr_t blocco = platform::HoldExclusive((home.filePath("upglock.dat")).toStdString());
    ASSERT_NE(blocco, -1);
    Esito e = Avvia({"--update-all"});
    EXPECT_EQ(e.codice, 1);
    EXPECT_TRUE(e.errori.contains("un altro processo")) << e.errori.toStdString();
    EXPECT_EQ(Versione("Mondrix.exe"), "21.04");
    platform::ReleaseExclusive(blocco);

    e = Avvia({"--update-all"});
    EXPECT_EQ(e.codice, 0) << e.errori.toStdString();
    EXPECT_EQ(Versione("Mondrix.exe"), "21.05");
}

}  // namespace
