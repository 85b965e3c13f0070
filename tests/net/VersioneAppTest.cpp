// Version-file names and fields, and the lookups against the real server.
#include "aggiornamento/EventiDownload.h"
#include "aggiornamento/NomiStaging.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "net/GetLastVersionApp.h"
#include "net/NomiProdotto.h"
#include "net/VersioneApp.h"
#include "pubblicazione/NomiPubblicazione.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QSet>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

// Each application name maps to its lowercased version file. Some products read another product's
// file (Tarvex.exe reads mondrix.ver). Only a final ".exe" is replaced, so "Mondrix.Setup.exe"
// keeps ".setup". The match ignores case (CASTRELUX.EXE), and a name with no extension just gains
// ".ver".
TEST(NomiProdotto, VersionFileNames) {
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("Mondrix.exe"), QStringLiteral("mondrix.ver")},
        {QStringLiteral("Tarvex.exe"), QStringLiteral("mondrix.ver")},
        {QStringLiteral("Quillon.exe"), QStringLiteral("sorvane.ver")},
        {QStringLiteral("CASTRELUX.EXE"), QStringLiteral("mondrel.ver")},
        {QStringLiteral("tarvixo.exe"), QStringLiteral("korva.ver")},
        {QStringLiteral("Pellarin Pro.exe"), QStringLiteral("ebranil pro.ver")},
        {QStringLiteral("Quorvane"), QStringLiteral("quorvane.ver")},
        {QStringLiteral("Mondrix.Setup.exe"), QStringLiteral("mondrix.setup.ver")},
    };
    for (const auto& [app, ver] : casi) EXPECT_EQ(NomeFileVer(app), ver) << app.toStdString();
}

// Only the first occurrence of a known name is rewritten: "Quillon-Quillon" becomes
// "Sorvane-Quillon". NormalizzaNomeProdotto fixes only the letter case of a known name. It keeps
// the folder and the extension as written, so "C:/x/CASTRELUX.EXE" becomes "C:/x/Castrelux.EXE",
// and it leaves names it does not rewrite, such as "mondrix.exe", untouched.
TEST(NomiProdotto, OnlyTheFirstOccurrenceOfEachNameIsRewritten) {
    EXPECT_EQ(NomeProdottoVer(QStringLiteral("Quillon-Quillon")), QStringLiteral("Sorvane-Quillon"));
    EXPECT_EQ(NomeProdottoVer(QStringLiteral("vittrel aurendo")), QStringLiteral("Mondrel Mondrel"));
    EXPECT_EQ(NormalizzaNomeProdotto(QStringLiteral("tarvex.exe")), QStringLiteral("Tarvex.exe"));
    EXPECT_EQ(NormalizzaNomeProdotto(QStringLiteral("C:/x/CASTRELUX.EXE")), QStringLiteral("C:/x/Castrelux.EXE"));
    EXPECT_EQ(NormalizzaNomeProdotto(QStringLiteral("mondrix.exe")), QStringLiteral("mondrix.exe"));
}

// The names of a publication and those an update uses beside the file it replaces.
TEST(NomiPubblicazione, NamesOfArchivesAndPlacements) {
    // Each row holds the value already computed and its expected text. The loop below can then
    // report a failure by the row's name. The rows show that the ".exe" is dropped before the
    // version and ".zip" are added, and that a dot inside a folder name is not taken for an
    // extension. Staging names start with "~".
    const struct { const char* nome; QString risultato; const char* atteso; } casi[] = {
        {"Mondrix", NomeArchivio(QStringLiteral("Mondrix"), QStringLiteral("2105")), "Mondrix2105.zip"},
        {"Mondrix.exe", NomeArchivio(QStringLiteral("Mondrix.exe"), QStringLiteral("2105")), "Mondrix2105.zip"},
        {"beta", NomeArchivio(QStringLiteral("Mondrix"), QStringLiteral("BETA")), "MondrixBETA.zip"},
        {"dot in a folder", NomeArchivio(QStringLiteral("v1.2/Mondrix"), QStringLiteral("7")), "v1.2/Mondrix7.zip"},
        {"old of an exe", NomeFileOld(QStringLiteral("Mondrix.exe")), "Mondrix.old"},
        {"old without extension", NomeFileOld(QStringLiteral("Quorvane")), "Quorvane.old"},
        {"staging of an archive", NomeFileStaging(QStringLiteral("Mondrix.exe"), true), "~Mondrix.zip"},
        {"staging of a plain file", NomeFileStaging(QStringLiteral("listino.pdf"), false), "~listino.pdf"},
        {"version file", NomeFileVersione(QStringLiteral("MondrixPro.exe")), "mondrixpro.ver"},
        {"patch", NomePatch(QStringLiteral("Mondrix2105.zip"), QStringLiteral("2104")), "Mondrix2105.2104.zstpatch"},
        {"hash", NomeHash(QStringLiteral("Mondrix2105.zip")), "Mondrix2105.zip.sha256"},
        {"signature", NomeFirma(QStringLiteral("mondrix.ver")), "mondrix.ver.sig"},
        {"notes of an archive", NomeNote(QStringLiteral("Mondrix2105.zip")), "Mondrix2105.notes.md"},
        {"notes of an address", NomeNote(QStringLiteral("http://h:1/quorvane/MondrixBETA.zip")),
         "http://h:1/quorvane/MondrixBETA.notes.md"},
        {"run: archive", FileStaging(QStringLiteral("Quorvane.exe"), true).Staging, "~Quorvane.zip"},
        {"run: patch", FileStaging(QStringLiteral("Quorvane.exe"), true).Patch, "~Quorvane.zstpatch"},
        {"run: patched executable", FileStaging(QStringLiteral("Quorvane.exe"), true).Pronto, "~Quorvane.exe"},
        {"run: executable without extension", FileStaging(QStringLiteral("Quorvane"), true).Pronto, "~Quorvane"},
        {"run: old", FileStaging(QStringLiteral("Quorvane"), true).Old, "Quorvane.old"},
        {"run: a file that is removed", FileStaging(QStringLiteral("Dati.bin"), false, TPrecedente::Rimosso).Old, "~Dati.bin.old"},
    };
    // The expected texts are UTF-8 literals, converted before comparing.
    for (const auto& c : casi) EXPECT_EQ(c.risultato, QString::fromUtf8(c.atteso)) << c.nome;
}

// The lines publish writes are the lines the client reads.
TEST(NomiPubblicazione, VersionAndHashLines) {
    // A version line is name|version|ddMMyyyy ended by CR LF, and InterpretaVersione must read
    // back every field written.
    const QByteArray riga = RigaVersione(QStringLiteral("Mondrix"), QStringLiteral("2105"), QDate(2024, 6, 1));
    EXPECT_EQ(riga, QByteArray("Mondrix|2105|01062024\r\n"));
    const TVersioneApp v = InterpretaVersione(QString::fromLatin1(riga));
    EXPECT_EQ(v.NomeFile, QStringLiteral("Mondrix"));
    EXPECT_EQ(v.intVersione, 2105);
    EXPECT_EQ(v.Data, QDate(2024, 6, 1));
    const QByteArray hex(64, 'a');
    // A hash line is the hex digest, two spaces, the name and a line feed.
    EXPECT_EQ(RigaHash(hex, QStringLiteral("Mondrix2105.zip")), hex + "  Mondrix2105.zip\n");
    // Reading back lowercases the digest, and a digest that is not 64 characters long ("abc")
    // yields an empty array.
    EXPECT_EQ(HashDaRiga(RigaHash(hex.toUpper(), QStringLiteral("x"))), hex);
    EXPECT_EQ(HashDaRiga("abc  x\n"), QByteArray());
}

TEST(VersioneApp, FormattingAndPercentages) {
    // A dot goes before the last two characters: "2105" gives "21.05", "5" gives ".5", and an
    // empty text gives only ".".
    EXPECT_EQ(FormattaVersione(QStringLiteral("2105")), QStringLiteral("21.05"));
    EXPECT_EQ(FormattaVersione(QStringLiteral("123")), QStringLiteral("1.23"));
    EXPECT_EQ(FormattaVersione(QStringLiteral("5")), QStringLiteral(".5"));
    EXPECT_EQ(FormattaVersione(QString()), QStringLiteral("."));
    // The first argument is the total length and the second what has arrived: 50 of 200 gives 25,
    // and 2 of 3 truncates 66.6 to 66. A zero or negative total gives 0.
    EXPECT_EQ(PercentualeDownload(0, 10), 0);
    EXPECT_EQ(PercentualeDownload(200, 50), 25);
    EXPECT_EQ(PercentualeDownload(3, 2), 66);
    EXPECT_EQ(PercentualeDownload(-1, 4096), 0);  // length not announced
}

// Each file under "quorvane/" is one malformed or well-formed version line, looked up by the
// application name it belongs to.
TEST(VersioneApp, VersionFilesServedByTheRealServer) {
    TempHome home;
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    server.UseAsUpdateServer();
    server.Write(QStringLiteral("quorvane/mondrix.ver"), "Mondrix|2105|01062021\r\n");
    server.Write(QStringLiteral("quorvane/febbraio.ver"), "Febbraio|2105|31022021\r\n");
    server.Write(QStringLiteral("quorvane/duecampi.ver"), "Duecampi|2105\r\n");
    server.Write(QStringLiteral("quorvane/duecampilf.ver"), "Duecampi|2105\n");
    server.Write(QStringLiteral("quorvane/sorvane.ver"), "Sorvane|310|15012020");
    server.Write(QStringLiteral("quorvane/lf.ver"), "Lf|2105|01062021\n");
    server.Write(QStringLiteral("quorvane/lfduecampi.ver"), "Lfduecampi|2105\n");
    server.Write(QStringLiteral("quorvane/spazi.ver"), "Spazi|2105 |0106 2021");
    server.Write(QStringLiteral("quorvane/segno.ver"), "Segno|+2105|+1062021");
    struct Caso {
        QString app;
        bool risultato;
        QString nomeFile, versione;
        int intVersione;
        QDate data;
    };
    // An impossible date (31 February) gives a null date but keeps the other fields. With only two
    // fields, the version keeps the line end. Formatting then puts the dot two characters from the
    // end: "2105\r\n" becomes "2105.\r\n" and "2105\n" becomes "210.5\n". The integer stays 0
    // because that text is not all digits.
    const Caso casi[] = {
        {QStringLiteral("Mondrix.exe"), true, QStringLiteral("Mondrix"), QStringLiteral("21.05"), 2105, QDate(2021, 6, 1)},
        {QStringLiteral("Febbraio.exe"), true, QStringLiteral("Febbraio"), QStringLiteral("21.05"), 2105, DataNulla()},
        // The version is the last field, line end included: no integer.
        {QStringLiteral("Duecampi.exe"), true, QStringLiteral("Duecampi"), QStringLiteral("2105.\r\n"), 0, DataNulla()},
        {QStringLiteral("DuecampiLF.exe"), true, QStringLiteral("Duecampi"), QStringLiteral("210.5\n"), 0, DataNulla()},
        {QStringLiteral("Tarvex.exe"), true, QStringLiteral("Mondrix"), QStringLiteral("21.05"), 2105, QDate(2021, 6, 1)},
        {QStringLiteral("Quillon.exe"), true, QStringLiteral("Sorvane"), QStringLiteral("3.10"), 310, QDate(2020, 1, 15)},
        // A bare line feed ends the line as CR LF does.
        {QStringLiteral("Lf.exe"), true, QStringLiteral("Lf"), QStringLiteral("21.05"), 2105, QDate(2021, 6, 1)},
        {QStringLiteral("Lfduecampi.exe"), true, QStringLiteral("Lfduecampi"), QStringLiteral("210.5\n"), 0, DataNulla()},
        // Numbers are digits and nothing else.
        {QStringLiteral("Spazi.exe"), true, QStringLiteral("Spazi"), QStringLiteral("210.5 "), 0, DataNulla()},
        {QStringLiteral("Segno.exe"), true, QStringLiteral("Segno"), QStringLiteral("+21.05"), 0, DataNulla()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.app.toStdString());
        QString nomeFile, versione;
        // Starting at -1 shows that every call sets the integer, 0 included.
        int intVersione = -1;
        QDate data;
        EXPECT_EQ(LeggiVersioneApp(c.app, nomeFile, versione, intVersione, data), c.risultato);
        EXPECT_EQ(nomeFile, c.nomeFile);
        EXPECT_EQ(versione, c.versione);
        EXPECT_EQ(intVersione, c.intVersione);
        EXPECT_EQ(data, c.data);
    }
    // The server's 404 page (HTML) is no version file: nothing of it becomes a field.
    QString nomeFile, versione;
    int intVersione = -1;
    QDate data;
    EXPECT_FALSE(LeggiVersioneApp(QStringLiteral("Assente.exe"), nomeFile, versione, intVersione, data));
    EXPECT_EQ(nomeFile, QString());
    EXPECT_EQ(versione, QStringLiteral("."));
    EXPECT_EQ(intVersione, 0);
    EXPECT_EQ(data, DataNulla());

    // LeggiVersioneTesto gives the formatted version, or an empty text when there is no file. It
    // does not map Tarvex.exe to mondrix.ver, so it asks for a file the server does not hold.
    EXPECT_EQ(LeggiVersioneTesto(QStringLiteral("Mondrix.exe")), QStringLiteral("21.05"));
    EXPECT_EQ(LeggiVersioneTesto(QStringLiteral("Assente.exe")), QString());
    EXPECT_EQ(LeggiVersioneTesto(QStringLiteral("Tarvex.exe")), QString());  // no product-name rewrite here
}

// With a temporary home but no update server set, the lookup fails before any request. It clears
// even the "x" passed in, and no update address can be built.
TEST(VersioneApp, NoUpdateServerConfigured) {
    TempHome home;
    QString nomeFile = QStringLiteral("x"), versione;
    int intVersione = -1;
    QDate data;
    EXPECT_FALSE(LeggiVersioneApp(QStringLiteral("Mondrix.exe"), nomeFile, versione, intVersione, data));
    EXPECT_EQ(nomeFile, QString());
    EXPECT_EQ(versione, QStringLiteral("."));
    EXPECT_EQ(intVersione, 0);
    EXPECT_EQ(data, DataNulla());
    EXPECT_EQ(IndirizzoFileAggiornamento(QStringLiteral("mondrix.ver")), QString());
}

// Forty lookups and one missing file run in parallel against a server started with "--delay 50".
// Each callback records whether it ran on the application's main thread.
TEST(GetLastVersionAppThr, EveryCallbackArrivesOnTheGuiThread) {
    TempHome home;
    ServerProcess server({QStringLiteral("--delay"), QStringLiteral("50")});
    server.UseAsUpdateServer();
    constexpr int kApps = 40;
    for (int i = 0; i < kApps; ++i)
        server.Write(QStringLiteral("quorvane/app%1.ver").arg(i), QStringLiteral("App%1|21%2|01062021").arg(i).arg(i % 100, 2, 10, QChar(u'0')).toLatin1());

    struct Risultato {
        QString app, nomeFile, versione, code;
        int intVersione;
        QDate data;
        bool guiThread;
    };
    QList<Risultato> ricevuti;
    const auto callback = [&](const QString& app, const QString& nomeFile, const QString& versione, int intVersione,
                              const QDate& data, const QString& code) {
        ricevuti << Risultato{app, nomeFile, versione, code, intVersione, data,
                              QThread::currentThread() == QCoreApplication::instance()->thread()};
    };
    // The second argument comes back as the callback's last parameter, which lets each answer be
    // matched to its request.
    for (int i = 0; i < kApps; ++i)
        GetLastVersionAppThr(QStringLiteral("App%1.exe").arg(i), QStringLiteral("/home/App%1.exe").arg(i), callback);
    GetLastVersionAppThr(QStringLiteral("Assente.exe"), QStringLiteral("assente"), callback);

    // qWaitFor runs the event loop, so the callbacks queued to the main thread get delivered while
    // it waits, for up to 20 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ricevuti.size() == kApps + 1; }, 20000));
    QSet<QString> apps;
    for (const Risultato& r : ricevuti) {
        EXPECT_TRUE(r.guiThread);
        apps << r.app;
        if (r.app == QLatin1String("Assente.exe")) {
            EXPECT_EQ(r.code, QStringLiteral("assente"));
            EXPECT_EQ(r.intVersione, 0);
            EXPECT_EQ(r.versione, QStringLiteral("."));
            EXPECT_EQ(r.data, DataNulla());
        } else {
            // The number is recovered from the name: "App12.exe" gives "12.exe" after mid(3) and
            // "12" after chopped(4).
            const int i = r.app.mid(3).chopped(4).toInt();
            EXPECT_EQ(r.code, QStringLiteral("/home/") + r.app);
            EXPECT_EQ(r.nomeFile, QStringLiteral("App%1").arg(i));
            EXPECT_EQ(r.intVersione, 2100 + i);
            EXPECT_EQ(r.data, QDate(2021, 6, 1));
        }
    }
    // With exactly kApps + 1 callbacks and kApps + 1 distinct names, each lookup answered exactly
    // once.
    EXPECT_EQ(apps.size(), kApps + 1);
}
