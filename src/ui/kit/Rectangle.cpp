/*
 * Gives the rectangle a 50 by 50 starting size and paints it by handing its whole style to
 * PaintShape.
 */
#include "ui/kit/Rectangle.h"

#include <QPainter>

TRectangle::TRectangle(QWidget* parent) : TControl(parent) {
    resize(50, 50);
}

void TRectangle::Paint(QPainter& painter) { PaintShape(painter, QRectF(rect()), FStyle); }
