#pragma once
#include <QString>

// Asks the user for a folder with the system's folder browser, titled
// `titolo`, modal over the program's windows. A `cartella` that is not an
// existing folder is emptied first; otherwise the browser starts on it. On
// confirmation `cartella` receives the chosen folder (no trailing separator)
// and the result is true; otherwise it keeps its (possibly emptied) value.
bool ScegliCartella(const QString& titolo, QString& cartella);
