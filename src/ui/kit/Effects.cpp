/*
 * Folds opacity, colour inversion, contrast/brightness, blur and a drop shadow into one
 * QGraphicsEffect per widget, made on demand by the free functions and removed again by
 * TrimEffectStack once IsIdle reports it does nothing. Each setter stores its value and calls
 * Changed, which refreshes the effect bounds before asking for a repaint. draw takes the widget's
 * rendering as a device-pixel image and applies the filters from ImageFilters in a fixed order. It
 * then paints the shadow beneath the result and blends both with the combined opacity.
 */
#include "ui/kit/Effects.h"

#include "ui/kit/ImageFilters.h"

#include <QPainter>
#include <QWidget>
#include <QtMath>

TEffectStack::TEffectStack(QObject* parent) : QGraphicsEffect(parent) {}

void TEffectStack::SetOpacity(qreal v) {
    // Values outside 0..1 are pinned, so 1.4 becomes 1, and a value equal to the current one
    // triggers no repaint.
    v = qBound(0.0, v, 1.0);
    if (qFuzzyCompare(v, FOpacity)) return;
    FOpacity = v;
    Changed();
}
void TEffectStack::SetInvert(bool v) { if (v != FInvert) { FInvert = v; Changed(); } }
void TEffectStack::SetContrast(qreal v) { FHasContrast = true; FContrast = v; Changed(); }
void TEffectStack::SetBrightness(qreal v) { FHasContrast = true; FBrightness = v; Changed(); }
void TEffectStack::ClearContrast() { FHasContrast = false; FContrast = 1; FBrightness = 0; Changed(); }
void TEffectStack::SetSoftness(qreal v) { FSoftness = qMax(0.0, v); Changed(); }
void TEffectStack::SetShadow(const TShadowParams& p) { FHasShadow = true; FShadow = p; Changed(); }
void TEffectStack::ClearShadow() { FHasShadow = false; Changed(); }

// The bounds are refreshed first because blur and shadow grow the painted area; a repaint against
// stale bounds would clip the new margin.
void TEffectStack::Changed() {
    updateBoundingRect();
    update();
}

bool TEffectStack::IsIdle() const {
    return qFuzzyCompare(FOpacity, 1.0) && !FInvert && !FHasContrast && FSoftness <= 0 && !FHasShadow;
}

// Shadow softness scales to a blur radius of 20 units per 1.0, so the default 0.3 gives 6.
qreal TEffectStack::ShadowRadius() const { return FShadow.Softness * 20; }

// Grows the source rect by the blur radius on every side, then unions in the shadow's displaced
// copy widened by 1.5 shadow radii. Example: the default shadow (distance 3, direction 45) moves
// by about (2.12, 2.12) and widens by 9 on each side.
QRectF TEffectStack::boundingRectFor(const QRectF& rect) const {
    QRectF r = rect;
    if (FSoftness > 0) {
        const qreal m = FSoftness * 20;
        r.adjust(-m, -m, m, m);
    }
    if (FHasShadow) {
        const qreal a = qDegreesToRadians(FShadow.Direction);
        const QPointF off(std::cos(a) * FShadow.Distance, std::sin(a) * FShadow.Distance);
        const qreal m = ShadowRadius() * 1.5;
        r |= rect.translated(off).adjusted(-m, -m, m, m);
    }
    return r;
}

void TEffectStack::draw(QPainter* painter) {
    // At zero opacity nothing is painted at all.
    if (FOpacity <= 0) return;
    const bool filters = FInvert || FHasContrast || FSoftness > 0 || FHasShadow;
    if (!filters) {
        // Opacity alone: the cheapest path, as QGraphicsOpacityEffect does it.
        QPoint offset;
        const QPixmap pm = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        painter->save();
        // The pixmap and its offset are in device coordinates, so the world transform is reset to
        // draw them one to one.
        painter->setWorldTransform(QTransform());
        painter->setOpacity(painter->opacity() * FOpacity);
        painter->drawPixmap(offset, pm);
        painter->restore();
        return;
    }
    QPoint offset;
    const QPixmap pm = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    // The filters work on premultiplied ARGB.
    QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = pm.devicePixelRatio();
    // Order matters: inversion and contrast act on the sharp colours, blur comes after them, and
    // the shadow is then cut from the filtered image.
    if (FInvert) InvertImage(img);
    if (FHasContrast) ContrastBrightnessImage(img, FContrast, FBrightness);
    // Radii are given in logical units and the image is in device pixels, so they are multiplied
    // by the ratio: softness 0.5 at ratio 2 gives radius 20.
    if (FSoftness > 0) img = BlurImage(img, FSoftness * 20 * dpr);
    painter->save();
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * FOpacity);
    // The shadow takes the filtered image's alpha, is flooded with the shadow colour and blurred,
    // then drawn first so the image lands on top of it.
    if (FHasShadow) {
        QImage shadow = img;
        FillImageWithColor(shadow, FShadow.ShadowColor);
        shadow = BlurImage(shadow, ShadowRadius() * dpr);
        const qreal a = qDegreesToRadians(FShadow.Direction);
        const QPointF off(std::cos(a) * FShadow.Distance * dpr, std::sin(a) * FShadow.Distance * dpr);
        const qreal base = painter->opacity();
        // The shadow's own opacity stacks on the effect's; the base value is restored before the
        // image is drawn.
        painter->setOpacity(base * FShadow.Opacity);
        painter->drawImage(QPointF(offset) + off, shadow);
        painter->setOpacity(base);
    }
    painter->drawImage(offset, img);
    painter->restore();
}

TEffectStack* StackOf(const QWidget* w) {
    // Gives null when the widget has no effect or an effect of another kind.
    return w ? qobject_cast<TEffectStack*>(w->graphicsEffect()) : nullptr;
}

TEffectStack* EffectStack(QWidget* w) {
    if (!w) return nullptr;
    if (auto* s = StackOf(w)) return s;
    // The widget becomes the effect's parent, and setGraphicsEffect makes the widget own it.
    auto* s = new TEffectStack(w);
    w->setGraphicsEffect(s);
    return s;
}

void TrimEffectStack(QWidget* w) {
    // setGraphicsEffect(nullptr) deletes the idle stack, so a pointer to it must not be kept
    // across a call that trims.
    if (auto* s = StackOf(w); s && s->IsIdle()) w->setGraphicsEffect(nullptr);
}

void SetOpacity(QWidget* w, qreal opacity) {
    if (!w) return;
    // Full opacity on a widget without a stack changes nothing, so no effect is created just to be
    // dropped again.
    if (qFuzzyCompare(qBound(0.0, opacity, 1.0), 1.0) && !StackOf(w)) return;
    EffectStack(w)->SetOpacity(opacity);
    TrimEffectStack(w);
}

qreal OpacityOf(const QWidget* w) {
    const TEffectStack* s = StackOf(w);
    return s ? s->Opacity() : 1.0;
}

void SetInvertEffect(QWidget* w, bool on) {
    // Turning inversion off where there is no stack needs no stack.
    if (!w || (!on && !StackOf(w))) return;
    EffectStack(w)->SetInvert(on);
    TrimEffectStack(w);
}

void SetContrastEffect(QWidget* w, qreal contrast, qreal brightness) {
    if (!w) return;
    // This always creates the stack; ClearContrastEffect resets it to contrast 1, brightness 0 and
    // trims it.
    auto* s = EffectStack(w);
    s->SetContrast(contrast);
    s->SetBrightness(brightness);
}

void ClearContrastEffect(QWidget* w) {
    if (auto* s = StackOf(w)) { s->ClearContrast(); TrimEffectStack(w); }
}

void SetBlurEffect(QWidget* w, qreal softness) {
    // A softness of zero or less means no blur.
    if (!w || (softness <= 0 && !StackOf(w))) return;
    EffectStack(w)->SetSoftness(softness);
    TrimEffectStack(w);
}

void SetShadowEffect(QWidget* w, const TShadowParams& params) {
    if (w) EffectStack(w)->SetShadow(params);
}

void ClearShadowEffect(QWidget* w) {
    if (auto* s = StackOf(w)) { s->ClearShadow(); TrimEffectStack(w); }
}

QImage MakeScreenshot(QWidget* w) {
    // A null widget gives an empty image.
    return w ? w->grab().toImage() : QImage();
}
