/*
 * Works out every download and update file name from one rule. InizioEstensione finds where a
 * name's extension starts, and each other function cuts or replaces the name there. The staging,
 * patch and revert names are built on top of NomeFileStaging.
 */
#include "net/Estensione.h"

namespace {

qsizetype InizioEstensione(const QString& nome) {
    const qsizetype dot = nome.lastIndexOf(u'.');
    const qsizetype sep = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    // A dot at or before the last separator belongs to a folder, so "a.b/c" has no extension. With
    // neither a dot nor a separator, both indexes are -1 and the result is the size.
    return dot > sep ? dot : nome.size();
}

}  // namespace

QString EstensioneFile(const QString& nome) { return nome.mid(InizioEstensione(nome)); }

QString CambiaEstensione(const QString& nome, const QString& estensione) {
    return nome.left(InizioEstensione(nome)) + estensione;
}

QString NomeArchivio(const QString& nomeFile, const QString& versione) {
    return CambiaEstensione(nomeFile, versione + QStringLiteral(".zip"));
}

QString NomeFileOld(const QString& nomeFile) { return CambiaEstensione(nomeFile, QStringLiteral(".old")); }

QString NomeFileStaging(const QString& nomeFile, bool archivio) {
    const QString staging = u'~' + nomeFile;
    return archivio ? CambiaEstensione(staging, QStringLiteral(".zip")) : staging;
}

QString NomePatch(const QString& archivio, const QString& daVersione) {
    return CambiaEstensione(archivio, u'.' + daVersione + QStringLiteral(".zstpatch"));
}

QString NomeEseguibilePubblicato(const QString& archivio) { return CambiaEstensione(archivio, QStringLiteral(".exe")); }

QString NomeFileStagingPatch(const QString& nomeFile) {
    return CambiaEstensione(NomeFileStaging(nomeFile, false), QStringLiteral(".zstpatch"));
}

// The suffix is appended rather than replacing the extension: "Mondrix.exe" becomes "~Mondrix.exe"
// and then "~Mondrix.exe.ripristino".
QString NomeFileRipristino(const QString& nomeFile) { return NomeFileStaging(nomeFile, false) + QStringLiteral(".ripristino"); }
