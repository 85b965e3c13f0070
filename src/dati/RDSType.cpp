/*
 * Maps each type to one letter of a table indexed by the enum. The reverse lookup ignores case and
 * stops before rdsImage, so "N" reads back as rdsNull.
 */
#include "dati/RDSType.h"

namespace {
constexpr char16_t kLettere[] = u"NILCFDSBN";
}

QChar LetteraTipoRDS(TRDSType tipo) {
    return QChar(kLettere[tipo]);
}

TRDSType TipoRDSDaLettera(const QString& lettera) {
    if (lettera.isEmpty())
        return rdsString;
    if (lettera.size() == 1) {
        for (int t = rdsNull; t < rdsImage; ++t)
            if (lettera.at(0).toUpper() == QChar(kLettere[t]))
                return TRDSType(t);
    }
    return rdsNull;
}
