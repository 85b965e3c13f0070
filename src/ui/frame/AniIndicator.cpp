/*
 * A spinning activity arc: while running, a timer advances the angle and repaints, and Paint draws
 * a faint full ring with a bright 100-degree arc at the current angle.
 */
#include "ui/frame/AniIndicator.h"

#include <QPainter>

TAniIndicator::TAniIndicator(QWidget* parent) : TControl(parent) {
    resize(48, 48);
    SetHitTest(false);
    FTimer.setInterval(16);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        // Advancing 8 degrees every 16 ms gives a full turn in 45 ticks, about 0.72 s.
        FAngle = (FAngle + 8) % 360;
        update();
    });
}

void TAniIndicator::SetRunning(bool on) {
    if (on) FTimer.start();
    else FTimer.stop();
}

void TAniIndicator::Paint(QPainter& painter) {
    const qreal side = qMin(width(), height());
    // The stroke is a tenth of the shorter side but at least 2 px, so 4.8 px at the default 48 px.
    const qreal pen = qMax(2.0, side / 10);
    // Insetting by half the stroke keeps the whole stroke inside the centred square.
    const QRectF ring(QPointF((width() - side) / 2 + pen / 2, (height() - side) / 2 + pen / 2),
                      QSizeF(side - pen, side - pen));
    QColor track = FColor;
    track.setAlphaF(track.alphaF() * 0.25);
    painter.setPen(QPen(track, pen));
    painter.drawEllipse(ring);
    painter.setPen(QPen(FColor, pen, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles anticlockwise in 1/16 degree.
    painter.drawArc(ring, -FAngle * 16, -100 * 16);
}
