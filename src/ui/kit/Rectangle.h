/*
 * Declares the rectangle control, whose whole look lives in one TShapeStyle. Each setter writes
 * one field of it and schedules a repaint, and Paint passes the style to the shared shape painter.
 * The generic color-value overrides map onto the fill, so code that sets any control's color value
 * fills the rectangle.
 */
#pragma once
// TRectangle: the toolkit rectangle (fill or none, stroke, corner radii,
// chosen corners and sides, an optional soft shadow painted by the control).
#include "ui/kit/Control.h"
#include "ui/kit/ShapePainter.h"

class TRectangle : public TControl {
    Q_OBJECT
    Q_PROPERTY(QColor FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(QColor StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(qreal StrokeThickness READ StrokeThickness WRITE SetStrokeThickness)
    Q_PROPERTY(qreal XRadius READ XRadius WRITE SetXRadius)
    Q_PROPERTY(qreal YRadius READ YRadius WRITE SetYRadius)
    Q_PROPERTY(Kit::TCorners Corners READ Corners WRITE SetCorners)
    Q_PROPERTY(Kit::TCornerType CornerType READ CornerType WRITE SetCornerType)
    Q_PROPERTY(Kit::TSides Sides READ Sides WRITE SetSides)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
    Q_PROPERTY(QImage FillImage READ FillImage WRITE SetFillImage)
public:
    Q_INVOKABLE explicit TRectangle(QWidget* parent = nullptr);

    QColor FillColor() const { return FStyle.Fill; }
    // Virtual, so a subclass sees every fill change, including those made through SetFill and
    // SetColorValue.
    virtual void SetFillColor(const QColor& c) { FStyle.Fill = c; update(); }
    // 0 = no fill.
    TAlphaColor Fill() const { return KitAlphaColor(FStyle.Fill); }
    // Routed through the virtual SetFillColor rather than writing FStyle directly, so an override
    // still runs.
    void SetFill(TAlphaColor c) { SetFillColor(c ? KitColor(c) : QColor(Qt::transparent)); }
    QColor StrokeColor() const { return FStyle.Stroke; }
    void SetStrokeColor(const QColor& c) { FStyle.Stroke = c; update(); }
    // A TAlphaColor of 0 gives a transparent stroke rather than a converted color.
    void SetStroke(TAlphaColor c) { SetStrokeColor(c ? KitColor(c) : QColor(Qt::transparent)); }
    qreal StrokeThickness() const { return FStyle.StrokeThickness; }
    void SetStrokeThickness(qreal t) { FStyle.StrokeThickness = t; update(); }
    qreal XRadius() const { return FStyle.XRadius; }
    void SetXRadius(qreal r) { FStyle.XRadius = r; update(); }
    qreal YRadius() const { return FStyle.YRadius; }
    void SetYRadius(qreal r) { FStyle.YRadius = r; update(); }
    // Sets both radii with a single repaint.
    void SetRadius(qreal r) { FStyle.XRadius = FStyle.YRadius = r; update(); }
    TCorners Corners() const { return FStyle.Corners; }
    void SetCorners(TCorners c) { FStyle.Corners = c; update(); }
    TCornerType CornerType() const { return FStyle.CornerType; }
    void SetCornerType(TCornerType t) { FStyle.CornerType = t; update(); }
    TSides Sides() const { return FStyle.Sides; }
    void SetSides(TSides s) { FStyle.Sides = s; update(); }
    bool Shadow() const { return FStyle.Shadow; }
    // Virtual, like SetFillColor, so subclasses can react when the shadow is switched.
    virtual void SetShadow(bool on) { FStyle.Shadow = on; update(); }
    QImage FillImage() const { return FStyle.FillImage; }
    void SetFillImage(const QImage& img) { FStyle.FillImage = img; update(); }

    bool HasColorValue() const override { return true; }
    TAlphaColor ColorValue() const override { return Fill(); }
    void SetColorValue(TAlphaColor c) override { SetFill(c); }

    const TShapeStyle& ShapeStyle() const { return FStyle; }
    // Writes through this reference skip the setters, so no repaint is scheduled for them.
    TShapeStyle& ShapeStyleRef() { return FStyle; }
    // The rectangle the shape occupies (inside the shadow's room).
    QRectF ShapeBounds() const { return ShapeRect(QRectF(rect()), FStyle); }

protected:
    void Paint(QPainter& painter) override;

    TShapeStyle FStyle;
};
