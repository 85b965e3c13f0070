// Any setup catalogue text; see ProvaCatalogo.h.
#include "ProvaCatalogo.h"
#include "catalog/ListSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    // Every setup item must have the list that holds it as its ParentItem.
    return ProvaCatalogo<TListSetup>(dati, n, [](const TListSetup& c) {
        for (const TItemSetup* a : c.Setup)
            if (a->ParentItem != &c) return false;
        return true;
    });
}
