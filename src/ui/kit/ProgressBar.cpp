/*
 * Paints the bar as two rounded rectangles: the full track, then the filled part, whose width is
 * Value's share of the range from Min to Max.
 */
#include "ui/kit/ProgressBar.h"

#include <QPainter>

TProgressBar::TProgressBar(QWidget* parent) : TControl(parent) { resize(200, 8); }

void TProgressBar::Paint(QPainter& p) {
    const QRectF r(rect());
    const qreal radius = r.height() / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(FTrack);
    p.drawRoundedRect(r, radius, radius);
    const qreal span = FMax - FMin;
    // The share is clamped to 0..1, and a range of zero or less paints only the track. For
    // example, Min 0, Max 100 and Value 25 on a 200-pixel bar fill 50 pixels.
    const qreal frac = span > 0 ? qBound(0.0, (FValue - FMin) / span, 1.0) : 0;
    if (frac <= 0) return;
    p.setBrush(FBar);
    // The fill is never narrower than the bar is high, so its rounded ends stay whole. On an
    // 8-pixel bar, 1% still draws 8 pixels.
    p.drawRoundedRect(QRectF(r.left(), r.top(), qMax(r.height(), r.width() * frac), r.height()), radius, radius);
}
