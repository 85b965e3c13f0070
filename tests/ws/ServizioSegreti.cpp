#include "ServizioSegreti.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

bool isNomePresente(const QProcessEnvironment& env) {
    QProcess domanda;
    domanda.setProcessEnvironment(env);
    domanda.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("--print-reply"), QStringLiteral("/org/freedesktop/DBus"),
                   QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")});
    return domanda.waitForFinished(3000) && domanda.readAllStandardOutput().contains("boolean true");
}

}  // namespace

ServizioSegreti::ServizioSegreti() {
    for (const char* programma : {"dbus-daemon", "gnome-keyring-daemon", "dbus-send"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programma)).isEmpty()) {
            FMotivo = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(programma));
            return;
        }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString cartella = FDir.path();
    QDir().mkpath(cartella + QStringLiteral("/run"));
    QFile::setPermissions(cartella + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), cartella);
    env.insert(QStringLiteral("XDG_DATA_HOME"), cartella + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella + QStringLiteral("/run"));

    // Each daemon in a session of its own: the keyring signals its whole
    // process group when its bus goes away, which must not reach the test.
    for (QProcess* p : {&FBus, &FPortachiavi})
        p->setChildProcessModifier([] {
            ::setsid();
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // they end with the test process
        });
    FBus.setProcessEnvironment(env);
    FBus.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!FBus.waitForStarted(5000) || !FBus.waitForReadyRead(5000)) {
        FMotivo = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QString indirizzo = QString::fromLatin1(FBus.readLine()).trimmed();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), indirizzo);

    FPortachiavi.setProcessEnvironment(env);
    FPortachiavi.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!FPortachiavi.waitForStarted(5000)) {
        FMotivo = QStringLiteral("gnome-keyring-daemon did not start");
        return;
    }
    // The unlock password goes on standard input, ended by its close.
    FPortachiavi.write("prova-portachiavi");
    FPortachiavi.waitForBytesWritten(3000);
    FPortachiavi.closeWriteChannel();
    const QDeadlineTimer limite(10000);
    while (!limite.hasExpired() && !isNomePresente(env)) FPortachiavi.waitForFinished(100);
    if (!isNomePresente(env)) {
        FMotivo = QStringLiteral("the keyring did not take the secret service name (%1): ")
                      .arg(FPortachiavi.state() == QProcess::Running ? QStringLiteral("running")
                                                                        : QStringLiteral("exited"))
                  + QString::fromLocal8Bit(FPortachiavi.readAllStandardError() + FPortachiavi.readAllStandardOutput());
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", indirizzo.toLocal8Bit());
    FAttivo = true;
}

ServizioSegreti& ServizioSegreti::DelProcesso() {
    // Never destroyed: its QProcess objects would stop the daemons while the process still runs.
    static ServizioSegreti* servizio = new ServizioSegreti;
    return *servizio;
}
