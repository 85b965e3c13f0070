#pragma once
// The application context: facts settled once at start-up, before the first
// window, and read by every part of the program afterwards.
#include "common/AppStyle.h"

#include <QString>

struct TContesto {
    QString DirectoryHome;       // always ends in a separator
    QString PercorsoEseguibile;
    QString NomeEseguibile;      // file name without ".exe"
    QString VersioneEseguibile;  // "%d.%.2d", empty when unknown
    TAppStyle AppStyle;
    QString CodiceCliente;
    bool isAppPresenti = false;
    bool isBrowser = true;
    bool isLogSettimanale = false;
};

TContesto& Contesto();

// The executable's name less the ".exe" extension (the whole name when it has another or none).
QString NomeSenzaExe(const QString& nomeFile);
