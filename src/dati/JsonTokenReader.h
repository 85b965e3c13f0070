#pragma once
// A JSON token reader: the tokens of a text one at a time, as a pull reader
// gives them. The text is tokenised once (RapidJSON's iterative parser) and
// every reader over it walks the same tokens; a text that is not JSON yields
// the tokens before the fault and then an error.
#include <QString>
#include <memory>
#include <vector>

enum TJsonTokenType {
    jtNone,
    jtStartObject,
    jtEndObject,
    jtStartArray,
    jtEndArray,
    jtPropertyName,
    jtInteger,
    jtFloat,
    jtString,
    jtBoolean,
    jtNull
};

struct TJsonToken {
    TJsonTokenType Tipo = jtNone;
    QString Testo;  // name of a key, text of a string
    qint64 Intero = 0;
    double Decimale = 0;
    bool Booleano = false;
};

struct TJsonTokens {
    std::vector<TJsonToken> Tokens;
    bool Errore = false;  // the text goes wrong after the last token
};

std::shared_ptr<const TJsonTokens> TokenizzaJSON(const QString& testo);

class TJsonTokenReader {
public:
    explicit TJsonTokenReader(std::shared_ptr<const TJsonTokens> tokens);

    // Moves to the next token; false at the end of the text or at an error.
    bool Read();
    // True once Read met the text's fault.
    bool Error() const { return FErrore; }
    // The current token (jtNone before the first Read and after the last).
    const TJsonToken& Token() const;

private:
    std::shared_ptr<const TJsonTokens> FTokens;
    size_t FPos = 0;  // 1 + index of the current token
    bool FErrore = false;
};
