/*
 * Measures readability from a rendered picture of a window, using the WCAG 2 relative luminance
 * and contrast ratio. Each control with Text and FontColor properties is located in the grab, and
 * the background under it is taken as the commonest colour on its box's border. The contrast of
 * font colour to that background decides whether the control is reported. QuotaLeggibile applies
 * the same ratio pixel by pixel against a given background.
 */
#include "support/Leggibilita.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>

namespace {

double Luminanza(const QColor& c) {
    // Converts an sRGB channel in 0..1 to linear light: a straight division below 0.03928, a power
    // curve above it.
    const auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

// The background under a text: the most frequent colour along the edges of
// its box, where glyphs seldom reach.
QColor SfondoSotto(const QImage& schermo, const QRect& box) {
    QHash<QRgb, int> conta;
    const auto aggiungi = [&](int x, int y) {
        // The mask clears the low 4 bits of each colour channel, so near-identical shades count
        // together. For example, 0xFF1234AB and 0xFF1B3CA5 both become 0xFF1030A0.
        if (schermo.rect().contains(x, y)) ++conta[schermo.pixel(x, y) & 0xFFF0F0F0];
    };
    for (int x = box.left(); x <= box.right(); ++x) {
        aggiungi(x, box.top());
        aggiungi(x, box.bottom());
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        aggiungi(box.left(), y);
        aggiungi(box.right(), y);
    }
    QRgb moda = 0;
    int massimo = -1;
    // Strictly greater keeps the first maximum met, so a tie goes to whichever colour QHash
    // iterates first.
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > massimo) {
            massimo = it.value();
            moda = it.key();
        }
    return QColor::fromRgb(moda);
}

}  // namespace

double Contrasto(const QColor& a, const QColor& b) {
    const double la = Luminanza(a), lb = Luminanza(b);
    // Adding 0.05 keeps the ratio finite for black. Black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QList<TestoPocoLeggibile> TestiPocoLeggibili(QWidget* finestra, double minimo) {
    QList<TestoPocoLeggibile> esito;
    // Converting to RGB32 gives every pixel opaque alpha. The device pixel ratio turns widget
    // coordinates into pixels of the grab.
    const QImage schermo = finestra->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = schermo.devicePixelRatio();
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        const QString testo = w->property("Text").toString();
        const QColor colore = w->property("FontColor").value<QColor>();
        if (testo.trimmed().isEmpty() || !colore.isValid() || !w->isVisibleTo(finestra) || w->width() <= 0) continue;
        // At ratio 2, a 100x20 control at (10,5) covers 200x40 pixels at (20,10).
        const QRect box(w->mapTo(finestra, QPoint(0, 0)) * dpr, w->size() * dpr);
        if (!schermo.rect().intersects(box)) continue;
        // The box is clipped to the grab, so a partly hidden control is judged on its visible part
        // only.
        const double c = Contrasto(colore, SfondoSotto(schermo, box & schermo.rect()));
        if (c < minimo) esito << TestoPocoLeggibile{w->objectName(), testo, c};
    }
    return esito;
}

QString Descrivi(const QList<TestoPocoLeggibile>& testi) {
    QString s;
    for (const TestoPocoLeggibile& t : testi)
        s += QStringLiteral("%1 \"%2\": %3:1\n").arg(t.nome, t.testo.left(40)).arg(t.contrasto, 0, 'f', 2);
    return s;
}

double QuotaLeggibile(const QImage& immagine, const QColor& sfondo, QRect zona, double minimo) {
    const QImage img = immagine.convertToFormat(QImage::Format_ARGB32);
    if (zona.isEmpty()) zona = img.rect();
    int visibili = 0, leggibili = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Pixels with alpha below 200 are left out. A zone with no visible pixel gives 0, not
            // a division by zero.
            if (c.alpha() < 200) continue;
            ++visibili;
            if (Contrasto(c, sfondo) >= minimo) ++leggibili;
        }
    return visibili ? double(leggibili) / visibili : 0;
}
