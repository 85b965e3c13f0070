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
