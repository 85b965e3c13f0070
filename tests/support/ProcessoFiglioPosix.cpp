// The POSIX side of ProcessoFiglio: posix_spawn and waitpid.
#include "support/ProcessoFiglio.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The process's own environment, passed on when Opzioni::ambiente is empty.
extern char** environ;

ProcessoFiglio::~ProcessoFiglio() {
    // Only a child that was started and not yet reaped is killed; the wait then reaps it.
    if (FPid > 0 && !FFinito) {
        Uccidi();
        AttendiFine(5000);
    }
}

bool ProcessoFiglio::Avvia(const QString& programma, const QStringList& argomenti, const Opzioni& opzioni) {
    // A child that has already been reaped may be replaced, with its exit state reset.
    if (FPid > 0 && !FFinito) return false;
    FPid = -1;
    FFinito = FUscitaNormale = false;
    FCodice = -1;

    QString eseguibile = programma;
    QStringList argv = argomenti;
    // findExecutable gives an empty string when the name is not found on PATH, and the start then
    // fails.
    if (!eseguibile.contains(u'/')) eseguibile = QStandardPaths::findExecutable(programma);
    if (eseguibile.isEmpty()) return false;
    if (opzioni.finisceConIlTest) {
        // posix_spawn has no hook in the child; setpriv sets the parent-death
        // signal and then executes the program in the same process.
        argv = QStringList{QStringLiteral("--pdeathsig"), QStringLiteral("TERM"), QStringLiteral("--"), eseguibile} + argv;
        eseguibile = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (eseguibile.isEmpty()) return false;
    }

    // testi owns the bytes that the char* pointers in args point into, so both vectors must live
    // until posix_spawn. args[0] is the program path, and the array ends in nullptr as exec
    // expects.
    std::vector<QByteArray> testi;
    testi.push_back(QFile::encodeName(eseguibile));
    for (const QString& a : argv) testi.push_back(a.toLocal8Bit());
    std::vector<char*> args;
    for (QByteArray& t : testi) args.push_back(t.data());
    args.push_back(nullptr);

    std::vector<QByteArray> variabili;
    std::vector<char*> envp;
    // envp stays empty when no environment is given, which selects environ at the spawn.
    if (!opzioni.ambiente.isEmpty()) {
        for (const QString& v : opzioni.ambiente.toStringList()) variabili.push_back(v.toLocal8Bit());
        for (QByteArray& v : variabili) envp.push_back(v.data());
        envp.push_back(nullptr);
    }

    const QByteArray ingresso = QFile::encodeName(FFile.filePath(QStringLiteral("ingresso")));
    const QByteArray uscita = QFile::encodeName(FFile.filePath(QStringLiteral("uscita")));
    const QByteArray errori = QFile::encodeName(FFile.filePath(QStringLiteral("errori")));
    // The input is written to a file first and then opened as standard input, so the child reads
    // those bytes followed by end of file.
    if (!opzioni.ingresso.isEmpty()) {
        QFile f(QFile::decodeName(ingresso));
        if (!f.open(QIODevice::WriteOnly) || f.write(opzioni.ingresso) != opzioni.ingresso.size()) return false;
    }

    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, STDIN_FILENO, opzioni.ingresso.isEmpty() ? "/dev/null" : ingresso.constData(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, STDOUT_FILENO, opzioni.catturaUscita ? uscita.constData() : "/dev/null",
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Without capture, standard error is inherited from the test.
    if (opzioni.catturaErrori)
        posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, errori.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const QByteArray cartella = QFile::encodeName(opzioni.cartella);
    // File actions run in order, so the capture files are opened before this change of folder.
    if (!cartella.isEmpty()) posix_spawn_file_actions_addchdir_np(&azioni, cartella.constData());
    posix_spawnattr_t attributi;
    posix_spawnattr_init(&attributi);
    if (opzioni.sessioneNuova) posix_spawnattr_setflags(&attributi, POSIX_SPAWN_SETSID);

    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno; on failure FPid stays -1, so
    // the object counts as never started.
    const int rc = posix_spawn(&pid, args[0], &azioni, &attributi, args.data(), envp.empty() ? environ : envp.data());
    posix_spawnattr_destroy(&attributi);
    posix_spawn_file_actions_destroy(&azioni);
    FPid = rc == 0 ? pid : -1;
    return rc == 0;
}

bool ProcessoFiglio::Raccogli() {
    if (FPid <= 0) return false;
    if (FFinito) return true;
    int stato = 0;
    pid_t r;
    // WNOHANG makes waitpid return 0 while the child still runs, and EINTR is retried; any result
    // other than the child's pid leaves it unfinished.
    do r = ::waitpid(static_cast<pid_t>(FPid), &stato, WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r != FPid) return false;
    FFinito = true;
    FUscitaNormale = WIFEXITED(stato);
    // A child killed by a signal gives UscitaNormale false and code -1, while exit(3) gives code
    // 3.
    FCodice = FUscitaNormale ? WEXITSTATUS(stato) : -1;
    return true;
}

// Reaps as a side effect, so polling this also collects the exit status.
bool ProcessoFiglio::InEsecuzione() { return FPid > 0 && !Raccogli(); }

void ProcessoFiglio::Termina(int segnale) {
    // After the child is reaped no signal is sent, so a reused pid is not hit.
    if (FPid > 0 && !FFinito) ::kill(static_cast<pid_t>(FPid), segnale);
}

void ProcessoFiglio::Uccidi() { Termina(SIGKILL); }

