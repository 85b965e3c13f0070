#pragma once
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// A Windows-style INI file, read and written through on every call so that
// other sections, keys, comments and line order survive untouched.
// Section and key names match without regard to case, as on Windows.
class TIniFile {
public:
    explicit TIniFile(QString fileName = {});

    const QString& FileName() const { return FFileName; }
    bool Exists() const;

    // Absent when the file, section or key is missing or the file is unreadable.
    std::optional<QString> ReadString(const QString& section, const QString& key) const;
    bool KeyExists(const QString& section, const QString& key) const;
    // The keys of a section with their values, in the file's order; empty when it is missing.
    QList<QPair<QString, QString>> ReadSection(const QString& section) const;
    // False when the file could not be written; its previous content is then intact.
    bool WriteString(const QString& section, const QString& key, const QString& value);

private:
    // `utf8`: the file is UTF-8 with a byte-order mark rather than the code page.
    std::optional<QStringList> Load(bool* utf8 = nullptr) const;
    bool Save(const QStringList& lines, bool utf8) const;

    QString FFileName;
    mutable QMutex FLock;
};
