/*
 * Brings up a private secret service for the tests: a session bus daemon and a keyring daemon
 * started as child processes, with HOME and the XDG folders moved under FDir, and then waits until
 * the keyring owns the org.freedesktop.secrets name on that bus. A step that fails stores its
 * reason in FMotivo and returns with FAttivo left unset. Only after the last step is this
 * process's DBUS_SESSION_BUS_ADDRESS pointed at the private bus and FAttivo set. On Windows
 * nothing is started. DelProcesso hands out one instance per process, built on the first call.
 */
#include "ServizioSegreti.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QThread>

namespace {

// True only when dbus-send starts, ends within 3 s and its reply contains "boolean true".
bool isNomePresente(const QProcessEnvironment& env) {
    ProcessoFiglio domanda;
    ProcessoFiglio::Opzioni opzioni;
    opzioni.ambiente = env;
    opzioni.catturaUscita = true;
    return domanda.Avvia(QStringLiteral("dbus-send"),
                         {QStringLiteral("--session"), QStringLiteral("--dest=org.freedesktop.DBus"),
                          QStringLiteral("--print-reply"), QStringLiteral("/org/freedesktop/DBus"),
                          QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")},
                         opzioni)
        && domanda.AttendiFine(3000) && domanda.Uscita().contains("boolean true");
}

}  // namespace

ServizioSegreti::ServizioSegreti() {
#ifdef _WIN32
    // The keychain is Windows' own credential store, always there.
    FAttivo = true;
    return;
#endif
    // All three programs are looked up first, so a missing one gives a reason instead of a failed
    // start.
    for (const char* programma : {"dbus-daemon", "gnome-keyring-daemon", "dbus-send"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(programma)).isEmpty()) {
            FMotivo = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(programma));
            return;
        }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString cartella = FDir.path();
    QDir().mkpath(cartella + QStringLiteral("/run"));
    // The XDG base directory rules want the runtime folder accessible to its owner only.
    QFile::setPermissions(cartella + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("HOME"), cartella);
    env.insert(QStringLiteral("XDG_DATA_HOME"), cartella + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), cartella + QStringLiteral("/run"));

    // Each daemon in a session of its own: the keyring signals its whole
    // process group when its bus goes away, which must not reach the test.
    ProcessoFiglio::Opzioni opzioni;
    opzioni.sessioneNuova = true;
    opzioni.finisceConIlTest = true;
    opzioni.ambiente = env;
    opzioni.catturaUscita = true;
    if (!FBus.Avvia(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")}, opzioni)) {
        FMotivo = QStringLiteral("dbus-daemon did not start");
        return;
    }
    const QDeadlineTimer avvio(5000);
    while (!FBus.Uscita().contains('\n') && FBus.InEsecuzione() && !avvio.hasExpired()) QThread::msleep(10);
    const QString indirizzo = QString::fromLatin1(FBus.Uscita()).section(u'\n', 0, 0).trimmed();
    if (indirizzo.isEmpty()) {
        FMotivo = QStringLiteral("dbus-daemon gave no address");
        return;
    }
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), indirizzo);

    opzioni.ambiente = env;
    // The earlier options stay; the bus address is added and errors are captured for the failure
    // reason.
    opzioni.catturaErrori = true;
    // The unlock password goes on standard input, ended by its end of file.
    opzioni.ingresso = "prova-portachiavi";
    if (!FPortachiavi.Avvia(QStringLiteral("gnome-keyring-daemon"),
                            {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")},
                            opzioni)) {
        FMotivo = QStringLiteral("gnome-keyring-daemon did not start");
        return;
    }
    const QDeadlineTimer limite(10000);
    while (!limite.hasExpired() && !isNomePresente(env)) QThread::msleep(100);
    if (!isNomePresente(env)) {
        FMotivo = QStringLiteral("the keyring did not take the secret service name (%1): ")
                      .arg(FPortachiavi.InEsecuzione() ? QStringLiteral("running") : QStringLiteral("exited"))
                  + QString::fromLocal8Bit(FPortachiavi.Errori() + FPortachiavi.Uscita());
        return;
    }
    // Only now does this process's own environment point at the private bus, so clients started
    // later in it reach the keyring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", indirizzo.toLocal8Bit());
    FAttivo = true;
}

ServizioSegreti& ServizioSegreti::DelProcesso() {
    // Never destroyed: its child processes would stop the daemons while the process still runs.
    static ServizioSegreti* servizio = new ServizioSegreti;
    return *servizio;
}
