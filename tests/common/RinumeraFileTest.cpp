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
        const char* percorso;
        int copie;
        QStringList dopo;
    } casi[] = {
        {"copia 2 mancante", {"Dati.FDB", "Dati.001", "Dati.003"}, "Dati.FDB", 3,
         {"Dati.001=Dati.FDB", "Dati.002=Dati.001"}},
        {"copie piene", {"Dati.FDB", "Dati.001", "Dati.002", "Dati.003"}, "Dati.FDB", 3,
         {"Dati.001=Dati.FDB", "Dati.002=Dati.001", "Dati.003=Dati.002"}},
        {"senza estensione", {"Dati"}, "Dati", 3, {"Dati.001=Dati"}},
        {"cento copie", {"a.gdb", "a.099"}, "a.gdb", 100, {"a.001=a.gdb", "a.100=a.099"}},
        {"carattere jolly", {"x.FDB", "y.FDB", "y.001", "z.txt"}, "*.FDB", 3,
         {"x.001=x.FDB", "y.001=y.FDB", "y.002=y.001", "z.txt=z.txt"}},
        {"nessun file", {"z.txt"}, "*.FDB", 3, {"z.txt=z.txt"}},
        {"file nascosto", {".conf"}, ".conf", 3, {".conf.001=.conf"}},
    };
    for (const auto& c : casi) {
        TempHome home;
        for (const QString& n : c.prima) home.Write(n, n.toUtf8());
        EXPECT_TRUE(RinumeraFile(home.File(c.percorso), c.copie)) << c.caso;
        EXPECT_EQ(Contenuto(home), c.dopo) << c.caso;
    }
}

TEST(RinumeraFile, FailuresAreLoggedAndNothingIsOverwritten) {
    TempHome home;
    home.Write("Dati.FDB", "dati");
    home.Write("Dati.001", "uno");
    home.Write("Dati.002", "due");
    // A folder where copy 3 goes cannot be deleted as a file.
    home.Write("Dati.003/dentro", "tre");
    EXPECT_FALSE(RinumeraFile(home.File("Dati.FDB"), 3));
    EXPECT_EQ(Contenuto(home), (QStringList{"Dati.001=uno", "Dati.002=due", "Dati.FDB=dati"}));
    EXPECT_EQ(home.Read("Dati.003/dentro"), "tre");
    const QString log = QString::fromLatin1(home.Read("LogQuorvane/" + NomeFileLog(QDate::currentDate(), false)));
    EXPECT_TRUE(log.contains("Cancellazione file " + home.File("Dati.003") + " nel processo di rinumerazione di " +
                             home.File("Dati.FDB") + " non riuscita: "));
    EXPECT_TRUE(log.contains("Rinomina file " + home.File("Dati.002") + " in " + home.File("Dati.003")));
}

TEST(RinumeraFile, CopyNames) {
    EXPECT_EQ(NomeCopiaNumerata("C:\\App\\Dati.FDB", 1), "C:\\App\\Dati.001");
    EXPECT_EQ(NomeCopiaNumerata("/app/archivio.tar.gz", 12), "/app/archivio.tar.012");
    EXPECT_EQ(NomeCopiaNumerata("/app.d/Dati", 100), "/app.d/Dati.100");
    EXPECT_EQ(NomeCopiaNumerata("/app/Dati", 1000), "/app/Dati.1000");
}
