#include "common/Esecuzione.h"

#include "common/Percorsi.h"
#include "common/platform/Platform.h"

#include <string>
#include <vector>

void EseguiProgramma(const QString& cartella, const QString& nomeFile, const QStringList& parametri,
                     bool comeAmministratore) {
    const QString dir = IncludiSeparatore(cartella);
    std::vector<std::string> args;
    for (const QString& p : parametri) args.push_back(p.toStdString());
    platform::Launch((dir + nomeFile).toStdString(), args, cartella.toStdString(), comeAmministratore);
}

void ApriDocumento(const QString& testo) {
    const QString t = testo.trimmed();
    if (!t.isEmpty()) platform::OpenDocument(t.toStdString());
}

void ApriCartella(const QString& cartella) { platform::OpenFolder(cartella.toStdString()); }
