/*
 * Writes and reads the signed publication index. ComponiIndice prints the header, the serial, the
 * expiry and one line per entry in path order, signs those bytes with FirmaDati and appends the
 * base64 signature. LeggiIndice splits off the last signature line, checks the bytes before it
 * with VerificaFirmaDati, then parses each line and refuses the whole index on any bad, repeated
 * or unknown line. PercorsoIndice serves both sides, so that a path is stored only in its one
 * accepted form.
 */
#include "pubblicazione/IndicePubblicazione.h"

#include "common/FirmaEd25519.h"

#include <QList>

namespace {

constexpr char kIntestazione[] = "quorvane-index 1";
constexpr char kFirma[] = "signature ";
constexpr int kByteFirmaIndice = 64;
constexpr int kByteChiaveIndice = 32;

// Always false, so a caller can fail and return in one statement; errore may be null.
bool Fallisci(QString* errore, const QString& perche) {
    if (errore) *errore = perche;
    return false;
}

// Upper-case letters fail, so every stored hash is in lower case.
bool isHexMinuscolo(const QByteArray& testo) {
    for (const char c : testo)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Empty text and signs fail, so a size or serial is never negative; a run of digits too long for
// qint64 is caught by toLongLong's ok flag.
bool isCifre(const QByteArray& testo) {
    if (testo.isEmpty()) return false;
    for (const char c : testo)
        if (c < '0' || c > '9') return false;
    return true;
}

// "file <sha256> <size> <version or -> <path>"
bool LeggiVoce(const QByteArray& riga, TIndicePubblicazione& indice) {
    // Splitting on each blank keeps empty parts, so a doubled blank before the path shifts the
    // fields and fails the hash or size check.
    const QList<QByteArray> parti = riga.split(' ');
    if (parti.size() < 5) return false;
    TVoceIndice voce;
    voce.Sha256 = parti.at(1);
    if (voce.Sha256.size() != 64 || !isHexMinuscolo(voce.Sha256) || !isCifre(parti.at(2))) return false;
    bool ok = false;
    voce.Dimensione = parti.at(2).toLongLong(&ok);
    if (!ok) return false;
    if (parti.at(3) != "-") voce.Versione = QString::fromUtf8(parti.at(3));
    // The path is the rest of the line, blanks included.
    const qsizetype inizio = parti.at(0).size() + parti.at(1).size() + parti.at(2).size() + parti.at(3).size() + 4;
    const QString percorso = QString::fromUtf8(riga.mid(inizio));
    // A path PercorsoIndice would change, such as "/a" or "a/../b", is refused rather than
    // corrected, and a second entry for the same path fails its line.
    if (PercorsoIndice(percorso) != percorso || indice.Voci.contains(percorso)) return false;
    indice.Voci.insert(percorso, voce);
    return true;
}

}  // namespace

QString NomeFileIndice() { return QStringLiteral("quorvane-index.txt"); }

QString PercorsoIndice(const QString& percorso) {
    QString p = percorso;
    while (p.startsWith(u'/')) p.remove(0, 1);
    if (p.isEmpty()) return {};
    for (const QChar c : p)
        if (c.unicode() < 0x20 || c == u'\\') return {};
    for (const QString& passo : p.split(u'/'))
        if (passo.isEmpty() || passo == QLatin1String(".") || passo == QLatin1String("..")) return {};
    return p;
}

QByteArray ComponiIndice(const TIndicePubblicazione& indice, const QByteArray& segreta) {
    QByteArray testo = QByteArray(kIntestazione) + '\n';
    testo += "serial " + QByteArray::number(indice.Seriale) + '\n';
    // toUTC makes the expiry print with a "Z", the UTC form LeggiIndice requires.
    testo += "expires " + indice.Scadenza.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    for (auto it = indice.Voci.cbegin(); it != indice.Voci.cend(); ++it) {
        // An empty version is written as "-", which LeggiVoce reads back as empty.
        const QByteArray versione = it->Versione.isEmpty() ? QByteArray("-") : it->Versione.toUtf8();
        testo += "file " + it->Sha256 + ' ' + QByteArray::number(it->Dimensione) + ' ' + versione + ' ' + it.key().toUtf8() + '\n';
    }
    const QByteArray firma = FirmaDati(testo, segreta);
    // When signing fails nothing is returned, rather than an unsigned index.
    if (firma.isEmpty()) return {};
    return testo + kFirma + firma.toBase64() + '\n';
}

bool LeggiIndice(const QByteArray& testo, const QByteArray& pubblica, TIndicePubblicazione& indice, QString* errore) {
    indice = {};
    // The last "signature " line counts; everything up to and including the LF before it is the
    // signed text.
    const qsizetype dove = testo.lastIndexOf(QByteArray("\n") + kFirma);
    if (!testo.startsWith(QByteArray(kIntestazione) + '\n') || dove < 0 || !testo.endsWith('\n'))
        return Fallisci(errore, QStringLiteral("Indice della pubblicazione illeggibile"));
    const QByteArray firmato = testo.left(dove + 1);
    // sizeof counts the string's terminating zero, hence the - 1: the base64 starts right after
    // "signature ".
    const QByteArray firma = DecodificaChiave(testo.mid(dove + 1 + qsizetype(sizeof(kFirma)) - 1).trimmed(), kByteFirmaIndice);
    if (!pubblica.isEmpty() && (pubblica.size() != kByteChiaveIndice || firma.isEmpty() || !VerificaFirmaDati(firmato, firma, pubblica)))
        return Fallisci(errore, QStringLiteral("Firma dell'indice della pubblicazione non valida"));

    bool seriale = false, scadenza = false;
    // chopped(1) drops the final LF so the split leaves no empty last line; entry 0 is the header,
    // already checked, so parsing starts at 1.
    const QList<QByteArray> righe = firmato.chopped(1).split('\n');
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QByteArray& riga = righe.at(i);
        bool ok = false;
        if (riga.startsWith("serial ") && !seriale && isCifre(riga.mid(7))) {
            indice.Seriale = riga.mid(7).toLongLong(&ok);
            seriale = ok;
        } else if (riga.startsWith("expires ") && !scadenza) {
            indice.Scadenza = QDateTime::fromString(QString::fromLatin1(riga.mid(8)), Qt::ISODate);
            // A time written without a "Z" is read as local time and fails the UTC test.
            ok = scadenza = indice.Scadenza.isValid() && indice.Scadenza.timeSpec() == Qt::UTC;
        } else if (riga.startsWith("file ")) {
            ok = LeggiVoce(riga, indice);
        }
        if (!ok) return Fallisci(errore, QStringLiteral("Indice della pubblicazione illeggibile (riga %1)").arg(i + 1));
    }
    if (!seriale || !scadenza) return Fallisci(errore, QStringLiteral("Indice della pubblicazione incompleto"));
    return true;
}
