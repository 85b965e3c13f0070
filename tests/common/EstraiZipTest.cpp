// EstraiZip on archives made by the real zip tool, hostile ones included.
#include "common/EstraiZip.h"
#include "EstraiZipFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST_F(EstraiZipTest, UnpacksIntoTheArchiveFolderAndReplacesFiles) {
    home.Write("App.exe", "vecchio programma");
    const QString zip = ArchivioNormale();
    ASSERT_TRUE(EstraiZip(zip, false));
    EXPECT_EQ(Leggi(home.File("App.exe")), "nuovo programma");
    EXPECT_EQ(Leggi(home.File("dati/tabella.txt")), "righe");
    EXPECT_TRUE(QFileInfo(home.File("vuota")).isDir());
    EXPECT_TRUE(QFile::exists(zip));
    // No staging file is left behind.
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files), (QStringList{"App.exe", "App2105.zip"}));
}

TEST_F(EstraiZipTest, DeletesTheArchiveWhenAsked) {
    const QString zip = ArchivioNormale();
    ASSERT_TRUE(EstraiZip(zip, true));
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_EQ(Leggi(home.File("App.exe")), "nuovo programma");
}

TEST_F(EstraiZipTest, MissingArchiveIsNoErrorAndCreatesNothing) {
    EXPECT_TRUE(EstraiZip(home.File("manca.zip"), true));
    EXPECT_TRUE(QDir(home.Path()).isEmpty());
}

TEST_F(EstraiZipTest, EntryLeavingTheFolderRefusesTheWholeArchive) {
    // zip keeps "../fuori.txt" as it is given.
    origine.Write("a/b/dentro.txt", "dentro");
    origine.Write("a/fuori.txt", "fuori");
    QDir().mkpath(home.File("dest"));
    const QString zip = home.File("dest/cattivo.zip");
    Zip(origine.File("a/b"), {zip, "dentro.txt", "../fuori.txt"});
    home.Write("fuori.txt", "da non toccare");
    EXPECT_TRUE(Rifiutato(EstraiZip(zip, true), zip));
    EXPECT_EQ(Leggi(home.File("fuori.txt")), "da non toccare");
    EXPECT_FALSE(QFile::exists(home.File("dest/dentro.txt")));
    EXPECT_FALSE(QFile::exists(zip));
}

TEST_F(EstraiZipTest, LinkEntriesAreNeverCreatedAndThoseLeadingOutRefuseTheArchive) {
    struct Caso {
        QString destinazione;
        bool rifiutato;
    };
    // The absolute target is a file of the test's own: under Wine, removing a
    // link removes what it points at, and the tests may run as root.
    TempHome fuori;
    fuori.Write("segreto.txt", "da non toccare");
    const Caso casi[] = {
        {"file.txt", false},
        {"sub/../file.txt", false},
        {fuori.File("segreto.txt"), true},
        {"../fuori.txt", true},
        {"sub/../../fuori.txt", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.destinazione.toStdString());
        QFile::remove(origine.File("collegamento"));
        // Written again each time: under Wine, removing a link may remove what it points at.
        origine.Write("file.txt", "contenuto");
        QFile::remove(home.File("file.txt"));
        ASSERT_TRUE(Collega(c.destinazione, origine.File("collegamento")));
        const QString zip = home.File("link.zip");
        QFile::remove(zip);
        // The link comes after the file: the refusal must come before anything is written.
        Zip(origine.Path(), {"-y", zip, "file.txt", "collegamento"});
        if (c.rifiutato) {
            EXPECT_TRUE(Rifiutato(EstraiZip(zip, false), zip));
            EXPECT_FALSE(QFile::exists(home.File("file.txt")));
            if (c.destinazione.startsWith(fuori.Path())) EXPECT_EQ(Leggi(c.destinazione), "da non toccare");
        } else {
            ASSERT_TRUE(EstraiZip(zip, false));
            EXPECT_EQ(Leggi(home.File("file.txt")), "contenuto");
        }
        const QFileInfo link(home.File("collegamento"));
        EXPECT_FALSE(link.exists() || link.isSymLink());
    }
}

TEST_F(EstraiZipTest, DamagedArchivesAreRefusedAndKeepWhatIsOnDisk) {
    const QString zip = ArchivioNormale();
    QFile f(zip);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray buono = f.readAll();
    f.close();
    QByteArray dati = buono;
    // The stored data of App.exe (stored, not deflated: too short to compress).
    const qsizetype contenuto = dati.indexOf("nuovo programma");
    ASSERT_GT(contenuto, 0);
    dati[contenuto] = 'N';
    const struct { const char* caso; QByteArray bytes; } casi[] = {
        {"checksum", dati},
        {"troncato", buono.left(buono.size() / 2)},
        {"non zip", QByteArray("questo non è un archivio")},
        {"vuoto", QByteArray()},
    };
    for (const auto& c : casi) {
        home.Write("App.exe", "vecchio programma");
        home.Write("App2105.zip", c.bytes);
        EXPECT_TRUE(Rifiutato(EstraiZip(zip, true), zip)) << c.caso;
        EXPECT_EQ(Leggi(home.File("App.exe")), "vecchio programma") << c.caso;
        EXPECT_FALSE(QFile::exists(zip)) << c.caso;
    }
}
