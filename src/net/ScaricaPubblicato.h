#pragma once
// The one way a published file is fetched: an archive, a setup file, the
// program's own update into its "~" staging file before it is placed; a
// version file, a catalogue or a picture into memory. Either is checked
// against what the maker published about it (net/VerificaPubblicazione.h).
#include "net/VerificaPubblicazione.h"

#include <QByteArray>
#include <QString>

#include <functional>

class THttpClient;

enum class TScarico {
    Ricevuto,     // a 200 body arrived whole and passed the checks
    NonRicevuto,  // the transfer failed or was cancelled (the client's StatusCode tells the reply)
    Rifiutato,    // what arrived, or what was published beside it, failed the checks
};

// Sees the staging file's bytes as they are written, front to back: an
// archive can be unpacked during its transfer.
struct TOsservaArrivo {
    std::function<void()> DaCapo;  // the file is written again from its first byte
    std::function<void(const char* dati, qint64 lunghezza)> Dati;
};

// GETs `url` with `client` (its events and time-outs are the caller's) into
// the file `staging`. Unless it was received, the staging file is gone and
// `errore` says why.
TScarico ScaricaPubblicato(THttpClient& client, const QString& url, const QString& staging, QString* errore,
                           const TOsservaArrivo& osserva = {});

// GETs a small published file into memory: its bytes when the server
// answered 200 and they passed the checks of `controllo`, else empty, with
// the reason logged and in `errore` (a reply other than 200 leaves it empty).
// `status`, when given, receives the reply's HTTP status (0 when the file was
// refused before it was asked for).
// `leggi` reads the file and what is published beside it.
QByteArray LeggiPubblicato(const QString& url, TControllo controllo, int* status = nullptr, QString* errore = nullptr,
                           const TLeggiBytes& leggi = HttpGetBytes);
