#include "net/PassiPosa.h"

#include <atomic>

namespace {

std::atomic<TOsservatorePasso> gOsservatore{nullptr};

}  // namespace

void OsservaPassi(TOsservatorePasso osservatore) { gOsservatore = osservatore; }

void PassoPosa(const char* passo) {
    if (const TOsservatorePasso o = gOsservatore.load()) o(passo);
}
