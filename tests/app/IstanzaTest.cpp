// Real launches of the built program: the single-instance guard, and what a
// start brings into the process.
#include "support/ProcessoFiglio.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QDate>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// utime and stime of a process, as /proc gives them.
QByteArray TempoCpu(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return {};
    const QList<QByteArray> campi = stat.readAll().split(' ');
    return campi.value(13) + ' ' + campi.value(14);
}

class Istanze : public ::testing::Test {
protected:
    void SetUp() override {
        // A name of its own, so that no other run of the program shares the guard.
        exe = home.path() + QStringLiteral("/QvGuard%1").arg(QCoreApplication::applicationPid());
        ASSERT_TRUE(QFile::copy(BuildDir() + "/bin/Quorvane", exe));
        options.ambiente = QProcessEnvironment::systemEnvironment();
        options.ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        options.ambiente.insert("XDG_RUNTIME_DIR", runtime.path());
    }
    void TearDown() override {
        for (auto& p : running) {
            p->Uccidi();
            p->AttendiFine(5000);
        }
    }
    ProcessoFiglio* start(const QStringList& args) {
        running.push_back(std::make_unique<ProcessoFiglio>());
        ProcessoFiglio* p = running.back().get();
        EXPECT_TRUE(p->Avvia(exe, args, options));
        return p;
    }
    // Started and still running once it has logged its start, which comes after the guard.
    ProcessoFiglio* startRunning(const QStringList& args) {
        const qint64 before = logSize();
        ProcessoFiglio* p = start(args);
        for (int i = 0; i < 200 && logSize() == before && p->InEsecuzione(); ++i) QThread::msleep(50);
        EXPECT_GT(logSize(), before) << "never logged its start: " << args.join(' ').toStdString();
        EXPECT_FALSE(p->AttendiFine(300)) << "ended on its own: " << args.join(' ').toStdString();
        return p;
    }
    QString logFile() const {
        const QDate d = QDate::currentDate();
        return home.path() + "/Log" + QFileInfo(exe).fileName() + QStringLiteral("/AM%1.log").arg(d.year() * 100 + d.month());
    }
    qint64 logSize() const { return QFileInfo(logFile()).size(); }
    void expectEndsAtOnce(const QStringList& args) {
        ProcessoFiglio* p = start(args);
        EXPECT_TRUE(p->AttendiFine(10000)) << args.join(' ').toStdString();
        EXPECT_TRUE(p->UscitaNormale());
        EXPECT_EQ(p->CodiceUscita(), 0);
    }

    QTemporaryDir home, runtime;
    QString exe;
    ProcessoFiglio::Opzioni options;
    std::vector<std::unique_ptr<ProcessoFiglio>> running;
};

}  // namespace

TEST_F(Istanze, FirstRunCreatesSettingsAndLog) {
    startRunning({});
    const QString ini = exe + ".ini";
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("FMXFast=1"));
    QFile log(logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readLine().startsWith("       -  "));
}

TEST_F(Istanze, SecondPlainStartEndsAtOnce) {
    startRunning({});
    expectEndsAtOnce({});
    startRunning({"NOISTANZACONTROL"});
    startRunning({"altro"});
    startRunning({"altro", "NOISTANZACONTROL"});
}

TEST_F(Istanze, AnInstanceStartedWithTheOverrideStillHoldsTheGuard) {
    startRunning({"NOISTANZACONTROL"});
    expectEndsAtOnce({});
    startRunning({"NOISTANZACONTROL"});
}

TEST_F(Istanze, AnyOtherFirstParameterTakesNoGuard) {
    startRunning({"/qualcosa"});
    startRunning({});  // the first one took no guard, so this one is the first holder
    expectEndsAtOnce({});
}

TEST_F(Istanze, WithoutASafePlaceForTheGuardTheProgramRunsAndSaysWhy) {
    QTemporaryDir tmp, cache, altrove;
    // The folders the guard could use are links to somewhere else.
    ASSERT_TRUE(QFile::link(altrove.path(), tmp.filePath(QStringLiteral("quorvane-%1").arg(getuid()))));
    ASSERT_TRUE(QFile::link(altrove.path(), cache.filePath(QStringLiteral("quorvane"))));
    options.ambiente.remove("XDG_RUNTIME_DIR");
    options.ambiente.insert("TMPDIR", tmp.path());
    options.ambiente.insert("XDG_CACHE_HOME", cache.path());
    startRunning({});
    startRunning({});
    QFile log(logFile());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray testo = log.readAll();
    EXPECT_EQ(testo.count("Controllo di istanza unica non disponibile: "), 2) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QFile::encodeName(cache.filePath(QStringLiteral("quorvane")))));
    EXPECT_TRUE(QDir(altrove.path()).isEmpty());
}

// The web engine comes with the first web area, not with the window: with the
// brand's site off, a program that has shown its window and settled has none of it.
TEST_F(Istanze, WithTheSiteOffAStartedProgramHasNoWebEngine) {
    QFile ini(exe + ".ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[CONFIG]\r\nBrowser=0\r\n");
    ini.close();
    ProcessoFiglio* p = startRunning({});
    QFile maps(QStringLiteral("/proc/%1/maps").arg(p->Pid()));
    const auto mappe = [&] {
        maps.close();
        return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    };
    // Settled: the window's widget library is in and the processor time stands still for half a second.
    QByteArray prima;
    for (int i = 0; i < 200 && (!mappe().contains("libQt6Widgets") || prima != TempoCpu(p->Pid())); ++i) {
        prima = TempoCpu(p->Pid());
        QThread::msleep(500);
    }
    const QByteArray tutte = mappe();
    EXPECT_TRUE(tutte.contains("libQt6Widgets"));
    EXPECT_FALSE(tutte.contains("libQt6WebEngineCore"));
}
