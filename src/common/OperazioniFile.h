#pragma once
// Copying files and telling whether one is in use. Safe from any thread.
#include <QByteArray>
#include <QString>

// Copies `origine` to `destinazione`; with `nonSovrascrivere` it fails when
// the destination exists. An existing destination is replaced only by a
// complete copy.
bool CopiaFile(const QString& origine, const QString& destinazione, bool nonSovrascrivere);

// Replaces the content of `nomeFile` with `dati` so that a crash or a power
// cut leaves the old content or the new one, whole (see
// platform::WriteFileReplacing). False, with the old content intact, on failure.
bool ScriviFileIntero(const QString& nomeFile, const QByteArray& dati);

// True when the file cannot be opened for reading and writing: missing,
// read-only, a running program, or held by another process.
bool isFileInUso(const QString& nomeFile);
