#include "common/InfoSistema.h"

#include "common/platform/Platform.h"

bool isWindows64() { return platform::IsWindows64(); }

int StatoServizio(const QString& macchina, const QString& nomeServizio) {
    return platform::ServiceState(macchina.toStdString(), nomeServizio.toStdString());
}
