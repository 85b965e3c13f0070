#pragma once
// The fixture of the EstraiZip tests: archives made by the real zip tool.
#include "common/EstraiZip.h"
#include "support/ProcessoFiglio.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

class EstraiZipTest : public ::testing::Test {
protected:
    TempHome home;     // the folder the archives sit (and unpack) in
    TempHome origine;  // where archives are put together

    // Runs `zip` in `cartella` with `argomenti`; the archive path comes first.
    void Zip(const QString& cartella, const QStringList& argomenti) {
        ProcessoFiglio p;
        ProcessoFiglio::Opzioni opzioni;
        opzioni.cartella = cartella;
        opzioni.catturaErrori = true;
        ASSERT_TRUE(p.Avvia("zip", QStringList{"-q"} + argomenti, opzioni));
        ASSERT_TRUE(p.AttendiFine(60000));
        ASSERT_EQ(p.CodiceUscita(), 0) << p.Errori().toStdString();
    }
    // A symbolic link made by `ln -s`: on Windows QFile::link makes a shell
    // shortcut instead, which the archive would hold as a plain file.
    static bool Collega(const QString& destinazione, const QString& collegamento) {
        return ProcessoFiglio::Esegui("ln", {"-sfn", destinazione, collegamento}) == 0;
    }
    // An archive refused as unreadable: a Dati error that names it.
    static ::testing::AssertionResult Rifiutato(const TEsito<void>& esito, const QString& zip) {
        if (esito) return ::testing::AssertionFailure() << "estratto";
        const QString inizio = QStringLiteral("Estrazione di ") + zip + QStringLiteral(" non riuscita: ");
        if (esito.error().Tipo != TTipoErrore::Dati || !esito.error().Testo.startsWith(inizio))
            return ::testing::AssertionFailure() << int(esito.error().Tipo) << ' ' << esito.error().Testo.toStdString();
        return ::testing::AssertionSuccess();
    }
    QString Leggi(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<manca>");
    }
    // Archive with App.exe, dati/tabella.txt and an empty folder vuota/.
    QString ArchivioNormale() {
        origine.Write("App.exe", "nuovo programma");
        origine.Write("dati/tabella.txt", "righe");
        QDir().mkpath(origine.File("vuota"));
        const QString zip = home.File("App2105.zip");
        Zip(origine.Path(), {zip, "App.exe", "dati/tabella.txt", "vuota/"});
        return zip;
    }
};

