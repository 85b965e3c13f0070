#pragma once
#include <QString>

// Writes an archive at ZipPath holding the file Sorgente under the entry
// name Voce. The archive appears only once complete. False on failure.
bool ScriviZip(const QString& zipPath, const QString& sorgente, const QString& voce);
