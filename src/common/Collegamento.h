#pragma once
// Shortcuts to programs (a .lnk file on Windows, a .desktop launcher on Linux).
#include <QString>
#include <QStringList>

// Makes a shortcut to `destinazione` (double quotes removed) with
// `argomenti`, working in `cartellaLavoro` or, when empty, the target's
// folder. It is saved in `cartella` under the target's name with the
// shortcut extension in place of its own, replacing a file of that name, and
// `fileCollegamento` receives its path. With an empty `cartella` nothing is
// saved and `fileCollegamento` is left as it was. False when it could not be saved.
bool CreaCollegamento(QString destinazione, const QString& cartella, const QString& cartellaLavoro,
                      QString& fileCollegamento, const QStringList& argomenti = {});
