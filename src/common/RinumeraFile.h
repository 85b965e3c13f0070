#pragma once
// Numbered copies of a file that is about to be replaced.
#include <QString>

// Moves every file matching `percorso` (wildcards allowed in the name) to its
// copy 1 ("Dati.FDB" -> "Dati.001"), shifting the older copies up to number
// `copie` and dropping the oldest. Failures are logged and make the result
// false; no copy is ever overwritten by a rename. True also when nothing matched.
bool RinumeraFile(const QString& percorso, int copie);

// Copy `numero` of `file`: its extension replaced by "." and at least three digits.
QString NomeCopiaNumerata(const QString& file, int numero);
