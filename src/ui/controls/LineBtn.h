/*
 * Declares the button's properties. Each plain setter stores its value and repaints, Color maps
 * onto the rectangle's fill, and PercDown is clamped.
 */
#pragma once
// TLineBtn: a raised key: a coloured face standing on a line of LineColor.
// Pressed it sinks by PercDown percent of the line; a selected button stays
// sunk. OnStateChanged tells each change between up and down.
#include "ui/kit/Rectangle.h"

class TLineBtn : public TRectangle {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(quint32 Color READ Color WRITE SetColor)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(quint32 LineColor READ LineColor WRITE SetLineColor)
    Q_PROPERTY(qreal PercDown READ PercDown WRITE SetPercDown)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(qreal YRadiusPerc READ YRadiusPerc WRITE SetYRadiusPerc)
public:
    Q_INVOKABLE explicit TLineBtn(QWidget* parent = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& c) { FCaption = c; update(); }
    TAlphaColor Color() const { return Fill(); }
    void SetColor(TAlphaColor c) { SetFill(c); }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& c) { FFontColor = c; update(); }
    TAlphaColor LineColor() const { return FLineColor; }
    void SetLineColor(TAlphaColor c) { FLineColor = c; update(); }
    qreal PercDown() const { return FPercDown; }
    // Out-of-range values are clamped: 150 becomes 100, so the face never sinks past the full line
    // depth.
    void SetPercDown(qreal p) { FPercDown = qBound(0.0, p, 100.0); update(); }
    bool Selected() const { return FSelected; }
    void SetSelected(bool on);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool on) { FWordWrap = on; update(); }
    qreal YRadiusPerc() const { return FYRadiusPerc; }
    // This is not clamped; the corner radius is this percentage of the height, so 18 on a 44-pixel
    // button gives about 7.9 pixels.
    void SetYRadiusPerc(qreal p) { FYRadiusPerc = p; update(); }

    bool IsDown() const { return FDown; }
    // This always sinks the button, whether or not it is selected.
    void SetDown();
    // This leaves a selected button down; only an unselected one rises.
    void SetUp();
    TNotifyEvent OnStateChanged;

    // A value text set through the generic control interface replaces the caption, and it always
    // reports success.
    bool SetValueText(const QString& text) override { SetCaption(text); return true; }

protected:
    void Paint(QPainter& painter) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    qreal LineDepth() const;
    void SetDownState(bool down);

    QString FCaption;
    // When disabled, the text is painted with this colour darkened.
    QColor FFontColor = Qt::white;
    TAlphaColor FLineColor = 0xFF2F343D;
    qreal FPercDown = 70;
    bool FSelected = false;
    bool FWordWrap = false;
    qreal FYRadiusPerc = 18;
    // This is the drawn state, kept apart from FSelected: a pressed button is down without being
    // selected.
    bool FDown = false;
};
