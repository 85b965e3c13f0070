/*
 * Checks the fiscal code and VAT number. Letters are upper-cased first, then the characters are
 * checked, then the check character is recomputed from the other positions.
 */
#include "common/ControlliFiscali.h"

namespace {

int ValoreCifraOLettera(QChar c) {
    // This is called only after the characters are limited to ASCII digits and capitals, so a
    // digit gives 0–9 and a letter gives 0–25. The digits 0–9 thus share the slots of A–J.
    return c.isDigit() ? c.unicode() - u'0' : c.unicode() - u'A';
}

bool isCifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool isLettera(QChar c) { return c >= u'A' && c <= u'Z'; }

// Lower-case letters are accepted: only the ASCII ones become capitals.
QString MaiuscoleAscii(QString s) {
    for (QChar& c : s)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    return s;
}

}  // namespace

QString CheckCodiceFiscale(const QString& codice) {
    if (codice.isEmpty()) return {};
    if (codice.size() != 16)
        return QStringLiteral("La lunghezza del codice fiscale non è corretta: il codice fiscale dovrebbe essere "
                              "lungo esattamente 16 caratteri.");
    const QString cf = MaiuscoleAscii(codice);
    for (const QChar c : cf)
        if (!isCifra(c) && !isLettera(c))
            return QStringLiteral("Il codice fiscale contiene dei caratteri non validi: i soli caratteri validi sono "
                                  "le lettere e le cifre.");
    // Odd positions count by this table (digits as the letters A to J).
    static const int dispari[26] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18,
                                    20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23};
    int somma = 0;
    // Only the first 15 characters are added up; the 16th is the check letter they must produce.
    for (int i = 0; i < 15; ++i) {
        const int v = ValoreCifraOLettera(cf[i]);
        somma += (i % 2 == 0) ? dispari[v] : v;  // i = 0 is position 1, an odd one
    }
    // The remainder picks a letter counting from A: a sum of 27 gives 27 % 26 = 1, which is "B".
    if (QChar(u'A' + somma % 26) != cf[15])
        return QStringLiteral("Il codice fiscale non è corretto: il codice di controllo non corrisponde.");
    return {};
}

QString CheckPartitaIVA(const QString& numero) {
    if (numero.isEmpty()) return {};
    if (numero.size() != 11)
        return QStringLiteral("La lunghezza della partita IVA non è corretta: la partita IVA dovrebbe essere lunga "
                              "esattamente 11 caratteri.");
    for (const QChar c : numero)
        if (!isCifra(c))
            return QStringLiteral("La partita IVA contiene dei caratteri non ammessi: la partita IVA dovrebbe "
                                  "contenere solo cifre.");
    int somma = 0;
    // Even indices add the digit; odd indices add its double, minus 9 when over 9. For
    // "1234567890": 1+3+5+7+9 = 25, and 4+8+3+7+0 = 22, so the sum is 47.
    for (int i = 0; i < 10; ++i) {
        const int v = numero[i].unicode() - u'0';
        if (i % 2 == 0) {
            somma += v;
        } else {
            const int doppio = 2 * v;
            somma += doppio > 9 ? doppio - 9 : doppio;
        }
    }
    // With a sum of 47 the check digit is (10-7)%10 = 3, so "12345678903" passes. The outer % 10
    // turns a sum ending in 0 into a 0 digit, not 10.
    if ((10 - somma % 10) % 10 != numero[10].unicode() - u'0')
        return QStringLiteral("La partita IVA non è valida: il codice di controllo non corrisponde.");
    return {};
}
