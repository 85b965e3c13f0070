#pragma once
// Starting programs and opening documents and folders. Arguments travel as a
// list and reach the program verbatim: no shell ever parses them. Every call
// returns at once; whether the program or the document opened is not reported.
#include <QString>
#include <QStringList>

// Starts `cartella` + `nomeFile` with `parametri`, in `cartella` as working
// folder. A file that is no program is opened as a document.
void EseguiProgramma(const QString& cartella, const QString& nomeFile, const QStringList& parametri = {},
                     bool comeAmministratore = false);
// Opens a document in its application or an address in the browser; blank text does nothing.
void ApriDocumento(const QString& testo);
// An http or https address, blanks around it allowed.
bool isIndirizzoWeb(const QString& testo);
// Opens a web address taken from outside data (a catalogue) in the browser;
// anything else, which the system would open as a file or run, is left alone.
void ApriIndirizzoWeb(const QString& testo);
// Shows the folder in a file-manager window.
void ApriCartella(const QString& cartella);
