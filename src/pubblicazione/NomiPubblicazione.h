#pragma once
// The names of what a publishing folder holds, as the server's publish writes
// them and the client asks for them, and the one-line hash file beside each.
#include <QByteArray>
#include <QString>

// The folder under the update server's root that holds applications' archives and version files.
QString CartellaPubblicazione();

// The archive of a published version: "Mondrix" (or "Mondrix.exe") and "2105"
// give "Mondrix2105.zip"; "BETA" gives "MondrixBETA.zip".
QString NomeArchivio(const QString& nomeFile, const QString& versione);

// An application's version file: "Mondrix" or "Mondrix.exe" -> "mondrix.ver"
// (ASCII letters lower-cased, as the server's names are).
QString NomeFileVersione(const QString& nome);

// The patch that turns the executable of the installed version `daVersione`
// (its digits, "2104") into the executable of `archivio`, beside it on the
// update server: "Mondrix2105.zip" -> "Mondrix2105.2104.zstpatch". Addresses
// work as well as names.
QString NomePatch(const QString& archivio, const QString& daVersione);

// The name under which an archive with patches publishes what its executable
// must be (its ".sha256" and ".sig" beside the archive, the executable itself
// is not served): "Mondrix2105.zip" -> "Mondrix2105.exe".
QString NomeEseguibilePubblicato(const QString& archivio);

// The release notes published beside an archive: "Mondrix2105.zip" -> "Mondrix2105.notes.md".
// Addresses work as well as names.
QString NomeNote(const QString& archivio);

// What lies beside a published file (a name or an address): its SHA-256 and its detached signature.
QString NomeHash(const QString& file);
QString NomeFirma(const QString& file);

// The hash file's line, as sha256sum writes it: "<hex>  <name>\n".
QByteArray RigaHash(const QByteArray& hex, const QString& nomeFile);
// The lower-case hex of a hash file's text; empty when its first word is no SHA-256.
QByteArray HashDaRiga(const QByteArray& testo);
