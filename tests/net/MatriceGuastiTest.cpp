// The fault matrix of an update: the program's update of Mondrix.exe (the
// posa_driver process, running the real download and placement code) against
// the real server's faults, a full or read-only folder, and the process
// killed at every step boundary and then started again. After every fault
// the previous program is still runnable, nothing is written outside the
// home folder, no staging or half file sits under a final name, and the
// card's state (offered again or updated) matches the folder.
#include "MatriceGuasti.h"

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
        const qint64 usato = Usato(home);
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
