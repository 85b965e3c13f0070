#pragma once
// Numbered copies of a file that is about to be replaced.
#include <QString>

// Moves every file matching `percorso` (wildcards allowed in the name) to its
// copy 1 ("Dati.FDB" -> "Dati.FDB.001"), shifting the older copies up to
// number `copie` and dropping the oldest. Failures are logged and make the
// result false; no copy is ever overwritten by a rename. True also when
// nothing matched. Copies left under the older names ("Dati.001") are taken
// over first when they can only be this file's.
bool RinumeraFile(const QString& percorso, int copie);

// Copy `numero` of `file`: its whole name followed by "." and at least three
// digits, so that Dati.FDB and Dati.exe keep copies of their own.
QString NomeCopiaNumerata(const QString& file, int numero);
