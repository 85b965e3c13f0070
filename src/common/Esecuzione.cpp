/*
 * Launches programs and opens documents, addresses and folders through the platform layer,
 * converting each QString to std::string first.
 */
#include "common/Esecuzione.h"

#include "common/Percorsi.h"
#include "common/platform/Platform.h"

#include <string>
#include <vector>

void EseguiProgramma(const QString& cartella, const QString& nomeFile, const QStringList& parametri,
                     bool comeAmministratore) {
    // The separator is added only for joining the path. The working folder is passed as `cartella`
    // was given.
    const QString dir = IncludiSeparatore(cartella);
    std::vector<std::string> args;
    for (const QString& p : parametri) args.push_back(p.toStdString());
    platform::Launch((dir + nomeFile).toStdString(), args, cartella.toStdString(), comeAmministratore);
}

void ApriDocumento(const QString& testo) {
    const QString t = testo.trimmed();
    // The trimmed text is what gets opened, so spaces around a path or address are dropped.
    if (!t.isEmpty()) platform::OpenDocument(t.toStdString());
}

bool isIndirizzoWeb(const QString& testo) {
    const QString t = testo.trimmed();
    return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

void ApriIndirizzoWeb(const QString& testo) {
    // Any text that is not an http or https address does nothing here.
    if (isIndirizzoWeb(testo)) ApriDocumento(testo);
}

void ApriCartella(const QString& cartella) { platform::OpenFolder(cartella.toStdString()); }
