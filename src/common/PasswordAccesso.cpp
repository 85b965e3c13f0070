/*
 * Keeps the access password as one upper-case hex line in upgpsw.dat under the home folder. The
 * cipher XORs each UTF-8 byte with the high byte of a 16-bit state, then advances the state with
 * the enciphered byte. So CifraPassword and DecifraPassword step the state in the same way.
 */
#include "common/PasswordAccesso.h"

#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/Log.h"

#include <QFile>
#include <cctype>

namespace {

struct TCostantiPassword {
    quint16 Chiave;
    quint16 Moltiplicatore;
    quint16 Addendo;
};

// Read on every call, so changing these settings makes a stored password decode to other bytes.
TCostantiPassword Costanti() {
    const QString sezione = QStringLiteral("PASSWORD");
    return {quint16(IniInt(sezione, QStringLiteral("Chiave"), 0xC2A7)),
            quint16(IniInt(sezione, QStringLiteral("Moltiplicatore"), 0x9E37)),
            quint16(IniInt(sezione, QStringLiteral("Addendo"), 0x1D4B))};
}

quint16 Avanza(quint16 stato, quint8 c, const TCostantiPassword& k) {
    // Truncated to 16 bits, so the state always stays within quint16.
    return quint16((quint32(stato) + c) * k.Moltiplicatore + k.Addendo);
}

}  // namespace

QString CifraPassword(const QString& Testo) {
    const TCostantiPassword k = Costanti();
    quint16 stato = k.Chiave;
    QByteArray out;
    for (const char ch : Testo.toUtf8()) {
        const quint8 c = quint8(ch) ^ quint8(stato >> 8);
        stato = Avanza(stato, c, k);
        out.append(char(c));
    }
    // Each byte becomes two upper-case hex digits, so the text is twice the UTF-8 length.
    return QString::fromLatin1(out.toHex().toUpper());
}

QString DecifraPassword(const QString& Hex) {
    const TCostantiPassword k = Costanti();
    const QString hex = Hex.toUpper();
    quint16 stato = k.Chiave;
    QByteArray out;
    // Two hex digits per byte; an odd last digit is ignored.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        bool ok = false;
        const uint c = hex.mid(i, 2).toUInt(&ok, 16);
        // toUInt also takes a sign or a blank; only two hex digits count.
        if (!ok || !isxdigit(hex.at(i).toLatin1()) || !isxdigit(hex.at(i + 1).toLatin1())) return {};
        out.append(char(quint8(c) ^ quint8(stato >> 8)));
        stato = Avanza(stato, quint8(c), k);
    }
    return QString::fromUtf8(out);
}

QString FilePasswordAccesso() { return Contesto().DirectoryHome + QStringLiteral("upgpsw.dat"); }

bool isPasswordImpostata() { return QFile::exists(FilePasswordAccesso()); }

QString LeggiPasswordAccesso() {
    if (!isPasswordImpostata()) return {};
    return DecifraPassword(ReadLine(FilePasswordAccesso()).trimmed());
}

void ScriviPasswordAccesso(const QString& password) {
    const QString file = FilePasswordAccesso();
    if (QFile::exists(file) && !QFile::remove(file)) Log(QStringLiteral("Impossibile eliminare ") + file);
    // An empty password leaves no file, which isPasswordImpostata reads as no password set.
    if (!password.isEmpty()) WriteLine(file, CifraPassword(password), true);
}
