#pragma once
#include <QString>

// Writes an archive at zipPath holding the file sorgente under the entry
// name voce. The archive appears only once complete. False on failure.
bool ScriviZip(const QString& zipPath, const QString& sorgente, const QString& voce);
