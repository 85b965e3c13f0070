#pragma once
// File names of downloads and updates: extensions, archive names, and the
// names a placement uses beside the file it replaces.
#include <QString>

// The extension of a file name or address: from its last "." after the last
// separator ("/" or "\"), dot included; empty when there is none.
QString EstensioneFile(const QString& nome);

// Nome with its extension replaced by Estensione (appended when it has none).
// Estensione is used as given: "BETA.zip" turns "Mondrix" into "MondrixBETA.zip".
QString CambiaEstensione(const QString& nome, const QString& estensione);

// The archive of a published version: "Mondrix" (or "Mondrix.exe") and "2105"
// give "Mondrix2105.zip"; "BETA" gives "MondrixBETA.zip".
QString NomeArchivio(const QString& nomeFile, const QString& versione);

// Where a placement keeps the previous file: "Mondrix.exe" -> "Mondrix.old".
QString NomeFileOld(const QString& nomeFile);

// The staging file that receives a download of `nomeFile`: "~" before the
// name, with ".zip" as extension when an archive arrives ("~Mondrix.zip").
QString NomeFileStaging(const QString& nomeFile, bool archivio);

// The patch that turns the executable of the installed version `daVersione`
// (its digits, "2104") into the executable of `archivio`, beside it on the
// update server: "Mondrix2105.zip" -> "Mondrix2105.2104.zstpatch". Addresses
// work as well as names.
QString NomePatch(const QString& archivio, const QString& daVersione);

// The name under which an archive with patches publishes what its executable
// must be (its ".sha256" and ".sig" beside the archive, the executable itself
// is not served): "Mondrix2105.zip" -> "Mondrix2105.exe".
QString NomeEseguibilePubblicato(const QString& archivio);

// The staging file that receives a patch for `nomeFile`: "~Mondrix.zstpatch".
QString NomeFileStagingPatch(const QString& nomeFile);

// Where a revert keeps the newer file while the older takes its name: "~Mondrix.exe.ripristino".
QString NomeFileRipristino(const QString& nomeFile);
