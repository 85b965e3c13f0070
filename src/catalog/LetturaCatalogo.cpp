/*
 * Streams JSON tokens into a catalogue node. Scalars at the top level go to the node's
 * ImpostaDato, and each object inside a top-level array becomes a child made by NuovoFiglio and
 * read by a nested reader of the same kind. While an element is read, its tokens are forwarded,
 * and arrays nested deeper are rewrapped in objects; FLivello, FInAttesa and FOggettiInArray track
 * how far in the reader is. An open reader holds an element's tokens in FTenuti until the closing
 * brace, so an element that never ends makes no child.
 */
#include "catalog/LetturaCatalogo.h"

#include "catalog/NodoCatalogo.h"
#include "dati/JsonValue.h"

namespace {

TJsonToken TokenDiTipo(TJsonTokenType tipo) {
    TJsonToken t;
    t.Tipo = tipo;
    return t;
}

const TJsonToken kInizioOggetto = TokenDiTipo(jtStartObject);
const TJsonToken kFineOggetto = TokenDiTipo(jtEndObject);
const TJsonToken kInizioArray = TokenDiTipo(jtStartArray);
const TJsonToken kFineArray = TokenDiTipo(jtEndArray);

// A float as a child reads it: the number as JSON text writes it (15
// significant digits), read back; a whole value becomes an integer.
TJsonToken DecimaleRiletto(double valore) {
    const auto letti = TokenizzaJSON(TestoNumeroJSON(valore));
    return letti->Tokens.empty() ? TJsonToken{} : letti->Tokens.front();
}

}  // namespace

TLetturaCatalogo::TLetturaCatalogo(TNodoCatalogo& nodo, bool chiuso) : FNodo(nodo), FChiuso(chiuso) {}

TLetturaCatalogo::~TLetturaCatalogo() = default;

void TLetturaCatalogo::Leggi(const TJsonToken& t) {
    // A nested array was announced by its start, and only the next token shows whether it is
    // empty. An empty array is dropped with its level, so the child never sees it.
    if (FInAttesa) {
        FInAttesa = false;
        if (t.Tipo == jtEndArray) {
            --FLivello;
            return;
        }
        ApriArray(FArrayInAttesa);
    }
    switch (t.Tipo) {
    case jtPropertyName:
        FProprieta = t.Testo;
        break;
    case jtString:
    case jtInteger:
    case jtFloat:
    case jtBoolean:
        if (FLivello == 0) {
            // Floats never reach the node's own data; they only pass on to a child.
            if (t.Tipo != jtFloat) FNodo.ImpostaDato(FProprieta, t);
        } else if (FLivello > 1 || !FNodo.LeggiInArray(FChiaveLista, t)) {
            PassaValore(FProprieta, t);
        }
        break;
    case jtStartArray:
        if (FLivello == 0) {
            FChiaveLista = FProprieta;
        } else {
            FArrayInAttesa = FProprieta;
            FInAttesa = true;
        }
        ++FLivello;
        // An object right after an array start is the array's first element, not a following one.
        FOggettoDopoOggetto = false;
        break;
    case jtStartObject:
        if (FOggettoDopoOggetto) ProssimoOggetto();
        FOggettoDopoOggetto = true;
        // A closed reader starts the child at the element's opening brace, while an open one waits
        // for the closing brace.
        if (FLivello == 1 && FChiuso && FDestino == TDestino::InAttesa) IniziaFiglio();
        break;
    case jtEndObject:
        if (FLivello == 1) FineElemento();
        break;
    case jtEndArray:
        // Arrays two or more levels deep were wrapped in an object by ApriArray, so their end
        // closes that object as well.
        if (FLivello >= 2) ChiudiArray();
        if (FLivello > 0) --FLivello;
        break;
    default:
        break;
    }
}

void TLetturaCatalogo::Passa(const TJsonToken& t) {
    switch (FDestino) {
    case TDestino::AlFiglio: FFiglio->Leggi(t); break;
    case TDestino::InAttesa: FTenuti.push_back(t); break;
    case TDestino::Nessuno: break;
    }
}

void TLetturaCatalogo::PassaValore(const QString& chiave, const TJsonToken& t) {
    if (FDestino == TDestino::Nessuno) return;
    TJsonToken nome;
    nome.Tipo = jtPropertyName;
    nome.Testo = chiave;
    Passa(nome);
    Passa(t.Tipo == jtFloat ? DecimaleRiletto(t.Decimale) : t);
}

void TLetturaCatalogo::ApriArray(const QString& chiave) {
    TJsonToken nome;
    nome.Tipo = jtPropertyName;
    nome.Testo = chiave;
    Passa(nome);
    Passa(kInizioArray);
    Passa(kInizioOggetto);
    // Counts the wrappers still open, so FineElemento can close any that remain when the element
    // ends.
    ++FOggettiInArray;
}

void TLetturaCatalogo::ProssimoOggetto() {
    if (FOggettiInArray == 0) return;
    Passa(kFineOggetto);
    Passa(kInizioOggetto);
}

void TLetturaCatalogo::ChiudiArray() {
    if (FOggettiInArray == 0) return;
    Passa(kFineOggetto);
    Passa(kFineArray);
    --FOggettiInArray;
}

// The element is sure to end: its child is made now and reads it as it comes.
void TLetturaCatalogo::IniziaFiglio() {
    TNodoCatalogo* figlio = FNodo.NuovoFiglio(FChiaveLista);
    // An array name with no child type: the held tokens are discarded and the rest of the element
    // is ignored until it ends.
    if (!figlio) {
        FDestino = TDestino::Nessuno;
        FTenuti.clear();
        return;
    }
    FFiglio = std::make_unique<TLetturaCatalogo>(*figlio, true);
    FDestino = TDestino::AlFiglio;
    // The child receives the opening brace first, then the held tokens in arrival order.
    FFiglio->Leggi(kInizioOggetto);
    for (const TJsonToken& t : FTenuti) FFiglio->Leggi(t);
    FTenuti.clear();
}

void TLetturaCatalogo::FineElemento() {
    if (FDestino == TDestino::InAttesa) IniziaFiglio();
    if (FDestino == TDestino::AlFiglio) {
        while (FOggettiInArray > 0) ChiudiArray();
        FFiglio->Leggi(kFineOggetto);
    }
    // Frees the child reader only, since the child node belongs to the catalogue, then waits for
    // the next element.
    FFiglio.reset();
    FDestino = TDestino::InAttesa;
    FOggettiInArray = 0;
}
