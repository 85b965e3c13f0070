#include "common/VersioniSaltate.h"

#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"

namespace {
const QString kSezioneSalta = QStringLiteral("SALTA");

QString ChiaveSalta(const QString& nomeApp) { return NomeSenzaExe(nomeApp); }
}  // namespace

bool isVersioneSaltata(const QString& nomeApp, int cifre) {
    return cifre > 0 && IniInt(kSezioneSalta, ChiaveSalta(nomeApp), 0) == cifre;
}

void SaltaVersione(const QString& nomeApp, int cifre) {
    IniApplicazione().WriteString(kSezioneSalta, ChiaveSalta(nomeApp), QString::number(cifre));
}

// The key stays with no value: the settings file keeps its lines in place.
void AnnullaSalto(const QString& nomeApp) { IniApplicazione().WriteString(kSezioneSalta, ChiaveSalta(nomeApp), {}); }

QMap<QString, int> VersioniSaltate() {
    QMap<QString, int> saltate;
    for (const auto& [chiave, valore] : IniApplicazione().ReadSection(kSezioneSalta)) {
        bool ok = false;
        const int cifre = valore.toInt(&ok);
        if (ok && cifre > 0) saltate.insert(chiave, cifre);
    }
    return saltate;
}
