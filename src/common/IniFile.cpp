/*
 * Implements TIniFile by loading the whole file as lines on every call. A write edits those lines
 * and saves them back whole. Load tells Save whether the file was UTF-8 with the mark, so a write
 * keeps the encoding. Reads go through ReadSection, and FLock serialises the calls on one object.
 */
#include "common/IniFile.h"

#include "common/Ansi.h"
#include "common/OperazioniFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";

// "[name]" (blanks around allowed) gives name; anything else gives nothing.
std::optional<QString> SectionOf(const QString& line) {
    const QString t = line.trimmed();
    // "[ a ]" gives "a", and a line of just "[]" gives an empty name.
    if (t.size() >= 2 && t.front() == u'[' && t.back() == u']') return t.mid(1, t.size() - 2).trimmed();
    return std::nullopt;
}

bool IsComment(const QString& t) { return t.startsWith(u';') || t.startsWith(u'#'); }

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> KeyOf(const QString& line, QString* value = nullptr) {
    const QString t = line.trimmed();
    if (t.isEmpty() || IsComment(t)) return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    // Rejects lines with no '=' and lines that start with '=', which would have an empty key. The
    // value is everything after the first '=', so "a=b=c" gives key "a" and value "b=c".
    if (eq <= 0) return std::nullopt;
    if (value) *value = t.mid(eq + 1).trimmed();
    return t.left(eq).trimmed();
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

TIniFile::TIniFile(QString fileName) : FFileName(std::move(fileName)) {}

bool TIniFile::Exists() const { return !FFileName.isEmpty() && QFileInfo(FFileName).isFile(); }

std::optional<QStringList> TIniFile::Load(bool* utf8) const {
    if (utf8) *utf8 = false;
    QFile f(FFileName);
    // A missing file counts as an empty file, not a failure, so WriteString can create it. Only a
    // file that exists and will not open gives nothing.
    if (!f.exists()) return QStringList{};
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith(kBom)) {
        if (utf8) *utf8 = true;
        bytes.remove(0, 3);
        return QString::fromUtf8(bytes).split(u'\n');
    }
    return FromAnsi(bytes).split(u'\n');
}

bool TIniFile::Save(const QStringList& lines, bool utf8) const {
    // A UTF-8 file stays UTF-8: in the code page its other lines could lose characters.
    QByteArray out = utf8 ? QByteArray(kBom) : QByteArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString l = lines[i];
        if (l.endsWith(u'\r')) l.chop(1);
        // Text that ends in a newline splits into a trailing empty element. Skipping it stops each
        // save from adding a blank line.
        if (i == lines.size() - 1 && l.isEmpty()) break;
        out += utf8 ? l.toUtf8() : ToAnsi(l);
        out += "\r\n";
    }
    // Never half a file: not on a full disk, not after a power cut.
    return ScriviFileIntero(FFileName, out);
}

std::optional<QString> TIniFile::ReadString(const QString& section, const QString& key) const {
    for (const auto& [k, value] : ReadSection(section))
        if (Same(k, key)) return value;
    return std::nullopt;
}

QList<QPair<QString, QString>> TIniFile::ReadSection(const QString& section) const {
    QMutexLocker lock(&FLock);
    QList<QPair<QString, QString>> keys;
    const auto lines = FFileName.isEmpty() ? std::nullopt : Load();
    if (!lines) return keys;
    bool inSection = false;
    for (const QString& line : *lines) {
        if (auto s = SectionOf(line)) {
            // Set again at every header, so the keys of every section with that name are gathered,
            // and ReadString returns the first match.
            inSection = Same(*s, section);
            continue;
        }
        QString value;
        if (auto k = inSection ? KeyOf(line, &value) : std::nullopt) keys.append({*k, value});
    }
    return keys;
}

bool TIniFile::KeyExists(const QString& section, const QString& key) const {
    return ReadString(section, key).has_value();
}

bool TIniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    QMutexLocker lock(&FLock);
    if (FFileName.isEmpty()) return false;
    bool utf8 = false;
    auto loaded = Load(&utf8);
    if (!loaded) return false;
    QStringList lines = *loaded;
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();

    const QString entry = key + u'=' + value;
    qsizetype sectionStart = -1;  // line after the section header
    qsizetype lastKeyLine = -1;   // last key line of the section
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (auto s = SectionOf(lines[i])) {
            // Only the first section of that name is searched: the scan stops at the next header
            // after it.
            if (sectionStart >= 0) break;
            // lastKeyLine starts at the header, so in a section with no keys the new entry goes
            // right after the header.
            if (Same(*s, section)) sectionStart = lastKeyLine = i;
            continue;
        }
        if (sectionStart < 0) continue;
        if (auto k = KeyOf(lines[i])) {
            if (Same(*k, key)) {
                lines[i] = entry;
                return Save(lines, utf8);
            }
            lastKeyLine = i;
        }
    }
    if (sectionStart >= 0) {
        // The entry goes after the section's last key, so comments or blank lines that follow the
        // keys stay below them.
        lines.insert(lastKeyLine + 1, entry);
    } else {
        if (!lines.isEmpty()) lines.append(QString());
        lines.append(u'[' + section + u']');
        lines.append(entry);
    }
    return Save(lines, utf8);
}
