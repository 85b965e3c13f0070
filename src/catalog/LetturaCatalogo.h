#pragma once
// The catalogue import walk over the tokens of one node's text, in one pass.
// A node's own data are set as their tokens come. An element of an array at
// the node's top level is handed, token by token, to the child it becomes,
// in the form the child would read from that element written out alone as an
// object (values outside the node's top level under their last key, arrays of
// values as one object holding them, whole floats as integers), so the
// child's own walk reads it without the text being written and parsed again.
// The child is made when its element begins where the text is known to close
// it; otherwise (text that is not JSON, values met between elements) its
// tokens are held until the element ends, and dropped if it never does.
#include "dati/JsonTokenReader.h"

#include <QString>
#include <memory>
#include <vector>

class TNodoCatalogo;

class TLetturaCatalogo {
public:
    // `chiuso`: every object the tokens open is closed later in them.
    TLetturaCatalogo(TNodoCatalogo& nodo, bool chiuso);
    ~TLetturaCatalogo();
    TLetturaCatalogo(const TLetturaCatalogo&) = delete;
    TLetturaCatalogo& operator=(const TLetturaCatalogo&) = delete;

    void Leggi(const TJsonToken& t);

private:
    // What becomes of the element's tokens.
    enum class TDestino { InAttesa, AlFiglio, Nessuno };

    // The element as the child reads it.
    void Passa(const TJsonToken& t);
    void PassaValore(const QString& chiave, const TJsonToken& t);
    void ApriArray(const QString& chiave);
    void ProssimoOggetto();
    void ChiudiArray();
    void IniziaFiglio();
    void FineElemento();

    TNodoCatalogo& FNodo;
    const bool FChiuso;
    int FLivello = 0;       // arrays open
    QString FProprieta;     // last property name
    QString FChiaveLista;   // property under which the last top-level array opened
    bool FOggettoDopoOggetto = true;
    // An array inside an element is passed on only with its first token: an
    // empty one is no child, and the child's reading of it has nothing to take.
    QString FArrayInAttesa;
    bool FInAttesa = false;

    TDestino FDestino = TDestino::InAttesa;
    int FOggettiInArray = 0;  // element objects of arrays open in the element
    std::unique_ptr<TLetturaCatalogo> FFiglio;
    std::vector<TJsonToken> FTenuti;
};
