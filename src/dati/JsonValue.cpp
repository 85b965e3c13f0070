/*
 * Turns C++ values into TJsonValue, the tagged text the builder writes. Strings and characters
 * become String, every numeric type becomes Number text formatted here, and dates go through
 * TestoDataJSON.
 */
#include "dati/JsonValue.h"

#include "dati/JsonDate.h"

#include <cmath>

namespace {
TJsonValue Numero(const QString& testo) {
    return {TJsonValue::Number, testo, false};
}
}  // namespace

QString TestoNumeroJSON(double v) {
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Up to 15 significant digits in the C locale: 1.0 gives "1", 1e20 gives "1e+20".
    return QString::number(v, 'g', 15);
}

TJsonValue ValoreJSON(const QString& v) { return {TJsonValue::String, v, false}; }
TJsonValue ValoreJSON(qint32 v) { return Numero(QString::number(v)); }
TJsonValue ValoreJSON(quint32 v) { return Numero(QString::number(v)); }
TJsonValue ValoreJSON(qint64 v) { return Numero(QString::number(v)); }
TJsonValue ValoreJSON(quint64 v) { return Numero(QString::number(v)); }
// quint8 is written as a number, not as a character.
TJsonValue ValoreJSON(quint8 v) { return Numero(QString::number(v)); }
// Widened to double first, so 0.1f is written as 0.100000001490116.
TJsonValue ValoreJSON(float v) { return Numero(TestoNumeroJSON(double(v))); }
TJsonValue ValoreJSON(double v) { return Numero(TestoNumeroJSON(v)); }
TJsonValue ValoreJSON(long double v) { return Numero(TestoNumeroJSON(double(v))); }
TJsonValue ValoreJSON(bool v) { return {TJsonValue::Boolean, {}, v}; }
TJsonValue ValoreJSON(QChar v) { return {TJsonValue::String, QString(v), false}; }
TJsonValue ValoreJSON(const QDateTime& v) { return {TJsonValue::String, TestoDataJSON(v), false}; }
