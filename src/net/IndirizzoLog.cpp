#include "net/IndirizzoLog.h"

QString IndirizzoPerLog(const QString& url) {
    const qsizetype schema = url.indexOf(QLatin1String("://"));
    if (schema < 0) return url;
    const qsizetype autorita = schema + 3;
    qsizetype fine = url.indexOf(u'/', autorita);
    if (fine < 0) fine = url.size();
    // The user information ends at the authority's last "@" (a password may hold another).
    const qsizetype at = fine > autorita ? url.lastIndexOf(u'@', fine - 1) : -1;
    return at >= autorita ? url.left(autorita) + url.mid(at + 1) : url;
}
