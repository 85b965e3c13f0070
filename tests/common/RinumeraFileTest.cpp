#include "common/Log.h"
#include "common/RinumeraFile.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The files of a folder as "name=content", sorted by name.
QStringList Contenuto(const TempHome& home, const QString& sub = {}) {
    QStringList out;
    const QDir dir(home.File(sub));
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(dir.filePath(n));
        f.open(QIODevice::ReadOnly);
        out << n + u'=' + QString::fromUtf8(f.readAll());
    }
    return out;
}

}  // namespace

TEST(RinumeraFile, ShiftsTheNumberedCopies) {
    const struct {
        const char* caso;
        QStringList prima;  // files made before, named after their content
        QStringList percorsi;  // renumbered in this order
        int copie;
        QStringList dopo;
    } casi[] = {
        {"copia 2 mancante", {"Dati.FDB", "Dati.FDB.001", "Dati.FDB.003"}, {"Dati.FDB"}, 3,
         {"Dati.FDB.001=Dati.FDB", "Dati.FDB.002=Dati.FDB.001"}},
        {"copie piene", {"Dati.FDB", "Dati.FDB.001", "Dati.FDB.002", "Dati.FDB.003"}, {"Dati.FDB"}, 3,
         {"Dati.FDB.001=Dati.FDB", "Dati.FDB.002=Dati.FDB.001", "Dati.FDB.003=Dati.FDB.002"}},
        {"senza estensione", {"Dati", "Dati.001"}, {"Dati"}, 3, {"Dati.001=Dati", "Dati.002=Dati.001"}},
        {"cento copie", {"a.gdb", "a.gdb.099"}, {"a.gdb"}, 100, {"a.gdb.001=a.gdb", "a.gdb.100=a.gdb.099"}},
        {"carattere jolly", {"x.FDB", "y.FDB", "y.FDB.001", "z.txt"}, {"*.FDB"}, 3,
         {"x.FDB.001=x.FDB", "y.FDB.001=y.FDB", "y.FDB.002=y.FDB.001", "z.txt=z.txt"}},
        {"nessun file", {"z.txt"}, {"*.FDB"}, 3, {"z.txt=z.txt"}},
        {"file nascosto", {".conf"}, {".conf"}, 3, {".conf.001=.conf"}},
        // Two files of one base name used to share Dati.001: the second backup
        // pushed the first one's copy aside under its own numbers.
        {"stesso nome, estensioni diverse", {"Dati.FDB", "Dati.exe"}, {"Dati.FDB", "Dati.exe"}, 3,
         {"Dati.FDB.001=Dati.FDB", "Dati.exe.001=Dati.exe"}},
        // Copies under the old names: taken over (and shifted as before) when
        // they can only be this file's...
        {"copie vecchie riprese", {"Dati.FDB", "Dati.001", "Dati.003"}, {"Dati.FDB"}, 3,
         {"Dati.FDB.001=Dati.FDB", "Dati.FDB.002=Dati.001"}},
        {"copie vecchie riprese con altri file", {"Dati.FDB", "Dati.002", "Altro.exe", "Dati2.exe"}, {"Dati.FDB"}, 3,
         {"Altro.exe=Altro.exe", "Dati.FDB.001=Dati.FDB", "Dati.FDB.003=Dati.002", "Dati2.exe=Dati2.exe"}},
        // ...and left as they are when another file shares the base name or
        // the file already has copies of its own.
        {"copie vecchie di un nome condiviso", {"Dati.FDB", "Dati.exe", "Dati.001"}, {"Dati.FDB"}, 3,
         {"Dati.001=Dati.001", "Dati.FDB.001=Dati.FDB", "Dati.exe=Dati.exe"}},
        {"copie vecchie e un file senza estensione", {"Dati.FDB", "dati", "Dati.001"}, {"Dati.FDB"}, 3,
         {"Dati.001=Dati.001", "Dati.FDB.001=Dati.FDB", "dati=dati"}},
        {"copie vecchie accanto a copie nuove", {"Dati.FDB", "Dati.FDB.001", "Dati.001"}, {"Dati.FDB"}, 3,
         {"Dati.001=Dati.001", "Dati.FDB.001=Dati.FDB", "Dati.FDB.002=Dati.FDB.001"}},
    };
    for (const auto& c : casi) {
        TempHome home;
        for (const QString& n : c.prima) home.Write(n, n.toUtf8());
        for (const QString& p : c.percorsi) EXPECT_TRUE(RinumeraFile(home.File(p), c.copie)) << c.caso;
        EXPECT_EQ(Contenuto(home), c.dopo) << c.caso;
    }
}

TEST(RinumeraFile, FailuresAreLoggedAndNothingIsOverwritten) {
    TempHome home;
    home.Write("Dati.FDB", "dati");
    home.Write("Dati.FDB.001", "uno");
    home.Write("Dati.FDB.002", "due");
    // A folder where copy 3 goes cannot be deleted as a file.
    home.Write("Dati.FDB.003/dentro", "tre");
    EXPECT_FALSE(RinumeraFile(home.File("Dati.FDB"), 3));
    EXPECT_EQ(Contenuto(home), (QStringList{"Dati.FDB=dati", "Dati.FDB.001=uno", "Dati.FDB.002=due"}));
    EXPECT_EQ(home.Read("Dati.FDB.003/dentro"), "tre");
    const QString log = QString::fromLatin1(home.Read("LogQuorvane/" + NomeFileLog(QDate::currentDate(), false)));
    EXPECT_TRUE(log.contains("Cancellazione file " + home.File("Dati.FDB.003") + " nel processo di rinumerazione di " +
                             home.File("Dati.FDB") + " non riuscita: "));
    EXPECT_TRUE(log.contains("Rinomina file " + home.File("Dati.FDB.002") + " in " + home.File("Dati.FDB.003")));
}

TEST(RinumeraFile, CopyNames) {
    EXPECT_EQ(NomeCopiaNumerata("C:\\App\\Dati.FDB", 1), "C:\\App\\Dati.FDB.001");
    EXPECT_EQ(NomeCopiaNumerata("/app/archivio.tar.gz", 12), "/app/archivio.tar.gz.012");
    EXPECT_EQ(NomeCopiaNumerata("/app.d/Dati", 100), "/app.d/Dati.100");
    EXPECT_EQ(NomeCopiaNumerata("/app/Dati", 1000), "/app/Dati.1000");
}
