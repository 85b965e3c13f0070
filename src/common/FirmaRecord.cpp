/*
 * Reads each record key from the SCRAMBLER settings, falling back on the built-in value, and
 * builds a keycall by dropping the characters outside the scrambler's alphabet before scrambling.
 */
#include "common/FirmaRecord.h"

#include "common/Impostazioni.h"
#include "common/Scrambler.h"

namespace {
constexpr qint32 kChiaveFE = 5202119;
constexpr qint32 kChiaveVuro = 8840371;
}  // namespace

qint32 ChiaveRecordFE() { return IniInt(QStringLiteral("SCRAMBLER"), QStringLiteral("ChiaveDatiFE"), kChiaveFE); }

qint32 ChiaveRecordVuro() {
    return IniInt(QStringLiteral("SCRAMBLER"), QStringLiteral("ChiaveDatiVuro"), kChiaveVuro);
}

QString KeycallRecord(const QString& record, qint32 key) {
    const QString& alfabeto = AlfabetoScramble();
    QString firmati;
    firmati.reserve(record.size());
    // Because of this filter, characters outside the alphabet leave the keycall unchanged.
    for (const QChar c : record)
        if (alfabeto.contains(c)) firmati += c;
    return ScrambleText(firmati, key, true);
}
