#pragma once
// What the Updates page knows of one application and of its cards as a
// whole. The cards are drawn from it; nothing is read back from a card.
#include "pubblicazione/FileVersione.h"

#include <QImage>
#include <QList>
#include <QString>

// Where a card's update stands.
enum class TFaseScheda {
    Ferma,       // no update of this page's load has run, or it was cancelled
    Avviata,     // asked for; its start has not been reported yet
    InCorso,     // transferring or being placed
    Interrotta,  // a cancel was asked and the run has not ended yet
    Fatta,       // placed by this page: "Aggiornato" with the check mark
};

struct TSchedaAggiornamento {
    QString NomeFile;            // the file in the home folder now
    QString Nome;                // the name the card shows (the brand's): the update is placed under it
    QString Descrizione;
    QImage Icona;
    QString VersioneInstallata;  // as shown ("21.04"); empty when the file has none
    int Installata = 0;          // its digits (2104)
    TVersioneApp Pubblicata;     // what the version file offers
    bool Saltata = false;        // the offered version was set aside
    QString Note;                // the offered version's release notes, once read
    bool NoteChieste = false;    // asked for once a load
    QString Ripristinabile;      // the version of the ".old" copy; empty when none
    TFaseScheda Fase = TFaseScheda::Ferma;
    int Percentuale = -1;        // of the transfer; -1 before its first block
    QString Download;            // the running download's identifier

    // The published version is newer than the installed one.
    bool isNuova() const { return Installata < Pubblicata.intVersione; }
    bool isInVolo() const {
        return Fase == TFaseScheda::Avviata || Fase == TFaseScheda::InCorso || Fase == TFaseScheda::Interrotta;
    }
    // A click on the card's button (or on "Aggiorna tutto") would start it.
    bool isOfferta() const { return Fase == TFaseScheda::Ferma && isNuova() && !Saltata; }
    // The file an update is placed under: the shown name, as an executable.
    QString NomeLocale() const;
};

struct TModelloAggiornamenti {
    QList<TSchedaAggiornamento> Schede;  // in the order of the cards
    // "Interrompi" is offered from "Aggiorna tutto" until its downloads end or are stopped.
    bool InterrompiOfferto = false;
    bool SitoAssente = false;  // the brand's site could not be shown: the offline notice stands instead

    bool QualcheOfferta() const;
    // The card of a download, -1 when none (it belongs to an earlier load).
    int IndiceDownload(const QString& download) const;
};
