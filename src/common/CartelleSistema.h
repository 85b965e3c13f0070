#pragma once
// Folders of the system: desktop, fonts, programs and the Firebird server's.
// No trailing separator; empty when the system has none.
#include <QString>

QString CartellaDesktop();
QString CartellaFont();
QString CartellaProgrammi();

// The Firebird server's installation folder: the registry's default instance,
// else the last entry of <programs>/Firebird (then of the 64-bit programs
// folder); empty unless it holds bin/fbserver.exe.
QString CartellaFirebird();
// The same search on a given registry value and programs folder.
QString CercaFirebird(const QString& istanzaRegistro, const QString& cartellaProgrammi);
