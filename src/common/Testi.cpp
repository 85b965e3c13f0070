#include "common/Testi.h"

#include <QLocale>

namespace {

void SostituisciTutti(const QString& cosa, const QString& con, QString& testo, Qt::CaseSensitivity cs) {
    if (cosa.isEmpty()) return;
    // A replacement that holds what it replaces would never end: one pass then.
    if (con.contains(cosa, cs)) {
        testo.replace(cosa, con, cs);
        return;
    }
    // Starting again from the beginning finds nothing before the last match
    // less the length of `cosa`: the search resumes there.
    qsizetype da = 0;
    qsizetype i;
    while ((i = testo.indexOf(cosa, da, cs)) >= 0) {
        testo.replace(i, cosa.size(), con);
        da = std::max<qsizetype>(0, i - cosa.size() + 1);
    }
}

void SostituisciUno(const QString& cosa, const QString& con, QString& testo, Qt::CaseSensitivity cs) {
    if (cosa.isEmpty()) return;
    const qsizetype i = testo.indexOf(cosa, 0, cs);
    if (i >= 0) testo.replace(i, cosa.size(), con);
}

}  // namespace

void Sostituisci(const QString& cosa, const QString& con, QString& testo) {
    SostituisciTutti(cosa, con, testo, Qt::CaseSensitive);
}

void SostituisciPrimo(const QString& cosa, const QString& con, QString& testo) {
    SostituisciUno(cosa, con, testo, Qt::CaseSensitive);
}

void SostituisciNoCase(const QString& cosa, const QString& con, QString& testo) {
    SostituisciTutti(cosa, con, testo, Qt::CaseInsensitive);
}

void SostituisciPrimoNoCase(const QString& cosa, const QString& con, QString& testo) {
    SostituisciUno(cosa, con, testo, Qt::CaseInsensitive);
}

QString FormatoByte(qint64 byte) {
    static const char* const unita[] = {"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int e = 0;
    long double scala = 1;
    while (e < 8 && static_cast<long double>(byte) > scala * 1024) {
        scala *= 1024;
        ++e;
    }
    // "###0.##": no grouping, up to two decimals, no trailing zeros.
    QString numero = QString::number(static_cast<double>(byte / scala), 'f', 2);
    while (numero.endsWith(u'0')) numero.chop(1);
    if (numero.endsWith(u'.')) numero.chop(1);
    numero.replace(u'.', QLocale().decimalPoint());
    return numero + u' ' + QLatin1String(unita[e]);
}
