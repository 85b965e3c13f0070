#pragma once
// Checks of the Italian fiscal code and VAT number: length, alphabet and
// check character. Empty result when the value passes (an empty value
// passes too), else the message shown next to the field.
#include <QString>

QString CheckCodiceFiscale(const QString& codice);
QString CheckPartitaIVA(const QString& numero);
