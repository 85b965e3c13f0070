/*
 * Declares TuiLay and its shape names. Most background setters only change FBack and repaint.
 * Shape, radius and image are combined with FBack at paint time. The size properties drive
 * AdaptHeight and AdaptWidth. The overrides such as TargetHeight and AdaptHeightNow expose the
 * adapting size and the target of a running animation to the base layout code.
 */
#pragma once
// TuiLay: a layout with an optional painted background (colour, stroke,
// shape, picture) that can size itself to its children, animate its size,
// and make its parent follow.
#include "ui/controls/SizeAnimation.h"
#include "ui/kit/Layout.h"
#include "ui/kit/ShapePainter.h"

class TScrollBox;
class TuiList;

// GetStShape's name table is indexed by this order.
enum TRectShape { sNone, sRectangle, sRoundedRectangle, sCurvedRectangle, sElongatedHexagon, sLeafRectangle };

class TuiLay : public TLayout {
    Q_OBJECT
    Q_PROPERTY(bool AutoAdaptHeight READ AutoAdaptHeight WRITE SetAutoAdaptHeight)
    Q_PROPERTY(bool AutoAdaptWidth READ AutoAdaptWidth WRITE SetAutoAdaptWidth)
    Q_PROPERTY(qreal MinHeight READ MinHeight WRITE SetMinHeight)
    Q_PROPERTY(qreal MaxHeight READ MaxHeight WRITE SetMaxHeight)
    Q_PROPERTY(qreal MinWidth READ MinWidth WRITE SetMinWidth)
    Q_PROPERTY(qreal MaxWidth READ MaxWidth WRITE SetMaxWidth)
    Q_PROPERTY(qreal BottomMargin READ BottomMargin WRITE SetBottomMargin)
    Q_PROPERTY(bool AnimationEffect READ AnimationEffect WRITE SetAnimationEffect)
    Q_PROPERTY(bool AutoSizeParent READ AutoSizeParent WRITE SetAutoSizeParent)
    Q_PROPERTY(bool HasBackground READ HasBackground WRITE SetHasBackground)
    Q_PROPERTY(QColor FillColor READ FillColor WRITE SetFillColor)
    Q_PROPERTY(QColor StrokeColor READ StrokeColor WRITE SetStrokeColor)
    Q_PROPERTY(qreal StrokeThickness READ StrokeThickness WRITE SetStrokeThickness)
    Q_PROPERTY(qreal XRadius READ XRadius WRITE SetXRadius)
    Q_PROPERTY(qreal YRadius READ YRadius WRITE SetYRadius)
    Q_PROPERTY(qreal Radius READ Radius WRITE SetRadius)
    Q_PROPERTY(Kit::TCorners Corners READ Corners WRITE SetCorners)
    Q_PROPERTY(Kit::TSides Sides READ Sides WRITE SetSides)
    Q_PROPERTY(int Shape READ ShapeValue WRITE SetShapeValue)
    Q_PROPERTY(bool Shadow READ Shadow WRITE SetShadow)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(bool ImageFit READ ImageFit WRITE SetImageFit)
public:
    Q_INVOKABLE explicit TuiLay(QWidget* parent = nullptr);
    ~TuiLay() override;

    bool AutoAdaptHeight() const { return FAutoH; }
    void SetAutoAdaptHeight(bool on);
    bool AutoAdaptWidth() const { return FAutoW; }
    void SetAutoAdaptWidth(bool on);
    qreal MinHeight() const { return FMinH; }
    void SetMinHeight(qreal v) { FMinH = v; }
    qreal MaxHeight() const { return FMaxH; }
    void SetMaxHeight(qreal v) { FMaxH = v; }
    qreal MinWidth() const { return FMinW; }
    void SetMinWidth(qreal v) { FMinW = v; }
    qreal MaxWidth() const { return FMaxW; }
    void SetMaxWidth(qreal v) { FMaxW = v; }
    qreal BottomMargin() const { return FBottomMargin; }
    void SetBottomMargin(qreal v) { FBottomMargin = v; }
    bool AnimationEffect() const { return FAnimation; }
    void SetAnimationEffect(bool on) { FAnimation = on; }
    bool AutoSizeParent() const { return FAutoSizeParent; }
    void SetAutoSizeParent(bool on) { FAutoSizeParent = on; }

    // Background: setting a colour creates it.
    TAlphaColor Color() const { return FHasBack ? KitAlphaColor(FBack.Fill) : 0; }
    void SetColor(TAlphaColor c);
    // Painting happens only when this is on; the colour, stroke and image setters turn it on.
    bool HasBackground() const { return FHasBack; }
    void SetHasBackground(bool on) { FHasBack = on; update(); }
    QColor FillColor() const { return FBack.Fill; }
    void SetFillColor(const QColor& c);
    QColor StrokeColor() const { return FBack.Stroke; }
    void SetStrokeColor(const QColor& c) { FBack.Stroke = c; update(); }
    void SetStroke(TAlphaColor c, qreal thickness = 1);
    qreal StrokeThickness() const { return FBack.StrokeThickness; }
    void SetStrokeThickness(qreal t) { FBack.StrokeThickness = t; update(); }
    qreal XRadius() const { return FBack.XRadius; }
    void SetXRadius(qreal r) { FBack.XRadius = r; update(); }
    qreal YRadius() const { return FBack.YRadius; }
    void SetYRadius(qreal r) { FBack.YRadius = r; update(); }
    qreal Radius() const { return FRadius; }
    void SetRadius(qreal r);
    // Without a background, all corners are reported, whatever FBack holds.
    TCorners Corners() const { return FHasBack ? FBack.Corners : AllCorners; }
    void SetCorners(TCorners c) { FBack.Corners = c; update(); }
    TSides Sides() const { return FHasBack ? FBack.Sides : AllSides; }
    void SetSides(TSides s) { FBack.Sides = s; update(); }
    TRectShape Shape() const { return FShape; }
    void SetShape(TRectShape s);
    int ShapeValue() const { return int(FShape); }
    void SetShapeValue(int v) { SetShape(TRectShape(v)); }
    bool Shadow() const { return FBack.Shadow; }
    void SetShadow(bool on) { FBack.Shadow = on; update(); }
    QImage Image() const { return FImage; }
    void SetImage(const QImage& img);
    bool ImageFit() const { return FImageFit; }
    void SetImageFit(bool on) { FImageFit = on; update(); }

    // The size the layout is heading for (its current one when still).
    qreal HeightLay() const { return HasTarget(FTargetH) ? FTargetH : height(); }
    qreal WidthLay() const { return HasTarget(FTargetW) ? FTargetW : width(); }
    // Other layouts read the target size, not the current one, while this layout animates.
    qreal TargetHeight() const override { return HeightLay(); }
    qreal TargetWidth() const override { return WidthLay(); }
    // Tells the base layout whether to call AdaptHeightNow.
    bool AdaptsHeight() const override { return FAutoH; }
    void AdaptHeightNow() override { AdaptHeight(true); }
    bool AdaptsWidth() const override { return FAutoW; }
    void AdaptWidthNow() override { AdaptWidth(true); }
    // The colour value is the background fill colour, or 0 without a background.
    bool HasColorValue() const override { return true; }
    TAlphaColor ColorValue() const override { return Color(); }
    void SetColorValue(TAlphaColor c) override { SetColor(c); }

    // Returns the size the children need; apply = true also sets it.
    qreal AdaptHeight(bool apply);
    qreal AdaptWidth(bool apply);
    void SetHeight(qreal newHeight) override;
    void SetWidth(qreal newWidth) override;

    // Converts between shapes and their names in both directions; an unknown name gives sNone.
    static QString GetStShape(TRectShape shape);
    static TRectShape SetStShape(const QString& name);

    // An inner scroll box filling the layout, with a bound list on it.
    void CreateScrolluiList();
    // Deleting is also done by the destructor.
    void FreeScrolluiList();
    TScrollBox* LScroll() const { return FScroll; }
    TuiList* LuiList() const { return FList; }
    void* ItemObj = nullptr;

    void Loaded() override;

protected:
    void Paint(QPainter& painter) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    TShapeStyle EffectiveStyle() const;

    bool FAutoH = false, FAutoW = false;
    // A limit of 0 means none.
    qreal FMinH = 0, FMaxH = 0, FMinW = 0, FMaxW = 0;
    // Extra space added below the lowest child when adapting the height.
    qreal FBottomMargin = 0;
    bool FAnimation = false;
    // On by default, so size changes make the parent follow.
    bool FAutoSizeParent = true;
    bool FHasBack = false;
    // The style as set; EffectiveStyle derives the painted one from it.
    TShapeStyle FBack;
    // Used as the corner radius for the rounded and leaf shapes.
    qreal FRadius = 0;
    TRectShape FShape = sNone;
    QImage FImage;
    bool FImageFit = false;
    // NoTarget while still; otherwise the size an animation is heading for.
    qreal FTargetH = NoTarget(), FTargetW = NoTarget();
    TScrollBox* FScroll = nullptr;
    TuiList* FList = nullptr;
};
