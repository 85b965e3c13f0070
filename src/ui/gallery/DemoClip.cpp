/*
 * Generates a test clip entirely in memory. WriteDemoClip paints each frame with QPainter into an
 * RGB image. AppendYuv420 converts it to planar 4:2:0 samples after a per-frame marker, and the
 * whole buffer, led by a one-line stream header, is written in one go.
 */
#include "ui/gallery/DemoClip.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace {

// Full-range BT.601 (the "420jpeg" colour space of the header).
void AppendYuv420(QByteArray& out, const QImage& rgb) {
    const int w = rgb.width(), h = rgb.height();
    // The chroma planes are a quarter of the luma plane: 160x90 gives 14400 bytes of Y and 80x45 =
    // 3600 each of U and V. The width and height must be even.
    QByteArray y(w * h, 0), u((w / 2) * (h / 2), 0), v((w / 2) * (h / 2), 0);
    for (int j = 0; j < h; ++j) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(j));
        for (int i = 0; i < w; ++i) {
            const int r = qRed(line[i]), g = qGreen(line[i]), b = qBlue(line[i]);
            // qBound keeps each result inside one byte after truncation.
            y[j * w + i] = char(qBound(0, int(0.299 * r + 0.587 * g + 0.114 * b), 255));
            // One chroma sample for each 2x2 block, taken from its top-left pixel rather than
            // averaged.
            if (i % 2 == 0 && j % 2 == 0) {
                const int k = (j / 2) * (w / 2) + i / 2;
                u[k] = char(qBound(0, int(128 - 0.168736 * r - 0.331264 * g + 0.5 * b), 255));
                v[k] = char(qBound(0, int(128 + 0.5 * r - 0.418688 * g - 0.081312 * b), 255));
            }
        }
    }
    // Each frame is the FRAME line followed by the Y, U and V planes in that order.
    out += "FRAME\n";
    out += y;
    out += u;
    out += v;
}

} // namespace

bool WriteDemoClip(const QString& fileName, int frames, int width, int height) {
    // Clearing the low bit makes both sizes even, for example 161 becomes 160.
    width &= ~1;
    height &= ~1;
    // F10:1 is ten frames a second, Ip progressive, A1:1 square pixels.
    QByteArray data = QStringLiteral("YUV4MPEG2 W%1 H%2 F10:1 Ip A1:1 C420jpeg\n").arg(width).arg(height).toLatin1();
    for (int f = 0; f < frames; ++f) {
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(QColor(0x26, 0x32, 0x38));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF7, 0x77, 0x15));
        const qreal r = height * 0.22;
        // The centre runs from r to width - r. At 160x90 with 20 frames, r is 19.8 and x goes from
        // 19.8 to 140.2. qMax keeps a single frame from dividing by zero; zero frames write only
        // the header.
        const qreal x = r + (width - 2 * r) * f / qMax(1, frames - 1);
        p.drawEllipse(QPointF(x, height / 2.0), r, r);
        p.end();
        AppendYuv420(data, img);
    }
    QFile file(fileName);
    // True only when the file opens and every byte of the buffer is written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
