#include "support/AnelloFocus.h"

#include <QColor>
#include <QImage>
#include <QWidget>

int PuntiDellAnello(QWidget* w) {
    const QImage img = w->grab().toImage();
    int punti = 0;
    // The ring's orange, as painted over the brand's blues and white.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 220 && c.green() > 110 && c.green() < 170 && c.blue() < 60) ++punti;
        }
    return punti;
}
