#include "pages/IconaApplicazione.h"

#include "ui/kit/ResourcePicture.h"

#include <QPainter>
#include <QSvgRenderer>

QImage IconaEseguibile(const QString& file) {
    Q_UNUSED(file);
    // Drawn at twice the size so that it stays sharp on high-density screens.
    constexpr int scala = 2;
    QImage img(48 * scala, 48 * scala, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scala);
    img.fill(Qt::white);
    QSvgRenderer svg(ResourcePicturePath(QStringLiteral("IconaApplicazione")));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (svg.isValid()) svg.render(&p, QRectF(6, 6, 36, 36));
    return img;
}
