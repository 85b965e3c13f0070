// The update service called as a command line calls it: on a thread of its
// own, no window and no GUI hand-off, against the real server.
#include "aggiornamento/DownloadInVolo.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Impostazioni.h"
#include "support/PeFixture.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Besides the update and catalog roles, SetUp points the DownloadServer setting at the same test
// server, so every origin reaches it.
class Servizio : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.UseAsUpdateServer();
        server.UseAsCatalogServer();
        IniStr("SERVER", "DownloadServer", server.BaseUrl(), false, true);
    }

    // Publishes a PE of `versione` as Mondrix.exe; its bytes.
    QByteArray PubblicaMondrix(const QString& versione, const QStringList& opzioni = {}) {
        // EXPECT is used instead of ASSERT because gtest's ASSERT macros only work in functions
        // returning void; an unreadable file returns empty bytes.
        const QString path = server.Root() + "exe/Mondrix.exe";
        EXPECT_TRUE(ScriviPe(path, versione));
        EXPECT_TRUE(server.Publish(QStringList(opzioni) << path));
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs the request on a thread of its own, as the command line does.
    TEsito<TAggiornato> Esegui(const TRichiestaAggiornamento& r, TOsservatoreAggiornamento o = {}) {
        std::optional<TEsito<TAggiornato>> esito;
        // The join comes before the dereference, so the optional is always filled when read.
        std::thread([&] { esito.emplace(Aggiorna(r, o)); }).join();
        return *esito;
    }

    // The home folder's files but the settings file.
    QStringList Cartella() const {
        // Hidden files are included, so dot files left by a run are counted too.
        QStringList files = QDir(home.Path()).entryList(QDir::Files | QDir::Hidden);
        // The settings, the update history and the update lock are no files of a run.
        files.removeIf([](const QString& f) { return f.endsWith(".ini") || f == "upgstoria.jsonl" || f == "upglock.dat"; });
        return files;
    }

    TempHome home;
    ServerProcess server;
};

TEST_F(Servizio, EachOriginReachesItsServerAndPlacesTheFile) {
    const QByteArray nuovo = PubblicaMondrix("21.5.0.0");
    server.Write("setup/moduli/listino.pdf", "listino");
    server.Write("app/Cassa.apk", "apk");
    // Created beforehand for the cases that place into "sub".
    QDir(home.Path()).mkpath("sub");
    const struct {
        const char* caso;
        TOrigine origine;
        QString nome, cartella, locale, file;
        QByteArray atteso;
    } casi[] = {
        {"application by name", TOrigine::Applicazione, "Mondrix.exe", "", "", "Mondrix.exe", nuovo},
        {"application under the brand's name", TOrigine::Applicazione, "Tarvex.exe", "sub", "Tarvex.exe", "sub/Tarvex.exe", nuovo},
        {"setup file", TOrigine::Setup, "moduli/listino.pdf", "sub", "", "sub/listino.pdf", "listino"},
        {"package", TOrigine::Pacchetto, "Cassa.apk", "", "", "Cassa.apk", "apk"},
        {"address", TOrigine::Indirizzo, server.BaseUrl() + "/app/Cassa.apk", "", "copia.apk", "copia.apk", "apk"},
    };
    for (const auto& c : casi) {
        TRichiestaAggiornamento r;
        r.Origine = c.origine;
        r.Nome = c.nome;
        // An empty folder keeps the request's default, which places the file in home in these
        // cases.
        if (!c.cartella.isEmpty()) r.Cartella = home.File(c.cartella);
        r.NomeLocale = c.locale;
        // Every case runs on its own worker thread through Esegui.
        const TEsito<TAggiornato> esito = Esegui(r);
        ASSERT_TRUE(esito.has_value()) << c.caso << ": " << esito.error().Testo.toStdString();
        EXPECT_EQ(esito->Status, 200) << c.caso;
        // The placed path is the returned folder followed directly by the local name.
        EXPECT_EQ(esito->Cartella + esito->NomeLocale, home.File(c.file)) << c.caso;
        EXPECT_EQ(home.Read(c.file), c.atteso) << c.caso;
    }
    // No name with "~" remains, so no temporary file outlives a successful run.
    EXPECT_TRUE(Cartella().filter("~").isEmpty()) << Cartella().join(' ').toStdString();
}

TEST_F(Servizio, FailuresCarryTheirKindAndStatusAndChangeNothing) {
    PubblicaMondrix("21.5.0.0");
    // A hash that does not fit the archive.
    server.Write("quorvane/Mondrix2105.zip.sha256", QByteArray(64, 'a') + "  Mondrix2105.zip\n");
    // A marker file that each failure must leave byte for byte.
    home.Write("Mondrix.exe", "installed");
    const struct {
        const char* caso;
        TOrigine origine;
        QString nome, locale;
        TTipoErrore tipo;
        int status;
    } casi[] = {
        {"unpublished application", TOrigine::Applicazione, "Nessuno.exe", "", TTipoErrore::NonPubblicato, 404},
        {"missing setup file", TOrigine::Setup, "manca.pdf", "", TTipoErrore::Http, 404},
        {"archive failing its hash", TOrigine::Applicazione, "Mondrix.exe", "", TTipoErrore::Rifiutato, 200},
        {"a local name leading out of the folder", TOrigine::Pacchetto, "Cassa.apk", "../Cassa.apk", TTipoErrore::Dati, 0},
    };
    for (const auto& c : casi) {
        TRichiestaAggiornamento r;
        r.Origine = c.origine;
        r.Nome = c.nome;
        r.NomeLocale = c.locale;
        const TEsito<TAggiornato> esito = Esegui(r);
        ASSERT_FALSE(esito.has_value()) << c.caso;
        EXPECT_EQ(esito.error().Tipo, c.tipo) << c.caso << ": " << esito.error().Testo.toStdString();
        EXPECT_EQ(esito.error().Status, c.status) << c.caso;
        EXPECT_FALSE(esito.error().Testo.isEmpty()) << c.caso;
        // Each failure leaves exactly the one file that was there before.
        EXPECT_EQ(Cartella(), QStringList{"Mondrix.exe"}) << c.caso;
        EXPECT_EQ(home.Read("Mondrix.exe"), "installed") << c.caso;
    }
}

TEST_F(Servizio, ProgressComesOnTheCallingThreadAndACancelStopsTheTransfer) {
    const QByteArray vecchio = PeEseguibile("21.4.0.0");
    home.Write("Mondrix.exe", vecchio);
    PubblicaMondrix("21.5.0.0");
    TRichiestaAggiornamento r;
    r.Nome = "Mondrix.exe";
    std::thread::id chiamante, progresso, inizio;
    int blocchi = 0;
    TOsservatoreAggiornamento o;
    o.Inizio = [&](const QString& cartella) {
        inizio = std::this_thread::get_id();
        EXPECT_EQ(cartella, home.Path());
    };
    o.Progresso = [&](qint64, qint64) {
        progresso = std::this_thread::get_id();
        ++blocchi;
    };
    // Cancels as soon as the first progress block has arrived, so the transfer is already under
    // way.
    o.Annullato = [&] { return blocchi > 0; };
    std::optional<TEsito<TAggiornato>> esito;
    std::thread([&] {
        // The worker's id is taken inside the thread that calls Aggiorna, so both callbacks can be
        // compared with it.
        chiamante = std::this_thread::get_id();
        esito.emplace(Aggiorna(r, o));
    }).join();
    ASSERT_FALSE(esito->has_value());
    EXPECT_EQ(esito->error().Tipo, TTipoErrore::Annullato);
    EXPECT_EQ(inizio, chiamante);
    EXPECT_EQ(progresso, chiamante);
    EXPECT_EQ(Cartella(), QStringList{"Mondrix.exe"});
    // The installed executable is untouched after the cancel.
    EXPECT_EQ(home.Read("Mondrix.exe"), vecchio);
}

// A run registered as in flight (the Setup page's way) is what a closing window waits for and stops.
TEST_F(Servizio, ARunInFlightIsStoppedByTheCloseAndThenLeavesTheRegistry) {
    // The throttle keeps the transfer slow enough to be caught in flight.
    server.Restart({"--throttle", "20000"});
    server.UseAsCatalogServer();
    server.Write("setup/grande.bin", QByteArray(400000, 'g'));
    TRichiestaAggiornamento r;
    r.Origine = TOrigine::Setup;
    r.Nome = "grande.bin";
    // Atomics because the worker thread writes these flags and the test thread reads them.
    std::atomic<bool> chiusura{false}, dati{false};
    TOsservatoreAggiornamento o;
    o.Progresso = [&](qint64, qint64) { dati = true; };
    o.Annullato = [&] { return chiusura.load(); };
    std::optional<TEsito<TAggiornato>> esito;
    std::thread run([&] {
        // The registration lives for the thread body; its lambda sets chiusura, which Annullato
        // reads, and leaving scope takes the run out of the registry.
        const TAggiornamentoInVolo inVolo([&] { chiusura = true; });
        esito.emplace(Aggiorna(r, o));
    });
    while (!dati) std::this_thread::yield();
    EXPECT_EQ(DownloadInVolo(), 1);
    // Cancelling the runs in flight ends in Annullato returning true on the worker, so Aggiorna
    // returns Annullato.
    AnnullaDownloadInVolo();
    run.join();
    EXPECT_EQ(DownloadInVolo(), 0);
    ASSERT_FALSE(esito->has_value());
    EXPECT_EQ(esito->error().Tipo, TTipoErrore::Annullato);
    // A cancelled setup download leaves no partial file behind.
    EXPECT_TRUE(Cartella().isEmpty()) << Cartella().join(' ').toStdString();
}

// An archive that does not hold the version its version file offers.
TEST_F(Servizio, APlacedExecutableOfAnotherVersionGivesWayToThePreviousOne) {
    const QByteArray vecchio = PeEseguibile("21.4.0.0");
    home.Write("Mondrix.exe", vecchio);
    // The PE says 21.5 while the published version file offers 21.06.
    PubblicaMondrix("21.5.0.0", {"--version", "21.06"});
    TRichiestaAggiornamento r;
    r.Nome = "Mondrix.exe";
    // With the check on, the mismatch makes the run fail with Dati and puts the previous
    // executable back.
    r.ControllaVersione = true;
    const TEsito<TAggiornato> esito = Esegui(r);
    ASSERT_FALSE(esito.has_value());
    EXPECT_EQ(esito.error().Tipo, TTipoErrore::Dati);
    EXPECT_EQ(home.Read("Mondrix.exe"), vecchio);

    // Without the check the same archive is placed as it is.
    r.ControllaVersione = false;
    const TEsito<TAggiornato> posato = Esegui(r);
    ASSERT_TRUE(posato.has_value()) << posato.error().Testo.toStdString();
    // The offered "21.06" comes back as the integer 2106.
    EXPECT_EQ(posato->Versione, 2106);
    // The replaced executable is kept as Mondrix.old.
    EXPECT_EQ(home.Read("Mondrix.old"), vecchio);
}

}  // namespace
