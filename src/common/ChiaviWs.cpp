/*
 * Each key, the device tag and the user-key multiplier is read from the settings on every call,
 * falling back to the built-in constant.
 */
#include "common/ChiaviWs.h"

#include "common/Impostazioni.h"
#include "common/Scrambler.h"

namespace {

const QString kSezione = QStringLiteral("WSCLIENT");
constexpr qint32 kChiaveDispositivo = 7318267;
constexpr qint32 kChiaveLogin = 4410977;
constexpr qint32 kChiaveDirectory = 9026113;
constexpr qint32 kMoltiplicatoreUtente = 31337;

}  // namespace

qint32 ChiaveDispositivoWs() { return IniInt(kSezione, QStringLiteral("ChiaveDispositivo"), kChiaveDispositivo); }
qint32 ChiaveLoginWs() { return IniInt(kSezione, QStringLiteral("ChiaveLogin"), kChiaveLogin); }
qint32 ChiaveDirectoryWs() { return IniInt(kSezione, QStringLiteral("ChiaveDirectory"), kChiaveDirectory); }

QString TagDispositivoWs() {
    // The tag is upper-cased before its length is checked. A value that is not four characters
    // long gives the default tag, not an error.
    const QString tag = IniStr(kSezione, QStringLiteral("TagDispositivo"), QStringLiteral("QVDV")).toUpper();
    return tag.size() == 4 ? tag : QStringLiteral("QVDV");
}

qint32 ChiaveUtenteWs(const QString& userName) {
    const qint32 moltiplicatore = IniInt(kSezione, QStringLiteral("MoltiplicatoreUtente"), kMoltiplicatoreUtente);
    quint32 h = 2166136261u;
    // For each UTF-16 unit, the unit is XORed in and then multiplied, wrapping modulo 2^32. The
    // final mask clears the sign bit, so the key is never negative.
    for (const QChar c : userName) h = (h ^ c.unicode()) * quint32(moltiplicatore);
    return qint32(h & 0x7FFFFFFF);
}

qint32 NumeroRichiestaDirectory(const QString& testoScrambled) {
    quint32 n = 0;
    // Each unit is weighted by its 1-based position. For "AB": 0*31+65*1 = 65, then 65*31+66*2 =
    // 2147.
    for (qsizetype i = 0; i < testoScrambled.size(); ++i) n = n * 31 + testoScrambled.at(i).unicode() * quint32(i + 1);
    return qint32(n & 0x7FFFFFFF);
}

bool isDeviceIdValido(const QString& id) {
    // Checking the length first skips unscrambling any text that could never be valid.
    if (id.size() != 10) return false;
    const QString chiaro = ScrambleTextUpper(id, ChiaveDispositivoWs(), false);
    return chiaro.size() == 10 && chiaro.startsWith(TagDispositivoWs());
}
