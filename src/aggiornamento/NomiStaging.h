#pragma once
// The names a download and its placement use beside the file they replace.
#include <QString>

// Where a placement keeps the previous file: "Mondrix.exe" -> "Mondrix.old".
QString NomeFileOld(const QString& nomeFile);

// The staging file that receives a download of `nomeFile`: "~" before the
// name, with ".zip" as extension when an archive arrives ("~Mondrix.zip").
QString NomeFileStaging(const QString& nomeFile, bool archivio);

// The staging file that receives a patch for `nomeFile`: "~Mondrix.zstpatch".
QString NomeFileStagingPatch(const QString& nomeFile);

// Where a revert keeps the newer file while the older takes its name: "~Mondrix.exe.ripristino".
QString NomeFileRipristino(const QString& nomeFile);

// Where a file that is not kept as ".old" waits while the new one takes its name: "~Mondrix.exe.old".
QString NomeFileParcheggio(const QString& nomeFile);
