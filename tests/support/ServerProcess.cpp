/*
 * Runs the real server for a test. Start launches it on port 0 with a port file and polls until
 * the server writes the port it bound; Stop kills it; Restart does both on the same publishing and
 * data folders. Port() stays 0 when the start fails. The Use... methods write the server's base
 * URL into the settings through IniStr.
 */
#include "support/ServerProcess.h"

#include "common/Impostazioni.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>


ServerProcess::ServerProcess(const QStringList& extraArguments) { Start(extraArguments); }

ServerProcess::~ServerProcess() { Stop(); }

QString ServerProcess::Executable() {
#ifdef _WIN32
    // The Windows build has no server: the Linux build's, which the script
    // running the tests under Wine names.
    return qEnvironmentVariable("QV_SERVER");
#else
    return BuildDir() + QStringLiteral("/bin/quorvane-server");
#endif
}

QString ServerProcess::BaseUrl() const {
    return (FHttps ? QStringLiteral("https") : QStringLiteral("http")) + QStringLiteral("://%1:%2").arg(FHost).arg(FPort);
}

QString ServerProcess::Root() const { return FRoot.path() + u'/'; }

void ServerProcess::Write(const QString& relativePath, const QByteArray& bytes) const {
    const QString path = Root() + relativePath;
    // Parent folders are made first, so for example "quorvane/mondrix.ver" creates quorvane/.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

bool ServerProcess::Publish(const QStringList& arguments) const {
    // Packing a large executable on a busy machine takes a while.
    return ProcessoFiglio::Esegui(Executable(), QStringList{QStringLiteral("publish"), QStringLiteral("--root"), FRoot.path()} + arguments,
                                  {}, 120000) == 0;
}

void ServerProcess::Restart(const QStringList& extraArguments) {
    Stop();
    Start(extraArguments);
}

void ServerProcess::UseAsUpdateServer() const {
    IniStr(QStringLiteral("SERVER"), QStringLiteral("UpdateServer"), BaseUrl(), false, true);
}

void ServerProcess::UseAsCatalogServer() const {
    IniStr(QStringLiteral("SERVER"), QStringLiteral("CatalogServer"), BaseUrl(), false, true);
}

void ServerProcess::UseAsDataServer() const {
    IniStr(QStringLiteral("SERVER"), QStringLiteral("DataServer"), BaseUrl(), false, true);
    IniStr(QStringLiteral("SERVER"), QStringLiteral("WebHost"), BaseUrl(), false, true);
}

QString ServerProcess::DatabaseFile() const { return DataFolder() + QStringLiteral("raccolta-dati.sqlite"); }

QString ServerProcess::DataFolder() const { return FWork.path() + u'/'; }

void ServerProcess::Start(const QStringList& extraArguments) {
    const QString portFile = FWork.path() + QStringLiteral("/port");
    // Removing the old port file keeps the loop below from reading a previous run's port after
    // Restart.
    QFile::remove(portFile);
    FHttps = extraArguments.contains(QStringLiteral("--tls-cert"));
    const qsizetype host = extraArguments.indexOf(QStringLiteral("--host"));
    // FHost is the value after the extra --host, else 127.0.0.1.
    FHost = host >= 0 ? extraArguments.value(host + 1) : QStringLiteral("127.0.0.1");
    ProcessoFiglio::Opzioni options;
    // A test that dies (a sanitizer's abort) takes its server along, instead
    // of leaving it holding the test runner's output pipe.
    options.finisceConIlTest = true;
    // Port 0 lets the system pick a free port, which the server reports in portFile; if the start
    // fails, FPort stays 0.
    if (!FProcess.Avvia(Executable(),
                        QStringList{QStringLiteral("--root"), FRoot.path(), QStringLiteral("--host"), QStringLiteral("127.0.0.1"),
                                    QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--port-file"), portFile,
                                    QStringLiteral("--data"), FWork.path()} + extraArguments,
                        options))
        return;
    const QDeadlineTimer deadline(10000);
    // Up to 10 s, polling every 10 ms; an empty port file parses as 0 and is read again.
    while (!deadline.hasExpired() && FProcess.InEsecuzione()) {  // also notices a server that gave up at start
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly)) {
            FPort = file.readAll().trimmed().toInt();
            if (FPort > 0) return;
        }
        QThread::msleep(10);
    }
}

void ServerProcess::Stop() {
    // FPort is cleared first, so isRunning() is false even when the server had already exited.
    FPort = 0;
    if (!FProcess.InEsecuzione()) return;
    // SIGKILL, then up to 5 s to reap the child.
    FProcess.Uccidi();
    FProcess.AttendiFine(5000);
}
