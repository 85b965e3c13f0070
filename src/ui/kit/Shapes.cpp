/*
 * Circle and arc controls that reuse TRectangle's style but draw the ellipse inscribed in the
 * widget, inset by half the stroke so the stroke stays inside.
 */
#include "ui/kit/Shapes.h"

#include <QPainter>

TCircle::TCircle(QWidget* parent) : TRectangle(parent) {}

void TCircle::Paint(QPainter& p) {
    const qreal half = FStyle.Stroke.alpha() > 0 ? FStyle.StrokeThickness / 2 : 0;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    p.setBrush(FStyle.Fill.isValid() ? QBrush(FStyle.Fill) : Qt::NoBrush);
    p.setPen(FStyle.Stroke.alpha() > 0 && FStyle.StrokeThickness > 0 ? QPen(FStyle.Stroke, FStyle.StrokeThickness) : Qt::NoPen);
    p.drawEllipse(r);
}

// An arc shows only its stroke: there is no fill, and the line is 4 px wide.
TArc::TArc(QWidget* parent) : TRectangle(parent) {
    FStyle.Fill = Qt::transparent;
    FStyle.StrokeThickness = 4;
}

void TArc::Paint(QPainter& p) {
    if (FStyle.Stroke.alpha() == 0 || FStyle.StrokeThickness <= 0) return;
    const qreal half = FStyle.StrokeThickness / 2;
    const QRectF r = QRectF(rect()).adjusted(half, half, -half, -half);
    QPen pen(FStyle.Stroke, FStyle.StrokeThickness);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    // The angles are negated for Qt's counter-clockwise count, so start 0 and end 90 draw a
    // clockwise quarter from three o'clock to six.
    p.setBrush(Qt::NoBrush);
    // Qt counts counter-clockwise in 1/16 degree.
    p.drawArc(r, int(-FStart * 16), int(-(FEnd - FStart) * 16));
}
