#pragma once
// Replacing text and wording byte counts.
#include <QString>

// Replaces every occurrence of `cosa` in `testo` by `con`; after each
// replacement the search starts again, so occurrences that the replacement
// itself forms are replaced too ("aaa", "aa" -> "a" gives "a").
void Sostituisci(const QString& cosa, const QString& con, QString& testo);
// Replaces only the first occurrence.
void SostituisciPrimo(const QString& cosa, const QString& con, QString& testo);
// The same two without regard to letter case.
void SostituisciNoCase(const QString& cosa, const QString& con, QString& testo);
void SostituisciPrimoNoCase(const QString& cosa, const QString& con, QString& testo);

// "1024 bytes", "1 KB", "1,5 MB": the count in the largest unit that leaves
// more than 1024 of the one below, at most two decimals, the user's separator.
QString FormatoByte(qint64 byte);
