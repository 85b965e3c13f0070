#include "net/IndirizziServer.h"

#include "common/Impostazioni.h"

QString IndirizzoServer(const QString& chiave) {
    QString url = IniStr(QStringLiteral("SERVER"), chiave, {}).trimmed();
    while (url.endsWith(u'/')) url.chop(1);
    return url;
}

QString IndirizzoCatalogServer() { return IndirizzoServer(QStringLiteral("CatalogServer")); }

QString IndirizzoDownloadServer() { return IndirizzoServer(QStringLiteral("DownloadServer")); }
