/*
 * Declares the progress bar control. Its five Qt properties (range, value, two colors) each have a
 * setter that stores the value and schedules a repaint, and Paint reads them back. The setters do
 * not check Min, Max and Value against each other; Paint clamps the fill when drawing.
 */
#pragma once
// TProgressBar: a rounded track with a filled part from Min to Value.
#include "ui/kit/Control.h"

class TProgressBar : public TControl {
    Q_OBJECT
    Q_PROPERTY(qreal Min READ Min WRITE SetMin)
    Q_PROPERTY(qreal Max READ Max WRITE SetMax)
    Q_PROPERTY(qreal Value READ Value WRITE SetValue)
    Q_PROPERTY(QColor TrackColor READ TrackColor WRITE SetTrackColor)
    Q_PROPERTY(QColor BarColor READ BarColor WRITE SetBarColor)
public:
    Q_INVOKABLE explicit TProgressBar(QWidget* parent = nullptr);

    qreal Min() const { return FMin; }
    void SetMin(qreal v) { FMin = v; update(); }
    qreal Max() const { return FMax; }
    void SetMax(qreal v) { FMax = v; update(); }
    qreal Value() const { return FValue; }
    void SetValue(qreal v) { FValue = v; update(); }
    QColor TrackColor() const { return FTrack; }
    void SetTrackColor(const QColor& c) { FTrack = c; update(); }
    QColor BarColor() const { return FBar; }
    void SetBarColor(const QColor& c) { FBar = c; update(); }

protected:
    void Paint(QPainter& painter) override;

private:
    // Defaults give a range of 0 to 100 that starts empty.
    qreal FMin = 0, FMax = 100, FValue = 0;
    QColor FTrack = QColor(0xE3, 0xE7, 0xEE);
    QColor FBar = QColor(0xF7, 0x77, 0x15);
};
