#pragma once
// How a stored value of a record list reads as each type. Values are
// QVariants of their own kind: integers, doubles (currency too), QDateTime,
// bool, QString, or null.
#include "dati/RDSType.h"

#include <QDateTime>
#include <QVariant>

class TRDSColumn;

bool isValoreIntero(const QVariant& v);
bool isValoreDecimale(const QVariant& v);
bool isValoreData(const QVariant& v);

// Display text in the user's regional settings; the column (may be null) gives
// VFormat and the currency format. Null and unknown kinds give "".
QString TestoValoreRDS(const QVariant& v, const TRDSColumn* colonna);
// Integer kinds as is, floats truncated, strings as integers (0 when not one).
int IntValoreRDS(const QVariant& v);
// Integer kinds as is, floats truncated, anything else 0.
qint64 LongValoreRDS(const QVariant& v);
// Dates and floats give their number; anything else, integers included, 0.
double NumeroValoreRDS(const QVariant& v);
QDateTime DataValoreRDS(const QVariant& v);
// True only for a numeric value (true counts as -1) whose absolute value is 1.
bool BoolValoreRDS(const QVariant& v);

// Currency keeps four decimals.
double ArrotondaValuta(double v);

// Number in a "#,##0.00" style format with the user's separators.
QString FormattaNumero(double v, const QString& formato);
