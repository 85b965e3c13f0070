// What the placement does with the file it replaces: kept as numbered copies
// (databases) or removed once the new one is in place (setup files), and put
// back in both cases when the placement fails.
#include "aggiornamento/PosaFile.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    TPrecedente precedente;
    bool archivioRotto;       // the staging file claims to be an archive and is not
    bool riuscita;
    QStringList fileDopo;     // the folder's files afterwards, sorted
    const char* contenuto;    // of Dati.FDB afterwards
    const char* copia1;       // of Dati.FDB.001 afterwards ("" = none)
};

TEST(PosaFilePrecedente, KeptRemovedOrPutBack) {
    const Caso casi[] = {
        {"numbered copies shift up", TPrecedente::CopieNumerate, false, true,
         {"Dati.FDB", "Dati.FDB.001", "Dati.FDB.002"}, "nuovo", "vecchio"},
        {"numbered copies come back after a failure", TPrecedente::CopieNumerate, true, false,
         {"Dati.FDB", "Dati.FDB.002"}, "vecchio", ""},
        {"removed once the new file is in place", TPrecedente::Rimosso, false, true,
         {"Dati.FDB", "Dati.FDB.001"}, "nuovo", "copia"},
        {"removed only when the placement succeeds", TPrecedente::Rimosso, true, false,
         {"Dati.FDB", "Dati.FDB.001"}, "vecchio", "copia"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempHome home;
        home.Write("Dati.FDB", "vecchio");
        home.Write("Dati.FDB.001", "copia");
        home.Write("~Dati.FDB", c.archivioRotto ? "non un archivio" : "nuovo");
        TPosaFile posa;
        posa.Cartella = home.Path();
        posa.NomeFileLocale = "Dati.FDB";
        posa.NomeFileLocaleTmp = "~Dati.FDB";
        posa.FileLocalOld = "~Dati.FDB.old";
        posa.isFileZip = c.archivioRotto;
        posa.Precedente = c.precedente;
        posa.Copie = 100;
        QString errore;
        EXPECT_EQ(PosaFile(posa, &errore), c.riuscita);
        EXPECT_EQ(errore.isEmpty(), c.riuscita);
        QStringList files = QDir(home.Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll("Quorvane.ini");
        EXPECT_EQ(files, c.fileDopo);
        EXPECT_EQ(home.Read("Dati.FDB"), c.contenuto);
        if (*c.copia1) {
            EXPECT_EQ(home.Read("Dati.FDB.001"), c.copia1);
        }
    }
}

}  // namespace
