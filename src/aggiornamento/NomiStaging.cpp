/*
 * Derives the names of the files a download and its placement keep beside the file they replace.
 * The patch, restore and parking names all grow from the non-archive staging name, so every one
 * carries its leading "~".
 */
#include "aggiornamento/NomiStaging.h"

#include "common/Percorsi.h"

QString NomeFileOld(const QString& nomeFile) { return CambiaEstensione(nomeFile, QStringLiteral(".old")); }

QString NomeFileStaging(const QString& nomeFile, bool archivio) {
    const QString staging = u'~' + nomeFile;
    return archivio ? CambiaEstensione(staging, QStringLiteral(".zip")) : staging;
}

QString NomeFileStagingPatch(const QString& nomeFile) {
    return CambiaEstensione(NomeFileStaging(nomeFile, false), QStringLiteral(".zstpatch"));
}

QString NomeFileRipristino(const QString& nomeFile) { return NomeFileStaging(nomeFile, false) + QStringLiteral(".ripristino"); }

// For "Mondrix.exe" this gives "~Mondrix.exe.old", which is distinct from NomeFileOld's
// "Mondrix.old".
QString NomeFileParcheggio(const QString& nomeFile) { return NomeFileStaging(nomeFile, false) + QStringLiteral(".old"); }
