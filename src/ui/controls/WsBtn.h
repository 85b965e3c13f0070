/*
 * Declares TwsBtn's state and its property surface. Every setter stores its field and calls
 * update(), so a change shows on the next paint. Only SetDataSVG does work at set time, parsing
 * the SVG shapes once. Each enum setting has an int-valued twin (BtnShapeValue and the like) that
 * the Q_PROPERTY declarations use, and these cast the int to the enum as given. The TLayout
 * overrides let generic code treat the fill as the control's colour value and the caption as its
 * text value.
 */
#pragma once
// TwsBtn: a button drawn in one of several shapes, with a caption, a price
// tag, and a picture (bitmap or SVG) placed beside, above, below or over the
// caption in a picture shape of its own; a click plays the pressed look.
#include "ui/controls/WsBtnShapes.h"
#include "ui/kit/Layout.h"
#include "ui/kit/SvgShapes.h"

#include <QFont>
#include <QImage>
#include <QStringList>

// Font, colour and alignment of a caption.
struct TBtnTextSettings {
    // The default QFont here is replaced in TwsBtn's constructor by a copy of the widget font.
    QFont Font;
    QColor FontColor = Qt::white;
    Qt::Alignment Align = Qt::AlignCenter;
    // PaintCaption merges this with Align into the drawText flags.
    bool WordWrap = true;
};

class TwsBtn : public TLayout {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(QString Price READ Price WRITE SetPrice)
    Q_PROPERTY(int BtnShape READ BtnShapeValue WRITE SetBtnShapeValue)
    Q_PROPERTY(bool BtnShadow READ BtnShadow WRITE SetBtnShadow)
    Q_PROPERTY(QImage Image READ Image WRITE SetImage)
    Q_PROPERTY(int ImageAlign READ ImageAlignValue WRITE SetImageAlignValue)
    Q_PROPERTY(int ImageShape READ ImageShapeValue WRITE SetImageShapeValue)
    Q_PROPERTY(qreal ImageDimPerc READ ImageDimPerc WRITE SetImageDimPerc)
    Q_PROPERTY(bool ImageShadow READ ImageShadow WRITE SetImageShadow)
    Q_PROPERTY(bool ImageFit READ ImageFit WRITE SetImageFit)
    Q_PROPERTY(quint32 ImageSVGColor READ ImageSVGColor WRITE SetImageSVGColor)
    Q_PROPERTY(quint32 Fill READ Fill WRITE SetFill)
    Q_PROPERTY(quint32 Stroke READ Stroke WRITE SetStroke)
    Q_PROPERTY(qreal StrokeThickness READ StrokeThickness WRITE SetStrokeThickness)
    Q_PROPERTY(qreal XRadius READ XRadius WRITE SetXRadius)
    Q_PROPERTY(qreal YRadius READ YRadius WRITE SetYRadius)
    Q_PROPERTY(Kit::TCorners Corners READ Corners WRITE SetCorners)
    Q_PROPERTY(Kit::TSides Sides READ Sides WRITE SetSides)
    Q_PROPERTY(bool ShowCaption READ ShowCaption WRITE SetShowCaption)
    Q_PROPERTY(QStringList DataSVG READ DataSVG WRITE SetDataSVGLines)
    Q_PROPERTY(QFont TextFont READ TextFont WRITE SetTextFont)
    Q_PROPERTY(QColor TextColor READ TextColor WRITE SetTextColor)
    Q_PROPERTY(QFont PriceFont READ PriceFont WRITE SetPriceFont)
    Q_PROPERTY(QColor PriceColor READ PriceColor WRITE SetPriceColor)
public:
    Q_INVOKABLE explicit TwsBtn(QWidget* parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString& t) { FText = t; update(); }
    QString Price() const { return FPrice; }
    void SetPrice(const QString& p) { FPrice = p; update(); }
    TBtnShape BtnShape() const { return FShape; }
    void SetBtnShape(TBtnShape s) { FShape = s; update(); }
    int BtnShapeValue() const { return int(FShape); }
    // The int is cast as given; a value that matches no TBtnShape falls to BtnOutline's default,
    // the plain rectangle.
    void SetBtnShapeValue(int v) { SetBtnShape(TBtnShape(v)); }
    bool BtnShadow() const { return FBtnShadow; }
    void SetBtnShadow(bool on) { FBtnShadow = on; update(); }
    QImage Image() const { return FImage; }
    void SetImage(const QImage& img) { FImage = img; update(); }
    TBtnImageAlign ImageAlign() const { return FImageAlign; }
    void SetImageAlign(TBtnImageAlign a) { FImageAlign = a; update(); }
    int ImageAlignValue() const { return int(FImageAlign); }
    // A value that matches no placement gives an empty picture area in BtnImageArea, so no picture
    // shows.
    void SetImageAlignValue(int v) { SetImageAlign(TBtnImageAlign(v)); }
    TBtnImageShape ImageShape() const { return FImageShape; }
    void SetImageShape(TBtnImageShape s) { FImageShape = s; update(); }
    int ImageShapeValue() const { return int(FImageShape); }
    void SetImageShapeValue(int v) { SetImageShape(TBtnImageShape(v)); }
    qreal ImageDimPerc() const { return FImageDimPerc; }
    // Percent (0–100) of the width for left and right placements, or of the height for top and
    // bottom, that the picture takes. BtnImageArea clamps it; e.g. 40 on a 126-wide box gives
    // 50.4.
    void SetImageDimPerc(qreal p) { FImageDimPerc = p; update(); }
    bool ImageShadow() const { return FImageShadow; }
    void SetImageShadow(bool on) { FImageShadow = on; update(); }
    // The picture fits inside its shape instead of covering it.
    bool ImageFit() const { return FImageFit; }
    void SetImageFit(bool on) { FImageFit = on; update(); }
    // Colour of an SVG picture; 0 = its own colours.
    TAlphaColor ImageSVGColor() const { return FSvgColor; }
    void SetImageSVGColor(TAlphaColor c) { FSvgColor = c; update(); }
    TAlphaColor Fill() const { return FFill; }
    // A fill of 0 paints no fill; ColorValue and SetColorValue read and write this same field.
    void SetFill(TAlphaColor c) { FFill = c; update(); }
    TAlphaColor Stroke() const { return FStroke; }
    // The default of 0 draws no border and reserves no stroke room in ShapeBox.
    void SetStroke(TAlphaColor c) { FStroke = c; update(); }
    qreal StrokeThickness() const { return FStrokeThickness; }
    void SetStrokeThickness(qreal t) { FStrokeThickness = t; update(); }
    // Radii are used as given only by bsRectangle; bsRoundedRectangle takes 0 to mean a radius
    // derived from the height.
    qreal XRadius() const { return FRadii.X; }
    void SetXRadius(qreal r) { FRadii.X = r; update(); }
    qreal YRadius() const { return FRadii.Y; }
    void SetYRadius(qreal r) { FRadii.Y = r; update(); }
    void SetRadius(qreal r) { FRadii.X = FRadii.Y = r; update(); }
    TCorners Corners() const { return FRadii.Corners; }
    // Corners affect only bsRectangle and shapes that fall to its default case.
    void SetCorners(TCorners c) { FRadii.Corners = c; update(); }
    TSides Sides() const { return FSides; }
    void SetSides(TSides s) { FSides = s; update(); }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool on) { FShowCaption = on; update(); }
    // This returns a reference, and edits made through it call no update(), so the caller must
    // trigger the repaint.
    TBtnTextSettings& TextSettings() { return FTextSettings; }
    // The caption and price settings as properties, so that copies keep them.
    QFont TextFont() const { return FTextSettings.Font; }
    void SetTextFont(const QFont& f) { FTextSettings.Font = f; update(); }
    QColor TextColor() const { return FTextSettings.FontColor; }
    void SetTextColor(const QColor& c) { FTextSettings.FontColor = c; update(); }
    QFont PriceFont() const { return FPriceSettings.Font; }
    void SetPriceFont(const QFont& f) { FPriceSettings.Font = f; update(); }
    QColor PriceColor() const { return FPriceSettings.FontColor; }
    void SetPriceColor(const QColor& c) { FPriceSettings.FontColor = c; update(); }
    TBtnTextSettings& PriceTextSettings() { return FPriceSettings; }
    QStringList DataSVG() const { return FDataSVG; }
    void SetDataSVG(const QString& text);
    // The lines are joined with newlines and go through the same normalizing and parsing as
    // SetDataSVG.
    void SetDataSVGLines(const QStringList& lines) { SetDataSVG(lines.join('\n')); }

    // The outline the button is drawn in (control coordinates).
    QPainterPath Outline() const;
    // Plays the pressed look.
    void AnimClick();
    void Click() override;

    // ColorValue reports the fill as the control's colour, and SetColorValue repaints through
    // SetFill.
    bool HasColorValue() const override { return true; }
    TAlphaColor ColorValue() const override { return FFill; }
    void SetColorValue(TAlphaColor c) override { SetFill(c); }
    // Always succeeds, storing the text as the caption.
    bool SetValueText(const QString& text) override { SetText(text); return true; }

protected:
    void Paint(QPainter& painter) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    // The widget rectangle minus room for the shadow, the stroke and an outcircle picture; Paint
    // and Outline both start from it.
    QRectF ShapeBox() const;
    void PaintPicture(QPainter& p, const QPainterPath& clip) const;
    void PaintCaption(QPainter& p, const QRectF& area) const;
    void PaintPrice(QPainter& p, const QRectF& box) const;

    QString FText;
    QString FPrice;
    TBtnShape FShape = bsRectangle;
    bool FBtnShadow = false;
    QImage FImage;
    TBtnImageAlign FImageAlign = biaNone;
    TBtnImageShape FImageShape = bisSide;
    qreal FImageDimPerc = 40;
    bool FImageShadow = false;
    bool FImageFit = false;
    // Opaque white by default, so SVG pictures are tinted white unless this is set to 0.
    TAlphaColor FSvgColor = 0xFFFFFFFF;
    TAlphaColor FFill = 0xFF555D6D;
    TAlphaColor FStroke = 0;
    // The thickness matters only once Stroke is non-zero.
    qreal FStrokeThickness = 1;
    // 8 px radii on all corners, which bsRectangle uses, so the default button is rounded.
    TBtnRadii FRadii{8, 8, AllCorners};
    TSides FSides = AllSides;
    bool FShowCaption = true;
    TBtnTextSettings FTextSettings;
    TBtnTextSettings FPriceSettings;
    // SetDataSVG keeps FDataSVG and FShapes in step: FDataSVG holds the text lines and FShapes
    // what they parse to.
    QStringList FDataSVG;
    QList<TSvgShape> FShapes;
};
