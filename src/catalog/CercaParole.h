#pragma once
// The Store's word search: every word of `Cerca` must occur in `Testo`.
#include <QString>

// Both texts are upper-cased, "," and ";" become blanks and each pair of
// blanks one blank (a single pass). `Cerca` is then split at every blank and
// each word, empty ones included, must be found in `Testo`; an empty word is
// never found, so a leading, trailing or doubled blank gives false.
bool CercaParole(const QString& Testo, const QString& Cerca);
