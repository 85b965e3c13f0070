#pragma once
#include <QString>

// The extension of a file name or address: from its last "." after the last
// separator ("/" or "\"), dot included; empty when there is none.
QString EstensioneFile(const QString& nome);

// Nome with its extension replaced by Estensione (appended when it has none).
// Estensione is used as given: "BETA.zip" turns "Mondrix" into "MondrixBETA.zip".
QString CambiaEstensione(const QString& nome, const QString& estensione);
