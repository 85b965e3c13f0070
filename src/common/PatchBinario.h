#pragma once
// Binary patches between two versions of a file, so that an update can carry
// only what changed: one Zstandard frame of the new file compressed with the
// old one as its referenced prefix ("patch-from" mode). Any Zstandard tool
// applies it as well: zstd -d --long=31 --patch-from=OLD PATCH -o NEW.
#include <QString>

// Writes to `patch` what turns `vecchio` into `nuovo`. False, with the reason
// in `errore`, when a file cannot be read or written or the two files together
// are larger than one frame's window can reach (2 GiB).
bool CreaPatch(const QString& vecchio, const QString& nuovo, const QString& patch, QString* errore);

// Writes to `uscita` the file that `patch` makes from `riferimento`, complete
// or not at all: a damaged patch, one made from another file (the frame's
// checksum fails) or a failed write leaves no `uscita` and gives false with
// the reason in `errore`. Memory stays flat whatever the sizes: the reference
// and the result are mapped files whose pages are let go as the result grows,
// the patch is read in blocks.
bool ApplicaPatch(const QString& riferimento, const QString& patch, const QString& uscita, QString* errore);
