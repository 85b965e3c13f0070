#pragma once
// Copying files and telling whether one is in use. Safe from any thread.
#include <QString>

// Copies `origine` to `destinazione`; with `nonSovrascrivere` it fails when
// the destination exists. An existing destination is replaced only by a
// complete copy.
bool CopiaFile(const QString& origine, const QString& destinazione, bool nonSovrascrivere);

// True when the file cannot be opened for reading and writing: missing,
// read-only, a running program, or held by another process.
bool isFileInUso(const QString& nomeFile);
