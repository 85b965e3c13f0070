/*
 * Version number and description of a file, both read through the platform layer.
 */
#include "common/VersioneFile.h"

#include "common/ErroreSistema.h"
#include "common/platform/Platform.h"

QString VersioneFile(const QString& nomeFile, int parti) {
    if (parti < 1 || parti > 4) return {};
    const auto v = platform::FileVersion(nomeFile.toStdString());
    if (!v) return {};
    QString testo = QString::number((*v)[0]);
    // Parts after the first are padded to two digits: version 1.2.3 with parti 3 gives "1.02.03".
    for (int i = 1; i < parti; ++i) testo += u'.' + QStringLiteral("%1").arg((*v)[i], 2, 10, QLatin1Char('0'));
    return testo;
}

QString DescrizioneFile(const QString& nomeFile) {
    const std::string percorso = nomeFile.toStdString();
    const auto traduzione = platform::FileTranslation(percorso);
    // No translation raises the system error, while a missing description gives an empty text.
    if (!traduzione) throw EErroreSistema::UltimoErrore();
    const auto valore = platform::FileVersionString(percorso, traduzione->Key(), "FileDescription");
    return valore ? QString::fromStdString(*valore) : QString();
}
