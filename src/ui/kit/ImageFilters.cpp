/*
 * Pixel filters on premultiplied 32-bit ARGB. The blur is made from three pairs of box passes,
 * each pair running along the rows, then down the columns. Inversion, recolouring and
 * contrast/brightness run per pixel through ForEachPixel, which converts the image to that format
 * first, and all three keep each pixel's alpha.
 */
#include "ui/kit/ImageFilters.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One box pass along rows (horizontal) or columns, on premultiplied ARGB.
void BoxPass(QImage& img, int r, bool horizontal) {
    const int w = img.width(), h = img.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    std::vector<QRgb> buf(len);
    // Running sums over a window of 2r+1 samples; past the ends the clamp repeats the edge sample,
    // and integer division truncates each average.
    const int window = 2 * r + 1;
    for (int line = 0; line < lines; ++line) {
        auto px = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(img.scanLine(line))[i]
                              : reinterpret_cast<QRgb*>(img.scanLine(i))[line];
        };
        // The line is copied first because results are written back into the same pixels while the
        // sums still need the originals.
        for (int i = 0; i < len; ++i) buf[i] = px(i);
        int sa = 0, sr = 0, sg = 0, sb = 0;
        auto add = [&](int i, int sign) {
            const QRgb c = buf[std::clamp(i, 0, len - 1)];
            sa += sign * qAlpha(c); sr += sign * qRed(c); sg += sign * qGreen(c); sb += sign * qBlue(c);
        };
        for (int i = -r; i <= r; ++i) add(i, 1);
        for (int i = 0; i < len; ++i) {
            px(i) = qRgba(sr / window, sg / window, sb / window, sa / window);
            // Slides the window: the sample leaving on the left is dropped and the one entering on
            // the right is added.
            add(i - r, -1);
            add(i + r + 1, 1);
        }
    }
}

template <class F>
void ForEachPixel(QImage& image, F f) {
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = f(line[x]);
    }
}

} // namespace

QImage BlurImage(const QImage& source, qreal radius) {
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The box radius is half the requested radius, rounded: radius 10 gives r = 5 and an 11-sample
    // window.
    const int r = std::max(0, int(std::lround(radius / 2.0)));
    if (r == 0 || img.isNull()) return img;
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(img, r, true);
        BoxPass(img, r, false);
    }
    return img;
}

void InvertImage(QImage& image) {
    ForEachPixel(image, [](QRgb c) {
        const int a = qAlpha(c);
        // Subtracting from alpha rather than 255 keeps each channel no higher than alpha, as
        // premultiplied data requires.
        return qRgba(a - qRed(c), a - qGreen(c), a - qBlue(c), a);
    });
}

void FillImageWithColor(QImage& image, const QColor& color) {
    // Only the colour's RGB is used and its alpha is ignored. Example: pure red over a pixel of
    // alpha 128 gives a red channel of 128.
    const QRgb base = color.rgb();
    ForEachPixel(image, [base](QRgb c) {
        const int a = qAlpha(c);
        return qRgba(qRed(base) * a / 255, qGreen(base) * a / 255, qBlue(base) * a / 255, a);
    });
}

void ContrastBrightnessImage(QImage& image, qreal contrast, qreal brightness) {
    // Maps straight channel values 0..255. Example: contrast 1.5 and brightness 0 turn 153 into
    // 166.
    int table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = std::clamp(int(std::lround(((i / 255.0 - 0.5) * contrast + 0.5 + brightness) * 255)), 0, 255);
    ForEachPixel(image, [&table](QRgb c) {
        const int a = qAlpha(c);
        // Fully transparent pixels have no colour to change, and this also avoids dividing by zero
        // below.
        if (a == 0) return c;
        // Work on straight colour, then premultiply again.
        auto ch = [&](int v) { return table[std::min(255, v * 255 / a)] * a / 255; };
        return qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), a);
    });
}
