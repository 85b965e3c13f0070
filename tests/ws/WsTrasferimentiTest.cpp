// File and picture round trips with the CRC cache.
#include "WsFixture.h"

#include "common/Contesto.h"
#include "support/TestoLog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// An unreadable or missing file yields an empty array, which fails any comparison with non-empty
// expected content.
QByteArray Leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Parent folders are made first because targets such as invio/ or the server's sub-path may not
// exist yet. A failed open aborts only this helper, not the calling test.
void Scrivi(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(WsTrasferimenti, FilesRoundTripAndTheSecondReadHitsTheCrc) {
    TempHome home;
    ServerProcess server(ArgomentiConUtente());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClientUtente(IndirizzoDi(server));
    struct Caso {
        const char* nome;
        QString file;
        QByteArray contenuto;
    };
    QByteArray binario(70000, '\0');
    // Byte i is i*7 mod 256, so zeros and bytes that are not valid UTF-8 appear, e.g. i=37 gives
    // 259 mod 256 = 3. The file cannot travel as text.
    for (int i = 0; i < binario.size(); ++i) binario[i] = char(i * 7 % 256);
    const Caso casi[] = {
        {"text file as UTF-8", QStringLiteral("listino.txt"), QStringLiteral("Città: Forlì\r\nprezzo 3€\n").toUtf8()},
        {"binary file as base64", QStringLiteral("archivio.bin"), binario},
    };
    Raccoglitore r;
    // For each file: upload it, check the server copy byte for byte, download it twice, then
    // change it on the server and download again.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString locale = home.File(QStringLiteral("invio/") + c.file);
        Scrivi(locale, c.contenuto);
        // Emptying the list lets Attendi(1) and Risposte[0] refer to this case's upload alone.
        r.Risposte.clear();
        client->AsynPutFile(r.Evento(), locale, QStringLiteral("clienti/a1"), QStringLiteral("put"), 10000);
        ASSERT_TRUE(r.Attendi(1));
        EXPECT_FALSE(r.Risposte[0].Error) << r.Risposte[0].ErrorMsg.toStdString();
        // Uploads land under DataFolder, then ws/qvtest/files/, then the sub-path given to
        // AsynPutFile.
        EXPECT_EQ(Leggi(server.DataFolder() + QStringLiteral("ws/qvtest/files/clienti/a1/") + c.file), c.contenuto);

        const QString arrivo = home.File(QStringLiteral("ricevuti"));
        // The first download reports the saved local path. The second asks for an unchanged file
        // and is answered "NOT MODIFIED (CRC)".
        for (const QString& atteso : {home.File(QStringLiteral("ricevuti/")) + c.file, QStringLiteral("NOT MODIFIED (CRC)")}) {
            client->AsynGetFile(r.Evento(), c.file, QStringLiteral("clienti/a1"), arrivo, QStringLiteral("get"), 10000);
            // Waiting for one more reply than already collected ties each check to the call just
            // made.
            ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
            EXPECT_FALSE(r.Risposte.back().Error) << r.Risposte.back().ErrorMsg.toStdString();
            EXPECT_EQ(r.Risposte.back().Resp, atteso);
            // Checked after both downloads, so a CRC hit must leave the earlier local copy intact.
            EXPECT_EQ(Leggi(arrivo + u'/' + c.file), c.contenuto);
        }
        // A newer copy on the server is sent again.
        Scrivi(server.DataFolder() + QStringLiteral("ws/qvtest/files/clienti/a1/") + c.file, "nuovo");
        // The server copy now differs from the local one, so the CRC no longer matches and the new
        // bytes must replace the local file.
        client->AsynGetFile(r.Evento(), c.file, QStringLiteral("clienti/a1"), arrivo, {}, 10000);
        ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
        EXPECT_EQ(Leggi(arrivo + u'/' + c.file), QByteArray("nuovo"));
    }
    // The log must show both a full transfer and a CRC hit for the text file.
    const QString log = TestoLog();
    EXPECT_TRUE(log.contains(QStringLiteral("File processato: listino.txt")));
    EXPECT_TRUE(log.contains(QStringLiteral("File non modificato: listino.txt")));

    // A missing file is not a transport failure: the reply text is "FILE NOT FOUND" with error
    // code getFile_error, and the log records it.
    client->AsynGetFile(r.Evento(), QStringLiteral("assente.txt"), {}, home.File(QStringLiteral("ricevuti")), {}, 10000);
    ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
    EXPECT_EQ(r.Risposte.back().Resp, QStringLiteral("FILE NOT FOUND"));
    EXPECT_EQ(r.Risposte.back().ErrorCode, QStringLiteral("getFile_error"));
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("File non trovato: assente.txt")));
}

TEST(WsTrasferimenti, PicturesRoundTripThroughTheCache) {
    TempHome home;
    ServerProcess server(ArgomentiConUtente());
    ASSERT_TRUE(server.isRunning());
    auto client = NuovoClientUtente(IndirizzoDi(server));
    QImage immagine(400, 200, QImage::Format_RGB32);
    immagine.fill(Qt::darkCyan);
    const QString locale = home.File(QStringLiteral("foto.png"));
    ASSERT_TRUE(immagine.save(locale));

    Raccoglitore r;
    // A PNG is uploaded as fronte.png but is stored as fronte.jpg under images/PRODUCT/P001,
    // keeping its 400x200 size.
    client->PutProductImage(r.Evento(), locale, QStringLiteral("P001"), QStringLiteral("fronte.png"), {}, 10000);
    ASSERT_TRUE(r.Attendi(1));
    ASSERT_FALSE(r.Risposte[0].Error) << r.Risposte[0].ErrorMsg.toStdString();
    const QString remoto = server.DataFolder() + QStringLiteral("ws/qvtest/images/PRODUCT/P001/fronte.jpg");
    EXPECT_EQ(QImage(remoto).size(), QSize(400, 200));

    // Whole picture and miniature, each cached apart; the second read finds its CRC.
    for (const int lato : {0, 100}) {
        SCOPED_TRACE(lato);
        // The local cache path depends on folder, name and side, so the whole picture and the
        // miniature never overwrite each other.
        const QString cache = TwsClient::FileImmagineCache(QStringLiteral("PRODUCT/P001"), QStringLiteral("fronte.jpg"), lato);
        EXPECT_TRUE(cache.startsWith(Contesto().DirectoryHome + QStringLiteral("Images/PRODUCT/P001/")));
        client->AsynGetImage(r.Evento(), QStringLiteral("fronte.jpg"), QStringLiteral("PRODUCT/P001"), lato, {}, 10000);
        ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
        EXPECT_EQ(r.Risposte.back().Resp, cache);
        EXPECT_EQ(QImage(cache).size(), lato == 0 ? QSize(400, 200) : QSize(100, 50));
        client->AsynGetImage(r.Evento(), QStringLiteral("fronte.jpg"), QStringLiteral("PRODUCT/P001"), lato, {}, 10000);
        ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
        EXPECT_EQ(r.Risposte.back().Resp, QStringLiteral("NOT MODIFIED (CRC)"));
        // The blocking GetImage also returns the cache path when the server answers with a CRC
        // hit.
        EXPECT_EQ(client->GetImage(QStringLiteral("fronte.jpg"), QStringLiteral("PRODUCT/P001"), lato, 10000), cache);
    }

    // Once the picture is deleted on the server, a fetch fails with getimage_error.
    client->DeleteProductImage(r.Evento(), QStringLiteral("P001"), QStringLiteral("fronte.jpg"), {}, 10000);
    ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
    EXPECT_FALSE(r.Risposte.back().Error);
    EXPECT_FALSE(QFile::exists(remoto));
    client->AsynGetImage(r.Evento(), QStringLiteral("fronte.jpg"), QStringLiteral("PRODUCT/P001"), 0, {}, 10000);
    ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
    EXPECT_EQ(r.Risposte.back().ErrorCode, QStringLiteral("getimage_error"));

    // Not a picture: refused before anything is sent.
    Scrivi(home.File(QStringLiteral("finta.png")), "non sono una foto");
    // A file whose bytes are not a picture is refused with putimage_error.
    client->AsynPutImage(r.Evento(), home.File(QStringLiteral("finta.png")), {}, {}, 10000);
    ASSERT_TRUE(r.Attendi(r.Risposte.size() + 1));
    EXPECT_EQ(r.Risposte.back().ErrorCode, QStringLiteral("putimage_error"));
}
