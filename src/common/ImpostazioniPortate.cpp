#include "common/ImpostazioniPortate.h"

#include "common/Impostazioni.h"
#include "common/IniFile.h"

namespace {

struct TChiave {
    const char* sezione;
    const char* chiave;
};

// Without these a copy's Store is blank, it checks no updates, or it takes
// unsigned files its original would refuse.
constexpr TChiave kChiaviPortate[] = {
    {"SERVER", "UpdateServer"},    {"SERVER", "CatalogServer"},  {"SERVER", "DownloadServer"},
    {"SERVER", "DataServer"},      {"SERVER", "DirectoryServer"}, {"SERVER", "WebHost"},
    {"SERVER", "ChiavePubblica"},  {"SERVER", "RequireSignature"}, {"SERVER", "CertificatoCA"},
    {"CONFIG", "Lingua"},
};

}  // namespace

bool PortaImpostazioni(const QString& destinazione) {
    TIniFile copia(destinazione);
    bool ok = true;
    for (const TChiave& k : kChiaviPortate) {
        const QString sezione = QString::fromLatin1(k.sezione), chiave = QString::fromLatin1(k.chiave);
        const std::optional<QString> valore = IniApplicazione().ReadString(sezione, chiave);
        if (!valore || copia.KeyExists(sezione, chiave)) continue;
        ok = copia.WriteString(sezione, chiave, *valore) && ok;
    }
    return ok;
}
