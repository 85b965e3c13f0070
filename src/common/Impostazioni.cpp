#include "common/Impostazioni.h"

#include "common/IniFile.h"

#include <memory>
#include <mutex>
#include <optional>

namespace {

// The settings file in use. A task that is reading it keeps it alive while
// another file takes its place (the tests give each case a home of its own).
std::mutex guardiaFile;
std::shared_ptr<TIniFile>& File() {
    static std::shared_ptr<TIniFile> file = std::make_shared<TIniFile>();
    return file;
}

std::shared_ptr<TIniFile> FileInUso() {
    std::lock_guard<std::mutex> lock(guardiaFile);
    return File();
}

// Reads or writes one value as text. Nothing: the access failed.
std::optional<QString> Accedi(const QString& section, const QString& key, const QString& def,
                              bool writeIfMissing, bool forceWrite, bool* stored) {
    const std::shared_ptr<TIniFile> file = FileInUso();
    TIniFile& ini = *file;
    *stored = false;
    if (forceWrite || (writeIfMissing && !ini.KeyExists(section, key))) {
        if (!ini.WriteString(section, key, def)) return std::nullopt;
        return def;
    }
    if (auto v = ini.ReadString(section, key)) {
        *stored = true;
        return v;
    }
    return def;
}

// The single retry of a failed access; a second failure leaves the default.
QString Valore(const QString& section, const QString& key, const QString& def,
               bool writeIfMissing, bool forceWrite, bool* stored) {
    for (int attempt = 0; attempt < 2; ++attempt)
        if (auto v = Accedi(section, key, def, writeIfMissing, forceWrite, stored)) return *v;
    *stored = false;
    return def;
}

constexpr auto kDateFormat = "dd/MM/yyyy";

}  // namespace

TIniFile& IniApplicazione() { return *FileInUso(); }

void ImpostaFileIni(const QString& fileName) {
    auto nuovo = std::make_shared<TIniFile>(fileName);
    std::lock_guard<std::mutex> lock(guardiaFile);
    File() = std::move(nuovo);
}

QString IniStr(const QString& section, const QString& key, const QString& def, bool writeIfMissing, bool forceWrite) {
    bool stored;
    return Valore(section, key, def, writeIfMissing, forceWrite, &stored);
}

int IniInt(const QString& section, const QString& key, int def, bool writeIfMissing, bool forceWrite) {
    bool stored;
    const QString v = Valore(section, key, QString::number(def), writeIfMissing, forceWrite, &stored);
    bool ok = false;
    const int n = v.trimmed().startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                      ? v.trimmed().mid(2).toInt(&ok, 16)
                      : v.trimmed().toInt(&ok);
    return ok ? n : def;
}

bool IniBool(const QString& section, const QString& key, bool def, bool writeIfMissing, bool forceWrite) {
    // Stored as "1"/"0"; any other whole number counts as true.
    return IniInt(section, key, def ? 1 : 0, writeIfMissing, forceWrite) != 0;
}

QDate IniDate(const QString& section, const QString& key, const QDate& def, bool writeIfMissing, bool forceWrite) {
    bool stored;
    const QString v = Valore(section, key, def.toString(QLatin1String(kDateFormat)), writeIfMissing, forceWrite, &stored);
    if (!stored) return def;
    QDate d = QDate::fromString(v.trimmed(), QLatin1String(kDateFormat));
    if (!d.isValid()) d = QDate::fromString(v.trimmed(), Qt::ISODate);
    return d.isValid() ? d : def;
}
