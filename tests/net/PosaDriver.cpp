// One run of the program's update of Mondrix.exe, as the Updates page makes
// it, in its own process so that the fault tests can kill it at any step:
//   posa_driver HOME [TIMEOUT_MS]
// HOME holds Quorvane.ini (the update server) and Mondrix.exe. With
// QV_FERMA_A=<step> in the environment the process kills itself (SIGKILL) at
// that step boundary ("dati" is the first block of the transfer, "mezzo" the
// first block past its half). It prints every step it passes ("passo <name>"),
// then one line "stato=<offerta|aggiornato|senza-scheda> fine=<posato|annullato> versione=<installed>".
// With QV_AUTOAGGIORNAMENTO=1 the run is the program's own update instead,
// Mondrix.exe standing for the running executable.
#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/PosaFile.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/VersioneFile.h"
#include "net/PassiPosa.h"
#include "net/VersioneApp.h"

#include <QCoreApplication>
#include <QDir>
#include <csignal>
#ifdef _WIN32
#include <windows.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Passo(const char* passo) {
    std::printf("passo %s\n", passo);
    std::fflush(stdout);
    const char* ferma = std::getenv("QV_FERMA_A");
    if (ferma && std::strcmp(ferma, passo) == 0) {
#ifdef _WIN32
        TerminateProcess(GetCurrentProcess(), 9);  // as abrupt as a kill: no handler, no flush
#else
        std::raise(SIGKILL);
#endif
    }
}

int Installata(const QString& file) { return InteroVersione(VersioneFile(file, 2).remove(u'.')); }

int Fine(const char* stato, const char* fine, const QString& file) {
    std::printf("stato=%s fine=%s versione=%s\n", stato, fine, qPrintable(VersioneFile(file, 2)));
    // Before the process ends: the download's task may still be letting go of its item.
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    TContesto& c = Contesto();
    c.DirectoryHome = QDir(args.at(1)).absolutePath() + u'/';
    c.PercorsoEseguibile = c.DirectoryHome + QStringLiteral("Quorvane.exe");
    c.NomeEseguibile = QStringLiteral("Quorvane");
    ImpostaFileIni(c.DirectoryHome + QStringLiteral("Quorvane.ini"));
    OsservaPassi(Passo);
    const QString exe = c.DirectoryHome + QStringLiteral("Mondrix.exe");

    // The card: the published version against the installed one.
    QString nomeFile, versione;
    int intVersione = 0;
    QDate data;
    LeggiVersioneApp(QStringLiteral("Mondrix.exe"), nomeFile, versione, intVersione, data);
    if (intVersione <= 0) return Fine("senza-scheda", "-", exe);
    RimuoviResiduiPosa(c.DirectoryHome, QStringLiteral("Mondrix.exe"));
    if (Installata(exe) >= intVersione) return Fine("aggiornato", "-", exe);

    bool primo = true, mezzo = false;
    const auto dati = [&](qint64 length, qint64 read) {
        if (primo) Passo("dati");
        primo = false;
        if (!mezzo && length > 0 && read * 2 >= length && read < length) {
            mezzo = true;
            Passo("mezzo");
        }
    };
    const TVersioneApp pubblicata{nomeFile, versione, intVersione, data};
    if (qEnvironmentVariableIntValue("QV_AUTOAGGIORNAMENTO") == 1) {
        c.PercorsoEseguibile = exe;
        c.NomeEseguibile = QStringLiteral("Mondrix");
        TRichiestaAggiornamento richiesta = RichiestaAutoAggiornamento(pubblicata);
        if (args.size() > 2) richiesta.TimeOutMs = args.at(2).toInt();
        TOsservatoreAggiornamento osservatore;
        osservatore.Progresso = dati;
        const bool posato = Aggiorna(richiesta, osservatore).has_value();
        return Fine("offerta", posato ? "posato" : "annullato", exe);
    }

    TDownloadFile manager;
    if (args.size() > 2) manager.TimeOutMs = args.at(2).toInt();
    manager.OnReceiveFile = [&](QObject*, qint64 length, qint64 read, bool&, QObject*, TItemDownload*) { dati(length, read); };
    bool annullato = true;
    manager.OnReceiveFileEnd = [&](QObject*, qint64, bool& aborted, QObject*, TItemDownload*, QString&, int&) {
        annullato = aborted;
        QCoreApplication::quit();
    };
    TRichiestaAggiornamento richiesta;
    richiesta.Nome = QStringLiteral("Mondrix.exe");
    richiesta.Pubblicata = pubblicata;
    manager.Avvia(richiesta, nullptr, {});
    app.exec();
    return Fine("offerta", annullato ? "annullato" : "posato", exe);
}
