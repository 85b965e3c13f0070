#pragma once
// The link of a control's value to a key of a settings file: loaded at start,
// saved back when it changes, each save written to the log.
#include <QString>
#include <optional>

class TIniFile;

struct TIniLink {
    TIniFile* IniAll = nullptr;
    QString IniSection = QStringLiteral("CONFIG");
    QString IniItem;

    bool Active() const { return IniAll && !IniItem.isEmpty(); }
    // The stored value, none when unlinked or the key is missing.
    std::optional<QString> Load() const;
    // Writes the value when it differs from the stored one, and logs it.
    void Save(const QString& value) const;
};
