// The update history as the service writes it: every run, restore and setup
// file recorded once, whatever its outcome, read back newest first; which
// entries can still be restored; a damaged file set aside.
#include "aggiornamento/Cronologia.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Impostazioni.h"
#include "support/PeFixture.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// Each test gets a temporary home and a live server that acts as both update and catalog server;
// SetUp stops the test if the server is not running.
class CronologiaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning());
        server.UseAsUpdateServer();
        server.UseAsCatalogServer();
    }

    // Writes a PE of the given version into the server's exe folder and publishes it, with any
    // options placed before the path on the publish command.
    void PubblicaMondrix(const QString& versione, const QStringList& opzioni = {}) {
        const QString path = server.Root() + "exe/Mondrix.exe";
        ASSERT_TRUE(ScriviPe(path, versione));
        ASSERT_TRUE(server.Publish(QStringList(opzioni) << path));
    }

    // Only origin and name are set; every other request field keeps its default.
    static TRichiestaAggiornamento Richiesta(TOrigine origine, const QString& nome) {
        TRichiestaAggiornamento r;
        r.Origine = origine;
        r.Nome = nome;
        return r;
    }

    TempHome home;
    ServerProcess server;
};

TEST_F(CronologiaTest, EveryRunIsRecordedOnceWithItsOutcomeNewestFirst) {
    const QString vecchio = server.Root() + "vecchio/Mondrix.exe";
    ASSERT_TRUE(ScriviPe(vecchio, "21.4.0.0"));
    PubblicaMondrix("21.5.0.0", {"--delta-from", vecchio});
    server.Write("setup/moduli/listino.pdf", "listino");
    home.Write("Mondrix.exe", PeEseguibile("21.4.0.0"));

    // First entry written: a patch update from 21.04 to 21.05, expected last in the newest-first
    // list with DaPatch set.
    ASSERT_TRUE(Aggiorna(Richiesta(TOrigine::Applicazione, "Mondrix.exe")).has_value());
    // A whole archive: the installed file is no older version the patch was made from.
    TRichiestaAggiornamento tarvex = Richiesta(TOrigine::Applicazione, "Mondrix.exe");
    tarvex.NomeLocale = "Tarvex.exe";
    // The installed file is not a PE, so no "from" version can be read and the entry has an empty
    // Da.
    tarvex.Cartella = home.File("sub");
    home.Write("sub/Tarvex.exe", "not an executable");
    ASSERT_TRUE(Aggiorna(tarvex).has_value());
    // An unpublished name fails but is still recorded, with a reason and no bytes.
    ASSERT_FALSE(Aggiorna(Richiesta(TOrigine::Applicazione, "Nessuno.exe")).has_value());
    TRichiestaAggiornamento setup = Richiesta(TOrigine::Setup, "moduli/listino.pdf");
    setup.Installazione = true;
    ASSERT_TRUE(Aggiorna(setup).has_value());
    TOsservatoreAggiornamento fermo;
    // Cancelled at once: the file is already 21.05 from the first run, so both versions read 21.05
    // and nothing is fetched.
    fermo.Annullato = [] { return true; };
    ASSERT_FALSE(Aggiorna(Richiesta(TOrigine::Applicazione, "Mondrix.exe"), fermo).has_value());
    // The restore goes back from 21.05 to 21.04 using the copy that the first update kept aside.
    ASSERT_TRUE(Ripristina(home.Path(), "Mondrix.exe").has_value());
    ASSERT_FALSE(Ripristina(home.Path(), "Nessuno.exe").has_value());

    // One JSON object a line, as written.
    const QList<QByteArray> righe = home.Read("upgstoria.jsonl").trimmed().split('\n');
    // Each line parses on its own as a JSON object, so the file is one record per line.
    for (const QByteArray& riga : righe) EXPECT_TRUE(QJsonDocument::fromJson(riga).isObject()) << riga.toStdString();

    // Newest first: index 0 is the failed restore of the last call, index 6 the first update.
    const QList<TVoceCronologia> voci = LeggiCronologia();
    ASSERT_EQ(voci.size(), 7);
    ASSERT_EQ(righe.size(), 7);
    const struct {
        TTipoVoce tipo;
        QString app, da, a;
        TEsitoVoce esito;
        bool patch;
        bool byte;  // bytes were fetched
    } attese[] = {
        {TTipoVoce::Ripristino, "Nessuno.exe", "", "", TEsitoVoce::Fallito, false, false},
        {TTipoVoce::Ripristino, "Mondrix.exe", "21.05", "21.04", TEsitoVoce::Riuscito, false, false},
        {TTipoVoce::Aggiornamento, "Mondrix.exe", "21.05", "21.05", TEsitoVoce::Annullato, false, false},
        {TTipoVoce::Installazione, "listino.pdf", "", "", TEsitoVoce::Riuscito, false, true},
        {TTipoVoce::Aggiornamento, "Nessuno.exe", "", "", TEsitoVoce::Fallito, false, false},
        {TTipoVoce::Aggiornamento, "Tarvex.exe", "", "21.05", TEsitoVoce::Riuscito, false, true},
        {TTipoVoce::Aggiornamento, "Mondrix.exe", "21.04", "21.05", TEsitoVoce::Riuscito, true, true},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const TVoceCronologia& v = voci[i];
        EXPECT_EQ(v.Tipo, attese[i].tipo);
        EXPECT_EQ(v.Applicazione, attese[i].app);
        EXPECT_EQ(v.Da, attese[i].da);
        EXPECT_EQ(v.A, attese[i].a);
        EXPECT_EQ(v.Esito, attese[i].esito);
        EXPECT_EQ(v.DaPatch, attese[i].patch);
        // Only whether bytes were fetched is checked, not their count.
        EXPECT_EQ(v.Byte > 0, attese[i].byte) << v.Byte;
        // The reason is empty exactly when the outcome is success; failed and cancelled entries
        // carry one.
        EXPECT_EQ(v.Motivo.isEmpty(), v.Esito == TEsitoVoce::Riuscito) << v.Motivo.toStdString();
        // Times are in UTC and within two minutes of now.
        EXPECT_LE(qAbs(v.Quando.secsTo(QDateTime::currentDateTimeUtc())), 120);
    }
    // Index 3 is the setup install, whose folder is recorded as home.
    EXPECT_EQ(voci[3].Cartella, home.Path());
    // The whole archive is larger than the patch.
    EXPECT_GT(voci[5].Byte, voci[6].Byte);
}

// Restorability depends on which entry is newest for a file and on the kept copy still being on
// disk.
TEST_F(CronologiaTest, OnlyTheLatestSuccessfulRunOfAFileWithItsPreviousCopyCanBeRestored) {
    PubblicaMondrix("21.5.0.0");
    home.Write("Mondrix.exe", PeEseguibile("21.4.0.0"));
    ASSERT_TRUE(Aggiorna(Richiesta(TOrigine::Applicazione, "Mondrix.exe")).has_value());
    auto voci = LeggiCronologia();
    // The single successful update, with Mondrix.old kept beside it, is restorable.
    EXPECT_TRUE(isRipristinabile(voci, 0));

    ASSERT_TRUE(Ripristina(home.Path(), "Mondrix.exe").has_value());
    voci = LeggiCronologia();
    EXPECT_TRUE(isRipristinabile(voci, 0)) << "the restore itself can be undone";
    EXPECT_FALSE(isRipristinabile(voci, 1)) << "a newer run replaced what the update left";

    // A failed run on the same file does not hide the restore before it.
    ASSERT_FALSE(Aggiorna(Richiesta(TOrigine::Setup, "manca/Mondrix.exe")).has_value());
    // The failed setup run takes index 0, which pushes the restore to index 1, and the restore
    // stays restorable.
    voci = LeggiCronologia();
    EXPECT_TRUE(isRipristinabile(voci, 1));

    // Without the copy kept aside there is nothing to go back to.
    ASSERT_TRUE(QFile::remove(home.File("Mondrix.old")));
    // Once Mondrix.old is gone the same entry reads as not restorable, so the check looks at the
    // disk each time.
    voci = LeggiCronologia();
    EXPECT_FALSE(isRipristinabile(voci, 1));
    // An index past the end gives false rather than an error.
    EXPECT_FALSE(isRipristinabile(voci, 99));
}

TEST_F(CronologiaTest, ADamagedFileIsSetAsideWithALogLineAndANewOneStarted) {
    const struct {
        const char* caso;
        QByteArray testo;
    } casi[] = {
        {"not JSON", "{\"tipo\":\"aggiornamento\",\"app\":\"Mondrix.exe\""},
        {"an unknown outcome", "{\"tipo\":\"aggiornamento\",\"app\":\"Mondrix.exe\",\"quando\":\"2026-12-01T10:00:00Z\","
                               "\"esito\":\"forse\"}"},
        {"no time", "{\"tipo\":\"ripristino\",\"app\":\"Mondrix.exe\",\"esito\":\"riuscito\"}"},
        {"binary", QByteArray("\x00\xff\xfe garbage", 12)},
    };
    // The good line comes first in every case, so a single bad line makes the whole file
    // unreadable, not just that line.
    const QByteArray buona = "{\"tipo\":\"ripristino\",\"app\":\"Tarvex.exe\",\"quando\":\"2026-12-01T10:00:00Z\","
                             "\"esito\":\"riuscito\",\"da\":\"21.05\",\"a\":\"21.04\"}\n";
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Removes the history and any earlier .bad files so each case finds exactly one file set
        // aside.
        for (const QString& f : QDir(home.Path()).entryList({"upgstoria*"})) QFile::remove(home.File(f));
        home.Write("upgstoria.jsonl", buona + c.testo + "\n");
        // A damaged file yields an empty list, never the entries before the bad line.
        EXPECT_TRUE(LeggiCronologia().isEmpty());
        const QStringList aside = QDir(home.Path()).entryList({"upgstoria-*.jsonl.bad"});
        ASSERT_EQ(aside.size(), 1);
        // The set-aside file keeps the original bytes unchanged.
        EXPECT_EQ(home.Read(aside[0]), buona + c.testo + "\n");
        EXPECT_FALSE(QFile::exists(home.File("upgstoria.jsonl")));
        EXPECT_TRUE(TestoLog().contains("Cronologia degli aggiornamenti illeggibile")) << TestoLog().toStdString();

        // The next run starts the new history.
        ASSERT_FALSE(Aggiorna(Richiesta(TOrigine::Setup, "manca.pdf")).has_value());
        const QList<TVoceCronologia> voci = LeggiCronologia();
        ASSERT_EQ(voci.size(), 1);
        EXPECT_EQ(voci[0].Applicazione, "manca.pdf");
    }
    // The good line alone reads back.
    home.Write("upgstoria.jsonl", buona);
    // The same good line on its own reads back, so each earlier case failed on its second line.
    const QList<TVoceCronologia> voci = LeggiCronologia();
    ASSERT_EQ(voci.size(), 1);
    EXPECT_EQ(voci[0].Tipo, TTipoVoce::Ripristino);
    EXPECT_EQ(voci[0].Da, "21.05");
    // The "Z" time reads back as UTC.
    EXPECT_EQ(voci[0].Quando, QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
}

}  // namespace
