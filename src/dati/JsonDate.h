#pragma once
// Dates in JSON texts: the ISO form the builder writes and the positional
// rule by which date texts are read.
#include <QDateTime>
#include <QString>

// "yyyy-mm-ddThh:nn:ss.zzz" of the value as it is, then "Z" when the local
// offset at that moment is zero, else "+hh:mm" / "-hh:mm".
QString TestoDataJSON(const QDateTime& data);
// "yyyy-mm-dd..." when character 5 is "-", else "dd?mm?yyyy..."; then the time
// at characters 12-13, 15-16, 18-19 and milliseconds at 21-23. Missing parts
// count as 0; an invalid date or time gives an invalid QDateTime.
QDateTime DataDaTestoJSON(const QString& testo);
