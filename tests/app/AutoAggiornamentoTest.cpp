// The program's own update against the real server, in this process: the
// view records what the main window would show.
#include "app/AutoAggiornamento.h"
#include "common/Contesto.h"
#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "common/VersioneFile.h"
#include "support/PeFixture.h"
#include "support/ScopedEnv.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Records every call the update makes on its view: `versioni` gets the current and new version as
// a pair per call, `progressi` each percentage in order, and `fini` counts the ends, so tests can
// compare whole sequences.
struct VistaRegistrata : IVistaAutoAggiornamento {
    QStringList versioni;
    QList<int> progressi;
    int fini = 0;
    void MostraAutoAggiornamento(const QString& attuale, const QString& nuova) override { versioni << attuale << nuova; }
    void ProgressoAutoAggiornamento(int p) override { progressi << p; }
    void FineAutoAggiornamento() override { ++fini; }
};

class AutoAggiornamento : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.UseAsUpdateServer();
        ASSERT_TRUE(ScriviPe(home.File("Quorvane.exe"), "21.5.0.0"));
        Contesto().VersioneEseguibile = VersioneFile(home.File("Quorvane.exe"), 2);
        // A stand-in opener: the restarted "program" is a Windows file here.
        QFile opener(bin.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // Each start appends its arguments as one line to `aperti` beside the script, so the file
        // accumulates one line per start across a whole test.
        opener.write("#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/aperti\"\n");
        opener.close();
        // Owner execute permission is needed for the script to be run as a program found through
        // PATH.
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Publishes a Quorvane.exe of `versione` and returns the archive's name.
    void Pubblica(const QString& versione) {
        // The folder and its file are removed when this returns, so they only have to last until
        // `Publish` has finished with them.
        QTemporaryDir dir;
        ASSERT_TRUE(ScriviPe(dir.filePath("Quorvane.exe"), versione));
        ASSERT_TRUE(server.Publish({dir.filePath("Quorvane.exe")}));
    }
    // Runs a check and waits for its end; nullopt when it never ends.
    std::optional<bool> Controlla(const QStringList& parametri = {}) {
        TAutoAggiornamento aggiornamento(vista);
        aggiornamento.AttesaControllo = 0;
        QSignalSpy fine(&aggiornamento, &TAutoAggiornamento::ControlloTerminato);
        // A start with parameters is expected never to end a check, so the wait is cut to half a
        // second there instead of twenty seconds.
        aggiornamento.AggiornaQuorvane(parametri);
        if (!fine.wait(parametri.isEmpty() ? 20000 : 500)) return std::nullopt;
        // The first emission's first argument is the check's outcome, true when a new executable
        // was placed.
        return fine.first().first().toBool();
    }
    QString avviati() const {
        QFile f(bin.filePath("aperti"));
        // Empty until the first start has been recorded, since the script creates `aperti` on its
        // first run.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Starting a program returns at once: waits until `volte` starts have been recorded.
    int avviiAttesi(int volte) const {
        const QDeadlineTimer limite(10000);
        while (avviati().count(home.File("Quorvane.exe")) < volte && !limite.hasExpired()) QThread::msleep(20);
        return avviati().count(home.File("Quorvane.exe"));
    }

    TempHome home;
    ServerProcess server;
    QTemporaryDir bin;
    // Declared after `bin` so that its path exists when PATH is built; putting it first makes the
    // recording script shadow any system opener.
    ScopedEnv path{"PATH", bin.path().toUtf8() + ":" + qgetenv("PATH")};
    VistaRegistrata vista;
};

}  // namespace

TEST_F(AutoAggiornamento, ANewerVersionReplacesTheExecutableAndStartsIt) {
    Pubblica("21.6.0.0");
    EXPECT_EQ(Controlla(), std::optional<bool>(true));
    EXPECT_EQ(vista.versioni, QStringList({"21.05", "21.06"}));
    ASSERT_FALSE(vista.progressi.isEmpty());
    EXPECT_EQ(vista.progressi.last(), 100);
    EXPECT_EQ(vista.fini, 1);
    EXPECT_EQ(VersioneFile(home.File("Quorvane.exe"), 2), "21.06");
    EXPECT_EQ(VersioneFile(home.File("Quorvane.old"), 2), "21.05");
    EXPECT_FALSE(QFile::exists(home.File("Quorvane.zip")));
    EXPECT_FALSE(QFile::exists(home.File("~Quorvane.zip")));
    EXPECT_EQ(avviiAttesi(1), 1) << avviati().toStdString();
}

TEST_F(AutoAggiornamento, NothingHappensWithoutANewerVersion) {
    // The same version and an older one both count as nothing newer.
    for (const char* versione : {"21.5.0.0", "21.4.0.0"}) {
        Pubblica(versione);
        EXPECT_EQ(Controlla(), std::optional<bool>(false)) << versione;
    }
    server.Write("quorvane/quorvane.ver", "");  // an empty version file
    EXPECT_EQ(Controlla(), std::optional<bool>(false));
    EXPECT_TRUE(vista.versioni.isEmpty());
    EXPECT_EQ(vista.fini, 0);
    EXPECT_FALSE(QFile::exists(home.File("Quorvane.old")));
}

TEST_F(AutoAggiornamento, AFailedDownloadTouchesNothingAndStartsNothing) {
    Pubblica("21.6.0.0");
    QFile::remove(server.Root() + "quorvane/Quorvane2106.zip");
    EXPECT_EQ(Controlla(), std::optional<bool>(false));
    EXPECT_EQ(vista.fini, 1);  // the panel was shown, and the window closes
    EXPECT_EQ(VersioneFile(home.File("Quorvane.exe"), 2), "21.05");
    EXPECT_FALSE(QFile::exists(home.File("Quorvane.old")));
    EXPECT_FALSE(QFile::exists(home.File("~Quorvane.zip")));
    EXPECT_EQ(avviati(), "");
}

TEST_F(AutoAggiornamento, AnArchiveWithoutTheOfferedVersionPutsThePreviousExecutableBack) {
    Pubblica("21.6.0.0");
    const struct { const char* caso; QByteArray archivio; } casi[] = {
        {"damaged archive", QByteArray("PK\x03\x04 not really a zip")},
        {"wrong version inside", {}},
    };
    for (const auto& c : casi) {
        // An empty `archivio` marks the case that needs a real archive built with the wrong
        // executable inside.
        QByteArray zip = c.archivio;
        if (zip.isEmpty()) {
            QTemporaryDir other;
            ASSERT_TRUE(ScriviPe(other.filePath("Quorvane.exe"), "20.1.0.0"));
            ServerProcess altro;
            // `--version 21.06` gives the archive the offered version's name while the executable
            // inside is 20.1.0.0.
            ASSERT_TRUE(altro.Publish({"--version", "21.06", other.filePath("Quorvane.exe")}));
            QFile f(altro.Root() + "quorvane/Quorvane2106.zip");
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            zip = f.readAll();
        }
        server.Write("quorvane/Quorvane2106.zip", zip);
        // Without its published hash, so that the archive reaches the placement.
        QFile::remove(server.Root() + "quorvane/Quorvane2106.zip.sha256");
        EXPECT_EQ(Controlla(), std::optional<bool>(false)) << c.caso;
        EXPECT_EQ(VersioneFile(home.File("Quorvane.exe"), 2), "21.05") << c.caso;
        EXPECT_FALSE(QFile::exists(home.File("Quorvane.old"))) << c.caso;
        EXPECT_FALSE(QFile::exists(home.File("Quorvane.zip"))) << c.caso;
    }
    // The program is started again in any case: the previous one, back in place.
    EXPECT_EQ(avviiAttesi(2), 2);
}

// A refused archive would be refused at every start: the present program is
// started again instead of leaving the user with a closed window.
TEST_F(AutoAggiornamento, ARefusedArchiveTouchesNothingAndStartsThePresentProgram) {
    Pubblica("21.6.0.0");
    const struct { const char* caso; std::function<void()> prepara; } casi[] = {
        {"archive that does not fit its hash", [&] { server.Write("quorvane/Quorvane2106.zip", "PK\x03\x04 not the archive"); }},
        {"signed version file, archive signature of another file", [&] {
             const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
             QTemporaryDir dir;
             QFile chiave(dir.filePath("maker.key"));
             ASSERT_TRUE(chiave.open(QIODevice::WriteOnly));
             chiave.write(chiavi.Segreta.toBase64());
             chiave.close();
             ASSERT_TRUE(ScriviPe(dir.filePath("Quorvane.exe"), "21.6.0.0"));
             ASSERT_TRUE(server.Publish({"--sign", chiave.fileName(), dir.filePath("Quorvane.exe")}));
             IniStr("SERVER", "ChiavePubblica", QString::fromLatin1(chiavi.Pubblica.toBase64()), false, true);
             IniStr("SERVER", "RequireSignature", "1", false, true);
             // A server without an index: the files' own signatures decide.
             QFile::remove(server.Root() + "quorvane-index.txt");
             // The version file's valid signature is stored as the archive's, so it checks out
             // only against a different file.
             QFile ver(server.Root() + "quorvane/quorvane.ver.sig");
             ASSERT_TRUE(ver.open(QIODevice::ReadOnly));
             server.Write("quorvane/Quorvane2106.zip.sig", ver.readAll());
         }},
    };
    // `aperti` is never cleared between cases, so the expected count grows by one per case.
    int volte = 0;
    for (const auto& c : casi) {
        c.prepara();
        EXPECT_EQ(Controlla(), std::optional<bool>(false)) << c.caso;
        EXPECT_EQ(VersioneFile(home.File("Quorvane.exe"), 2), "21.05") << c.caso;
        EXPECT_FALSE(QFile::exists(home.File("Quorvane.old"))) << c.caso;
        EXPECT_FALSE(QFile::exists(home.File("~Quorvane.zip"))) << c.caso;
        EXPECT_EQ(avviiAttesi(++volte), volte) << c.caso;
    }
}

TEST_F(AutoAggiornamento, APatchFromTheRunningVersionIsUsedAndADamagedOneFallsBackToTheArchive) {
    // Restored before each case, since the first case replaces the home executable and the patch
    // must start from these bytes.
    const QByteArray corrente = home.Read("Quorvane.exe");
    QTemporaryDir dir;
    ASSERT_TRUE(ScriviPe(dir.filePath("Quorvane.exe"), "21.6.0.0"));
    QFile pubblicato(dir.filePath("Quorvane.exe"));
    ASSERT_TRUE(pubblicato.open(QIODevice::ReadOnly));
    const QByteArray nuovo = pubblicato.readAll();
    const struct { const char* caso; bool danneggiata; } casi[] = {
        {"patch and no archive", false},
        {"damaged patch", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        home.Write("Quorvane.exe", corrente);
        ASSERT_TRUE(server.Publish({"--delta-from", home.File("Quorvane.exe"), dir.filePath("Quorvane.exe")}));
        // The damaged patch keeps the archive for the fallback; the other case removes the archive
        // so only the patch can succeed.
        if (c.danneggiata)
            server.Write("quorvane/Quorvane2106.2105.zstpatch", "(\xb5/\xfd not really a patch");
        else
            QFile::remove(server.Root() + "quorvane/Quorvane2106.zip");
        // Cleared so that the final 100 belongs to this case's run.
        vista.progressi.clear();
        EXPECT_EQ(Controlla(), std::optional<bool>(true));
        EXPECT_EQ(home.Read("Quorvane.exe"), nuovo);
        EXPECT_EQ(home.Read("Quorvane.old"), corrente);
        // No leftover file starting with "~" may remain after either path.
        EXPECT_EQ(QDir(home.Path()).entryList({"~*"}, QDir::Files), QStringList());
        ASSERT_FALSE(vista.progressi.isEmpty());
        EXPECT_EQ(vista.progressi.last(), 100);
    }
}

TEST_F(AutoAggiornamento, AStartWithParametersMakesNoCheckButRemovesTheOldCopy) {
    Pubblica("21.6.0.0");
    home.Write("Quorvane.old", "previous");
    // `nullopt` means no end came within the half-second wait given to starts with parameters.
    EXPECT_EQ(Controlla({"NOISTANZACONTROL"}), std::nullopt);
    EXPECT_FALSE(QFile::exists(home.File("Quorvane.old")));
    EXPECT_TRUE(vista.versioni.isEmpty());
}
