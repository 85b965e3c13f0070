#pragma once
// Patches beside a published archive, for the clients that have an older
// version: "<archive base>.<old digits>.zstpatch" from each older executable
// (the name the client works out from the version it has installed), each
// with its ".sha256" and ".sig" as any published file, and what the patched
// executable must be: the ".sha256" and ".sig" of the new executable under the
// name "<archive base>.exe". A server without them keeps working: the client
// then fetches the archive.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct TPatchDa {
    QString Eseguibile;  // an older executable, byte for byte as the clients have it
    QString Cifre;       // its version as the clients read it: "2104"
};

// The older executables of --delta-from, each with its version; false, with
// the reason in `errore`, when one is missing, has no readable version or
// shares its version with another.
bool LeggiPatchDa(const QStringList& eseguibili, QList<TPatchDa>& patchDa, QString* errore);

// Writes the patches from `patchDa` to `nuovo` (version `cifre`) beside the
// archive `archivio` (a path), and what the new executable must be, signed
// with `segreta` when it is not empty. Patches of that archive left by an
// earlier publishing go, and so does the executable's hash when no patch is
// written. A patch from a version not older than `cifre`, or no smaller than
// the archive, is left out with a note on stderr (the client takes the
// archive). `scritti` receives the patches written.
bool PubblicaPatch(const QString& archivio, const QString& nuovo, const QString& cifre, const QList<TPatchDa>& patchDa,
                   const QByteArray& segreta, QStringList& scritti, QString* errore);
