#pragma once
#include <QString>

// Copies the font file `nomeFile` into the fonts folder and registers it with
// the system. False when the file is missing, a font of that name is already
// there, or the copy fails. Throws EErroreSistema when the copy succeeded but
// the registration could not be written.
bool InstallaFont(const QString& nomeFile);
