/*
 * Builds one JSON object as UTF-16 text by driving a RapidJSON pretty writer straight into a
 * buffer, with no document tree. Every public call goes through TStato, which owns the buffer, the
 * writer and the flags that say what is open; the constructor opens the root object at once. Keys
 * and arrays of objects may be added in any order, but an open array of plain values refuses keys
 * until EndArrayValue. Close unwinds everything, and the next key after it starts a fresh text, so
 * Text must be read in between.
 */
#include "dati/RapidJsonConfig.h"
#include "dati/JsonBuilder.h"

#include <rapidjson/encodings.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace {
using Utf16 = rapidjson::UTF16<char16_t>;
using Buffer = rapidjson::GenericStringBuffer<Utf16>;
// Numbers are written raw (our own format), so the writer never sees NaN.
using Writer = rapidjson::PrettyWriter<Buffer, Utf16, Utf16>;

// QChar is one UTF-16 unit, so a QString's data can be handed to the writer as char16_t, with
// size() as the unit count.
const char16_t* Dati(const QString& s) {
    return reinterpret_cast<const char16_t*>(s.constData());
}
}  // namespace

struct TJsonBuilder::TStato {
    Buffer Testo;
    Writer Scrittore{Testo};
    bool RadiceAperta = false;       // the root object takes pairs
    int ElementiAperti = 0;          // element objects open inside the root
    bool ArrayValoriAperto = false;  // an array of plain values takes values

    void ApriRadice() {
        // Clear and Reset drop any earlier text and writer state, so reopening after Close starts
        // an empty document.
        Testo.Clear();
        Scrittore.Reset(Testo);
        Scrittore.StartObject();
        RadiceAperta = true;
    }
    void Chiave(const QString& k) { Scrittore.Key(Dati(k), rapidjson::SizeType(k.size())); }
    void Valore(const TJsonValue& v) {
        switch (v.Kind) {
        case TJsonValue::String:
            Scrittore.String(Dati(v.Text), rapidjson::SizeType(v.Text.size()));
            break;
        case TJsonValue::Number:
            // The number text from ValoreJSON, such as 1e+20 or NaN, reaches the output exactly as
            // it stands.
            Scrittore.RawValue(Dati(v.Text), size_t(v.Text.size()), rapidjson::kNumberType);
            break;
        case TJsonValue::Boolean:
            Scrittore.Bool(v.Bool);
            break;
        }
    }
};

TJsonBuilder::TJsonBuilder() : F(std::make_unique<TStato>()) {
    F->ApriRadice();
}

TJsonBuilder::~TJsonBuilder() = default;

void TJsonBuilder::PreparaChiave() {
    if (!F->RadiceAperta)
        F->ApriRadice();
    if (F->ArrayValoriAperto)
        throw EJsonWriterError();
}

void TJsonBuilder::AddKey(const QString& key, const TJsonValue& value) {
    PreparaChiave();
    F->Chiave(key);
    F->Valore(value);
}

void TJsonBuilder::BeginArrayKey(const QString& key) {
    PreparaChiave();
    F->Chiave(key);
    // Opens the array and its first element at once: key "a" gives "a": [ {, NextArrayKey then
    // adds } , { and EndArrayKey(true) adds } ].
    F->Scrittore.StartArray();
    F->Scrittore.StartObject();
    // Counts arrays of objects opened inside one another; EndArrayKey and Close unwind them one
    // per call.
    ++F->ElementiAperti;
}

void TJsonBuilder::ChiudiElemento() {
    // Closing an element closes a plain array still open inside it.
    EndArrayValue();
    F->Scrittore.EndObject();
}

bool TJsonBuilder::NextArrayKey() {
    if (!F->RadiceAperta || F->ElementiAperti == 0)
        return false;
    ChiudiElemento();
    F->Scrittore.StartObject();
    return true;
}

void TJsonBuilder::EndArrayKey(bool closeArray) {
    if (!closeArray) {
        NextArrayKey();
        return;
    }
    if (!F->RadiceAperta || F->ElementiAperti == 0)
        return;
    ChiudiElemento();
    F->Scrittore.EndArray();
    --F->ElementiAperti;
}

void TJsonBuilder::BeginArrayValue(const QString& name) {
    PreparaChiave();
    F->Chiave(name);
    F->Scrittore.StartArray();
    F->ArrayValoriAperto = true;
}

void TJsonBuilder::ArrayValue(const TJsonValue& value) {
    if (F->RadiceAperta && F->ArrayValoriAperto)
        F->Valore(value);
}

void TJsonBuilder::EndArrayValue() {
    if (!F->RadiceAperta || !F->ArrayValoriAperto)
        return;
    F->Scrittore.EndArray();
    F->ArrayValoriAperto = false;
}

void TJsonBuilder::Close() {
    if (!F->RadiceAperta)
        return;
    while (F->ElementiAperti > 0)
        EndArrayKey(true);
    EndArrayValue();
    F->Scrittore.EndObject();
    F->RadiceAperta = false;
}

QString TJsonBuilder::Text() const {
    return QString(reinterpret_cast<const QChar*>(F->Testo.GetString()),
                   qsizetype(F->Testo.GetSize() / sizeof(char16_t)));
}
