/*
 * Thin wrappers over the platform layer. They pass paths as std::string from QString::toStdString
 * (UTF-8), and a buffer as its data pointer and size.
 */
#include "common/OperazioniFile.h"

#include "common/platform/Platform.h"

bool CopiaFile(const QString& origine, const QString& destinazione, bool nonSovrascrivere) {
    return platform::CopyFileTo(origine.toStdString(), destinazione.toStdString(), nonSovrascrivere);
}

bool isFileInUso(const QString& nomeFile) { return platform::IsFileInUse(nomeFile.toStdString()); }

bool ScriviFileIntero(const QString& nomeFile, const QByteArray& dati) {
    return platform::WriteFileReplacing(nomeFile.toStdString(), dati.constData(),
                                        static_cast<std::size_t>(dati.size()));
}
