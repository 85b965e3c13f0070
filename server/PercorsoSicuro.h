#pragma once
#include <QString>

// The file under Root that the request path names, or empty when it names
// nothing there: no "..", no escape through links, no folders.
QString FileRichiesto(const QString& root, const QString& requestPath);

// True when `percorso` (an existing file or folder) is `cartella` or lies
// inside it, links followed: what it holds would be served with the folder.
bool isDentroCartella(const QString& cartella, const QString& percorso);
