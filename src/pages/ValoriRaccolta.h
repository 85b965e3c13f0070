#pragma once
// The rules of the data-collection forms that do not depend on controls:
// how a typed value is cleaned before it goes into a record, and whether a
// value passes its field's check.
#include <QString>

enum TVerificaCampo { vcValore, vcEmail, vcPartitaIVA, vcCodiceFiscale, vcPartitaIVAOCodiceFiscale };

// Trimmed; line ends become " - "; "|" removed; each run of apostrophes
// becomes exactly two (the receiving side's quoting).
QString PulisciValore(const QString& valore);

// The trimmed value is at least `minimo` long and passes its kind's check.
bool isValoreValido(const QString& valore, int minimo, TVerificaCampo verifica);

// Whole euros of a share capital typed in the regional format; 0 when it is not a number.
qint64 EuroInteri(const QString& testo);
