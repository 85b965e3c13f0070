/*
 * Paints a control's box. PaintShape insets the bounds with ShapeRect, builds the outline with
 * ShapePath, and then draws in this order: the shadow, the fill colour, the fill image clipped to
 * the outline, and the stroke. The shadow is a blurred silhouette kept in a static cache that
 * every call shares. CoverImage scales and crops a picture so it fills a given size.
 */
#include "ui/kit/ShapePainter.h"

#include "ui/kit/ImageFilters.h"

#include <QCache>
#include <QPainter>
#include <QtMath>

namespace {

bool Visible(const QColor& c) { return c.isValid() && c.alpha() > 0; }

qreal BlurRadius(const TShadowParams& p) { return p.Softness * 24; }

// Blurred silhouettes are cached: the rows of a list share a handful of sizes.
QImage ShadowImage(const QSizeF& size, const TShapeStyle& s) {
    // Holds up to 64 images at the default cost of one each, and the cache owns the copies it is
    // given.
    static QCache<QString, QImage> cache(64);
    const qreal blur = BlurRadius(s.ShadowParams);
    // Opacity, direction and distance are not in the key, because PaintShape applies them when it
    // draws the image.
    const QString key = QStringLiteral("%1x%2/%3/%4/%5/%6/%7/%8")
                            .arg(size.width()).arg(size.height()).arg(s.XRadius).arg(s.YRadius)
                            .arg(int(s.Corners)).arg(int(s.CornerType)).arg(blur).arg(s.ShadowParams.ShadowColor.rgba());
    if (QImage* hit = cache.object(key)) return *hit;
    // Leaves margin for the blur to spread into: a 12 px blur gives a pad of 18, so a 100 x 40
    // shape becomes a 136 x 76 picture.
    const int pad = qCeil(blur * 1.5);
    QImage img(qCeil(size.width()) + 2 * pad, qCeil(size.height()) + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(s.ShadowParams.ShadowColor);
        p.drawPath(ShapePath(QRectF(QPointF(pad, pad), size), s.XRadius, s.YRadius, s.Corners, s.CornerType));
    }
    img = BlurImage(img, blur);
    cache.insert(key, new QImage(img));
    return img;
}

} // namespace

// Radii are clamped to half the side so that opposite arcs never overlap; a zero radius or no
// selected corner gives a plain rectangle.
QPainterPath ShapePath(const QRectF& r, qreal xr, qreal yr, TCorners corners, TCornerType type) {
    QPainterPath path;
    xr = qBound(0.0, xr, r.width() / 2);
    yr = qBound(0.0, yr, r.height() / 2);
    if (xr <= 0 || yr <= 0 || corners == TCorners()) {
        path.addRect(r);
        return path;
    }
    auto corner = [&](TCorner c, QPointF pt, qreal sx, qreal sy, bool first) {
        // sx/sy point from the corner into the rectangle.
        const QPointF a = pt + QPointF(0, sy * yr);
        const QPointF b = pt + QPointF(sx * xr, 0);
        // Corners are visited clockwise from the top-left: enter on the vertical edge, leave on the horizontal,
        // or the other way round depending on position.
        const bool verticalFirst = (c == crTopLeft || c == crBottomRight);
        const QPointF in = verticalFirst ? a : b;
        const QPointF out = verticalFirst ? b : a;
        // An unselected corner stays square, because the path runs through the corner point
        // itself.
        if (!corners.testFlag(c)) {
            if (first) path.moveTo(pt); else path.lineTo(pt);
            return;
        }
        if (first) path.moveTo(in); else path.lineTo(in);
        if (type == ctBevel || type == ctInnerLine) {
            path.lineTo(out);
        } else {
            // The corner's ellipse box lies inside the rectangle: the top-right corner at (100, 0)
            // with radii 10 and 5 gives the box (80, 0, 20, 10).
            const QRectF box(pt.x() + (sx > 0 ? 0 : -2 * xr), pt.y() + (sy > 0 ? 0 : -2 * yr), 2 * xr, 2 * yr);
            qreal start = 0;
            // Qt counts arc angles counter-clockwise from three o'clock, so the -90 sweep runs
            // clockwise from the entry point to the exit point; for example, top-left runs from
            // 180 to 90.
            if (c == crTopLeft) start = 180;
            else if (c == crTopRight) start = 90;
            else if (c == crBottomRight) start = 0;
            else start = 270;
            path.arcTo(box, start, -90);
        }
    };
    corner(crTopLeft, r.topLeft(), 1, 1, true);
    corner(crTopRight, r.topRight(), -1, 1, false);
    corner(crBottomRight, r.bottomRight(), -1, -1, false);
    corner(crBottomLeft, r.bottomLeft(), 1, -1, false);
    path.closeSubpath();
    return path;
}

qreal ShadowExtent(const TShapeStyle& s) {
    if (!s.Shadow) return 0;
    return BlurRadius(s.ShadowParams) + s.ShadowParams.Distance;
}

QRectF ShapeRect(const QRectF& bounds, const TShapeStyle& s) {
    const qreal e = ShadowExtent(s);
    const qreal half = Visible(s.Stroke) ? s.StrokeThickness / 2 : 0;
    // The shadow margin is 0.6 of the extent above and 1.4 below. With an extent of 10 and a 2 px
    // stroke, bounds of 200 x 60 become (11, 7, 178, 38).
    QRectF r = bounds.adjusted(e + half, e * 0.6 + half, -e - half, -e * 1.4 - half);
    if (r.width() < 0) r.setWidth(0);
    if (r.height() < 0) r.setHeight(0);
    return r;
}

void PaintShape(QPainter& p, const QRectF& bounds, const TShapeStyle& s) {
    const QRectF r = ShapeRect(bounds, s);
    if (r.isEmpty()) return;
    const QPainterPath path = ShapePath(r, s.XRadius, s.YRadius, s.Corners, s.CornerType);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (s.Shadow) {
        const QImage shadow = ShadowImage(r.size(), s);
        const qreal a = qDegreesToRadians(s.ShadowParams.Direction);
        // Direction is in degrees with y pointing down, so 90 puts the shadow straight below the
        // shape.
        const QPointF off(std::cos(a) * s.ShadowParams.Distance, std::sin(a) * s.ShadowParams.Distance);
        // The padding ShadowImage added is recovered from the picture width, so the silhouette it
        // drew at (pad, pad) lands on r.
        const qreal pad = (shadow.width() - qCeil(r.width())) / 2.0;
        const qreal o = p.opacity();
        p.setOpacity(o * s.ShadowParams.Opacity);
        p.drawImage(r.topLeft() + off - QPointF(pad, pad), shadow);
        p.setOpacity(o);
    }
    p.setPen(Qt::NoPen);
    if (Visible(s.Fill)) {
        p.setBrush(s.Fill);
        p.drawPath(path);
    }
    if (!s.FillImage.isNull()) {
        p.setClipPath(path, Qt::IntersectClip);
        const QImage img = s.FillImageCover ? CoverImage(s.FillImage, r.size().toSize()) : s.FillImage;
        p.drawImage(r, img);
        p.setClipping(false);
    }
    if (Visible(s.Stroke) && s.StrokeThickness > 0) {
        QPen pen(s.Stroke, s.StrokeThickness);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (s.Sides == AllSides) {
            p.drawPath(path);
        } else {
            if (s.Sides.testFlag(sdTop)) p.drawLine(r.topLeft(), r.topRight());
            if (s.Sides.testFlag(sdBottom)) p.drawLine(r.bottomLeft(), r.bottomRight());
            if (s.Sides.testFlag(sdLeft)) p.drawLine(r.topLeft(), r.bottomLeft());
            if (s.Sides.testFlag(sdRight)) p.drawLine(r.topRight(), r.bottomRight());
        }
    }
    p.restore();
}

QImage CoverImage(const QImage& source, const QSize& size) {
    if (source.isNull() || size.isEmpty()) return {};
    const QImage scaled = source.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The crop is centred: 400 x 300 fitted to 100 x 100 scales to 133 x 100 and keeps columns 16
    // to 115.
    const QRect crop((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2, size.width(), size.height());
    return scaled.copy(crop);
}
