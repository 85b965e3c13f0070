#pragma once
// Facts about the system: 64-bit Windows and the state of a service.
#include <QString>

// True when the program (a 32-bit one) runs on 64-bit Windows.
bool isWindows64();

// 1 stopped, 2 starting, 3 stopping, 4 running, 5 continuing, 6 pausing,
// 7 paused; 0 when the service does not exist or cannot be asked.
// `macchina` empty: this computer.
int StatoServizio(const QString& macchina, const QString& nomeServizio);
