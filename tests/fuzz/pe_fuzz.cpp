// Any file given to the version reader (a PE image, the ELF build's version
// section or a bare version block): no crash, no read out of bounds, and
// every string the reader found can be looked up by its table and name.
#include "common/platform/PeVersion.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    for (const auto& info : {platform::ParsePeVersionInfo(dati, n), platform::ParseVersionBlock(dati, n)}) {
        if (!info) continue;
        for (const auto& t : info->translations) info->StringValue(t.Key(), "FileDescription");
        for (const auto& tabella : info->stringTables)
            for (const auto& [nome, valore] : tabella.values)
                if (!info->StringValue(tabella.key, nome)) abort();
    }
    return 0;
}
