#pragma once
// Painting of fills, strokes, corner radii and soft shadows for the kit's own
// controls: cheaper than stacking graphics effects on many rows.
#include "ui/kit/Effects.h"
#include "ui/kit/KitTypes.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>

class QPainter;

struct TShapeStyle {
    QColor Fill = Qt::white;          // invalid or transparent = no fill
    QImage FillImage;                 // painted over the fill, clipped to the shape
    bool FillImageCover = true;       // cover (cropped) or stretch
    QColor Stroke = Qt::black;        // invalid or transparent = no stroke
    qreal StrokeThickness = 1;
    qreal XRadius = 0, YRadius = 0;
    TCorners Corners = AllCorners;
    TCornerType CornerType = ctRound;
    TSides Sides = AllSides;
    bool Shadow = false;
    TShadowParams ShadowParams{3, 90, 0.35, 0.22, Qt::black};
};

// The outline of a rectangle with the given corners.
QPainterPath ShapePath(const QRectF& r, qreal xRadius, qreal yRadius, TCorners corners, TCornerType type);
// Space a shadow needs around the shape (the shape is inset by it inside its control).
qreal ShadowExtent(const TShapeStyle& style);
// The shape's own rectangle inside `bounds` (inset for the shadow and half the stroke).
QRectF ShapeRect(const QRectF& bounds, const TShapeStyle& style);
void PaintShape(QPainter& painter, const QRectF& bounds, const TShapeStyle& style);
// The picture scaled to cover `size`, centred, the excess cut off.
QImage CoverImage(const QImage& source, const QSize& size);
