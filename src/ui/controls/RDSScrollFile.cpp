// TRDSScroll's text files: ";"-separated, a line of captions first.
#include "dati/RDSValue.h"
#include "ui/controls/CsvText.h"
#include "ui/controls/RDSScroll.h"

#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace {

// The field separator is used both for writing and for parsing.
constexpr QChar Sep = ';';

// Flags are written as 1 and 0, everything else as the grid shows it.
QString FileText(const TRDSNode* node, const TRDSColumn* c) {
    const QVariant v = node->GetValore(c->Index);
    // A null flag is written as an empty field, so it reads back as null and not as false.
    if (c->RDSType == rdsBoolean) return v.isNull() ? QString() : (BoolValoreRDS(v) ? QStringLiteral("1") : QStringLiteral("0"));
    return node->GetsValore(c->Index);
}

// The user's locale format is tried first and then the C format; if both fail, ok stays false and
// 0 comes back.
double ReadNumber(const QString& t, bool* ok) {
    double d = QLocale().toDouble(t, ok);
    if (!*ok) d = QLocale::c().toDouble(t, ok);
    return d;
}

QVariant ReadValue(const TRDSColumn* c, const QString& text) {
    const QString t = text.trimmed();
    // Text columns keep the field untrimmed; other types read the trimmed text, and an empty field
    // gives null.
    if (c->RDSType == rdsString) return text;
    if (t.isEmpty()) return {};
    bool ok = false;
    switch (c->RDSType) {
    case rdsInteger: case rdsSmallint: {
        const qint64 i = QLocale().toLongLong(t, &ok);
        // An integer field that is not a plain integer is read as a number and truncated: "12.7"
        // in C format gives 12. An unreadable field gives 0, not null.
        return ok ? QVariant(i) : QVariant(qint64(ReadNumber(t, &ok)));
    }
    case rdsCurrency: case rdsFloat: {
        const double d = ReadNumber(t, &ok);
        return ok ? QVariant(d) : QVariant();
    }
    case rdsDateTime: {
        // Formats are tried in order: the column's own format, three day-first patterns, then the
        // locale's short and long ones. Empty ones are skipped, ISO comes last, and no match gives
        // null.
        for (const QString& f : {c->VFormat, QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                 QStringLiteral("dd/MM/yyyy"), QLocale().dateTimeFormat(QLocale::ShortFormat),
                                 QLocale().dateTimeFormat(QLocale::LongFormat)}) {
            if (f.isEmpty()) continue;
            QDateTime d = QLocale().toDateTime(t, f);
            if (!d.isValid()) d = QDateTime::fromString(t, f);
            if (d.isValid()) return d;
        }
        const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
        return iso.isValid() ? QVariant(iso) : QVariant();
    }
    // Only "1" or "Sì" in any case reads as true; anything else, "0" included, is false.
    case rdsBoolean: return t == QLatin1String("1") || t.compare(QLatin1String("Sì"), Qt::CaseInsensitive) == 0;
    default: return text;
    }
}

} // namespace

bool TRDSScroll::SaveToFile(const QString& fileName, TRDSFileType) const {
    const QList<TRDSColumn*> cols = ShownColumns();
    QStringList lines;
    QStringList header;
    // Captions are written, or names where a caption is empty, which matches the caption-then-name
    // lookup in LoadFromFile.
    for (const TRDSColumn* c : cols) header << (c->Caption.isEmpty() ? c->RDSName : c->Caption);
    lines << CsvLine(header, Sep);
    std::function<void(const QList<TRDSNode*>&)> write = [&](const QList<TRDSNode*>& nodes) {
        for (const TRDSNode* n : nodes) {
            QStringList fields;
            for (const TRDSColumn* c : cols) fields << FileText(n, c);
            lines << CsvLine(fields, Sep);
            // Children follow their parent depth-first, with no mark of their depth.
            write(n->Children());
        }
    };
    write(FList.Nodes());
    // QSaveFile writes to a temporary file, and commit replaces the target, so a failed save
    // leaves any existing file as it was.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // The byte-order mark lets spreadsheets on Windows read accents right.
    f.write("\xEF\xBB\xBF");
    f.write(lines.join(QLatin1String("\r\n")).toUtf8());
    f.write("\r\n");
    return f.commit();
}

bool TRDSScroll::LoadFromFile(const QString& fileName, TRDSFileType, bool clearNodes) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(f.readAll());
    // The byte-order mark written by SaveToFile is removed after decoding.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    const QList<QStringList> records = ParseCsv(text, Sep);
    // An empty file counts as success and leaves the records untouched.
    if (records.isEmpty()) return true;
    if (clearNodes) ClearNodes();
    QList<TRDSColumn*> cols;
    for (const QString& name : records.first()) {
        TRDSColumn* found = nullptr;
        for (TRDSColumn* c : FList.Columns())
            if (c->Caption.compare(name, Qt::CaseInsensitive) == 0) found = found ? found : c;
        if (!found) found = FList.FindColumn(name);
        if (!found) found = AddColumn(rdsString, name);
        cols << found;
    }
    BeginUpdate();
    for (int r = 1; r < records.size(); ++r) {
        // Each line becomes a top-level record, so the parent and child structure written by
        // SaveToFile is not rebuilt.
        TRDSNode* node = FList.Add();
        const QStringList& fields = records[r];
        // Fields beyond the header are dropped, and a short line leaves its remaining cells unset.
        for (int i = 0; i < fields.size() && i < cols.size(); ++i)
            if (cols[i]) node->SetValore(cols[i]->Index, ReadValue(cols[i], fields[i]));
    }
    EndUpdate();
    return true;
}
