/*
 * Holds the single process-wide context and strips ".exe" from names.
 */
#include "common/Contesto.h"

TContesto& Contesto() {
    // A function-local static is built on the first call; C++ runs that initialization only once,
    // even with several threads.
    static TContesto contesto;
    return contesto;
}

QString NomeSenzaExe(const QString& nomeFile) {
    return nomeFile.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? nomeFile.chopped(4) : nomeFile;
}
