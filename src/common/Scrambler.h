#pragma once
// The program's keyed character substitution: it signs posted records and
// hides login, device and directory codes. Both sides of every exchange use
// the same alphabets and constants, so they are settings ("SCRAMBLER") whose
// defaults are the values the maker's endpoints expect.
#include <QDate>
#include <QString>

struct TScramblerCostanti {
    qint32 Moltiplicatore;       // M
    qint32 Addendo;              // A
    qint32 AddendoPosizionale;   // B
};

// The constants in force: the settings file's, or the built-in defaults.
TScramblerCostanti ScramblerCostanti();

// 75-character alphabet: digits, both cases of the Latin letters and
// * @ . _ - $ ! ' ( ) + % |. Characters outside it pass through unchanged.
QString ScrambleText(const QString& text, qint32 key, bool encrypt);
// Upper-cases first; 36-character alphabet 0-9 A-Z.
QString ScrambleTextUpper(const QString& text, qint32 key, bool encrypt);

// The same with explicit constants.
QString ScrambleTextCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c);
QString ScrambleTextUpperCon(const QString& text, qint32 key, bool encrypt, const TScramblerCostanti& c);

// The 36-character substitution with its key and running state held in 64 bits.
QString ScrambleTextUpper64Con(const QString& text, qint64 key, bool encrypt, const TScramblerCostanti& c);

// The day's six-character service code (lower case), built from a fixed text
// scrambled in 64 bits under the day's number. A password equal to it is refused.
QString CodiceGiorno();
QString CodiceGiornoDel(const QDate& giorno);

// The alphabets, for callers that must keep only the characters that belong.
const QString& AlfabetoScramble();
const QString& AlfabetoScrambleUpper();
