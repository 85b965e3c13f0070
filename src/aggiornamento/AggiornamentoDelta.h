#pragma once
// The short road of an update: before the whole archive, the patch from the
// installed version is fetched (when the update server has one beside the
// archive, see NomePatch) and applied to the installed executable; the result
// counts only when it passes the hash and signature published for the
// archive's executable (NomeEseguibilePubblicato), under the same rules as
// any published file. Whatever goes wrong, the caller takes the archive.
#include <QString>

class THttpClient;

struct TDelta {
    QString UrlArchivio;     // the archive's address, blanks already as "%20"
    QString Installato;      // the installed executable the patch applies to
    int VersioneInstallata;  // its version's digits (2104); 0: unknown, no patch is asked for
    QString Patch;           // staging file that receives the patch
    QString Uscita;          // staging file that receives the new executable
};

// True when `Uscita` holds the archive's executable, checked. False when the
// server has no patch for the installed version or any step fails (logged);
// then no staging file is left. `client` fetches the patch, so its
// receive-data events report the patch's progress and its abort ends the
// attempt; its status code is the patch's.
bool ScaricaDelta(const TDelta& delta, THttpClient& client);
