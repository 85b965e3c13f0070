#pragma once
// What the update service is asked (what, from where, where to), what it
// gives back, and how a caller follows it.
#include "aggiornamento/PosaFile.h"
#include "pubblicazione/FileVersione.h"

#include <QString>
#include <functional>

// Where the file is published.
enum class TOrigine {
    Applicazione,  // an application on the update server, by its executable's name ("Mondrix.exe", "Mondrix.exe BETA")
    Setup,         // a file of the setup catalogue, by its path under the catalogue server's setup folder
    Pacchetto,     // an Android package on the download server, by its name (or its address)
    Indirizzo,     // any published file, by its address
};

struct TRichiestaAggiornamento {
    TOrigine Origine = TOrigine::Applicazione;
    QString Nome;
    // Applicazione: what its version file says, when the caller has already
    // read it; left empty, the version file is read first.
    TVersioneApp Pubblicata{};
    // The executable's name inside the archive when it is not the published one.
    QString EseguibileArchivio{};

    QString Cartella{};    // the folder that receives the file; empty: the home folder
    QString NomeLocale{};  // its name there; empty: the published executable's or file's name
    TPrecedente Precedente = TPrecedente::Old;
    // The placed executable must be the published version, or the previous one comes back.
    bool ControllaVersione = false;
    // A file of a setup install: recorded as such in the history.
    bool Installazione = false;
    // Connection, send and stall time-outs; thirty minutes, so that a large
    // archive on a slow line is not cut short.
    int TimeOutMs = 1800000;
};

// An update that ended with its file in place.
struct TAggiornato {
    QString Cartella;    // ends in a separator
    QString NomeLocale;  // the file placed there
    int Versione = 0;    // the published version's digits, when the request named an application
    bool DaPatch = false;
    qint64 Lunghezza = -1;  // the length of the last transfer; -1 when unknown
    int Status = 0;         // the HTTP status of the last transfer
};

// How a caller follows a run. Every call comes on the thread running it.
struct TOsservatoreAggiornamento {
    // The names are known and the transfer is about to start.
    std::function<void(const QString& cartella)> Inizio;
    // A block arrived (of the patch, then of the archive when the patch was not taken).
    std::function<void(qint64 lunghezza, qint64 letti)> Progresso;
    // Asked at every block: true stops the run; a placement under way finishes.
    std::function<bool()> Annullato;
};
