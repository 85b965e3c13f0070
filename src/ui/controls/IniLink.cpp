/*
 * Reads and writes one settings key through the linked file, doing nothing when unlinked; Save
 * skips unchanged values, so only real changes are written and logged.
 */
#include "ui/controls/IniLink.h"

#include "common/IniFile.h"
#include "common/Log.h"

std::optional<QString> TIniLink::Load() const {
    if (!Active()) return std::nullopt;
    return IniAll->ReadString(IniSection, IniItem);
}

void TIniLink::Save(const QString& value) const {
    if (!Active()) return;
    if (IniAll->ReadString(IniSection, IniItem) == value) return;
    IniAll->WriteString(IniSection, IniItem, value);
    Log(QStringLiteral("Set ini param: ") + IniItem + QStringLiteral(" = ") + value);
}
