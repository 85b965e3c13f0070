#include "common/InfoSistema.h"

#include "common/Contesto.h"
#include "common/platform/Platform.h"

namespace {

constexpr std::uint64_t kSpazioMinimo = 209'715'200;

// The root of the volume that the free-space rule looks at, or empty when the
// rule does not apply (a network path, for one).
QString RadiceVolume(const QString& percorso) {
    if (percorso.size() >= 2 && percorso[0] >= u'A' && percorso[0] <= u'Z' && percorso[1] == u':')
        return percorso.left(2) + u'\\';
    if (percorso.startsWith(u'/')) return Contesto().DirectoryHome;
    return {};
}

}  // namespace

bool isWindows64() { return platform::IsWindows64(); }

int StatoServizio(const QString& macchina, const QString& nomeServizio) {
    return platform::ServiceState(macchina.toStdString(), nomeServizio.toStdString());
}

bool isSpazioDiscoBasso() {
    const QString radice = RadiceVolume(Contesto().PercorsoEseguibile);
    if (radice.isEmpty()) return false;
    const auto libero = platform::FreeDiskSpace(radice.toStdString());
    return libero && *libero < kSpazioMinimo;
}
