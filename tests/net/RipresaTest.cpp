// A download whose connection breaks resumes from what its staging file
// holds, and only while the server's file is the one it began with: the real
// server cutting its answers, the real download manager.
#include "aggiornamento/DownloadFile.h"
#include "support/BytesCasuali.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr qint64 kDimensione = 1024 * 1024;

class Ripresa : public ::testing::Test {
protected:
    void Avvia(const QStringList& guasti) {
        server = std::make_unique<ServerProcess>(guasti);
        ASSERT_TRUE(server->isRunning());
        server->Write(QStringLiteral("setup/Dati.bin"), originale);
        manager.OnReceiveFile = [this](QObject*, qint64 length, qint64 read, bool&, QObject*, TItemDownload*) {
            progressi << qMakePair(length, read);
            if (onData) onData();
        };
        manager.OnReceiveFileEnd = [this](QObject*, qint64, bool& aborted, QObject*, TItemDownload*, QString&, int& status) {
            fine = aborted ? -1 : status;
        };
    }

    // Downloads Dati.bin into the home folder; the end event's status, -1 when it failed.
    int Scarica() {
        fine.reset();
        progressi.clear();
        manager.AddDownload(server->BaseUrl() + QStringLiteral("/setup/Dati.bin"), nullptr, {}, false, {});
        EXPECT_TRUE(QTest::qWaitFor([&] { return fine.has_value(); }, 30000));
        return fine.value_or(-2);
    }

    QStringList FileCasa() const {
        QStringList files = QDir(home.Path()).entryList(QDir::Files);
        files.removeIf([](const QString& f) { return f.endsWith(QLatin1String(".ini")) || f.startsWith(QLatin1String("upg")); });
        return files;
    }

    TempHome home;
    std::unique_ptr<ServerProcess> server;
    TDownloadFile manager;
    const QByteArray originale = BytesCasuali(kDimensione);
    std::optional<int> fine;
    QList<QPair<qint64, qint64>> progressi;
    std::function<void()> onData;
};

}  // namespace

TEST_F(Ripresa, ABodyCutAnywhereIsCompletedByARangeRequest) {
    for (const qint64 taglio : {qint64(1), qint64(65536), qint64(300001), kDimensione - 1}) {
        SCOPED_TRACE(taglio);
        Avvia({QStringLiteral("--cut-after"), QString::number(taglio), QStringLiteral("--cut-whole-only")});
        QFile::remove(home.File(QStringLiteral("Dati.bin")));
        EXPECT_EQ(Scarica(), 206);  // the answer that completed it
        EXPECT_EQ(home.Read(QStringLiteral("Dati.bin")), originale);
        EXPECT_EQ(FileCasa(), QStringList{QStringLiteral("Dati.bin")});
        // Progress runs over the whole file, never backwards, to its end.
        ASSERT_FALSE(progressi.isEmpty());
        for (qsizetype i = 1; i < progressi.size(); ++i) EXPECT_GE(progressi[i].second, progressi[i - 1].second);
        EXPECT_EQ(progressi.last(), qMakePair(kDimensione, kDimensione));
    }
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("ripresa")));
}

TEST_F(Ripresa, AConnectionThatKeepsBreakingEndsTheDownloadWithNothingChanged) {
    Avvia({QStringLiteral("--cut-after"), QStringLiteral("300000")});
    home.Write(QStringLiteral("Dati.bin"), "the previous file");
    EXPECT_EQ(Scarica(), -1);
    EXPECT_EQ(home.Read(QStringLiteral("Dati.bin")), "the previous file");
    EXPECT_EQ(FileCasa(), QStringList{QStringLiteral("Dati.bin")});
}

// The maker publishes a new file while a client is half-way through the old
// one: the rest of the new file must not be glued onto the start of the old.
TEST_F(Ripresa, AFileChangedOnTheServerMeanwhileIsFetchedAgainFromItsStart) {
    Avvia({QStringLiteral("--cut-after"), QStringLiteral("300000"), QStringLiteral("--cut-whole-only"),
           QStringLiteral("--throttle"), QStringLiteral("3000000")});
    const QByteArray nuovo = BytesCasuali(kDimensione + 7).mid(7);
    bool pubblicato = false;
    onData = [&] {
        if (pubblicato) return;
        pubblicato = true;
        // Replaced as a publisher does, by a rename: the answer under way keeps the old file.
        QSaveFile f(server->Root() + QStringLiteral("setup/Dati.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(nuovo);
        ASSERT_TRUE(f.commit());
    };
    EXPECT_EQ(Scarica(), 206);
    EXPECT_TRUE(pubblicato);
    EXPECT_EQ(home.Read(QStringLiteral("Dati.bin")), nuovo);
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("cambiato sul server")));
}
