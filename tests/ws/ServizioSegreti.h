#pragma once
// A secret service of the test's own: a private D-Bus session with an
// unlocked gnome-keyring in it, its files in a temporary folder. The process
// talks to that bus from then on (DBUS_SESSION_BUS_ADDRESS), so it must be
// started before anything touches the session bus.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class ServizioSegreti {
public:
    ServizioSegreti();
    ~ServizioSegreti();
    bool isAttivo() const { return FAttivo; }
    QString Motivo() const { return FMotivo; }

private:
    QTemporaryDir FDir;
    QProcess FBus;
    QProcess FPortachiavi;
    bool FAttivo = false;
    QString FMotivo;
};
