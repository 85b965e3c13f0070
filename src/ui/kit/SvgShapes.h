#pragma once
// Vector pictures from SVG text for the kit's path, image and button icons:
// the text is normalised (the drawing elements kept in order, their ids
// dropped, one document with a 200 x 200 view box) and turned into filled
// shapes, one per element, coloured by the classes of its style element.
#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QString>

class QPainter;

struct TSvgShape {
    QColor Fill = Qt::black;
    QPainterPath Path;
};

// The normalised document; empty when the text holds no drawing element.
QString NormalizeSvg(const QString& svgText);
// The shapes of a (normalised or plain) SVG text, in document order.
QList<TSvgShape> SvgShapes(const QString& svgText);
// The common bounds of the shapes.
QRectF SvgShapesBounds(const QList<TSvgShape>& shapes);
// Maps the shapes' coordinates into `box`, keeping their proportions and centring them.
QTransform SvgFitTransform(const QList<TSvgShape>& shapes, const QRectF& box);
// Paints the shapes fitted into `box`; a valid `recolor` paints them all in that colour.
void PaintSvgShapes(QPainter& painter, const QList<TSvgShape>& shapes, const QRectF& box, const QColor& recolor = {});
// The shapes rendered into a transparent picture of `size`.
QImage RenderSvgShapes(const QList<TSvgShape>& shapes, const QSize& size, const QColor& recolor = {});
