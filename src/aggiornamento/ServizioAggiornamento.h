#pragma once
// The update service: the whole road of a published file to its place (the
// version file, the patch from the installed executable, the transfer into a
// staging file, the checks against what was published, the placement with
// the previous file kept aside). The Updates page, the Store, the Setup page,
// the self-update and the command line all go through it; it needs no window.
#include "aggiornamento/RichiestaAggiornamento.h"
#include "common/Esito.h"

// Runs one request on the calling thread (a network task or a command line's
// main thread) and returns when its file is in place or nothing was changed.
// Every run, whatever its outcome, is recorded in the update history.
TEsito<TAggiornato> Aggiorna(const TRichiestaAggiornamento& richiesta, const TOsservatoreAggiornamento& osservatore = {});

// Puts back the copy an update or restore of `nomeFile` in `cartella` (ending
// in a separator) kept aside (see RipristinaPrecedente); recorded in the history.
TEsito<void> Ripristina(const QString& cartella, const QString& nomeFile);

// The program's own update to `pubblicata`: the running executable, in the
// home folder, replaced and checked against the offered version.
TRichiestaAggiornamento RichiestaAutoAggiornamento(const TVersioneApp& pubblicata);

// What an application's version file on the update server says, read now.
TEsito<TVersioneApp> VersionePubblicata(const QString& applicazione);

// The name the request's file takes in its folder, when it can be known
// without asking a server (an application whose version is not given yet
// gives its own name, or empty).
QString NomeLocaleRichiesta(const TRichiestaAggiornamento& richiesta);

// The files a run makes beside `nomeLocale` in its folder.
struct TFileStaging {
    QString Staging;  // receives the download: "~Mondrix.zip" for an archive, "~listino.pdf" for a file
    QString Patch;    // receives the patch: "~Mondrix.zstpatch"
    QString Pronto;   // the executable made from the patch: "~Mondrix.exe"
    QString Old;      // the previous file: "Mondrix.old", or "~listino.pdf.old" while it waits to be removed
};
TFileStaging FileStaging(const QString& nomeLocale, bool archivio, TPrecedente precedente = TPrecedente::Old);
