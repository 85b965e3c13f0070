#pragma once
// Going back to the file an update replaced: the copy kept as ".old" takes
// the file's name again, and the newer file is kept as the ".old" in its
// turn, so that the step can be undone the same way.
#include <QString>

// In `cartella` (ending in a separator), swaps `nomeFile` (e.g. Mondrix.exe)
// and its ".old" copy (Mondrix.old). A file is in place under `nomeFile` at
// every moment where the file system has links. False, with the reason in
// `errore`, when there is no ".old" copy or a step fails (then the two files
// are as they were).
bool RipristinaPrecedente(const QString& cartella, const QString& nomeFile, QString* errore);

// The version (as VersioneFile gives it) of the copy a restore of `nomeFile` would put back; empty when there is none.
QString VersioneRipristinabile(const QString& cartella, const QString& nomeFile);
