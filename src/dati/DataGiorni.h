#pragma once
// Date-times as day counts: whole days since 30 December 1899 and the time of
// day as a fraction (the form in which dates travel in numbers and list files).
// An invalid QDateTime stands for "no date" and counts as 0.
#include <QDateTime>

QDateTime DataDaGiorni(double giorni);
double GiorniDaData(const QDateTime& data);
// Local date-time of the parts, or an invalid one when any part is out of range.
QDateTime ComponiData(int anno, int mese, int giorno, int ore = 0, int minuti = 0, int secondi = 0,
                      int millisecondi = 0);
