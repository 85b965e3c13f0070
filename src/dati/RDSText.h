#pragma once
// The pipe-separated text form of a record list: a structure text
// ("[Name=]T:NAME|T:NAME|...") and data lines ("value|value|...", "<null>"
// for null, strings percent-encoded).
#include "dati/RDSType.h"

#include <QList>
#include <QString>
#include <QVariant>

struct TVoceStrutturaRDS {
    TRDSType Tipo = rdsString;
    QString Nome;
};

// Splits off "Name=" (returned in nome when given) and gives the rest.
QString SeparaNomeStruttura(const QString& struttura, QString* nome = nullptr);
// The entries of a structure text without its name; empty entries are skipped.
QList<TVoceStrutturaRDS> VociStrutturaRDS(const QString& struttura);

// The value of one data field read as the column type.
QVariant ValoreCampoRDS(TRDSType tipo, const QString& testo);
// The fields of a data line ("a|b|" gives a, b).
QStringList CampiRigaRDS(const QString& riga);

QString CodificaTestoRDS(const QString& testo);
// Percent-decoded text ("+" is a space); a text that does not decode is
// returned unchanged.
QString DecodificaTestoRDS(const QString& testo);

extern const QString kNullRDS;  // "<null>"
