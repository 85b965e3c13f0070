/*
 * Writes one delimited line from a list of fields and parses a whole text back into records,
 * quoting and unquoting the same way.
 */
#include "ui/controls/CsvText.h"

QString CsvLine(const QStringList& fields, QChar separator) {
    QStringList out;
    for (const QString& f : fields) {
        // Only fields holding the separator, a quote or a line break are quoted; the rest, empty
        // ones included, go out as they are.
        const bool quote = f.contains(separator) || f.contains('"') || f.contains('\n') || f.contains('\r');
        out << (quote ? '"' + QString(f).replace(QLatin1String("\""), QLatin1String("\"\"")) + '"' : f);
    }
    return out.join(separator);
}

QList<QStringList> ParseCsv(const QString& text, QChar separator) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    // any marks that the current record has content, so a line holding only "" or a lone separator
    // still yields a record, while an empty line yields none.
    bool quoted = false, any = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens quoted text even in the middle of a field: a"b"c gives abc.
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as a single line break.
            if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') ++i;
            if (any || !field.isEmpty()) records << (record << field);
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // A last record with no line break after it is kept too.
    if (any || !field.isEmpty()) records << (record << field);
    return records;
}
