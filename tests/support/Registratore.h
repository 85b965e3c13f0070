#pragma once
// A stand-in program that records how it was started: its working folder and
// then each argument on a line of a file, so that a test can check what a
// launch passed (put it on PATH under the name of the program to catch).
#include "support/TempHome.h"

#include <QStringList>

void ScriviRegistratore(const TempHome& home, const QString& nome, const QString& out);
// The recorded lines, once the started program has written them (20 s at most).
QStringList AttendiRegistrazione(const QString& out, int timeoutMs = 20000);
