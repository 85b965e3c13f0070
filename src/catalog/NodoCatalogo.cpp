#include "catalog/NodoCatalogo.h"

#include "net/EasyJSON.h"
#include "net/JsonTokenReader.h"

#include <algorithm>
#include <memory>

namespace {

// Writes a value met inside an array into the scratch text, with its kind.
void ScriviValore(TEasyJSON& scratch, const QString& key, const TJsonToken& t) {
    switch (t.Tipo) {
    case jtString: scratch.AddKey(key, t.Testo); break;
    case jtInteger: scratch.AddKey(key, qint64(t.Intero)); break;
    case jtFloat: scratch.AddKey(key, t.Decimale); break;
    case jtBoolean: scratch.AddKey(key, t.Booleano); break;
    default: break;
    }
}

}  // namespace

void TNodoCatalogo::ImportJson(const QString& StJson, bool ClearAll) {
    if (std::all_of(StJson.cbegin(), StJson.cend(), [](QChar c) { return c.isSpace(); })) return;
    if (ClearAll) Clear();

    TJsonTokenReader reader(TokenizzaJSON(StJson));
    int livello = 0;          // arrays open
    QString proprieta;        // last property name
    QString chiaveLista;      // property under which the last level-0 array opened
    // The element of a top-level array being read; a fresh one per element, so
    // that each child gets exactly its own object.
    auto scratch = std::make_unique<TEasyJSON>();
    bool oggettoDopoOggetto = true;

    // An array met inside an element is opened in the scratch text only with
    // its first token: the builder cannot write an empty array of objects, and
    // an element it made up would become a child without data.
    QString arrayInAttesa;
    bool inAttesa = false;

    while (reader.Read()) {
        const TJsonToken& t = reader.Token();
        if (inAttesa) {
            inAttesa = false;
            if (t.Tipo == jtEndArray) {
                --livello;
                continue;
            }
            scratch->BeginArrayKey(arrayInAttesa);
        }
        switch (t.Tipo) {
        case jtPropertyName:
            proprieta = t.Testo;
            break;
        case jtString:
        case jtInteger:
        case jtFloat:
        case jtBoolean:
            if (livello == 0) {
                if (t.Tipo != jtFloat) ImpostaDato(proprieta, t);
            } else if (livello > 1 || !LeggiInArray(chiaveLista, t)) {
                ScriviValore(*scratch, proprieta, t);
            }
            break;
        case jtStartArray:
            if (livello == 0) {
                chiaveLista = proprieta;
            } else {
                arrayInAttesa = proprieta;
                inAttesa = true;
            }
            ++livello;
            oggettoDopoOggetto = false;
            break;
        case jtStartObject:
            if (oggettoDopoOggetto) scratch->NextArrayKey();
            oggettoDopoOggetto = true;
            break;
        case jtEndObject:
            if (livello == 1) {
                if (TNodoCatalogo* figlio = NuovoFiglio(chiaveLista)) figlio->ImportJson(scratch->GetJson(), false);
                scratch = std::make_unique<TEasyJSON>();
            }
            break;
        case jtEndArray:
            if (livello >= 2) scratch->EndArrayKey(true);
            if (livello > 0) --livello;
            break;
        default:
            break;
        }
    }
}

QString TNodoCatalogo::GetJson(TEasyJSON* EJ) const {
    std::unique_ptr<TEasyJSON> proprio;
    if (!EJ) {
        proprio = std::make_unique<TEasyJSON>();
        EJ = proprio.get();
    }
    ScriviDati(*EJ);
    for (const TGruppoFigli& gruppo : Figli()) {
        for (qsizetype i = 0; i < gruppo.Figli.size(); ++i) {
            if (i == 0) EJ->BeginArrayKey(gruppo.Chiave);
            else EJ->NextArrayKey();
            gruppo.Figli[i]->GetJson(EJ);
        }
        if (!gruppo.Figli.isEmpty()) EJ->EndArrayKey(true);
    }
    return proprio ? proprio->GetJson() : QString();
}
