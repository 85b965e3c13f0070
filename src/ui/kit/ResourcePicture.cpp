/*
 * Loads compiled-in pictures by name, preferring the SVG and falling back to the PNG only when no
 * SVG file exists. An SVG that exists but does not parse returns false without trying the PNG. An
 * empty name fails at once.
 */
#include "ui/kit/ResourcePicture.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

QString BasePath(const QString& name) { return QStringLiteral(":/immagini/") + name; }

}  // namespace

QString ResourcePicturePath(const QString& name) { return BasePath(name) + QStringLiteral(".svg"); }

bool LoadResourcePicture(const QString& name, QPixmap& picture) {
    if (name.isEmpty()) return false;
    const QString svgPath = ResourcePicturePath(name);
    if (QFile::exists(svgPath)) {
        QSvgRenderer svg(svgPath);
        if (!svg.isValid()) return false;
        // The pixmap is twice the design size: a 24 by 24 SVG renders into a 48 by 48 pixmap. It
        // is filled transparent first so parts the SVG leaves unpainted stay clear.
        QPixmap pixmap(svg.defaultSize() * 2);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        // The painter is finished before the pixmap is copied out.
        painter.end();
        picture = pixmap;
        return true;
    }
    QPixmap pixmap;
    if (!pixmap.load(BasePath(name) + QStringLiteral(".png"))) return false;
    picture = pixmap;
    return true;
}
