#pragma once
// Facts about the system: 64-bit Windows, the state of a service and free disk space.
#include <QString>

// True when the program (a 32-bit one) runs on 64-bit Windows.
bool isWindows64();

// 1 stopped, 2 starting, 3 stopping, 4 running, 5 continuing, 6 pausing,
// 7 paused; 0 when the service does not exist or cannot be asked.
// `macchina` empty: this computer.
int StatoServizio(const QString& macchina, const QString& nomeServizio);

// True when the executable's drive (a path with a drive letter, or the home
// folder's volume here) has less than 200 MiB free for the user; false for
// other paths and when the space cannot be read.
bool isSpazioDiscoBasso();
