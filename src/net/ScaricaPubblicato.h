#pragma once
// The one way a published file (an archive, a setup file, the program's own
// update) is fetched before it is placed: into its "~" staging file, then
// checked against its published signature and hash (net/VerificaPubblicazione.h).
#include <QString>

class THttpClient;

enum class TScarico {
    Ricevuto,     // a 200 body arrived whole and passed the checks
    NonRicevuto,  // the transfer failed or was cancelled (the client's StatusCode tells the reply)
    Rifiutato,    // what arrived, or what was published beside it, failed the checks
};

// GETs `url` with `client` (its events and time-outs are the caller's) into
// the file `staging`. Unless it was received, the staging file is gone and
// `errore` says why.
TScarico ScaricaPubblicato(THttpClient& client, const QString& url, const QString& staging, QString* errore);
