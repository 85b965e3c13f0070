/*
 * Makes Windows PE files with a chosen version by patching template executables read from
 * QV_PE_DIR. Both the fixed version numbers of the version resource and placeholder UTF-16 strings
 * for the version text and description are overwritten in place. The file therefore keeps its size
 * and layout. PeEseguibile returns an empty array on any failure, and ScriviPe then writes
 * nothing.
 */
#include "support/PeFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QByteArray Utf16(const QString& s) {
    // Two bytes per UTF-16 code unit, in the machine's byte order, without a terminator.
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

QByteArray LeggiModello(const QString& nome) {
    QFile f(QStringLiteral(QV_PE_DIR "/") + nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Scrivi32(QByteArray& b, qsizetype at, quint32 v) {
    // Writes v little-endian, lowest byte first.
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Overwrites the placeholder text with `testo` padded with NULs; false when missing or too long.
bool SostituisciTesto(QByteArray& b, const QString& segnaposto, const QString& testo) {
    if (testo.size() > segnaposto.size()) return false;
    const qsizetype at = b.indexOf(Utf16(segnaposto));
    if (at < 0) return false;
    QByteArray nuovo = Utf16(testo);
    nuovo.append(QByteArray(Utf16(segnaposto).size() - nuovo.size(), '\0'));
    b.replace(at, nuovo.size(), nuovo);
    return true;
}

}  // namespace

bool ImpostaVersioneFissa(QByteArray& b, const QString& versione) {
    const QStringList parti = versione.split(u'.');
    if (parti.size() != 4) return false;
    quint32 n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parti[i].toUInt(&ok);
        // Each part must fit in 16 bits, since two parts share one 32-bit word.
        if (!ok || n[i] > 0xFFFF) return false;
    }
    // The block's own key first: the signature's bytes may also stand in code.
    const qsizetype chiave = b.indexOf(Utf16(QStringLiteral("VS_VERSION_INFO")));
    const qsizetype fisso = chiave < 0 ? -1 : b.indexOf(QByteArray::fromHex("bd04effe"), chiave);
    // The file version and the product version lie at +8 and +16, each 8 bytes long, so 24 bytes
    // must follow the signature.
    if (fisso < 0 || fisso + 24 > b.size()) return false;
    for (qsizetype at : {fisso + 8, fisso + 16}) {  // file version, product version
        Scrivi32(b, at, (n[0] << 16) | n[1]);
        Scrivi32(b, at + 4, (n[2] << 16) | n[3]);
    }
    return true;
}

QByteArray PeEseguibile(const QString& versione, const QString& descrizione, bool a32bit) {
    QByteArray b = LeggiModello(a32bit ? QStringLiteral("modello32.exe") : QStringLiteral("modello.exe"));
    if (!ImpostaVersioneFissa(b, versione)) return {};
    if (!SostituisciTesto(b, QStringLiteral(QV_PE_VERSION_PLACEHOLDER), versione) ||
        !SostituisciTesto(b, QStringLiteral(QV_PE_DESCRIPTION_PLACEHOLDER), descrizione))
        return {};
    return b;
}

bool ScriviPe(const QString& percorso, const QString& versione, const QString& descrizione, bool a32bit) {
    const QByteArray b = PeEseguibile(versione, descrizione, a32bit);
    if (b.isEmpty()) return false;
    // Creates missing parent folders, such as in/2103/, before writing.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
}

QString PeSenzaTraduzione() { return QStringLiteral(QV_PE_DIR "/senza-traduzione.exe"); }
QString PeSenzaVersione() { return QStringLiteral(QV_PE_DIR "/senza-versione.exe"); }
