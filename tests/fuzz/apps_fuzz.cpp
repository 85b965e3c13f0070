// Any application catalogue text; see ProvaCatalogo.h.
#include "ProvaCatalogo.h"
#include "catalog/ItemApps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    // Every app with a non-empty code must be indexed in Diccodeapp under that code; apps with an
    // empty code are exempt.
    return ProvaCatalogo<TItemApps>(dati, n, [](const TItemApps& c) {
        for (const TItemApp* a : c.App)
            if (!a->codeapp().isEmpty() && !c.Diccodeapp.contains(a->codeapp())) return false;
        return true;
    });
}
