#pragma once
// Bitmap filters shared by the effects and by callers that process pictures
// themselves (the message overlay blurs a frozen picture of the window).
#include <QColor>
#include <QImage>

// Gaussian-like blur (three box passes); `radius` in pixels, 0 leaves the image alone.
QImage BlurImage(const QImage& source, qreal radius);
// Inverts the colour channels, keeping alpha.
void InvertImage(QImage& image);
// Paints every pixel in `color`, keeping each pixel's alpha (recolours icons).
void FillImageWithColor(QImage& image, const QColor& color);
// c' = (c - 0.5) * contrast + 0.5 + brightness, per channel, clamped.
void ContrastBrightnessImage(QImage& image, qreal contrast, qreal brightness);
