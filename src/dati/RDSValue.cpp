/*
 * Classifies a stored QVariant by its meta type as integer, decimal or date, and on that basis
 * turns it into display text or reads it as another type. Display follows the user's locale, using
 * the column's VFormat or the currency pattern for decimals. Dates convert to and from day numbers
 * through GiorniDaData and DataDaGiorni.
 */
#include "dati/RDSValue.h"

#include "dati/DataGiorni.h"
#include "dati/RDSColumn.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

int IdTipo(const QVariant& v) {
    return v.metaType().id();
}

qint64 Tronca(double d) {
    // NaN and infinities give 0. Magnitudes at or past 9.2e18 saturate to the qint64 limits, and
    // the rest truncate toward zero, so -2.9 gives -2.
    if (!std::isfinite(d))
        return 0;
    if (d >= 9.2e18 || d <= -9.2e18)
        return d > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return qint64(d);
}

QString FormatoGenerale(double v) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Up to 15 significant digits, without group separators.
    return locale.toString(v, 'g', 15);
}

}  // namespace

bool isValoreIntero(const QVariant& v) {
    switch (IdTipo(v)) {
    // Bool is not listed, so IntValoreRDS and LongValoreRDS read it as 0.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isValoreDecimale(const QVariant& v) {
    int id = IdTipo(v);
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool isValoreData(const QVariant& v) {
    int id = IdTipo(v);
    return id == QMetaType::QDateTime || id == QMetaType::QDate;
}

double ArrotondaValuta(double v) {
    if (!std::isfinite(v))
        return v;
    // Rounds to four decimals, halves away from zero: 1.23456 becomes 1.2346.
    return std::round(v * 10000.0) / 10000.0;
}

QString FormattaNumero(double v, const QString& formato) {
    QLocale locale;
    int punto = formato.indexOf('.');
    int decimali = 0;
    // The decimals are the run of '0' and '#' after the point, while minimi counts only its
    // leading '0's, so ",0.0#" gives 2 and 1.
    if (punto >= 0)
        for (int i = punto + 1; i < formato.size() && (formato[i] == '0' || formato[i] == '#'); ++i)
            ++decimali;
    int minimi = 0;
    if (punto >= 0)
        for (int i = punto + 1; i < formato.size() && formato[i] == '0'; ++i)
            ++minimi;
    if (!formato.contains(','))
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString testo = locale.toString(v, 'f', decimali);
    // "#" decimals are shown only when they are not zero.
    if (decimali > minimi) {
        QString sep = locale.decimalPoint();
        int posSep = testo.lastIndexOf(sep);
        if (posSep >= 0) {
            int fine = testo.size();
            // Trailing zeros are trimmed down to minimi decimals. With ",0.0#", 1234.5 prints
            // "1,234.50" in an English locale and trims to "1,234.5". With "0.##", 3.0 trims to
            // "3." and then the separator is dropped too.
            while (fine > posSep + sep.size() + minimi && testo[fine - 1] == '0')
                --fine;
            if (fine == posSep + sep.size())
                fine = posSep;
            testo.truncate(fine);
        }
    }
    return testo;
}

QString TestoValoreRDS(const QVariant& v, const TRDSColumn* colonna) {
    const QString formato = colonna ? colonna->VFormat : QString();
    int id = IdTipo(v);
    // The checks run in this order. A null or unlisted value falls through to an empty text, and
    // integers ignore VFormat.
    if (id == QMetaType::QString)
        return v.toString();
    if (isValoreDecimale(v)) {
        if (!formato.isEmpty())
            return FormattaNumero(v.toDouble(), formato);
        if (colonna && colonna->RDSType == rdsCurrency)
            return FormattaNumero(v.toDouble(), QStringLiteral(",0.00"));
        return FormatoGenerale(v.toDouble());
    }
    if (isValoreIntero(v))
        return v.toString();
    // Booleans as the data lines read them back.
    if (id == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isValoreData(v)) {
        QDateTime d = v.toDateTime();
        if (!formato.isEmpty())
            return d.toString(formato);
        return QLocale().toString(d, QLocale::ShortFormat);
    }
    return {};
}

int IntValoreRDS(const QVariant& v) {
    // Dates and bool fall through to 0.
    if (isValoreIntero(v))
        return int(v.toLongLong());
    if (isValoreDecimale(v))
        return int(Tronca(v.toDouble()));
    if (IdTipo(v) == QMetaType::QString) {
        bool ok = false;
        int n = v.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

qint64 LongValoreRDS(const QVariant& v) {
    if (isValoreIntero(v))
        return IdTipo(v) == QMetaType::ULongLong ? qint64(v.toULongLong()) : v.toLongLong();
    if (isValoreDecimale(v))
        return Tronca(v.toDouble());
    return 0;
}

double NumeroValoreRDS(const QVariant& v) {
    if (isValoreDecimale(v))
        return v.toDouble();
    if (isValoreData(v))
        return GiorniDaData(v.toDateTime());
    return 0;
}

QDateTime DataValoreRDS(const QVariant& v) {
    if (isValoreData(v))
        return v.toDateTime();
    if (isValoreDecimale(v))
        return DataDaGiorni(v.toDouble());
    return {};
}

bool BoolValoreRDS(const QVariant& v) {
    if (IdTipo(v) == QMetaType::Bool)
        return v.toBool();  // true is -1, false 0
    // Other integers count only as 1 or -1, so 2 is false; unsigned 64-bit ones count only as 1.
    if (isValoreIntero(v)) {
        if (IdTipo(v) == QMetaType::ULongLong)
            return v.toULongLong() == 1;
        qint64 n = v.toLongLong();
        return n == 1 || n == -1;
    }
    if (isValoreDecimale(v))
        return std::fabs(v.toDouble()) == 1.0;
    return false;
}
