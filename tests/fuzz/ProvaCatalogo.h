#pragma once
// What both catalogue targets check on any catalogue text (as the catalogue
// server's reply arrives, in the code page): the import walk does not crash,
// what the catalogue writes reads back, and copies, to the same text, and
// `verifica` finds the catalogue's own bookkeeping consistent.
#include "common/Ansi.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

template <class TCatalogo, class Verifica>
int ProvaCatalogo(const uint8_t* dati, size_t n, Verifica verifica) {
    const QString testo = FromAnsi(QByteArray(reinterpret_cast<const char*>(dati), qsizetype(n)));
    TCatalogo catalogo;
    try {
        catalogo.ImportJson(testo, true);
    } catch (const std::exception&) {
        return 0;  // the loader logs it and empties the catalogue
    }
    const QString scritto = catalogo.GetJson();
    TCatalogo copia;
    copia.ImportJson(scritto, true);
    if (copia.GetJson() != scritto) abort();
    TCatalogo assegnato;
    assegnato.Assign(catalogo, true);
    if (assegnato.GetJson() != scritto) abort();
    if (!verifica(catalogo)) abort();
    catalogo.ImportJson(testo, false);
    return 0;
}
