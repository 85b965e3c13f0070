#pragma once
// Delimited text as spreadsheets read it: fields holding the separator,
// quotes or line breaks are quoted, quotes doubled.
#include <QList>
#include <QStringList>

QString CsvLine(const QStringList& fields, QChar separator);
// The records of a whole text (quoted fields may span lines).
QList<QStringList> ParseCsv(const QString& text, QChar separator);
