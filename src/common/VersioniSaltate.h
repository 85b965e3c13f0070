#pragma once
// Versions the user set aside, one per application ([SALTA] in the settings
// file, the application's name without ".exe" as key, the version's digits as
// value). A newer publication is offered again.
#include <QMap>
#include <QString>

// The application's published version `cifre` (e.g. 2105) was set aside.
bool isVersioneSaltata(const QString& nomeApp, int cifre);
void SaltaVersione(const QString& nomeApp, int cifre);
void AnnullaSalto(const QString& nomeApp);
// Every application with a version set aside, with its digits.
QMap<QString, int> VersioniSaltate();
