// The fault matrix of an update: the program's update of Mondrix.exe (the
// posa_driver process, running the real download and placement code) against
// the real server's faults, a full or read-only folder, and the process
// killed at every step boundary and then started again. After every fault
// the previous program is still runnable, nothing is written outside the
// home folder, no staging or half file sits under a final name, and the
// card's state (offered again or updated) matches the folder.
#include "support/BytesCasuali.h"
#include "FileProva.h"
#include "TaglioCorrente.h"
#include "common/FirmaEd25519.h"
#include "common/VersioneFile.h"
#include "support/PeFixture.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

struct Esito {
    bool ucciso = false;
    QString stato;  // offerta, aggiornato, senza-scheda
    QString fine;   // posato, annullato, -
    QString versione;
    QStringList passi;
};

// One line of the matrix, for the report printed at the end of each group.
void Riga(const QString& gruppo, const QString& guasto, const Esito& e) {
    std::printf("| %s | %s | %s |\n", qPrintable(gruppo), qPrintable(guasto),
                qPrintable(e.ucciso ? QStringLiteral("ucciso") : e.stato + u' ' + e.fine + u' ' + e.versione));
}

bool Monta(const QString& cartella, const QString& opzioni) {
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
            if (f.isDir()) QDir(f.absoluteFilePath()).removeRecursively();
            else QFile::remove(f.absoluteFilePath());
        }
        Scrivi(home + QStringLiteral("Mondrix.exe"), *vecchio);
        Modo(0755);
        Scrivi(home + QStringLiteral("Quorvane.ini"),
               "[SERVER]\r\nUpdateServer=" + server->BaseUrl().toUtf8() + "\r\n" + ini);
    }

    // The program's rights as the user has them; every outcome keeps them.
    void Modo(mode_t m) {
        modo = m;
        ASSERT_EQ(chmod(QFile::encodeName(home + QStringLiteral("Mondrix.exe")).constData(), m), 0);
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
        for (const QString& riga : QString::fromUtf8(p.Uscita()).split(u'\n', Qt::SkipEmptyParts)) {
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
            // upgidx.dat: the serial of the signed index seen; the update history and lock.
            EXPECT_TRUE(QStringList({QStringLiteral("Mondrix.exe"), QStringLiteral("Mondrix.old"), QStringLiteral("Quorvane.ini"),
                                     QStringLiteral("LogQuorvane"), QStringLiteral("upgidx.dat"),
                                     QStringLiteral("upgstoria.jsonl"), QStringLiteral("upglock.dat")})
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

    // The files of the home folder, by name, with their inodes.
    QMap<QString, quint64> Inodi() const {
        QMap<QString, quint64> inodi;
        for (const QString& nome : QDir(home).entryList(QDir::Files | QDir::Hidden)) {
            struct stat st{};
            if (lstat(QFile::encodeName(home + nome).constData(), &st) == 0) inodi.insert(nome, st.st_ino);
        }
        return inodi;
    }

    // What a power cut must never leave: no program under its name, or one
    // (or its ".old") that is not a whole copy of the old or the new one; a
    // settings or serial file not whole.
    QString Rotta(const TCartellaDopoTaglio& c, const QMap<quint64, QByteArray>& contenuti) const {
        if (!c.nomi.contains(QStringLiteral("Mondrix.exe"))) return QStringLiteral("Mondrix.exe manca");
        for (const QString nome : {QStringLiteral("Mondrix.exe"), QStringLiteral("Mondrix.old"), QStringLiteral("Quorvane.ini"),
                                   QStringLiteral("upgidx.dat")}) {
            if (!c.nomi.contains(nome)) continue;
            const quint64 file = c.nomi.value(nome);
            if (file == 0 || c.incerti.contains(file)) return nome + QStringLiteral(" forse non intero");
            if (!nome.startsWith(QLatin1String("Mondrix"))) continue;
            const QByteArray dati = contenuti.value(file);
            if (dati != *vecchio && (dati != *nuovo || nome.endsWith(QLatin1String(".old"))))
                return nome + QStringLiteral(" non è il programma (inode %1)").arg(file);
        }
        return {};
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

}  // namespace

TEST_F(Matrice, StatusesOfTheServer) {
    struct Caso {
        QStringList guasti;
        const char* nome;
        const char* atteso;
        bool conChiave = false;
    };
    const Caso casi[] = {
        {{"--status", "404", "--fault-only", ".zip"}, "archivio 404", "offerta annullato"},
        {{"--status", "410", "--fault-only", ".zip"}, "archivio 410", "offerta annullato"},
        {{"--status", "500", "--fault-only", ".zip"}, "archivio 500", "offerta annullato"},
        {{"--status", "502", "--fault-only", ".zip"}, "archivio 502", "offerta annullato"},
        {{"--status", "503", "--fault-only", ".zip"}, "archivio 503", "offerta annullato"},
        {{"--status", "403", "--fault-only", ".zip"}, "archivio 403", "offerta annullato"},
        {{"--status", "429", "--fault-only", ".zip"}, "archivio 429", "offerta annullato"},
        {{"--status", "504", "--fault-only", ".zip"}, "archivio 504", "offerta annullato"},
        {{"--status", "500"}, "ogni risposta 500", "senza-scheda -"},
        {{"--status", "500", "--fault-only", ".sha256"}, "hash 500", "offerta annullato"},
        {{"--status", "500", "--fault-only", ".sig"}, "firma 500 (chiave impostata)", "senza-scheda -", true},
        {{"--status", "404", "--fault-only", ".ver"}, "file di versione 404", "senza-scheda -"},
        {{"--status", "500", "--fault-only", ".ver"}, "file di versione 500", "senza-scheda -"},
    };
    const QByteArray chiave = "ChiavePubblica=" + NuoveChiaviEd25519().Pubblica.toBase64() + "\r\n";
    for (const Caso& c : casi) {
        Riavvia(c.guasti);
        Prepara(c.conChiave ? chiave : QByteArray());
        Guasto(QStringLiteral("status"), QString::fromLatin1(c.nome), QString::fromLatin1(c.atteso));
    }
}

TEST_F(Matrice, BodyCutAtSeveralPoints) {
    const qint64 size = QFileInfo(Archivio()).size();
    const qint64 punti[] = {0,        1,        100,         1000,        4096,        65535,      65536,
                            65537,    262144,   size / 3,    size / 2,    size - 1000, size - 1,   size};
    for (const bool ripresa : {false, true}) {
        for (const qint64 punto : punti) {
            QStringList guasti{QStringLiteral("--cut-after"), QString::number(punto), QStringLiteral("--fault-only"),
                               QStringLiteral(".zip")};
            if (ripresa) guasti << QStringLiteral("--cut-whole-only");
            Riavvia(guasti);
            Prepara();
            // Cut at every answer the download fails; cut once, its resume completes
            // it, unless nothing came at all (there is nothing to resume from).
            Guasto(ripresa ? QStringLiteral("taglio una volta") : QStringLiteral("taglio sempre"),
                   QStringLiteral("dopo %1 di %2 byte").arg(punto).arg(size),
                   (ripresa && punto > 0) || punto == size ? QStringLiteral("offerta posato") : QStringLiteral("offerta annullato"));
        }
    }
}

TEST_F(Matrice, AStalledServerTimesOut) {
    const struct {
        QStringList guasti;
        const char* nome;
    } casi[] = {
        {{"--delay", "4000", "--fault-only", ".zip"}, "archivio fermo 4 s, attesa 700 ms"},
        {{"--delay", "4000", "--fault-only", ".sha256"}, "hash fermo 4 s, attesa 60 s: risponde tardi"},
    };
    Riavvia(casi[0].guasti);
    Prepara();
    Guasto(QStringLiteral("server fermo"), QString::fromLatin1(casi[0].nome), QStringLiteral("offerta annullato"), 700);
    Riavvia(casi[1].guasti);
    Prepara();
    Guasto(QStringLiteral("server fermo"), QString::fromLatin1(casi[1].nome), QStringLiteral("offerta posato"));
}

TEST_F(Matrice, DamagedArchives) {
    const QByteArray buono = Leggi(Archivio());
    const QByteArray hash = Leggi(Archivio() + QStringLiteral(".sha256"));
    QByteArray alterato = buono;
    alterato[alterato.size() / 2] = static_cast<char>(alterato[alterato.size() / 2] ^ 0x5A);
    QTemporaryDir altro;
    Scrivi(altro.filePath(QStringLiteral("Leggimi.txt")), "no executable here");
    ASSERT_EQ(ProcessoFiglio::Esegui(QStringLiteral("zip"), {QStringLiteral("-jq"), altro.filePath(QStringLiteral("a.zip")),
                                                             altro.filePath(QStringLiteral("Leggimi.txt"))}),
              0);
    const struct {
        const char* nome;
        QByteArray archivio;
        bool conHash;
        QByteArray altroHash = {};
    } casi[] = {
        {"hash illeggibile", buono, false, "not a hash\n"},
        {"hash di un altro file", buono, false, QByteArray(64, 'a') + "  Mondrix2105.zip\n"},
        {"un byte cambiato, con hash", alterato, true},
        {"un byte cambiato, senza hash", alterato, false},
        {"troncato a metà, senza hash", buono.left(buono.size() / 2), false},
        {"non è un archivio, senza hash", "PK\x03\x04 garbage", false},
        {"archivio senza l'eseguibile, senza hash", Leggi(altro.filePath(QStringLiteral("a.zip"))), false},
        {"vuoto, senza hash", QByteArray(), false},
    };
    for (const auto& c : casi) {
        Scrivi(Archivio(), c.archivio);
        QFile::remove(Archivio() + QStringLiteral(".sha256"));
        if (c.conHash) Scrivi(Archivio() + QStringLiteral(".sha256"), hash);
        if (!c.altroHash.isEmpty()) Scrivi(Archivio() + QStringLiteral(".sha256"), c.altroHash);
        Prepara();
        Guasto(QStringLiteral("archivio danneggiato"), QString::fromLatin1(c.nome), QStringLiteral("offerta annullato"));
    }
}

TEST_F(Matrice, AFullDisk) {
#ifndef _WIN32
    // Under Wine the Linux mount runs for the test: the script runs as root.
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
#endif
    const qint64 zip = QFileInfo(Archivio()).size();
    const qint64 exe = nuovo->size();
    const struct {
        const char* nome;
        qint64 libero;
        const char* atteso;
    } casi[] = {
        {"niente posto", 0, "offerta annullato"},
        {"metà dell'archivio", zip / 2, "offerta annullato"},
        {"l'archivio meno 8 KiB", zip - 8192, "offerta annullato"},
        {"l'archivio ma non l'eseguibile", zip + 8192, "offerta annullato"},
        {"l'archivio e metà eseguibile", zip + exe / 2, "offerta annullato"},
        {"quanto basta", zip + exe + 256 * 1024, "offerta posato"},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(Monta(home, QStringLiteral("size=64m")));
        montato = true;
        Prepara();
        // The folder as it is, plus the free space of the case (and a page for the log).
        const qint64 usato = QStorageInfo(home).bytesTotal() - QStorageInfo(home).bytesAvailable();
        const qint64 kib = (usato + c.libero) / 1024 + 4;
        ASSERT_EQ(ProcessoFiglio::Esegui(QStringLiteral("mount"), {QStringLiteral("-o"),
                                                                  QStringLiteral("remount,size=%1k").arg(kib), home}),
                  0);
        Guasto(QStringLiteral("disco pieno"), QString::fromLatin1(c.nome), QString::fromLatin1(c.atteso));
        ProcessoFiglio::Esegui(QStringLiteral("umount"), {home});
        montato = false;
    }
}

TEST_F(Matrice, ALockedOrReadOnlyTarget) {
#ifndef _WIN32
    if (geteuid() != 0) GTEST_SKIP() << "a read-only mount needs root";
#endif
    ASSERT_TRUE(Monta(home, QStringLiteral("size=8m")));
    montato = true;
    Prepara();
    ASSERT_EQ(ProcessoFiglio::Esegui(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), home}), 0);
    Guasto(QStringLiteral("destinazione bloccata"), QStringLiteral("cartella in sola lettura"), QStringLiteral("offerta annullato"));
    ASSERT_EQ(ProcessoFiglio::Esegui(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,rw"), home}), 0);

    // A folder under the backup's name cannot make room for the previous program.
    Prepara();
    ASSERT_TRUE(QDir().mkpath(home + QStringLiteral("Mondrix.old")));
    Scrivi(home + QStringLiteral("Mondrix.old/dentro"), "x");
    Guasto(QStringLiteral("destinazione bloccata"), QStringLiteral(".old occupato da una cartella"), QStringLiteral("offerta annullato"));
    QDir(home + QStringLiteral("Mondrix.old")).removeRecursively();

    // A read-only program file is replaced as a whole, as the folder allows.
    Prepara();
    Modo(0440);
    Guasto(QStringLiteral("destinazione bloccata"), QStringLiteral("eseguibile in sola lettura"), QStringLiteral("offerta posato"));
}

TEST_F(Matrice, SignatureFaults) {
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    const QByteArray ini = "ChiavePubblica=" + chiavi.Pubblica.toBase64() + "\r\nRequireSignature=1\r\n";
    Prepara(ini);
    Guasto(QStringLiteral("firma"), QStringLiteral("non firmato, firma richiesta"), QStringLiteral("senza-scheda -"));
    QTemporaryDir dir;
    Scrivi(dir.filePath(QStringLiteral("k")), chiavi.Segreta.toBase64());
    ASSERT_TRUE(server->Publish({QStringLiteral("--sign"), dir.filePath(QStringLiteral("k")),
                                 server->Root() + QStringLiteral("exe/Mondrix.exe")}));
    // A server without an index: the files' own signatures decide.
    QFile::remove(server->Root() + QStringLiteral("quorvane-index.txt"));
    Scrivi(Archivio() + QStringLiteral(".sig"), Leggi(Cartella() + QStringLiteral("mondrix.ver.sig")));
    Prepara(ini);
    Guasto(QStringLiteral("firma"), QStringLiteral("firma dell'archivio sbagliata"), QStringLiteral("offerta annullato"));
}

TEST_F(Matrice, KilledAtEveryStepThenStartedAgain) {
    UccisoAOgniPasso(QStringLiteral("ucciso"));
}

TEST_F(Matrice, KilledAtEveryStepWithAnEarlierBackup) {
    UccisoAOgniPasso(QStringLiteral("ucciso, .old precedente"), {}, QStringLiteral("si"));
}

TEST_F(Matrice, KilledAtEveryStepOfAReadOnlyProgramFile) {
    UccisoAOgniPasso(QStringLiteral("ucciso, eseguibile in sola lettura"), {}, {}, true);
}

// The program's own update, with the check of the placed version.
TEST_F(Matrice, KilledAtEveryStepOfTheProgramsOwnUpdate) {
    ambienteInPiu.insert(QStringLiteral("QV_AUTOAGGIORNAMENTO"), QStringLiteral("1"));
    UccisoAOgniPasso(QStringLiteral("ucciso, aggiornamento del programma"));
}

TEST_F(Matrice, KilledAtEveryStepOfAResumedSignedUpdate) {
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    ASSERT_NO_FATAL_FAILURE(PubblicaFirmato(chiavi));
    Riavvia({QStringLiteral("--cut-after"), QString::number(QFileInfo(Archivio()).size() / 3), QStringLiteral("--cut-whole-only"),
             QStringLiteral("--fault-only"), QStringLiteral(".zip")});
    UccisoAOgniPasso(QStringLiteral("ucciso, firmato e ripreso"),
                     "ChiavePubblica=" + chiavi.Pubblica.toBase64() + "\r\nRequireSignature=1\r\n");
}

TEST_F(Matrice, APowerCutAfterAnyOperationOfAnUpdateLeavesWholeFiles) {
    // Signed, so that the serial of the index is written as well.
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    ASSERT_NO_FATAL_FAILURE(PubblicaFirmato(chiavi));
    QTemporaryDir dir;
    Prepara("ChiavePubblica=" + chiavi.Pubblica.toBase64() + "\r\nRequireSignature=1\r\n");
    const QMap<QString, quint64> prima = Inodi();
    QMap<quint64, QByteArray> contenuti;
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) contenuti.insert(it.value(), Leggi(home + it.key()));

    const QString registro = dir.filePath(QStringLiteral("registro"));
    ambienteInPiu = {{QStringLiteral("LD_PRELOAD"), BuildDir() + QStringLiteral("/tests/registra_fs.so")},
                     {QStringLiteral("QV_REGISTRA_CARTELLA"), home},
                     {QStringLiteral("QV_REGISTRO"), registro}};
    const Esito e = Guida();
    ambienteInPiu.clear();
    Invarianti(e, QStringLiteral("registrato"));
    ASSERT_EQ(e.fine, QStringLiteral("posato"));
    const QMap<QString, quint64> dopo = Inodi();
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) contenuti.insert(it.value(), Leggi(home + it.key()));
    ASSERT_TRUE(dopo.contains(QStringLiteral("upgidx.dat")));

    TModelloTaglio modello(prima);
    const QStringList righe = QString::fromUtf8(Leggi(registro)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(righe.size(), 10);
    qsizetype cartelle = 0, rotte = 0;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        modello.Applica(righe[i]);
        ASSERT_LE(modello.InSospeso(), 16) << "at " << i << ": " << righe[i].toStdString();
        for (const TCartellaDopoTaglio& c : modello.Esiti()) {
            ++cartelle;
            const QString rotta = Rotta(c, contenuti);
            if (rotta.isEmpty()) continue;
            ++rotte;
            QStringList nomi;
            for (auto it = c.nomi.cbegin(); it != c.nomi.cend(); ++it) nomi << it.key() + u'=' + QString::number(it.value());
            ADD_FAILURE() << "power cut after operation " << i << " (" << righe[i].toStdString() << "): " << rotta.toStdString()
                          << " in " << nomi.join(u' ').toStdString();
        }
    }
    // The record missed nothing: replayed, it gives the folder as it is.
    EXPECT_EQ(modello.Attuale(), dopo);
    std::printf("| taglio di corrente | dopo ognuna di %lld operazioni: %lld cartelle possibili | %lld rotte |\n",
                static_cast<long long>(righe.size()), static_cast<long long>(cartelle), static_cast<long long>(rotte));
}
