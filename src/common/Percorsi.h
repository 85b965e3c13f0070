#pragma once
#include <QString>

// Appends a separator unless the text is empty or already ends in one: a
// backslash when the text holds a backslash anywhere, a slash otherwise.
QString IncludiSeparatore(const QString& percorso);
// `percorso` is `cartella` itself or lies below it; both clean absolute paths
// with "/" as separator. A root ("/", "D:/") holds everything on its drive.
bool isSottoCartella(const QString& cartella, const QString& percorso);

// The extension of a file name or address: from its last "." after the last
// separator ("/" or "\"), dot included; empty when there is none.
QString EstensioneFile(const QString& nome);

// Nome with its extension replaced by Estensione (appended when it has none).
// Estensione is used as given: "BETA.zip" turns "Mondrix" into "MondrixBETA.zip".
QString CambiaEstensione(const QString& nome, const QString& estensione);
