#pragma once
#include <QString>

// Type of a record-list column. In the text form each type is one letter.
enum TRDSType {
    rdsNull,
    rdsInteger,
    rdsSmallint,
    rdsCurrency,
    rdsFloat,
    rdsDateTime,
    rdsString,
    rdsBoolean,
    rdsImage
};

// N, I, L, C, F, D, S, B; pictures have no text form and are written as N.
QChar LetteraTipoRDS(TRDSType tipo);
// An unknown letter is rdsNull; a missing one (empty text) is rdsString.
TRDSType TipoRDSDaLettera(const QString& lettera);
