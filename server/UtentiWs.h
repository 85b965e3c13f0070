#pragma once
// The web-service users, read from a file or the environment and never from
// the command line, where every user's process list shows them.
#include "ServizioWsStato.h"

#include <QMap>
#include <QString>

// Adds the users of `testo`, one "NAME:PASSWORD[:DESCRIPTION]" a line (empty
// lines and lines starting with "#" are skipped); false (and why, without the
// line's text) when a line lacks its name or password. `fonte` names the text in the reason.
bool LeggiUtentiWs(const QString& testo, const QString& fonte, QMap<QString, TUtenteWs>& utenti, QString* errore);
