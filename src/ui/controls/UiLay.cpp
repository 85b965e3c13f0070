/*
 * Implements TuiLay, a layout that paints an optional background and can size itself to its
 * children. FBack holds the style as set, and EffectiveStyle adjusts its radii and corners for the
 * chosen shape and the current height each time it paints. AdaptHeight and AdaptWidth measure the
 * children and pass the result to SetHeight and SetWidth. Those go through ChangeAnimated, which
 * records a target, so HeightLay and WidthLay report the size being reached while an animation
 * runs. An inner scroll box with a bound list can be created and freed on demand.
 */
#include "ui/controls/UiLay.h"

#include "ui/controls/SizeAnimation.h"
#include "ui/controls/UiText.h"
#include "ui/kit/Animator.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include <QPainter>
#include <QResizeEvent>

TuiLay::TuiLay(QWidget* parent) : TLayout(parent) {
    // The default fill and stroke are transparent, so turning on HasBackground without a colour
    // draws nothing visible.
    FBack.Fill = Qt::transparent;
    FBack.Stroke = Qt::transparent;
}

// Frees the inner list and scroll box created by CreateScrolluiList.
TuiLay::~TuiLay() { FreeScrolluiList(); }

void TuiLay::SetAutoAdaptHeight(bool on) {
    FAutoH = on;
    // Turning auto-adapt on adapts at once; turning it off leaves the current size.
    if (on) AdaptHeight(true);
}

void TuiLay::SetAutoAdaptWidth(bool on) {
    FAutoW = on;
    if (on) AdaptWidth(true);
}

void TuiLay::SetColor(TAlphaColor c) {
    FHasBack = true;
    // A colour of 0 means transparent. Any call turns the background on.
    FBack.Fill = c ? KitColor(c) : QColor(Qt::transparent);
    update();
}

void TuiLay::SetFillColor(const QColor& c) {
    FHasBack = true;
    FBack.Fill = c;
    update();
}

void TuiLay::SetStroke(TAlphaColor c, qreal thickness) {
    FHasBack = true;
    // A colour of 0 gives a transparent stroke, but the thickness is still stored.
    FBack.Stroke = c ? KitColor(c) : QColor(Qt::transparent);
    FBack.StrokeThickness = thickness;
    update();
}

void TuiLay::SetRadius(qreal r) {
    FRadius = r;
    // FRadius is kept apart from the two radii because EffectiveStyle uses it for the rounded and
    // leaf shapes.
    FBack.XRadius = FBack.YRadius = r;
    update();
}

void TuiLay::SetShape(TRectShape s) {
    FShape = s;
    update();
}

void TuiLay::SetImage(const QImage& img) {
    FImage = img;
    // A null image leaves HasBackground as it was.
    if (!img.isNull()) FHasBack = true;
    update();
}

QString TuiLay::GetStShape(TRectShape shape) {
    static const char* names[] = {"sNone", "sRectangle", "sRoundedRectangle", "sCurvedRectangle", "sElongatedHexagon",
                                  "sLeafRectangle"};
    // The names are indexed by enum value, so their order must follow TRectShape.
    return QString::fromLatin1(names[int(shape)]);
}

TRectShape TuiLay::SetStShape(const QString& name) {
    // Matching ignores case, so "srectangle" gives sRectangle. An unknown name gives sNone.
    for (int i = sNone; i <= sLeafRectangle; ++i)
        if (GetStShape(TRectShape(i)).compare(name, Qt::CaseInsensitive) == 0) return TRectShape(i);
    return sNone;
}

// The background as the shape asks for it at the current size.
TShapeStyle TuiLay::EffectiveStyle() const {
    TShapeStyle s = FBack;
    const qreal h = height();
    // Each shape except sNone replaces the radii set through XRadius and YRadius. At height 40,
    // sCurvedRectangle gets radius 20, and sElongatedHexagon gets bevels of 10 by 20. sRectangle
    // keeps the corners from FBack.
    switch (FShape) {
    case sRectangle: s.XRadius = s.YRadius = 0; s.CornerType = ctRound; break;
    case sRoundedRectangle: s.Corners = AllCorners; s.XRadius = s.YRadius = FRadius; s.CornerType = ctRound; break;
    case sCurvedRectangle: s.Corners = AllCorners; s.XRadius = s.YRadius = h / 2; s.CornerType = ctRound; break;
    case sElongatedHexagon: s.Corners = AllCorners; s.XRadius = h / 4; s.YRadius = h / 2; s.CornerType = ctBevel; break;
    case sLeafRectangle:
        s.Corners = TCorners(crTopRight | crBottomLeft); s.XRadius = s.YRadius = FRadius; s.CornerType = ctRound; break;
    case sNone: break;
    }
    if (!FImage.isNull()) {
        s.FillImage = FImage;
        // Without Fit the picture covers the whole shape.
        s.FillImageCover = !FImageFit;
    }
    return s;
}

void TuiLay::Paint(QPainter& p) {
    if (!FHasBack) return;
    const TShapeStyle s = EffectiveStyle();
    // With an image in fit mode, the shape is painted without the picture, and the picture is then
    // drawn scaled into the shape's rectangle.
    if (!FImage.isNull() && FImageFit) {
        // Fit: the picture keeps its proportions inside the shape.
        TShapeStyle plain = s;
        plain.FillImage = QImage();
        PaintShape(p, QRectF(rect()), plain);
        const QRectF box = ShapeRect(QRectF(rect()), s);
        QSizeF sz = FImage.size();
        // A 200x100 picture in a 100x100 box becomes 100x50, centred, covering y 25..75.
        sz.scale(box.size(), Qt::KeepAspectRatio);
        QRectF r(QPointF(0, 0), sz);
        r.moveCenter(box.center());
        p.drawImage(r, FImage);
        return;
    }
    PaintShape(p, QRectF(rect()), s);
}

void TuiLay::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    // A new width may rewrap texts inside; animation steps of the height do not re-adapt.
    if (FAutoH && e->oldSize().width() != e->size().width()) AdaptHeight(true);
}

void TuiLay::Loaded() {
    TLayout::Loaded();
    // Adaptation is skipped while loading, so it runs here once loading ends.
    if (FAutoH) AdaptHeight(true);
    if (FAutoW) AdaptWidth(true);
}

qreal TuiLay::AdaptHeight(bool apply) {
    // While loading, or before the layout has a width, nothing is measured and the current target
    // height is returned.
    if (IsLoading() || width() <= 0) return HeightLay();
    qreal bottom = 0;
    for (QWidget* c : ContentChildren(this)) {
        if (IsExplicitlyHidden(c)) continue;
        const TAlignLayout a = AlignOf(c);
        auto* lay = qobject_cast<TuiLay*>(c);
        auto* text = qobject_cast<TuiText*>(c);
        qreal b;
        // Children aligned to fill or to a side follow this layout's height, so they count only
        // when they are a TuiLay with a MinHeight.
        if (a == alClient || a == alContents || a == alLeft || a == alRight || a == alMostLeft || a == alMostRight
            || a == alVertical) {
            if (!(lay && lay->MinHeight() > 0)) continue;
            b = c->y() + lay->MinHeight();
        } else if (lay) {
            // A nested TuiLay counts the height it is heading for, so an animation still running
            // counts with its end value.
            b = c->y() + lay->HeightLay();
        } else if (text) {
            // Texts count down to the bottom of their laid-out text, not to the bottom of the
            // widget.
            b = text->PosYText() + text->HeightText();
        } else if (AnchorsOf(c).testFlag(akTop) && AnchorsOf(c).testFlag(akBottom) && a == alNone) {
            continue;
        } else if (a == alCenter) {
            b = c->height();
        } else {
            b = c->y() + c->height();
        }
        bottom = qMax(bottom, b);
    }
    // Children ending at 80 and 120, with BottomMargin 8 and margins of 10 and 10, give 148; a
    // MaxHeight of 140 lowers it to 140. A limit of 0 or less is ignored.
    qreal h = bottom + FBottomMargin + Margins().top() + Margins().bottom();
    if (FMinH > 0 && h < FMinH) h = FMinH;
    if (FMaxH > 0 && h > FMaxH) h = FMaxH;
    if (apply) SetHeight(h);
    return h;
}

qreal TuiLay::AdaptWidth(bool apply) {
    if (IsLoading() || height() <= 0) return WidthLay();
    qreal right = 0;
    for (QWidget* c : ContentChildren(this)) {
        if (IsExplicitlyHidden(c)) continue;
        const TAlignLayout a = AlignOf(c);
        // Only unaligned and left- or right-aligned children are measured; the others follow this
        // layout's width.
        if (a != alNone && a != alLeft && a != alRight && a != alMostLeft && a != alMostRight) continue;
        auto* lay = qobject_cast<TuiLay*>(c);
        right = qMax(right, c->x() + (lay ? lay->WidthLay() : c->width()));
    }
    qreal w = right + Margins().left() + Margins().right();
    if (FMinW > 0 && w < FMinW) w = FMinW;
    if (FMaxW > 0 && w > FMaxW) w = FMaxW;
    if (apply) SetWidth(w);
    return w;
}

void TuiLay::SetHeight(qreal newHeight) {
    const qreal old = HeightLay();
    // Sizes that round to the same pixel count are skipped (100.4 against 100), unless an
    // animation is running, so that the new value replaces its target.
    if (qRound(newHeight) == qRound(old) && !HasTarget(FTargetH)) return;
    // An animation is used only if this layout asks for one and animations are enabled globally.
    const bool animate = FAnimation && AnimationsEnabled();
    ChangeAnimated(this, "Height", newHeight, animate, FTargetH, true);
    // A list that holds this layout as a row lays out again after a plain change too.
    if (!animate && OnAdaptHeightBegin) OnAdaptHeightBegin(this);
    // The parent grows or shrinks by the difference from the previous target height.
    if (FAutoSizeParent) FollowParentHeight(this, newHeight - old);
}

void TuiLay::SetWidth(qreal newWidth) {
    const qreal old = WidthLay();
    if (qRound(newWidth) == qRound(old)) return;
    // Unlike SetHeight, the animation depends only on this layout's AnimationEffect.
    ChangeAnimated(this, "Width", newWidth, FAnimation, FTargetW, false);
    if (FAutoSizeParent) FollowParentWidth(this, newWidth - old);
}

void TuiLay::CreateScrolluiList() {
    // Creates the scroll box and list only once; later calls keep the existing pair.
    if (FScroll) return;
    FScroll = new TScrollBox(this);
    FScroll->setObjectName(objectName() + QStringLiteral("LScroll"));
    MarkInternal(FScroll);
    // alClient makes the scroll box fill the layout once Realign runs.
    FScroll->SetAlign(alClient);
    FScroll->show();
    FList = new TuiList(this);
    FList->SetScroll(FScroll);
    Realign();
}

void TuiLay::FreeScrolluiList() {
    // The list is deleted before the scroll box it is bound to. Both pointers are reset, so a
    // second call deletes nothing.
    delete FList;
    FList = nullptr;
    delete FScroll;
    FScroll = nullptr;
}
