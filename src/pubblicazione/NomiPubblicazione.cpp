/*
 * Builds the names under which published files are stored and fetched, mostly by swapping a file's
 * extension through CambiaEstensione, and writes and reads the one-line hash file beside each.
 */
#include "pubblicazione/NomiPubblicazione.h"

#include "common/Percorsi.h"

QString CartellaPubblicazione() { return QStringLiteral("quorvane"); }

QString NomeArchivio(const QString& nomeFile, const QString& versione) {
    return CambiaEstensione(nomeFile, versione + QStringLiteral(".zip"));
}

QString NomeFileVersione(const QString& nome) {
    QString ver = CambiaEstensione(nome, QStringLiteral(".ver"));
    // Only A to Z are lowered, so other letters keep their case whatever the locale.
    for (QChar& c : ver)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return ver;
}

QString NomePatch(const QString& archivio, const QString& daVersione) {
    return CambiaEstensione(archivio, u'.' + daVersione + QStringLiteral(".zstpatch"));
}

QString NomeEseguibilePubblicato(const QString& archivio) { return CambiaEstensione(archivio, QStringLiteral(".exe")); }

QString NomeHash(const QString& file) { return file + QStringLiteral(".sha256"); }

QString NomeFirma(const QString& file) { return file + QStringLiteral(".sig"); }

QByteArray RigaHash(const QByteArray& hex, const QString& nomeFile) { return hex + "  " + nomeFile.toUtf8() + '\n'; }

QByteArray HashDaRiga(const QByteArray& testo) {
    const QByteArray hash = testo.trimmed().split(' ').value(0).toLower();
    // fromHex skips characters that are not hex, so the round trip matches only when all 64
    // characters are hex; upper case is lowered first and passes.
    return hash.size() == 64 && QByteArray::fromHex(hash).toHex() == hash ? hash : QByteArray();
}

QString NomeNote(const QString& archivio) {
    const qsizetype punto = archivio.lastIndexOf(u'.');
    const qsizetype barra = archivio.lastIndexOf(u'/');
    // A dot counts only after the last slash: "a.b/App" is not cut and gives "a.b/App.notes.md".
    return (punto > barra ? archivio.left(punto) : archivio) + QStringLiteral(".notes.md");
}
