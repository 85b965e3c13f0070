#include "common/Scrambler.h"

#include "common/Impostazioni.h"

namespace {

// Fixed orders of the program's own; the receiving endpoints use the same.
const QString kAlfabeto = QStringLiteral(
    "q7W*eR3tY@u.Io_P1a-SdF$gH!jK'lZ(x)C+v%B|nM0QwE2rT4yU5iO6pA8sD9fG"
    "hJkLzXcVbNm");
const QString kAlfabetoUpper = QStringLiteral("K7Q2W9E4R1T8Y3U6I0OPASDFGHJLZXCVBNM5");

constexpr TScramblerCostanti kDefault{1103515245, 12345, 7919};

qint32 Avvolge(qint64 v) { return static_cast<qint32>(static_cast<quint32>(v)); }

QString Scramble(const QString& text, qint32 key, bool encrypt, const QString& alfabeto,
                 const TScramblerCostanti& c) {
    QString out = text;
    const qint32 n = static_cast<qint32>(alfabeto.size());
    qint32 stato = Avvolge(static_cast<qint64>(Avvolge(qint64(key) + text.size())) * c.Moltiplicatore
                           + c.Addendo);
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        const qsizetype e = alfabeto.indexOf(text.at(p));
        if (e < 0) continue;  // callers pass only alphabet characters; keep others as they are
        const qint32 f = stato ^ Avvolge(qint64(p) * c.Moltiplicatore + c.AddendoPosizionale);
        qint64 nuovo = encrypt ? (qint64(e) + f) % n : (qint64(e) - f) % n;
        if (nuovo < 0) nuovo += n;
        const qint64 somma = encrypt ? qint64(e) : nuovo;
        stato = Avvolge(static_cast<qint64>(Avvolge(qint64(stato) + somma)) * c.Moltiplicatore + c.Addendo);
        out[p] = alfabeto.at(nuovo);
    }
    return out;
}

}  // namespace

TScramblerCostanti ScramblerCostanti() {
    return {IniInt("SCRAMBLER", "Moltiplicatore", kDefault.Moltiplicatore),
            IniInt("SCRAMBLER", "Addendo", kDefault.Addendo),
            IniInt("SCRAMBLER", "AddendoPosizionale", kDefault.AddendoPosizionale)};
}

const QString& AlfabetoScramble() { return kAlfabeto; }
const QString& AlfabetoScrambleUpper() { return kAlfabetoUpper; }

QString ScrambleTextCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c) {
    return Scramble(text, key, encrypt, kAlfabeto, c);
}

QString ScrambleTextUpperCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c) {
    return Scramble(text.toUpper(), key, encrypt, kAlfabetoUpper, c);
}

QString ScrambleText(const QString& text, qint32 key, bool encrypt) {
    return ScrambleTextCon(text, key, encrypt, ScramblerCostanti());
}

QString ScrambleTextUpper(const QString& text, qint32 key, bool encrypt) {
    return ScrambleTextUpperCon(text, key, encrypt, ScramblerCostanti());
}
