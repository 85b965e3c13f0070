/*
 * Turns SVG text into shapes and renders them into the image's bitmap at device-pixel size, again
 * after every change of text, colour or size. AutoFillImage switches the wrap mode to cropping and
 * scales the rendering so that it covers the control.
 */
#include "ui/controls/WsImage.h"

#include <QPainter>

TwsImage::TwsImage(QWidget* parent) : TImage(parent) {}

void TwsImage::SetDataSVG(const QString& text) {
    const QString normal = NormalizeSvg(text);
    // Empty SVG gives an empty list rather than a list with one empty line.
    FDataSVG = normal.isEmpty() ? QStringList() : normal.split('\n');
    FShapes = SvgShapes(normal);
    DrawShapes();
}

void TwsImage::SetColor(TAlphaColor c) {
    FColor = c;
    DrawShapes();
}

void TwsImage::SetAutoFillImage(bool on) {
    FAutoFill = on;
    SetWrapMode(on ? iwCrop : iwFit);
}

void TwsImage::resizeEvent(QResizeEvent* e) {
    TImage::resizeEvent(e);
    DrawShapes();
}

void TwsImage::DrawShapes() {
    if (FShapes.isEmpty() || width() <= 0 || height() <= 0) return;
    // Drawn at the control's size (device pixels) so that the bitmap stays sharp.
    const qreal dpr = devicePixelRatioF();
    const QSize px = (QSizeF(size()) * dpr).toSize();
    const QRectF bounds = SvgShapesBounds(FShapes);
    QSize target = px;
    if (FAutoFill && !bounds.isEmpty())
        target = bounds.size().scaled(QSizeF(px), Qt::KeepAspectRatioByExpanding).toSize();
    QImage img = RenderSvgShapes(FShapes, target, FColor ? KitColor(FColor) : QColor());
    img.setDevicePixelRatio(dpr);
    SetBitmap(img);
}
