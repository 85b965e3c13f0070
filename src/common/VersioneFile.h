#pragma once
// The version resource of an executable (a PE file on every system).
#include <QString>

// The first `parti` (1 to 4) numbers of the file version: "%d", "%d.%.2d",
// "%d.%.2d.%.2d", "%d.%.2d.%.2d.%.2d". Empty on any failure.
QString VersioneFile(const QString& nomeFile, int parti);

// FileDescription of the string table named by the first translation entry;
// empty when that value is missing. Throws EErroreSistema when the file has
// no version resource or no translation table.
QString DescrizioneFile(const QString& nomeFile);
