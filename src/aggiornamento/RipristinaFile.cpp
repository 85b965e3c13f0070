#include "aggiornamento/RipristinaFile.h"

#include "aggiornamento/NomiStaging.h"
#include "common/ErroreSistema.h"
#include "common/Log.h"
#include "common/VersioneFile.h"
#include "common/platform/Platform.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool Rimetti(const QString& da, const QString& a) { return platform::MoveReplacing(da.toStdString(), a.toStdString()); }

}  // namespace

bool RipristinaPrecedente(const QString& cartella, const QString& nomeFile, QString* errore) {
    const QString file = cartella + nomeFile;
    const QString old = cartella + NomeFileOld(nomeFile);
    // The newer file waits here while the older one takes its name.
    const QString attesa = cartella + NomeFileRipristino(nomeFile);
    const auto fallito = [&](const QString& perche) {
        if (errore) *errore = perche + QStringLiteral(": ") + TestoErroreSistema();
        return false;
    };
    if (!QFileInfo(old).isFile()) return fallito(QStringLiteral("Nessuna copia precedente ") + old);
    if (!QFileInfo::exists(file)) return Rimetti(old, file) || fallito(QStringLiteral("Impossibile rinominare ") + old);

    QFile::remove(attesa);
    if (!platform::KeepAside(file.toStdString(), attesa.toStdString()))
        return fallito(QStringLiteral("Impossibile mettere da parte ") + file);
    if (!Rimetti(old, file)) {
        const QString perche = QStringLiteral("Impossibile rinominare ") + old;
        // A second link just goes; a file moved aside comes back.
        if (QFileInfo::exists(file)) QFile::remove(attesa);
        else Rimetti(attesa, file);
        return fallito(perche);
    }
    if (!Rimetti(attesa, old)) {
        // The older file is in place: the newer one stays under its waiting name.
        Log(QStringLiteral("Ripristino di ") + file + QStringLiteral(": la versione sostituita resta in ") + attesa);
    }
    return true;
}

QString VersioneRipristinabile(const QString& cartella, const QString& nomeFile) {
    return VersioneFile(cartella + NomeFileOld(nomeFile), 2);
}
