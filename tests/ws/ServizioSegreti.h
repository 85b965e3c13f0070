#pragma once
// A secret service of the test process's own: a private D-Bus session with
// an unlocked gnome-keyring in it, its files in a temporary folder. The
// process talks to that bus from then on (DBUS_SESSION_BUS_ADDRESS), so it
// is started before anything touches the session bus. It lasts as long as
// the process: GLib ends a process whose session bus goes away, so the
// daemons are stopped by the process's own end, never before.
// On Windows the keychain is the system's credential store: nothing to start.
#include "support/ProcessoFiglio.h"

#include <QString>
#include <QTemporaryDir>

class ServizioSegreti {
public:
    // Started on first use.
    static ServizioSegreti& DelProcesso();
    bool isAttivo() const { return FAttivo; }
    QString Motivo() const { return FMotivo; }

private:
    ServizioSegreti();
    QTemporaryDir FDir;
    ProcessoFiglio FBus;
    ProcessoFiglio FPortachiavi;
    bool FAttivo = false;
    QString FMotivo;
};
