#pragma once
// Circle and arc: TRectangle's fill and stroke on other outlines.
#include "ui/kit/Rectangle.h"

class TCircle : public TRectangle {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TCircle(QWidget* parent = nullptr);

protected:
    void Paint(QPainter& painter) override;
};

// An arc of the ellipse inscribed in the control, drawn with the stroke
// (angles in degrees, 0 = three o'clock, clockwise; round caps).
class TArc : public TRectangle {
    Q_OBJECT
    Q_PROPERTY(qreal StartAngle READ StartAngle WRITE SetStartAngle)
    Q_PROPERTY(qreal EndAngle READ EndAngle WRITE SetEndAngle)
public:
    Q_INVOKABLE explicit TArc(QWidget* parent = nullptr);

    qreal StartAngle() const { return FStart; }
    void SetStartAngle(qreal a) { FStart = a; update(); }
    qreal EndAngle() const { return FEnd; }
    void SetEndAngle(qreal a) { FEnd = a; update(); }

protected:
    void Paint(QPainter& painter) override;

private:
    qreal FStart = 0;
    qreal FEnd = 90;
};
