/*
 * Walks the token stream once and turns it into nodes of a record list. It tracks which node takes
 * values, which node new array elements go under, and the key names of the arrays currently open.
 * Columns are made on demand by GetColIndex, so a key's column type is the type of its first
 * value; null tokens store nothing.
 */
#include "dati/JsonInRDS.h"

#include "dati/JsonTokenReader.h"
#include "dati/RDSList.h"

#include <QStack>

namespace {

void Memorizza(TRDSList& lista, TRDSNode* nodo, const QString& colonna, TRDSType tipo, const QVariant& valore) {
    if (!nodo)
        return;
    nodo->SetValore(lista.GetColIndex(colonna, false, tipo), valore);
}

}  // namespace

bool CopiaJSONInRDS(TJsonTokenReader& reader, TRDSList& lista) {
    const QString kArrayName = QStringLiteral("ARRAY_NAME");
    TRDSNode* corrente = nullptr;
    TRDSNode* genitore = nullptr;
    QString chiave;
    QStack<QString> nomiArray;
    // The node of each open object: after an object ends, what follows
    // belongs to the object around it (or to none at the top).
    QStack<TRDSNode*> oggetti;
    while (reader.Read()) {
        const TJsonToken& t = reader.Token();
        switch (t.Tipo) {
        case jtStartObject:
            // Inside an array, elements hang under the node that held it; with no array open,
            // including an object given as a key's value, the node is top-level.
            corrente = genitore ? genitore->Add() : lista.Add();
            Memorizza(lista, corrente, kArrayName, rdsString, nomiArray.isEmpty() ? QString() : nomiArray.top());
            oggetti.push(corrente);
            break;
        case jtEndObject:
            if (!oggetti.isEmpty())
                oggetti.pop();
            corrente = oggetti.isEmpty() ? nullptr : oggetti.top();
            break;
        case jtStartArray:
            genitore = corrente;
            nomiArray.push(chiave);
            break;
        case jtEndArray:
            if (genitore)
                genitore = genitore->Parent();
            if (!nomiArray.isEmpty())
                nomiArray.pop();
            break;
        case jtPropertyName:
            // Upper-cased to match the normalised column names; the key stays set until the next
            // property name, which is how a following array picks up its name.
            chiave = t.Testo.toUpper();
            break;
        case jtInteger:
            Memorizza(lista, corrente, chiave, rdsInteger, t.Intero);
            break;
        case jtFloat:
            Memorizza(lista, corrente, chiave, rdsFloat, t.Decimale);
            break;
        case jtString:
            Memorizza(lista, corrente, chiave, rdsString, t.Testo);
            break;
        case jtBoolean:
            Memorizza(lista, corrente, chiave, rdsBoolean, t.Booleano);
            break;
        default:
            break;
        }
    }
    return !reader.Error();
}
