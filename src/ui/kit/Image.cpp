/*
 * Holds a raster picture or SVG text with its renderer; loading a valid one of them clears the
 * other. It paints by rendering into a fresh transparent image at the control's size and pixel
 * ratio. WrapRect decides where the picture goes inside that box for each wrap mode, and a valid
 * tint recolours the finished image while keeping its alpha.
 */
#include "ui/kit/Image.h"

#include "ui/kit/ImageFilters.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

QRectF WrapRect(const QSizeF& src, const QRectF& box, TImageWrap mode) {
    // An empty source gives a null rect, so nothing is drawn.
    if (src.isEmpty()) return {};
    switch (mode) {
    case iwStretch: return box;
    case iwOriginal: return QRectF(box.topLeft(), src);
    // Center keeps the natural size even when it overflows the box; Place shrinks only an
    // oversized picture, keeping its aspect.
    case iwCenter: case iwPlace: {
        QSizeF s = src;
        if (mode == iwPlace && (s.width() > box.width() || s.height() > box.height()))
            s.scale(box.size(), Qt::KeepAspectRatio);
        QRectF r(QPointF(0, 0), s);
        r.moveCenter(box.center());
        return r;
    }
    case iwCrop: {
        // Covers the box: a 200x100 picture in a 100x100 box stays 200x100, centred at x = -50,
        // and the caller's clip cuts off the overflow.
        QSizeF s = src.scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        QRectF r(QPointF(0, 0), s);
        r.moveCenter(box.center());
        return r;
    }
    // Tile is laid out like Fit here: a 200x100 picture in a 100x100 box becomes 100x50 at (0,
    // 25).
    case iwFit: case iwTile: default: {
        QSizeF s = src.scaled(box.size(), Qt::KeepAspectRatio);
        QRectF r(QPointF(0, 0), s);
        r.moveCenter(box.center());
        return r;
    }
    }
}

TImage::TImage(QWidget* parent) : TControl(parent) { resize(48, 48); }

TImage::~TImage() = default;

void TImage::SetBitmap(const QImage& img) {
    FBitmap = img;
    // A null image leaves any SVG in place.
    if (!img.isNull()) {
        FSvg.clear();
        FRenderer.reset();
    }
    update();
}

void TImage::SetSvgData(const QByteArray& svg) {
    FSvg = svg;
    FRenderer.reset(svg.isEmpty() ? nullptr : new QSvgRenderer(svg));
    // Unparseable SVG text drops the renderer and leaves any bitmap untouched.
    if (FRenderer && !FRenderer->isValid()) FRenderer.reset();
    if (FRenderer) FBitmap = QImage();
    update();
}

bool TImage::LoadFromData(const QByteArray& data) {
    // Data that begins with "<" after trimming is taken as SVG; anything else goes to the image
    // decoders.
    if (data.trimmed().startsWith("<")) {
        SetSvgData(data);
        return FRenderer != nullptr;
    }
    QImage img;
    if (!img.loadFromData(data)) return false;
    SetBitmap(img);
    return true;
}

bool TImage::LoadFromFile(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return LoadFromData(f.readAll());
}

void TImage::Clear() {
    FBitmap = QImage();
    FSvg.clear();
    FRenderer.reset();
    update();
}

QImage TImage::Render(const QSize& size, qreal dpr) const {
    // The buffer is sized in device pixels; with the ratio set on it, painting uses logical units.
    QImage out(size * dpr, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    if (size.isEmpty()) return out;
    {
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box(QPointF(0, 0), QSizeF(size));
        if (FRenderer) {
            p.setClipRect(box);
            FRenderer->render(&p, WrapRect(FRenderer->defaultSize(), box, FWrap));
        } else if (!FBitmap.isNull()) {
            p.setClipRect(box);
            // Dividing by the bitmap's own device pixel ratio gives its logical size before
            // fitting.
            p.drawImage(WrapRect(FBitmap.size() / FBitmap.devicePixelRatio(), box, FWrap), FBitmap);
        }
    }
    // The tint applies to the whole finished output, after drawing.
    if (FTint.isValid()) FillImageWithColor(out, FTint);
    return out;
}

void TImage::Paint(QPainter& p) {
    if (IsEmpty()) return;
    p.drawImage(QPointF(0, 0), Render(size(), devicePixelRatioF()));
}
