#pragma once
// Writes one JSON object text token by token (no tree), pretty-printed with
// four spaces a level. Keeps track of what is open: the root object, a stack
// of element objects of arrays of objects, and at most one array of plain values.
#include "dati/JsonValue.h"

#include <memory>
#include <stdexcept>

// A builder call that the open structure does not allow.
class EJsonWriterError : public std::logic_error {
public:
    EJsonWriterError() : std::logic_error("This operation is not permitted on the current JSON type") {}
};

class TJsonBuilder {
public:
    TJsonBuilder();
    ~TJsonBuilder();

    void AddKey(const QString& key, const TJsonValue& value);
    void BeginArrayKey(const QString& key);
    bool NextArrayKey();
    void EndArrayKey(bool closeArray);
    void BeginArrayValue(const QString& name);
    void ArrayValue(const TJsonValue& value);
    void EndArrayValue();
    // Closes whatever is open, then the root object.
    void Close();
    QString Text() const;

private:
    struct TStato;
    // Before writing: a new text when the root was closed; refused while an
    // array of plain values is open.
    void PreparaChiave();
    void ChiudiElemento();
    std::unique_ptr<TStato> F;
};
