#include "ui/controls/UiText.h"

#include "ui/controls/SizeAnimation.h"
#include "ui/controls/UiLay.h"
#include "ui/kit/Animator.h"

#include <QResizeEvent>

TuiText::TuiText(QWidget* parent) : TText(parent) {}

void TuiText::SetAutoAdaptHeight(bool on) {
    FAutoAdapt = on;
    if (on) AdaptHeight(true);
}

void TuiText::TextChanged() {
    TText::TextChanged();
    if (FAutoAdapt) AdaptHeight(true);
}

void TuiText::Loaded() {
    TText::Loaded();
    if (FAutoAdapt) AdaptHeight(true);
}

void TuiText::resizeEvent(QResizeEvent* e) {
    TText::resizeEvent(e);
    // Only a new width changes the wrapped height; height steps of an animation do not.
    if (FAutoAdapt && e->oldSize().width() != e->size().width()) AdaptHeight(true);
}

qreal TuiText::AdaptHeight(bool apply) {
    if (IsLoading() || width() <= 0) return HeightText();
    if (Align() == alClient || Align() == alContents) SetAlign(alTop);
    qreal h = MeasureTextSize(font(), FText, width(), TextFlags() | Qt::AlignTop).height();
    h = std::ceil(h) + FHeightMargin;
    if (FMinHeight > 0 && h < FMinHeight) h = FMinHeight;
    if (FMaxHeight > 0 && h > FMaxHeight) h = FMaxHeight;
    if (apply) SetHeight(h);
    return h;
}

void TuiText::SetHeight(qreal newHeight) {
    const qreal old = HeightText();
    ChangeAnimated(this, "Height", newHeight, FAnimation && qRound(newHeight) != height(), FTargetHeight, true);
    if (FRelative && FRelative->PosYText() != PosYText() + newHeight + FRelativeMargin)
        FRelative->SetPosY(PosYText() + newHeight, FRelativeMargin);
    if (FAutoSizeParent && newHeight != old) ResizeParent(newHeight - old);
}

void TuiText::SetPosY(qreal newPosY, qreal relMargin) {
    const qreal target = newPosY + (FText.isEmpty() ? 0 : relMargin);
    const qreal current = PosYText();
    if (target == current) return;
    ChangeAnimated(this, "Position.Y", target, FAnimation, FTargetY, false);
    if (FRelative) FRelative->SetPosY(target + HeightText(), FRelativeMargin);
    if (FAutoSizeParent) ResizeParent(target - current);
}

void TuiText::ResizeParent(qreal delta) { FollowParentHeight(this, delta); }

namespace {

// The kit panel that follows a child's height: the parent, else the parent's parent.
TuiLay* PanelAbove(QWidget* control) {
    QWidget* p = control->parentWidget();
    if (!p) return nullptr;
    if (auto* lay = qobject_cast<TuiLay*>(p)) return lay;
    return qobject_cast<TuiLay*>(p->parentWidget());
}

// The kit panel that follows a child's width: only one that adapts its width.
TuiLay* WidthAdaptingLay(QWidget* control) {
    QWidget* p = control->parentWidget();
    for (int up = 0; p && up < 2; ++up, p = p->parentWidget()) {
        if (auto* lay = qobject_cast<TuiLay*>(p)) return lay->AutoAdaptWidth() ? lay : nullptr;
    }
    return nullptr;
}

// A plain parent that may follow: not the inner area of a scroll box, not a window.
QWidget* PlainParent(QWidget* control) {
    QWidget* p = control->parentWidget();
    if (!p || p->isWindow() || IsInternal(p) || qobject_cast<TuiLay*>(p)) return nullptr;
    return p;
}

} // namespace

void FollowParentHeight(QWidget* control, qreal delta) {
    // A plain parent between the control and the panel grows first, so that the panel sees the change.
    if (QWidget* p = PlainParent(control); p && delta != 0) p->resize(p->width(), qMax(0, p->height() + qRound(delta)));
    if (TuiLay* lay = PanelAbove(control)) lay->AdaptHeight(true);
}

void FollowParentWidth(QWidget* control, qreal delta) {
    if (TuiLay* lay = WidthAdaptingLay(control)) {
        lay->AdaptWidth(true);
    } else if (QWidget* p = PlainParent(control); p && delta != 0) {
        p->resize(qMax(0, p->width() + qRound(delta)), p->height());
    }
}
