#pragma once
// TImage: a picture from a resource, a file, a stream or SVG text, painted fit,
// stretched, centred or cropped to cover; optionally recoloured.
#include "ui/kit/Control.h"

#include <QImage>
#include <memory>

class QSvgRenderer;

class TImage : public TControl {
    Q_OBJECT
    Q_PROPERTY(QImage Bitmap READ Bitmap WRITE SetBitmap)
    Q_PROPERTY(QByteArray SvgData READ SvgData WRITE SetSvgData)
    Q_PROPERTY(Kit::TImageWrap WrapMode READ WrapMode WRITE SetWrapMode)
    Q_PROPERTY(QColor TintColor READ TintColor WRITE SetTintColor)
public:
    Q_INVOKABLE explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    QImage Bitmap() const { return FBitmap; }
    void SetBitmap(const QImage& img);
    // SVG pictures stay vectors and are drawn sharp at any size.
    QByteArray SvgData() const { return FSvg; }
    void SetSvgData(const QByteArray& svg);
    TImageWrap WrapMode() const { return FWrap; }
    void SetWrapMode(TImageWrap m) { FWrap = m; update(); }
    // Recolours the picture keeping its alpha; invalid = as drawn.
    QColor TintColor() const { return FTint; }
    void SetTintColor(const QColor& c) { FTint = c; update(); }

    // Loads a picture or SVG file (also ":/" resources); false when unreadable.
    bool LoadFromFile(const QString& fileName);
    bool LoadFromData(const QByteArray& data);
    void Clear();
    bool IsEmpty() const { return FBitmap.isNull() && FSvg.isEmpty(); }
    // The picture as shown at `size` (device-independent pixels).
    QImage Render(const QSize& size, qreal dpr = 1) const;

protected:
    void Paint(QPainter& painter) override;

private:
    QImage FBitmap;
    QByteArray FSvg;
    std::unique_ptr<QSvgRenderer> FRenderer;
    TImageWrap FWrap = iwFit;
    QColor FTint;
};

// Where a picture of `source` size goes inside `box` for a wrap mode.
QRectF WrapRect(const QSizeF& source, const QRectF& box, TImageWrap mode);
