/*
 * Keyed substitution over a fixed alphabet, run in either 32-bit or 64-bit arithmetic by one
 * template. Scramble walks the text from its last character to its first. It shifts each
 * character's alphabet index by the running state XORed with a term of its position, then advances
 * the state with the plain index. So a call with encrypt false, the same key and the same
 * constants undoes a call with encrypt true. The public entry points choose the alphabet, the
 * width and the constants, which are read from settings unless given.
 */
#include "common/Scrambler.h"

#include "common/Impostazioni.h"

namespace {

// Fixed orders of the program's own; the receiving endpoints use the same.
const QString kAlfabeto = QStringLiteral(
    "q7W*eR3tY@u.Io_P1a-SdF$gH!jK'lZ(x)C+v%B|nM0QwE2rT4yU5iO6pA8sD9fG"
    "hJkLzXcVbNm");
const QString kAlfabetoUpper = QStringLiteral("K7Q2W9E4R1T8Y3U6I0OPASDFGHJLZXCVBNM5");

constexpr TScramblerCostanti kDefault{1103515245, 12345, 7919};

// Keeps the low 32 bits as a signed value: 2^31 becomes -2^31.
qint32 Avvolge(qint64 v) { return static_cast<qint32>(static_cast<quint32>(v)); }
// The 64-bit steps compute on unsigned values, where wrapping is defined, and turn the result back
// here.
qint64 Avvolge64(quint64 v) { return static_cast<qint64>(v); }

// The running state in 32 bits: sums with a place are exact, products wrap.
struct Stato32 {
    qint32 v;
    static Stato32 Inizio(qint64 key, qsizetype len, const TScramblerCostanti& c) {
        return {Avvolge(static_cast<qint64>(Avvolge(key + len)) * c.Moltiplicatore + c.Addendo)};
    }
    qint64 Xor(qint32 posizionale) const { return v ^ posizionale; }
    static qint64 Somma(qint64 e, qint64 f, bool encrypt) { return encrypt ? e + f : e - f; }
    void Avanza(qint64 somma, const TScramblerCostanti& c) {
        v = Avvolge(static_cast<qint64>(Avvolge(qint64(v) + somma)) * c.Moltiplicatore + c.Addendo);
    }
};

// The running state in 64 bits: every step wraps on overflow.
struct Stato64 {
    qint64 v;
    static Stato64 Inizio(qint64 key, qsizetype len, const TScramblerCostanti& c) {
        const quint64 k = quint64(key) + quint64(len);
        return {Avvolge64(k * quint64(qint64(c.Moltiplicatore)) + quint64(qint64(c.Addendo)))};
    }
    qint64 Xor(qint32 posizionale) const { return v ^ qint64(posizionale); }
    static qint64 Somma(qint64 e, qint64 f, bool encrypt) {
        return Avvolge64(encrypt ? quint64(e) + quint64(f) : quint64(e) - quint64(f));
    }
    void Avanza(qint64 somma, const TScramblerCostanti& c) {
        const quint64 s = quint64(v) + quint64(somma);
        v = Avvolge64(s * quint64(qint64(c.Moltiplicatore)) + quint64(qint64(c.Addendo)));
    }
};

template <class Stato>
QString Scramble(const QString& text, qint64 key, bool encrypt, const QString& alfabeto,
                 const TScramblerCostanti& c) {
    QString out = text;
    const qint32 n = static_cast<qint32>(alfabeto.size());
    // The text's length enters the starting state, so the same key gives different shifts for
    // texts of different lengths.
    Stato stato = Stato::Inizio(key, text.size(), c);
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        const qsizetype e = alfabeto.indexOf(text.at(p));
        if (e < 0) continue;  // callers pass only alphabet characters; keep others as they are
        // The positional term is 32-bit in both widths.
        const qint64 f = stato.Xor(Avvolge(qint64(p) * c.Moltiplicatore + c.AddendoPosizionale));
        qint64 nuovo = Stato::Somma(e, f, encrypt) % n;
        // The C++ remainder keeps the sign of a negative sum: with n = 36, e = 3 and f = -10 the
        // sum -7 gives -7, corrected to 29.
        if (nuovo < 0) nuovo += n;
        // Both directions advance with the plain index (e when encrypting, the result when
        // decrypting), which keeps their states in step.
        stato.Avanza(encrypt ? qint64(e) : nuovo, c);
        out[p] = alfabeto.at(nuovo);
    }
    return out;
}

// The fixed text behind the day's service code (13 letters).
const QString kTestoCodiceGiorno = QStringLiteral("QUORVANEGIORN");

}  // namespace

// Each constant is read on its own, so a setting left out keeps its default while the others
// apply.
TScramblerCostanti ScramblerCostanti() {
    return {IniInt("SCRAMBLER", "Moltiplicatore", kDefault.Moltiplicatore),
            IniInt("SCRAMBLER", "Addendo", kDefault.Addendo),
            IniInt("SCRAMBLER", "AddendoPosizionale", kDefault.AddendoPosizionale)};
}

const QString& AlfabetoScramble() { return kAlfabeto; }
const QString& AlfabetoScrambleUpper() { return kAlfabetoUpper; }

QString ScrambleTextCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c) {
    return Scramble<Stato32>(text, key, encrypt, kAlfabeto, c);
}

QString ScrambleTextUpperCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c) {
    return Scramble<Stato32>(text.toUpper(), key, encrypt, kAlfabetoUpper, c);
}

QString ScrambleText(const QString& text, qint32 key, bool encrypt) {
    return ScrambleTextCon(text, key, encrypt, ScramblerCostanti());
}

QString ScrambleTextUpper(const QString& text, qint32 key, bool encrypt) {
    return ScrambleTextUpperCon(text, key, encrypt, ScramblerCostanti());
}

QString ScrambleTextUpper64Con(const QString& text, qint64 key, bool encrypt, const TScramblerCostanti& c) {
    return Scramble<Stato64>(text.toUpper(), key, encrypt, kAlfabetoUpper, c);
}

QString CodiceGiornoDel(const QDate& giorno) {
    // Whole days of the date-time scale, which counts from 30/12/1899.
    const qint64 numero = QDate(1899, 12, 30).daysTo(giorno);
    // Day 1 is 31/12/1899; only the first six characters of the scrambled text are kept.
    return ScrambleTextUpper64Con(kTestoCodiceGiorno, numero, true, ScramblerCostanti()).left(6).toLower();
}

QString CodiceGiorno() { return CodiceGiornoDel(QDate::currentDate()); }
