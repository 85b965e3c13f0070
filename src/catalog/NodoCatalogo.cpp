/*
 * Reads catalogue text into a node through one token walk, and writes the node, then its children
 * recursively, into one shared JSON writer.
 */
#include "catalog/NodoCatalogo.h"

#include "catalog/LetturaCatalogo.h"
#include "dati/EasyJSON.h"
#include "dati/JsonTokenReader.h"

#include <algorithm>
#include <memory>

void TNodoCatalogo::ImportJson(const QString& StJson, bool ClearAll) {
    if (std::all_of(StJson.cbegin(), StJson.cend(), [](QChar c) { return c.isSpace(); })) return;
    if (ClearAll) Clear();
    const std::shared_ptr<const TJsonTokens> tokens = TokenizzaJSON(StJson);
    // Only text that tokenized without error tells the walk that all its objects close.
    TLetturaCatalogo lettura(*this, !tokens->Errore);
    for (const TJsonToken& t : tokens->Tokens) lettura.Leggi(t);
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
    // Nested calls share the outermost writer and return empty; only the outermost call returns
    // text.
    return proprio ? proprio->GetJson() : QString();
}
