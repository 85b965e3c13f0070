/*
 * Turns a JSON text into a flat vector of tokens with one RapidJSON pass, then lets any number of
 * readers step through the shared, immutable result. TestoStream feeds the parser the QString's
 * UTF-16 units, and Raccoglitore appends a token for each parser event. TJsonTokenReader only
 * moves an index over the vector, reporting the parse error once the tokens run out.
 */
#include "dati/RapidJsonConfig.h"
#include "dati/JsonTokenReader.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include <rapidjson/encodings.h>
#include <rapidjson/reader.h>

#include <limits>

namespace {

using Utf16 = rapidjson::UTF16<char16_t>;

// A stream over the text's UTF-16 units that knows its length, so a text
// with NUL characters or without an end is never read past.
class TestoStream {
public:
    using Ch = char16_t;
    TestoStream(const Ch* dati, size_t lunghezza) : FDati(dati), FLunghezza(lunghezza) {}
    // Returning 0 past the end is how the parser sees the end of input.
    Ch Peek() const { return FPos < FLunghezza ? FDati[FPos] : Ch(0); }
    Ch Take() { return FPos < FLunghezza ? FDati[FPos++] : Ch(0); }
    size_t Tell() const { return FPos; }
    // The Put members serve only in-situ parsing, which Parse here does not request; they assert
    // if called.
    Ch* PutBegin() { RAPIDJSON_ASSERT(false); return nullptr; }
    void Put(Ch) { RAPIDJSON_ASSERT(false); }
    void Flush() { RAPIDJSON_ASSERT(false); }
    size_t PutEnd(Ch*) { RAPIDJSON_ASSERT(false); return 0; }

private:
    const Ch* FDati;
    size_t FLunghezza;
    size_t FPos = 0;
};

class Raccoglitore : public rapidjson::BaseReaderHandler<Utf16, Raccoglitore> {
public:
    explicit Raccoglitore(std::vector<TJsonToken>& tokens) : FTokens(tokens) {}

    bool Null() { return Aggiungi(jtNull); }
    bool Bool(bool b) {
        TJsonToken& t = Nuovo(jtBoolean);
        t.Booleano = b;
        return true;
    }
    bool Int(int i) { return Intero(i); }
    bool Uint(unsigned u) { return Intero(u); }
    bool Int64(int64_t i) { return Intero(i); }
    bool Uint64(uint64_t u) {
        // Values above qint64's maximum become floats and lose digits beyond double precision:
        // 2^64-1 reads as about 1.8e19.
        if (u > uint64_t(std::numeric_limits<qint64>::max()))
            return Double(double(u));
        return Intero(qint64(u));
    }
    bool Double(double d) {
        Nuovo(jtFloat).Decimale = d;
        return true;
    }
    bool String(const char16_t* s, rapidjson::SizeType n, bool) { return Testo(jtString, s, n); }
    bool Key(const char16_t* s, rapidjson::SizeType n, bool) {
        Nuovo(jtPropertyName).Testo = NomeChiave(s, n);
        return true;
    }
    bool StartObject() { return Aggiungi(jtStartObject); }
    bool EndObject(rapidjson::SizeType) { return Aggiungi(jtEndObject); }
    bool StartArray() { return Aggiungi(jtStartArray); }
    bool EndArray(rapidjson::SizeType) { return Aggiungi(jtEndArray); }

private:
    TJsonToken& Nuovo(TJsonTokenType tipo) {
        FTokens.emplace_back();
        FTokens.back().Tipo = tipo;
        return FTokens.back();
    }
    bool Aggiungi(TJsonTokenType tipo) {
        Nuovo(tipo);
        return true;
    }
    bool Intero(qint64 i) {
        Nuovo(jtInteger).Intero = i;
        return true;
    }
    bool Testo(TJsonTokenType tipo, const char16_t* s, rapidjson::SizeType n) {
        Nuovo(tipo).Testo = QString(reinterpret_cast<const QChar*>(s), qsizetype(n));
        return true;
    }
    // A text repeats the same few key names in every record: each is made
    // once and shared by its tokens.
    QString NomeChiave(const char16_t* s, rapidjson::SizeType n) {
        const std::u16string_view nome(s, n);
        if (const auto trovato = FNomi.find(nome); trovato != FNomi.end())
            return trovato->second;
        QString testo(reinterpret_cast<const QChar*>(s), qsizetype(n));
        // Past 4096 distinct names the cache stops growing, so a text with many unique keys costs
        // no extra memory; such names are still returned, just not shared.
        if (FNomi.size() < kNomiMassimi)
            FNomi.emplace(std::u16string_view(reinterpret_cast<const char16_t*>(testo.constData()), n), testo);
        return testo;
    }

    static constexpr size_t kNomiMassimi = 4096;
    std::vector<TJsonToken>& FTokens;
    // Views into the shared strings they map to, which never move.
    std::unordered_map<std::u16string_view, QString> FNomi;
};

}  // namespace

std::shared_ptr<const TJsonTokens> TokenizzaJSON(const QString& testo) {
    auto risultato = std::make_shared<TJsonTokens>();
    // An empty text simply has no tokens.
    if (std::all_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.isSpace(); }))
        return risultato;
    TestoStream stream(reinterpret_cast<const char16_t*>(testo.constData()), size_t(testo.size()));
    // About one token every ten characters in a compact reply; growing the
    // vector by copies would cost more than the slack.
    risultato->Tokens.reserve(size_t(testo.size()) / 10 + 16);
    Raccoglitore raccoglitore(risultato->Tokens);
    rapidjson::GenericReader<Utf16, Utf16> reader;
    try {
        // Iterative parsing keeps deep nesting off the call stack; NaN and Infinity are accepted,
        // matching what the builder can write.
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;
        risultato->Errore = reader.Parse<kFlags>(stream, raccoglitore).IsError();
    } catch (const std::exception&) {
        // An exception during the parse, such as a failed allocation, also counts as an error; the
        // tokens collected so far remain.
        risultato->Errore = true;
    }
    return risultato;
}

TJsonTokenReader::TJsonTokenReader(std::shared_ptr<const TJsonTokens> tokens) : FTokens(std::move(tokens)) {}

bool TJsonTokenReader::Read() {
    // FPos stops at size + 1, so later calls keep returning false: with two tokens, calls give
    // true, true, false, false.
    if (FPos <= FTokens->Tokens.size())
        ++FPos;
    if (FPos <= FTokens->Tokens.size())
        return true;
    FErrore = FTokens->Errore;
    return false;
}

const TJsonToken& TJsonTokenReader::Token() const {
    static const TJsonToken kNessuno;
    if (FPos == 0 || FPos > FTokens->Tokens.size())
        return kNessuno;
    return FTokens->Tokens[FPos - 1];
}
