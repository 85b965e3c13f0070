#pragma once
// The fault matrix's fixture: a home folder with Mondrix 21.04, the real
// server publishing 21.05, the posa_driver process that updates it, and the
// invariants every outcome keeps.
#include "support/BytesCasuali.h"
#include "FileProva.h"
#include "common/FirmaEd25519.h"
#include "common/VersioneFile.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/stat.h>
#ifndef _WIN32
#include <unistd.h>
#endif

struct Esito {
    bool ucciso = false;
    QString stato;  // offerta, aggiornato, senza-scheda
    QString fine;   // posato, annullato, -
    QString versione;
    QStringList passi;
};

// One line of the matrix, for the report printed at the end of each group.
inline void Riga(const QString& gruppo, const QString& guasto, const Esito& e) {
    std::printf("| %s | %s | %s |\n", qPrintable(gruppo), qPrintable(guasto),
                qPrintable(e.ucciso ? QStringLiteral("ucciso") : e.stato + u' ' + e.fine + u' ' + e.versione));
}

// What the file system mounted on the folder holds, as the Linux side sees it
// (under Wine a mount inside drive Z: shows as drive Z: itself).
inline qint64 Usato(const QString& cartella) {
    ProcessoFiglio::Opzioni o;
    o.catturaUscita = true;
    ProcessoFiglio df;
    if (!df.Avvia(QStringLiteral("df"), {QStringLiteral("-B1"), QStringLiteral("--output=used"), cartella}, o) || !df.AttendiFine())
        return -1;
    return QString::fromUtf8(df.Uscita()).split(u'\n', Qt::SkipEmptyParts).value(1).trimmed().toLongLong();
}

inline bool Monta(const QString& cartella, const QString& opzioni) {
    return ProcessoFiglio::Esegui(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                           opzioni, QStringLiteral("tmpfs"), cartella}) == 0;
}

class Matrice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Real programs are large and hardly compress: a megabyte of data after
        // the image makes transfers of many blocks and a disk that can fill up.
        nuovo = new QByteArray(PeEseguibile(QStringLiteral("21.5.0.0")) + BytesCasuali(1024 * 1024));
        vecchio = new QByteArray(PeEseguibile(QStringLiteral("21.4.0.0")) + BytesCasuali(1024 * 1024 + 1).mid(1));
    }
    static void TearDownTestSuite() {
        delete nuovo;
        delete vecchio;
    }

    void SetUp() override {
        server = std::make_unique<ServerProcess>();
        ASSERT_TRUE(server->isRunning());
        const QString exe = server->Root() + QStringLiteral("exe/Mondrix.exe");
        server->Write(QStringLiteral("exe/Mondrix.exe"), *nuovo);
        ASSERT_TRUE(server->Publish({exe}));
        home = sandbox.path() + QStringLiteral("/home/");
        ASSERT_TRUE(QDir().mkpath(home));
    }

    void TearDown() override {
        if (montato) ProcessoFiglio::Esegui(QStringLiteral("umount"), {QStringLiteral("-l"), home});
    }

    QString Cartella() const { return server->Root() + QStringLiteral("quorvane/"); }
    QString Archivio() const { return Cartella() + QStringLiteral("Mondrix2105.zip"); }

    void Riavvia(const QStringList& guasti) {
        server->Restart(guasti);
        ASSERT_TRUE(server->isRunning());
    }

    // The home folder as a user has it before the update: Mondrix 21.04 and the settings.
    void Prepara(const QByteArray& ini = {}) {
        for (const QFileInfo& f : QDir(home).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (f.isDir()) {
                QDir(f.absoluteFilePath()).removeRecursively();
                continue;
            }
            // Windows deletes no read-only file.
            QFile::setPermissions(f.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner);
            QFile::remove(f.absoluteFilePath());
        }
        Scrivi(home + QStringLiteral("Mondrix.exe"), *vecchio);
        Modo(0755);
        Scrivi(home + QStringLiteral("Quorvane.ini"),
               "[SERVER]\r\nUpdateServer=" + server->BaseUrl().toUtf8() + "\r\n" + ini);
    }

    // The program's rights as the user has them; every outcome keeps them.
    // Read back, as Windows keeps only whether the file is read-only.
    void Modo(mode_t m) {
        ASSERT_EQ(chmod(QFile::encodeName(home + QStringLiteral("Mondrix.exe")).constData(), m), 0);
        modo = ModoAttuale();
    }
    mode_t ModoAttuale() const {
        struct stat st{};
        return stat(QFile::encodeName(home + QStringLiteral("Mondrix.exe")).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    Esito Guida(const QString& fermaA = {}, int timeoutMs = 0) {
        ProcessoFiglio::Opzioni o;
        o.catturaUscita = true;
        o.ambiente = QProcessEnvironment::systemEnvironment();
        if (!fermaA.isEmpty()) o.ambiente.insert(QStringLiteral("QV_FERMA_A"), fermaA);
        for (auto it = ambienteInPiu.cbegin(); it != ambienteInPiu.cend(); ++it) o.ambiente.insert(it.key(), it.value());
        QStringList args{home};
        if (timeoutMs > 0) args << QString::number(timeoutMs);
        ProcessoFiglio p;
        Esito e;
        if (!p.Avvia(BuildDir() + QStringLiteral("/tests/posa_driver"), args, o) || !p.AttendiFine(60000)) {
            ADD_FAILURE() << "posa_driver did not run";
            return e;
        }
        e.ucciso = !p.UscitaNormale();
        // A Windows program's text output ends its lines with CR LF.
        for (const QString& riga : QString::fromUtf8(p.Uscita()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts)) {
            if (riga.startsWith(QLatin1String("passo "))) e.passi << riga.mid(6);
            for (const QString& campo : riga.split(u' ')) {
                if (campo.startsWith(QLatin1String("stato="))) e.stato = campo.mid(6);
                if (campo.startsWith(QLatin1String("fine="))) e.fine = campo.mid(5);
                if (campo.startsWith(QLatin1String("versione="))) e.versione = campo.mid(9);
            }
        }
        return e;
    }

    // What must hold whatever happened.
    void Invarianti(const Esito& e, const QString& traccia) {
        SCOPED_TRACE(traccia.toStdString());
        // The previous program (or the new one), whole, under its name.
        const QByteArray exe = Leggi(home + QStringLiteral("Mondrix.exe"));
        EXPECT_TRUE(exe == *vecchio || exe == *nuovo);
        EXPECT_FALSE(VersioneFile(home + QStringLiteral("Mondrix.exe"), 2).isEmpty());
        EXPECT_EQ(ModoAttuale(), modo) << std::oct << ModoAttuale();
        if (QFileInfo(home + QStringLiteral("Mondrix.old")).isFile()) {
            EXPECT_EQ(Leggi(home + QStringLiteral("Mondrix.old")), *vecchio);
        }
        // Nothing beside the home folder, nothing unknown in it; staging files only after a kill.
        EXPECT_EQ(QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("home")});
        for (const QString& nome : QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (nome.startsWith(u'~')) {
                EXPECT_TRUE(e.ucciso) << nome.toStdString();
                continue;
            }
            // upgidx.dat: the serial of the signed index seen.
            EXPECT_TRUE(QStringList({QStringLiteral("Mondrix.exe"), QStringLiteral("Mondrix.old"), QStringLiteral("Quorvane.ini"),
                                     QStringLiteral("LogQuorvane"), QStringLiteral("upgidx.dat")})
                            .contains(nome))
                << nome.toStdString();
        }
        if (e.ucciso) return;
        // The card: offered again with the previous program, or updated with the new one.
        if (e.fine == QLatin1String("posato") || e.stato == QLatin1String("aggiornato")) {
            EXPECT_EQ(e.versione, QStringLiteral("21.05"));
            EXPECT_EQ(exe, *nuovo);
        } else {
            EXPECT_EQ(e.versione, QStringLiteral("21.04"));
            EXPECT_EQ(exe, *vecchio);
        }
    }

    // The update published again, signed with `chiavi` (and the signed index).
    void PubblicaFirmato(const TChiaviEd25519& chiavi) {
        QTemporaryDir dir;
        Scrivi(dir.filePath(QStringLiteral("k")), chiavi.Segreta.toBase64());
        ASSERT_TRUE(server->Publish({QStringLiteral("--sign"), dir.filePath(QStringLiteral("k")),
                                     server->Root() + QStringLiteral("exe/Mondrix.exe")}));
    }

    // One fault: a run from the prepared folder, its invariants and its expected outcome.
    void Guasto(const QString& gruppo, const QString& nome, const QString& atteso, int timeoutMs = 0) {
        const Esito e = Guida({}, timeoutMs);
        Invarianti(e, gruppo + QStringLiteral(": ") + nome);
        EXPECT_EQ(e.stato + u' ' + e.fine, atteso) << qPrintable(gruppo + QStringLiteral(": ") + nome);
        Riga(gruppo, nome, e);
    }

    // The process killed at each step boundary of a clean run, then started again.
    void UccisoAOgniPasso(const QString& gruppo, const QByteArray& ini = {}, const QString& oldPrima = {},
                          bool solaLettura = false) {
        const auto prepara = [&] {
            Prepara(ini);
            if (!oldPrima.isEmpty()) Scrivi(home + QStringLiteral("Mondrix.old"), *vecchio);
            if (solaLettura) Modo(0440);
        };
        prepara();
        const QStringList passi = Guida().passi;
        ASSERT_GE(passi.size(), 6) << passi.join(u',').toStdString();
        for (const QString& passo : passi) {
            prepara();
            const Esito ucciso = Guida(passo);
            EXPECT_TRUE(ucciso.ucciso) << passo.toStdString();
            Invarianti(ucciso, gruppo + QStringLiteral(": ucciso a ") + passo);
            Riga(gruppo, QStringLiteral("ucciso dopo \"") + passo + u'"', ucciso);
            // Started again, no staging file of the kill is left, even where the card
            // already shows the new program and nothing downloads again.
            const Esito dopo = Guida();
            Invarianti(dopo, gruppo + QStringLiteral(": riavviato dopo ") + passo);
            // Started again, it ends updated whatever step it had reached.
            EXPECT_EQ(Leggi(home + QStringLiteral("Mondrix.exe")), *nuovo) << passo.toStdString();
        }
    }

    static inline QByteArray* nuovo = nullptr;
    static inline QByteArray* vecchio = nullptr;
    std::unique_ptr<ServerProcess> server;
    QTemporaryDir sandbox;
    QString home;
    QMap<QString, QString> ambienteInPiu;  // for the driver's process
    mode_t modo = 0755;
    bool montato = false;
};
