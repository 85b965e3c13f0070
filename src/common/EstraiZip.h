#pragma once
// Unpacking of the ZIP archives that updates and installs arrive in.
#include <QString>

// Extracts every entry of `archivio` into the archive's own folder (entry
// folders made when missing, existing files replaced), then deletes the
// archive when `cancellaArchivio` is set, also after a failure. A missing
// archive gives 0 and does nothing; otherwise the result is the system's last
// error code. A damaged archive or a file that cannot be written throws
// EErroreSistema (after the deletion). An archive with an entry that would
// land outside the folder is refused whole, before anything is written; link
// entries are skipped. `tranne`, when given, names a top-level entry that is
// left out (compared without case). Safe to call from any thread.
int EstraiZip(const QString& archivio, bool cancellaArchivio, const QString& tranne = {});

// Writes only the top-level entry `nome` (compared without case) of `archivio`
// to `destinazione`, complete or not at all. False when the archive has no
// such entry; a damaged archive or a failed write throws EErroreSistema.
bool EstraiVoceZip(const QString& archivio, const QString& nome, const QString& destinazione);

// The size and CRC-32 the archive's directory gives the entry EstraiVoceZip
// would write; false when there is none or the archive cannot be read.
bool DescriviVoceZip(const QString& archivio, const QString& nome, quint32& crc, qint64& dimensione);
