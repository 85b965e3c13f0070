// The download manager end to end: the real server, real archives made by
// "quorvane-server publish", real PE files in a temporary home folder.
#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/DownloadInVolo.h"
#include "aggiornamento/ItemDownload.h"
#include "common/Contesto.h"
#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "support/BytesCasuali.h"
#include "support/PeFixture.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace {

// Handlers tag an event with "?" when it arrives on the wrong thread, so the recorded list shows
// any thread mistake.
bool SuThreadGui() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// One record for each end event, copied from its arguments, plus the thread it ran on.
struct Fine {
    bool isAborted = false;
    int StatusCode = -1;
    qint64 ContentLength = 0;
    QObject* ItemObj = nullptr;
    bool Gui = false;
};

// A home folder, the server and one manager whose events are recorded.
class Download : public ::testing::Test {
protected:
    // Starts the server with the given fault flags and makes it the update server. It then
    // installs the handlers, which must be in place before any AddDownload. Tests with several
    // cases call it again for each case, which replaces the server.
    void Avvia(const QStringList& guasti = {}) {
        server = std::make_unique<ServerProcess>(guasti);
        ASSERT_TRUE(server->isRunning());
        server->UseAsUpdateServer();
        // The before-start event is expected on the GUI thread.
        manager.OnBeforeStartDownload = [this](TItemDownload*, QObject*) { Registra(SuThreadGui() ? "before" : "before?"); };
        // Called on each download's own task, so several at once.
        manager.OnReceiveFileStart = [this](QObject*, qint64, QObject*, TItemDownload*) {
            // The start event is expected off the GUI thread.
            Registra(SuThreadGui() ? "start?" : "start");
        };
        // Data events are expected off the GUI thread. onData lets each test inspect the progress
        // or set abort.
        manager.OnReceiveFile = [this](QObject*, qint64 length, qint64 read, bool& abort, QObject*, TItemDownload* item) {
            Registra(SuThreadGui() ? "data" : "data?", true);
            if (onData) onData(length, read, abort, item);
        };
        // The end event is expected from the manager itself, and its record stores whether it ran
        // on the GUI thread (most tests check Gui).
        manager.OnReceiveFileEnd = [this](QObject* sender, qint64 length, bool& aborted, QObject* obj, TItemDownload*,
                                          QString&, int& status) {
            EXPECT_EQ(sender, &manager);
            Registra("end");
            fini << Fine{aborted, status, length, obj, SuThreadGui()};
        };
    }

    // Publishes a PE of this version as the update of `nome` (e.g. "Mondrix.exe").
    QByteArray Pubblica(const QString& nome, const QString& versione, bool beta = false) {
        // The PE goes under the server's exe/ folder before publishing. Its bytes are returned so
        // tests can compare them with the file placed in the home folder.
        const QString path = server->Root() + QStringLiteral("exe/") + nome;
        EXPECT_TRUE(ScriviPe(path, versione));
        QStringList args;
        if (beta) args << QStringLiteral("--beta");
        EXPECT_TRUE(server->Publish(args << path));
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString Indirizzo(const QString& path) const { return server->BaseUrl() + u'/' + path; }

    // Processes events for up to 30 seconds until n end events have been recorded.
    bool AttendiFini(int n) { return QTest::qWaitFor([&] { return fini.size() >= n; }, 30000); }

    // Mondrix.exe alone in the home folder with these bytes, updated from its
    // archive's address; false when the download never ends.
    bool AggiornaMondrix(const QByteArray& installato) {
        // Only files that Cartella lists are removed, so the settings file and the upg* files
        // survive between cases.
        for (const QString& name : Cartella().keys()) QFile::remove(home.File(name));
        home.Write(QStringLiteral("Mondrix.exe"), installato);
        fini.clear();
        // Always the 21.05 archive's address, no object, and the version check off.
        manager.AddDownload(Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), nullptr, QStringLiteral("Mondrix.exe"), false, {});
        return AttendiFini(1);
    }

    // Every file of the home folder but the settings file and the update history and lock, with its bytes.
    QMap<QString, QByteArray> Cartella() const {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(home.Path()).entryList(QDir::Files | QDir::Hidden))
            if (!name.endsWith(QLatin1String(".ini")) && !name.startsWith(QLatin1String("upg"))) files.insert(name, home.Read(name));
        return files;
    }

    TempHome home;
    std::unique_ptr<ServerProcess> server;
    TDownloadFile manager;
    // A repeated "data" counts once.
    void Registra(const QString& evento, bool senzaRipetere = false) {
        // Handlers run on several download tasks at once, so every append is locked.
        std::lock_guard<std::mutex> lock(guardiaEventi);
        // With senzaRipetere, a run such as data, data, data is kept as one "data".
        if (!senzaRipetere || eventi.isEmpty() || eventi.last() != evento) eventi << evento;
    }
    std::mutex guardiaEventi;
    QStringList eventi;
    QList<Fine> fini;
    std::function<void(qint64, qint64, bool&, TItemDownload*)> onData;
};

}  // namespace

TEST_F(Download, UpdateFromAnArchive) {
    Avvia();
    const QByteArray nuovo = Pubblica(QStringLiteral("Mondrix.exe"), QStringLiteral("21.5.0.0"));
    const QByteArray vecchio = PeEseguibile(QStringLiteral("21.4.0.0"));
    home.Write(QStringLiteral("Mondrix.exe"), vecchio);
    home.Write(QStringLiteral("Mondrix.old"), "an older backup");
    // The full archive size, which ContentLength must report for an archive download.
    const qint64 zipSize = QFileInfo(server->Root() + QStringLiteral("quorvane/Mondrix2105.zip")).size();

    bool stagingSeen = false, previousInPlace = true;
    // Runs during the transfer, so it sees the folder mid-download.
    onData = [&](qint64, qint64, bool&, TItemDownload*) {
        stagingSeen = stagingSeen || QFile::exists(home.File(QStringLiteral("~Mondrix.zip")));
        previousInPlace = previousInPlace && home.Read(QStringLiteral("Mondrix.exe")) == vecchio;
    };
    QObject row;
    // Arguments are the address, the row object given back in the end event, the local name, the
    // version check and a code. The returned id is expected to be 32 characters long.
    const QString guid = manager.AddDownload(Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), &row,
                                             QStringLiteral("Mondrix.exe"), false, QStringLiteral("code"));
    EXPECT_EQ(guid.size(), 32);
    EXPECT_EQ(manager.Count(), 1);
    ASSERT_TRUE(AttendiFini(1));

    const Fine& f = fini.first();
    EXPECT_FALSE(f.isAborted);
    EXPECT_EQ(f.StatusCode, 200);
    EXPECT_EQ(f.ContentLength, zipSize);
    EXPECT_EQ(f.ItemObj, &row);
    EXPECT_TRUE(f.Gui);
    // One before-start, one start, any number of data events (recorded as one) and one end, in
    // that order.
    EXPECT_EQ(eventi, (QStringList{"before", "start", "data", "end"}));
    EXPECT_TRUE(stagingSeen);      // the body went to the staging file as it arrived
    EXPECT_TRUE(previousInPlace);  // and nothing was moved before it was whole
    // The new executable takes its place. The previous one becomes Mondrix.old, replacing the
    // older backup. The staging file is gone.
    EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Mondrix.exe"), nuovo},
                                                     {QStringLiteral("Mondrix.old"), vecchio}}));
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(manager.ListDownload.isEmpty());
    // Cleared by the task once its end event has run.
    EXPECT_TRUE(QTest::qWaitFor([] { return DownloadInVolo() == 0; }, 5000));
}

// The published archive is Mondrix's, but each case places it under the local name Tarvex.exe. The
// three ways of asking are the archive's address, the application name with the version check on,
// and the name followed by " beta", which is expected to bring the beta build.
TEST_F(Download, SecondBrandNamesInEveryCallingMode) {
    Avvia();
    const QByteArray stabile = Pubblica(QStringLiteral("Mondrix.exe"), QStringLiteral("21.5.0.0"));
    // The --beta flag publishes 21.6 as the beta, beside 21.5 as the stable build.
    const QByteArray beta = Pubblica(QStringLiteral("Mondrix.exe"), QStringLiteral("21.6.0.0"), true);
    struct Caso {
        const char* nome;
        QString url;
        QString locale;
        bool checkLastVersione;
        QByteArray atteso;
    };
    const Caso casi[] = {
        {"address of the archive", Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), QStringLiteral("Tarvex.exe"), false, stabile},
        {"application name", QStringLiteral("Tarvex.exe"), QStringLiteral("Tarvex.exe"), true, stabile},
        {"beta, local name in another letter case", QStringLiteral("Tarvex.exe beta"), QStringLiteral("tarvex.exe"), true, beta},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QByteArray vecchio = PeEseguibile(QStringLiteral("21.4.0.0"));
        for (const QString& name : Cartella().keys()) QFile::remove(home.File(name));
        home.Write(QStringLiteral("Tarvex.exe"), vecchio);
        home.Write(QStringLiteral("Mondrix.exe"), "another program of that name");
        fini.clear();
        manager.AddDownload(c.url, nullptr, c.locale, c.checkLastVersione, {});
        ASSERT_TRUE(AttendiFini(1));
        EXPECT_FALSE(fini.first().isAborted);
        // Even when the local name is given as "tarvex.exe", the file is expected under the
        // existing spelling "Tarvex.exe".
        EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Tarvex.exe"), c.atteso},
                                                         {QStringLiteral("Tarvex.old"), vecchio}}));
    }
}

TEST_F(Download, FailedOrCancelledTransfersChangeNothing) {
    // Nessuno lets the transfer fail by itself. Annulla cancels from the data handler. FlagAbort
    // sets the handler's abort flag. AnnullaSubito cancels right after AddDownload.
    enum Modo { Nessuno, Annulla, FlagAbort, AnnullaSubito };
    struct Caso {
        const char* nome;
        QStringList guasti;
        QString path;
        Modo modo;
        int status;
    };
    const Caso casi[] = {
        {"404", {}, QStringLiteral("quorvane/Assente2105.zip"), Nessuno, 404},
        // Cut again at every resume: the last answer was a partial one.
        {"connection cut mid-body", {QStringLiteral("--cut-after"), QStringLiteral("300000")}, QStringLiteral("quorvane/Mondrix2105.zip"), Nessuno, 206},
        {"AnnullaDownload", {QStringLiteral("--throttle"), QStringLiteral("400000")}, QStringLiteral("quorvane/Mondrix2105.zip"), Annulla, 200},
        {"abort flag of the progress handler", {QStringLiteral("--throttle"), QStringLiteral("400000")}, QStringLiteral("quorvane/Mondrix2105.zip"), FlagAbort, 200},
        // Cancelled before the transfer starts (the before-start event waits for the GUI thread): no request at all.
        {"AnnullaDownload before the transfer", {}, QStringLiteral("quorvane/Mondrix2105.zip"), AnnullaSubito, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Avvia(c.guasti);
        // Replaces the archive with 1 MiB of random bytes for every case.
        server->Write(QStringLiteral("quorvane/Mondrix2105.zip"), BytesCasuali(1024 * 1024));
        home.Write(QStringLiteral("Mondrix.exe"), PeEseguibile(QStringLiteral("21.4.0.0")));
        home.Write(QStringLiteral("Mondrix.old"), "an older backup");
        // Snapshot of the home folder; every case must leave it exactly like this.
        const auto prima = Cartella();
        int dataEvents = 0;
        onData = [&](qint64, qint64, bool& abort, TItemDownload* item) {
            ++dataEvents;
            if (c.modo == Annulla) item->AnnullaDownload();
            if (c.modo == FlagAbort) abort = true;
        };
        fini.clear();
        manager.AddDownload(Indirizzo(c.path), nullptr, QStringLiteral("Mondrix.exe"), false, {});
        // The item just added is the last one in ListDownload.
        if (c.modo == AnnullaSubito) manager.ListDownload.last()->AnnullaDownload();
        ASSERT_TRUE(AttendiFini(1));
        EXPECT_TRUE(fini.first().isAborted);
        // Each case ends with its own status: 404, 206 after the cut, 200 for the cancels, and 0
        // when no request was made.
        EXPECT_EQ(fini.first().StatusCode, c.status);
        EXPECT_EQ(Cartella(), prima);
        EXPECT_EQ(manager.Count(), 0);
        if (c.modo == Annulla || c.modo == FlagAbort) {
            EXPECT_LE(dataEvents, 2);  // stopped at the next data block
        }
        if (c.modo == AnnullaSubito) {
            EXPECT_EQ(dataEvents, 0);
        }
    }
}

TEST_F(Download, FailedPlacementPutsThePreviousExecutableBack) {
    Avvia();
    const QByteArray vecchio = PeEseguibile(QStringLiteral("21.4.0.0"));
    // Publishing Altro.exe creates Altro100.zip, an archive that holds no Mondrix.exe.
    Pubblica(QStringLiteral("Altro.exe"), QStringLiteral("1.0.0.0"));
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    const Caso casi[] = {
        {"damaged archive", [&] { server->Write(QStringLiteral("quorvane/Mondrix2105.zip"), "PK\x03\x04 this is no archive"); }},
        {"archive without the executable", [&] {
             QFile::remove(server->Root() + QStringLiteral("quorvane/Mondrix2105.zip"));
             QFile::copy(server->Root() + QStringLiteral("quorvane/Altro100.zip"),
                         server->Root() + QStringLiteral("quorvane/Mondrix2105.zip"));
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Cases run in order on the same server; the second case removes the damaged file first.
        c.prepara();
        ASSERT_TRUE(AggiornaMondrix(vecchio));
        EXPECT_TRUE(fini.first().isAborted);
        // The transfer itself succeeded, so the status is 200 even though the update is reported
        // aborted.
        EXPECT_EQ(fini.first().StatusCode, 200);
        EXPECT_EQ(home.Read(QStringLiteral("Mondrix.exe")), vecchio);
        // The staging archive must be removed after a failed placement too.
        EXPECT_FALSE(QFile::exists(home.File(QStringLiteral("~Mondrix.zip"))));
        EXPECT_TRUE(QTest::qWaitFor([] { return DownloadInVolo() == 0; }, 5000));
    }
}

TEST_F(Download, AnOldCopyThatCannotBeRemovedKeepsTheCurrentFile) {
    Avvia();
    Pubblica(QStringLiteral("Mondrix.exe"), QStringLiteral("21.5.0.0"));
    server->Write(QStringLiteral("setup/Manuale.pdf"), "new manual");
    struct Caso {
        const char* nome;
        QString path, locale, old;
        QByteArray vecchio;
    };
    const Caso casi[] = {
        {"archive", QStringLiteral("quorvane/Mondrix2105.zip"), QStringLiteral("Mondrix.exe"), QStringLiteral("Mondrix.old"),
         PeEseguibile(QStringLiteral("21.4.0.0"))},
        {"plain file", QStringLiteral("setup/Manuale.pdf"), QStringLiteral("Manuale.pdf"), QStringLiteral("Manuale.old"),
         "old manual"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const QString& name : Cartella().keys()) QFile::remove(home.File(name));
        home.Write(c.locale, c.vecchio);
        // A folder of the backup's name cannot be removed to make room.
        home.Write(c.old + QStringLiteral("/dentro.txt"), "x");
        fini.clear();
        manager.AddDownload(Indirizzo(c.path), nullptr, c.locale, false, {});
        ASSERT_TRUE(AttendiFini(1));
        EXPECT_TRUE(fini.first().isAborted);
        EXPECT_EQ(fini.first().StatusCode, 200);
        EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{c.locale, c.vecchio}}));
        EXPECT_EQ(home.Read(c.old + QStringLiteral("/dentro.txt")), "x");
        EXPECT_TRUE(QTest::qWaitFor([] { return DownloadInVolo() == 0; }, 5000));
        // Removes the blocking folder so the next case starts from a clean home.
        QDir(home.File(c.old)).removeRecursively();
    }
}

TEST_F(Download, BodyOfUnknownLengthRaisesTheStartEventOnce) {
    // The server sends the body chunked, with no Content-Length.
    Avvia({QStringLiteral("--chunked"), QStringLiteral("--throttle"), QStringLiteral("4000000")});
    const QByteArray corpo = BytesCasuali(2 * 1024 * 1024);
    server->Write(QStringLiteral("setup/Dati.bin"), corpo);
    QList<qint64> lunghezze;
    onData = [&](qint64 length, qint64, bool&, TItemDownload*) { lunghezze << length; };
    manager.AddDownload(Indirizzo(QStringLiteral("setup/Dati.bin")), nullptr, {}, false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_FALSE(fini.first().isAborted);
    // Many data blocks, yet the start event must be raised once.
    EXPECT_EQ(eventi, (QStringList{"before", "start", "data", "end"}));
    EXPECT_GT(lunghezze.size(), 1);
    // Every data event reports a length of -1 when the server sends no size.
    EXPECT_TRUE(std::all_of(lunghezze.begin(), lunghezze.end(), [](qint64 l) { return l == -1; }));
    EXPECT_EQ(home.Read(QStringLiteral("Dati.bin")), corpo);
}

TEST_F(Download, FailedDownloadLogsItsAddressWithoutCredentials) {
    Avvia();
    QString url = Indirizzo(QStringLiteral("quorvane/Assente2105.zip"));
    url.replace(QStringLiteral("://"), QStringLiteral("://utente:segreto@"));
    manager.AddDownload(url, nullptr, QStringLiteral("Mondrix.exe"), false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_TRUE(fini.first().isAborted);
    EXPECT_EQ(fini.first().StatusCode, 404);
    const QString log = TestoLog();
    // The log line must carry the address without the user and password part.
    EXPECT_TRUE(log.contains(QStringLiteral("Download ") + Indirizzo(QStringLiteral("quorvane/Assente2105.zip"))))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("segreto")));
    EXPECT_FALSE(log.contains(QStringLiteral("utente")));
}

// The streamed GET sends addresses as given (a blank is refused there): only
// the manager's own encoding makes this download work.
TEST_F(Download, PlainFileWithSpacesInItsAddress) {
    Avvia();
    server->Write(QStringLiteral("setup/Manuale utente.pdf"), "new manual");
    home.Write(QStringLiteral("Manuale utente.pdf"), "old manual");
    // The address is passed with its blank as written; the manager must encode it itself.
    manager.AddDownload(Indirizzo(QStringLiteral("setup/Manuale utente.pdf")), nullptr, {}, false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_FALSE(fini.first().isAborted);
    EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Manuale utente.pdf"), "new manual"},
                                                     {QStringLiteral("Manuale utente.old"), "old manual"}}));
}

TEST_F(Download, LocalNameWithAFolderKeepsTheFolderAsWritten) {
    Avvia();
    const QByteArray nuovo = Pubblica(QStringLiteral("Mondrix.exe"), QStringLiteral("21.5.0.0"));
    const QString folder = home.File(QStringLiteral("tarvex/"));
    QDir().mkpath(folder);
    // The local name has a lower-case folder and a lower-case file name.
    manager.AddDownload(Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), nullptr, folder + QStringLiteral("tarvex.exe"), false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_FALSE(fini.first().isAborted);
    // The folder is kept as written, while the file is expected as "Tarvex.exe".
    QFile placed(folder + QStringLiteral("Tarvex.exe"));
    ASSERT_TRUE(placed.open(QIODevice::ReadOnly));
    EXPECT_EQ(placed.readAll(), nuovo);
}

TEST_F(Download, SeveralDownloadsAtOnceAndTheCount) {
    Avvia({QStringLiteral("--throttle"), QStringLiteral("2000000")});
    // Sizes 300001 to 300003, so each placed file can be told apart by its size.
    for (int i = 1; i <= 3; ++i) server->Write(QStringLiteral("setup/file%1.bin").arg(i), BytesCasuali(300000 + i));
    for (int i = 1; i <= 3; ++i) manager.AddDownload(Indirizzo(QStringLiteral("setup/file%1.bin").arg(i)), nullptr, {}, false, {});
    // All three are counted right after being added, before any of them ends.
    EXPECT_EQ(manager.Count(), 3);
    EXPECT_EQ(manager.ListDownload.size(), 3);
    ASSERT_TRUE(AttendiFini(3));
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(manager.ListDownload.isEmpty());
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(home.Read(QStringLiteral("file%1.bin").arg(i)).size(), 300000 + i);
}

// Uses its own server and manager, and gives a full address instead of the update server.
TEST(DownloadOwner, ManagerGoneMidTransferStopsItQuietly) {
    TempHome home;
    ServerProcess server({QStringLiteral("--throttle"), QStringLiteral("300000")});
    server.Write(QStringLiteral("setup/grande.bin"), BytesCasuali(3 * 1024 * 1024));
    int events = 0;
    auto manager = std::make_unique<TDownloadFile>();
    manager->OnReceiveFile = [&](QObject*, qint64, qint64, bool&, QObject*, TItemDownload*) { ++events; };
    manager->OnReceiveFileEnd = [&](QObject*, qint64, bool&, QObject*, TItemDownload*, QString&, int&) { ++events; };
    manager->AddDownload(server.BaseUrl() + QStringLiteral("/setup/grande.bin"), nullptr, {}, false, {});
    // Waits until the transfer is surely under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return events > 0; }, 10000));
    manager.reset();
    const int seen = events;
    // The staging file "~grande.bin" must be deleted after the manager is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(home.File(QStringLiteral("~grande.bin"))); }, 10000));
    // A short extra wait for any late event; none may arrive after the reset.
    QTest::qWait(100);
    EXPECT_EQ(events, seen);
    // An unfinished transfer must never be placed.
    EXPECT_FALSE(QFile::exists(home.File(QStringLiteral("grande.bin"))));
}

namespace {

// A maker's executable of some size: a PE of that version with a payload that
// changes little between versions (`cambio` written at `dove`).
QByteArray EseguibileGrande(const QString& versione, const QByteArray& cambio = {}, qsizetype dove = 300000) {
    QByteArray corpo = BytesCasuali(1024 * 1024);
    // Overwrites cambio.size() bytes at offset dove, so the size stays 1 MiB plus the PE.
    corpo.replace(dove, cambio.size(), cambio);
    return PeEseguibile(versione) + corpo;
}

// Publishes Mondrix.exe 21.05 with a patch from `daInstallato` (its version 21.04).
struct Pubblicati {
    QByteArray nuovo;
    qint64 zip = 0, patch = 0;
};
// The new executable is 21.5 with "versione nuova" at offset 300000. --delta-from makes a patch
// from the old one, named for both versions (2105.2104). firma is put in front of the publish
// arguments, for example to sign. The archive and patch sizes are returned for comparison.
Pubblicati PubblicaConPatch(ServerProcess& server, const QByteArray& daInstallato, const QStringList& firma = {}) {
    const QString vecchio = server.Root() + QStringLiteral("old/Mondrix.exe");
    const QString nuovo = server.Root() + QStringLiteral("exe/Mondrix.exe");
    QDir().mkpath(server.Root() + QStringLiteral("old"));
    QDir().mkpath(server.Root() + QStringLiteral("exe"));
    Pubblicati p{EseguibileGrande(QStringLiteral("21.5.0.0"), "versione nuova")};
    server.Write(QStringLiteral("old/Mondrix.exe"), daInstallato);
    server.Write(QStringLiteral("exe/Mondrix.exe"), p.nuovo);
    EXPECT_TRUE(server.Publish(firma + QStringList{QStringLiteral("--delta-from"), vecchio, nuovo}));
    p.zip = QFileInfo(server.Root() + QStringLiteral("quorvane/Mondrix2105.zip")).size();
    p.patch = QFileInfo(server.Root() + QStringLiteral("quorvane/Mondrix2105.2104.zstpatch")).size();
    return p;
}

}  // namespace

TEST_F(Download, UpdateFromAPatchOfTheInstalledVersion) {
    Avvia();
    const QByteArray installato = EseguibileGrande(QStringLiteral("21.4.0.0"));
    const Pubblicati pub = PubblicaConPatch(*server, installato);
    ASSERT_GT(pub.patch, 0);
    // The patch must be under 1% of the archive for the test to mean anything.
    ASSERT_LT(pub.patch * 100, pub.zip);
    home.Write(QStringLiteral("Mondrix.exe"), installato);
    QList<qint64> lunghezze;
    qint64 ultimo = 0;
    onData = [&](qint64 length, qint64 read, bool&, TItemDownload*) {
        lunghezze << length;
        ultimo = read;
    };
    manager.AddDownload(Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), nullptr, QStringLiteral("Mondrix.exe"), false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_FALSE(fini.first().isAborted);
    EXPECT_EQ(fini.first().StatusCode, 200);
    // Only the patch travelled, and the progress counted it.
    EXPECT_EQ(fini.first().ContentLength, pub.patch);
    // Every data event reports the patch size as the length, and the last count read equals it.
    EXPECT_EQ(lunghezze, QList<qint64>(lunghezze.size(), pub.patch));
    EXPECT_EQ(ultimo, pub.patch);
    EXPECT_EQ(eventi, (QStringList{"before", "start", "data", "end"}));
    // The result must equal the published executable byte for byte, and the installed one becomes
    // the backup.
    EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Mondrix.exe"), pub.nuovo},
                                                     {QStringLiteral("Mondrix.old"), installato}}));
}

// Each case breaks one thing about the patch route. The update must still finish by downloading
// the whole archive (ContentLength equals the archive size), with the same final folder. Each case
// starts a new server and publishes again.
TEST_F(Download, AnyTroubleWithThePatchFallsBackToTheArchive) {
    const QByteArray pubblicato = EseguibileGrande(QStringLiteral("21.4.0.0"));
    struct Caso {
        const char* nome;
        QByteArray installato;
        std::function<void(ServerProcess&)> guasta;
        QStringList guasti;
    };
    const Caso casi[] = {
        {"damaged patch", pubblicato, [](ServerProcess& s) {
             QFile f(s.Root() + QStringLiteral("quorvane/Mondrix2105.2104.zstpatch"));
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             // Flips one bit (0x40) of the byte in the middle of the patch.
             f.seek(f.size() / 2);
             const char c = f.peek(1).at(0);
             f.write(QByteArray(1, char(c ^ 0x40)));
         }},
        {"patch for another version", EseguibileGrande(QStringLiteral("21.3.0.0")), {}},
        {"same version, other bytes", EseguibileGrande(QStringLiteral("21.4.0.0"), "un'altra build", 700000), {}},
        {"result differs from the published hash", pubblicato, [](ServerProcess& s) {
             s.Write(QStringLiteral("quorvane/Mondrix2105.exe.sha256"), QByteArray(64, 'a') + "  Mondrix.exe\n");
         }},
        {"no hash of the executable", pubblicato, [](ServerProcess& s) {
             QFile::remove(s.Root() + QStringLiteral("quorvane/Mondrix2105.exe.sha256"));
         }},
        {"patch that does not fit its own hash", pubblicato, [](ServerProcess& s) {
             s.Write(QStringLiteral("quorvane/Mondrix2105.2104.zstpatch.sha256"), QByteArray(64, 'b') + "  x\n");
         }},
        {"server error on the patch", pubblicato, {},
         {QStringLiteral("--status"), QStringLiteral("500"), QStringLiteral("--fault-only"), QStringLiteral(".zstpatch")}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Avvia(c.guasti);
        const Pubblicati pub = PubblicaConPatch(*server, pubblicato);
        if (c.guasta) c.guasta(*server);
        ASSERT_TRUE(AggiornaMondrix(c.installato));
        EXPECT_FALSE(fini.first().isAborted);
        EXPECT_EQ(fini.first().ContentLength, pub.zip);
        EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Mondrix.exe"), pub.nuovo},
                                                         {QStringLiteral("Mondrix.old"), c.installato}}));
    }
}

// Aborts at the first data event of the patch.
TEST_F(Download, CancellingDuringThePatchFetchesNothingMore) {
    Avvia();
    const QByteArray installato = EseguibileGrande(QStringLiteral("21.4.0.0"));
    const Pubblicati pub = PubblicaConPatch(*server, installato);
    home.Write(QStringLiteral("Mondrix.exe"), installato);
    const auto prima = Cartella();
    QList<qint64> lunghezze;
    onData = [&](qint64 length, qint64, bool& abort, TItemDownload*) {
        lunghezze << length;
        abort = true;
    };
    manager.AddDownload(Indirizzo(QStringLiteral("quorvane/Mondrix2105.zip")), nullptr, QStringLiteral("Mondrix.exe"), false, {});
    ASSERT_TRUE(AttendiFini(1));
    EXPECT_TRUE(fini.first().isAborted);
    // Exactly one data event, for the patch. After the abort the archive is never fetched.
    EXPECT_EQ(lunghezze, QList<qint64>{pub.patch});
    EXPECT_EQ(Cartella(), prima);
}

TEST_F(Download, SignedPatchesUnderRequiredSignatures) {
    // A fresh key pair for this test. The secret is written in base64 for --sign, and the public
    // key goes into the settings.
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    QTemporaryDir dir;
    QFile chiave(dir.filePath(QStringLiteral("maker.key")));
    ASSERT_TRUE(chiave.open(QIODevice::WriteOnly));
    chiave.write(chiavi.Segreta.toBase64());
    chiave.close();
    IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), QString::fromLatin1(chiavi.Pubblica.toBase64()), false, true);
    // From here on, updates need a valid signature.
    IniStr(QStringLiteral("SERVER"), QStringLiteral("RequireSignature"), QStringLiteral("1"), false, true);
    const QByteArray installato = EseguibileGrande(QStringLiteral("21.4.0.0"));
    struct Caso {
        const char* nome;
        std::function<void(ServerProcess&)> guasta;
        bool daPatch;
        bool silenzioso = false;  // nothing about patches to log
    };
    // Only a fully signed patch may be used. Missing patches, an executable signature copied from
    // the zip, and a patch without a signature must all fall back to the signed archive.
    const Caso casi[] = {
        {"signed", {}, true},
        {"server without patches", [](ServerProcess& s) {
             // Removes the patches, their hashes and signatures, and the executable's hash and
             // signature files.
             for (const QString& f : QDir(s.Root() + QStringLiteral("quorvane")).entryList({QStringLiteral("*.zstpatch*"), QStringLiteral("*.exe.*")}))
                 QFile::remove(s.Root() + QStringLiteral("quorvane/") + f);
         }, false, true},
        {"executable's signature of another file", [](ServerProcess& s) {
             QFile::remove(s.Root() + QStringLiteral("quorvane/Mondrix2105.exe.sig"));
             QFile::copy(s.Root() + QStringLiteral("quorvane/Mondrix2105.zip.sig"), s.Root() + QStringLiteral("quorvane/Mondrix2105.exe.sig"));
         }, false},
        {"unsigned patch", [](ServerProcess& s) { QFile::remove(s.Root() + QStringLiteral("quorvane/Mondrix2105.2104.zstpatch.sig")); }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Avvia();
        const Pubblicati pub = PubblicaConPatch(*server, installato, {QStringLiteral("--sign"), chiave.fileName()});
        // A server without an index: the files' own signatures decide.
        QFile::remove(server->Root() + QStringLiteral("quorvane-index.txt"));
        if (c.guasta) c.guasta(*server);
        // Counts log mentions of the patch route before the update. With no patches on the server,
        // the count must not change.
        const qsizetype righe = TestoLog().count(QStringLiteral("differenziale"));
        ASSERT_TRUE(AggiornaMondrix(installato));
        EXPECT_FALSE(fini.first().isAborted);
        EXPECT_EQ(fini.first().ContentLength, c.daPatch ? pub.patch : pub.zip);
        if (c.silenzioso) EXPECT_EQ(TestoLog().count(QStringLiteral("differenziale")), righe) << TestoLog().toStdString();
        EXPECT_EQ(Cartella(), (QMap<QString, QByteArray>{{QStringLiteral("Mondrix.exe"), pub.nuovo},
                                                         {QStringLiteral("Mondrix.old"), installato}}));
    }
}
