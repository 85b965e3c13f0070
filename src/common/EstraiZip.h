#pragma once
// Unpacking of the ZIP archives that updates and installs arrive in.
#include "common/Esito.h"

#include <QString>

// Extracts every entry of `archivio` into the archive's own folder (entry
// folders made when missing, existing files replaced), then deletes the
// archive when `cancellaArchivio` is set, also after a failure. A missing
// archive is no error and does nothing. A damaged archive (Dati) or a file
// that cannot be written (File) is the error "Estrazione di ... non riuscita"
// (after the deletion). An archive with an entry that would land outside the
// folder is refused whole, before anything is written; link entries are
// skipped. `tranne`, when given, names a top-level entry that is left out
// (compared without case). Safe to call from any thread.
TEsito<void> EstraiZip(const QString& archivio, bool cancellaArchivio, const QString& tranne = {});

// Writes only the top-level entry `nome` (compared without case) of `archivio`
// to `destinazione`, complete or not at all. An archive without such an entry
// is a Dati error; a damaged archive or a failed write as for EstraiZip.
TEsito<void> EstraiVoceZip(const QString& archivio, const QString& nome, const QString& destinazione);

// The size and CRC-32 the archive's directory gives the entry EstraiVoceZip
// would write; false when there is none or the archive cannot be read.
bool DescriviVoceZip(const QString& archivio, const QString& nome, quint32& crc, qint64& dimensione);
