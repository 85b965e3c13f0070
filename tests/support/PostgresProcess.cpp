/*
 * Builds a throw-away PostgreSQL cluster and server in the constructor and stops the server in the
 * destructor. The constructor runs its steps in order: find the binaries, hand the temporary
 * folder to the postgres account under root, run initdb (trust, or scram with a password file),
 * start postgres on a socket in that folder, then poll createdb until the database quorvane
 * exists. Any failing step sets FError and returns with FRunning still false. Every program goes
 * through AsOwner, and Run is used for programs that must succeed, turning their standard error
 * into the error text.
 */
#include "support/PostgresProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace {
bool isRoot() { return ::geteuid() == 0; }
}  // namespace

QString PostgresProcess::BinFolder() {
    // Folders are tried in reversed name order (string order, so "16" comes before "15"), and the
    // first one holding both initdb and postgres is used; if none does, the result is an empty
    // string.
    const QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& v : versions) {
        const QString bin = QStringLiteral("/usr/lib/postgresql/") + v + QStringLiteral("/bin/");
        if (QFile::exists(bin + QStringLiteral("initdb")) && QFile::exists(bin + QStringLiteral("postgres"))) return bin;
    }
    return {};
}

// Under root the call becomes "runuser -u postgres -- program args...", so the program runs as the
// account that owns the cluster; otherwise the arguments pass through unchanged and *executable is
// the program itself. executable must point at a string.
QStringList PostgresProcess::AsOwner(const QString& program, const QStringList& arguments, QString* executable) const {
    if (!isRoot()) {
        *executable = program;
        return arguments;
    }
    *executable = QStringLiteral("runuser");
    return QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + arguments;
}

bool PostgresProcess::Run(const QString& program, const QStringList& arguments, int timeoutMs) {
    ProcessoFiglio p;
    QString executable;
    const QStringList args = AsOwner(program, arguments, &executable);
    ProcessoFiglio::Opzioni options;
    options.catturaErrori = true;
    // A failed start, a timeout, a death by signal or a nonzero exit all count as failure; the
    // message is the program's file name followed by what it wrote on standard error, captured
    // through catturaErrori.
    if (!p.Avvia(executable, args, options) || !p.AttendiFine(timeoutMs) || !p.UscitaNormale() || p.CodiceUscita() != 0) {
        FError = QFileInfo(program).fileName() + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.Errori());
        return false;
    }
    return true;
}

PostgresProcess::PostgresProcess(const QString& password) {
    const QString bin = BinFolder();
    // FDir.isValid() is false when the temporary folder could not be created.
    if (bin.isEmpty() || !FDir.isValid()) {
        FError = QStringLiteral("PostgreSQL is not installed");
        return;
    }
    // Under root, initdb and the server run as postgres, which must be able to write into the
    // temporary folder, so the folder is handed to that account first.
    if (isRoot()) {
        const passwd* owner = ::getpwnam("postgres");
        if (!owner || ::chown(QFile::encodeName(FDir.path()).constData(), owner->pw_uid, owner->pw_gid) != 0) {
            FError = QStringLiteral("no postgres account to own the cluster");
            return;
        }
    }
    const QString data = FDir.path() + QStringLiteral("/data");
    // -U postgres names the superuser that createdb and Url() connect as; --no-sync skips flushing
    // the new cluster to disk.
    QStringList initdb{QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("--no-sync")};
    if (password.isEmpty()) {
        initdb << QStringLiteral("-A") << QStringLiteral("trust");
    } else {
        // initdb reads the superuser's password from this file, which stays inside the temporary
        // folder.
        QFile file(FDir.path() + QStringLiteral("/password"));
        if (!file.open(QIODevice::WriteOnly)) {
            FError = QStringLiteral("cannot write the password file");
            return;
        }
        file.write(password.toUtf8() + '\n');
        file.close();
        initdb << QStringLiteral("-A") << QStringLiteral("scram-sha-256") << QStringLiteral("--pwfile=") + file.fileName();
    }
    // initdb gets two minutes; on failure Run has already set FError.
    if (!Run(bin + QStringLiteral("initdb"), initdb, 120000)) return;
    QString executable;
    // -k puts the Unix socket in the temporary folder and an empty listen_addresses turns TCP off,
    // so the server is reached only through that socket on port kPort; fsync=off trades durability
    // for speed.
    const QStringList args = AsOwner(bin + QStringLiteral("postgres"),
                                     {QStringLiteral("-D"), data, QStringLiteral("-k"), FDir.path(), QStringLiteral("-p"),
                                      QString::number(kPort), QStringLiteral("-c"), QStringLiteral("listen_addresses="),
                                      QStringLiteral("-c"), QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("log_min_messages=warning")},
                                     &executable);
    if (!FServer.Avvia(executable, args)) {
        FError = QStringLiteral("postgres did not start");
        return;
    }
    // Ready once a client can create the database.
    const QDeadlineTimer deadline(30000);
    // Polls createdb every 100 ms for up to 30 s and stops early if the server exits. A success
    // both proves that the server accepts connections and creates the quorvane database that Url()
    // names.
    while (!deadline.hasExpired() && FServer.InEsecuzione()) {
        QString exe;
        const QStringList c = AsOwner(bin + QStringLiteral("createdb"),
                                      {QStringLiteral("-h"), FDir.path(), QStringLiteral("-p"), QString::number(kPort),
                                       QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("quorvane")},
                                      &exe);
        if (ProcessoFiglio::Esegui(exe, c, {}, 10000) == 0) {
            FRunning = true;
            return;
        }
        QThread::msleep(100);
    }
    // Reached when the deadline passed or the server ended before createdb succeeded.
    FError = QStringLiteral("postgres did not become ready");
}

PostgresProcess::~PostgresProcess() {
    // If it has not ended 10 s after SIGTERM, it is killed and given 5 s more to be reaped.
    if (!FServer.InEsecuzione()) return;
    FServer.Termina(SIGTERM);  // a fast shutdown
    if (!FServer.AttendiFine(10000)) {
        FServer.Uccidi();
        FServer.AttendiFine(5000);
    }
}

QString PostgresProcess::Url() const {
    // The empty host part plus host=<folder> makes libpq connect through the Unix socket in that
    // folder.
    return QStringLiteral("postgresql://postgres@/quorvane?host=%1&port=%2").arg(FDir.path()).arg(kPort);
}
