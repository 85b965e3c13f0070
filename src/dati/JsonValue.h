#pragma once
// One plain value for the JSON builder, in the form it is written:
// numbers with up to 15 significant digits and "." whatever the locale (a
// whole value without decimals; Infinity, -Infinity and NaN bare), a
// character as a one-character string, a date-time as its ISO text.
#include <QDateTime>
#include <QString>

struct TJsonValue {
    enum TKind { String, Number, Boolean } Kind = String;
    QString Text;  // the string, or the number as written
    bool Bool = false;
};

TJsonValue ValoreJSON(const QString& v);
TJsonValue ValoreJSON(qint32 v);
TJsonValue ValoreJSON(quint32 v);
TJsonValue ValoreJSON(qint64 v);
TJsonValue ValoreJSON(quint64 v);
TJsonValue ValoreJSON(float v);
TJsonValue ValoreJSON(double v);
TJsonValue ValoreJSON(long double v);
TJsonValue ValoreJSON(bool v);
TJsonValue ValoreJSON(QChar v);
TJsonValue ValoreJSON(quint8 v);
TJsonValue ValoreJSON(const QDateTime& v);

QString TestoNumeroJSON(double v);
