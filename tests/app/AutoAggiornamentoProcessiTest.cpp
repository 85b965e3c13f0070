// The program's own update with real processes: the built program, copied
// into a temporary home, finds a newer build of itself on the server.
#include "common/VersioneFile.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// Processes whose executable lies in `folder` (the restarted copy is not our child).
QList<qint64> ProcessiIn(const QString& folder) {
    // Scans /proc and skips every entry whose name is not a number.
    QList<qint64> pids;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 n = pid.toLongLong(&ok);
        if (!ok) continue;
        const QString exe = QFile::symLinkTarget("/proc/" + pid + "/exe");
        // The trailing '/' keeps a sibling folder that merely shares the prefix from matching.
        if (exe.startsWith(folder + '/')) pids << n;
    }
    return pids;
}

class AutoAggiornamentoProcessi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        const QString built = BuildDir() + "/bin/Quorvane";
        // Permissions are copied from the built file so the copy keeps its execute bit.
        ASSERT_TRUE(QFile::copy(built, exe()));
        QFile(exe()).setPermissions(QFile(built).permissions());
        QFile ini(home.filePath("Quorvane.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The settings file points the update server at the test server.
        ini.write(("[SERVER]\r\nUpdateServer=" + server.BaseUrl() + "\r\n").toUtf8());
        ini.close();
        options.ambiente = QProcessEnvironment::systemEnvironment();
        // Offscreen platform so no display is needed; a private runtime directory keeps runs
        // apart.
        options.ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        options.ambiente.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    void TearDown() override {
        // Kills every process still running from home, including the restarted copy that is not
        // this test's child.
        for (qint64 pid : ProcessiIn(home.path())) ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    QString exe() const { return home.filePath("Quorvane"); }
    // Publishes a copy of the built program that says it is `versione`.
    void PubblicaVersione(const QString& versione) {
        QFile f(exe());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // Patches the version into the bytes read from the copy.
        ASSERT_TRUE(ImpostaVersioneFissa(bytes, versione));
        QTemporaryDir dir;
        QFile out(dir.filePath("Quorvane"));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        // Without its debug information the program packs in a fraction of the time.
        ASSERT_EQ(ProcessoFiglio::Esegui("objcopy", {"--strip-debug", dir.filePath("Quorvane")}), 0);
        // Publishes the stripped, patched copy; the running copy in home is left as it was.
        ASSERT_TRUE(server.Publish({dir.filePath("Quorvane")}));
    }
    // Two components, as the size check below requires.
    QString versioneAttuale() const { return VersioneFile(exe(), 2); }

    QTemporaryDir home, runtime;
    ServerProcess server;
    ProcessoFiglio::Opzioni options;
};

}  // namespace

TEST_F(AutoAggiornamentoProcessi, APlainStartUpdatesRestartsAndExits) {
    const QStringList parti = versioneAttuale().split('.');
    ASSERT_EQ(parti.size(), 2);
    const QString nuova = QStringLiteral("%1.%2.0.0").arg(parti[0]).arg(parti[1].toInt() + 1);
    PubblicaVersione(nuova);
    // The update history lives on across the program's own update, which adds to it.
    const QByteArray storia = "{\"tipo\":\"aggiornamento\",\"app\":\"Mondrix.exe\",\"quando\":\"2026-12-01T10:00:00Z\","
                              "\"esito\":\"riuscito\"}\n";
    {
        QFile f(home.filePath("upgstoria.jsonl"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(storia);
    }

    ProcessoFiglio vecchio;
    ASSERT_TRUE(vecchio.Avvia(exe(), {}, options));
    ASSERT_TRUE(vecchio.AttendiFine(30000)) << "the running copy did not close after updating";
    EXPECT_EQ(vecchio.CodiceUscita(), 0);
    // The expected minor version is zero-padded to two digits, matching VersioneFile's form.
    EXPECT_EQ(VersioneFile(exe(), 2), QStringLiteral("%1.%2").arg(parti[0]).arg(parti[1].toInt() + 1, 2, 10, QChar('0')));
    // No archive is left in home after the update.
    EXPECT_FALSE(QFile::exists(home.filePath("Quorvane.zip")));
    QFile f(home.filePath("upgstoria.jsonl"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().trimmed().split('\n');
    ASSERT_EQ(righe.size(), 2);
    // The earlier line is kept byte for byte and the update appends one line after it.
    EXPECT_EQ(righe[0] + '\n', storia);
    EXPECT_TRUE(righe[1].contains("\"app\":\"Quorvane\"")) << righe[1].toStdString();
    EXPECT_TRUE(righe[1].contains("\"esito\":\"riuscito\"")) << righe[1].toStdString();

    // The new copy runs, started with "NOISTANZACONTROL", and removes Quorvane.old once the old one is gone.
    const QDeadlineTimer limite(15000);
    // Polls for up to 15 seconds until a restarted copy runs and Quorvane.old has been removed.
    while ((ProcessiIn(home.path()).isEmpty() || QFile::exists(home.filePath("Quorvane.old"))) && !limite.hasExpired())
        QThread::msleep(50);
    const QList<qint64> nuovi = ProcessiIn(home.path());
    ASSERT_EQ(nuovi.size(), 1);
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(nuovi.first()));
    ASSERT_TRUE(cmdline.open(QIODevice::ReadOnly));
    // argv[1] of the restarted copy; argv[0] is its path.
    EXPECT_EQ(cmdline.readAll().split('\0').value(1), "NOISTANZACONTROL");
    EXPECT_FALSE(QFile::exists(home.filePath("Quorvane.old")));
}

TEST_F(AutoAggiornamentoProcessi, AStartWithAParameterMakesNoCheck) {
    const QStringList parti = versioneAttuale().split('.');
    PubblicaVersione(QStringLiteral("%1.%2.0.0").arg(parti[0]).arg(parti[1].toInt() + 1));
    const QString prima = versioneAttuale();
    ProcessoFiglio p;
    ASSERT_TRUE(p.Avvia(exe(), {"NOISTANZACONTROL"}, options));
    // Still running after 4 seconds means no update made it restart, and its version is unchanged.
    EXPECT_FALSE(p.AttendiFine(4000)) << "ended although no update is made";
    EXPECT_EQ(versioneAttuale(), prima);
    EXPECT_FALSE(QFile::exists(home.filePath("Quorvane.old")));
}
