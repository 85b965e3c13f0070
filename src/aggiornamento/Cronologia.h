#pragma once
// The update history: one JSON object a line in upgstoria.jsonl in the home
// folder, for every update, restore and setup file the update service ran.
// It lives beside the executable, so the program's own update keeps it.
#include <QDateTime>
#include <QList>
#include <QString>

enum class TTipoVoce { Aggiornamento, Ripristino, Installazione };
enum class TEsitoVoce { Riuscito, Fallito, Annullato };

struct TVoceCronologia {
    TTipoVoce Tipo = TTipoVoce::Aggiornamento;
    QString Applicazione;  // the file's name in its folder ("Mondrix.exe")
    QString Cartella;      // ends in a separator
    QString Da;            // the version before ("21.04"), empty for none or a file without one
    QString A;             // the version placed, or offered when the run failed
    QDateTime Quando;      // UTC
    qint64 Byte = 0;       // bytes fetched
    bool DaPatch = false;
    TEsitoVoce Esito = TEsitoVoce::Riuscito;
    QString Motivo;  // why it failed or was stopped
};

QString FileCronologia();

// Appends `voce`; the file is replaced whole so a power cut leaves it with or
// without the line, never with half of it. False when it could not be written.
bool RegistraVoce(const TVoceCronologia& voce);

// Every entry, newest first. A file with a line that cannot be read is
// renamed aside (upgstoria-<when>.jsonl.bad), with a log line, and the
// history starts again empty.
QList<TVoceCronologia> LeggiCronologia();

// Whether a restore would go back from `voci[i]` (newest first): the latest
// successful run on its file, which an update or restore left with a previous
// copy of the version it replaced.
bool isRipristinabile(const QList<TVoceCronologia>& voci, qsizetype i);
