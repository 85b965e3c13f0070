/*
 * Helpers for column definitions: the canonical form of a column name and the default alignment
 * for a column type.
 */
#include "dati/RDSColumn.h"

QString NormalizzaNomeColonna(const QString& nome) {
    QString risultato;
    risultato.reserve(nome.size());
    for (QChar c : nome) {
        char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            u = char16_t(u - 'a' + 'A');
        bool lettera = u >= 'A' && u <= 'Z';
        bool cifra = u >= '0' && u <= '9';
        // Leading digits are dropped: "2nd e-mail" gives "NDEMAIL".
        if (lettera || u == '_' || (cifra && !risultato.isEmpty()))
            risultato.append(QChar(u));
    }
    return risultato;
}

Qt::Alignment AllineamentoTipoRDS(TRDSType tipo) {
    switch (tipo) {
    case rdsInteger:
    case rdsSmallint:
    case rdsCurrency:
    case rdsFloat:
        return Qt::AlignRight;
    case rdsDateTime:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}
