#pragma once
// Binary patches between two versions of a file, so that an update can carry
// only what changed: one Zstandard frame of the new file compressed with the
// old one as its referenced prefix ("patch-from" mode). Any Zstandard tool
// applies it as well: zstd -d --long=31 --patch-from=OLD PATCH -o NEW.
#include "common/Esito.h"

#include <QString>

// Writes to `patch` what turns `vecchio` into `nuovo`. A File error when a file
// cannot be read or written, a Dati error when the two files together are
// larger than one frame's window can reach (2 GiB).
TEsito<void> CreaPatch(const QString& vecchio, const QString& nuovo, const QString& patch);

// Writes to `uscita` the file that `patch` makes from `riferimento`, complete
// or not at all: a damaged patch or one made from another file (the frame's
// checksum fails: a Dati error), or a file that cannot be read or written (a
// File error) leaves no `uscita`. Memory stays flat whatever the sizes: the reference
// and the result are mapped files whose pages are let go as the result grows,
// the patch is read in blocks.
TEsito<void> ApplicaPatch(const QString& riferimento, const QString& patch, const QString& uscita);
