/*
 * Maps request paths to files under a served root, and tests whether a path lies in a folder, both
 * by comparing canonical paths with links resolved.
 */
#include "PercorsoSicuro.h"

#include "common/Percorsi.h"

#include <QDir>
#include <QFileInfo>

QString FileRichiesto(const QString& root, const QString& requestPath) {
    if (requestPath.contains(QChar(0)) || requestPath.contains(u'\\')) return {};
    const QStringList parts = requestPath.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral("."))) return {};
    const QString base = QFileInfo(root).canonicalFilePath();
    if (base.isEmpty()) return {};
    const QFileInfo target(base + u'/' + parts.join(u'/'));
    const QString real = target.canonicalFilePath();
    // Requiring base plus "/" refuses the root itself and a sibling such as /srv/pub2 for root
    // /srv/pub. A missing target canonicalizes to empty and is refused.
    if (real.isEmpty() || !real.startsWith(base + u'/') || !QFileInfo(real).isFile()) return {};
    return real;
}

bool isDentroCartella(const QString& cartella, const QString& percorso) {
    const QString base = QFileInfo(cartella).canonicalFilePath();
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    return isSottoCartella(base, reale);
}
