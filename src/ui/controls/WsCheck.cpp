/*
 * Builds TwsCheck from a TRectangle track with a TCircle knob inside it and two TText captions,
 * all marked internal with hit testing off. Arrange sizes and places these parts from the scale
 * and centring settings and runs after every size or caption change. ApplyLook moves the knob and
 * recolours the track and knob, either animated or at once. SetChecked drives both the look and
 * OnChange, and Click and Toggle both go through it.
 */
#include "ui/controls/WsCheck.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/Text.h"

#include <QMouseEvent>

namespace {
// Base sizes at scale 1, in pixels: a 40×18 track, with the captions starting 45 px from the left.
constexpr qreal TrackW = 40, TrackH = 18, CaptionX = 45;
}

TwsCheck::TwsCheck(QWidget* parent) : TLayout(parent) {
    FColorChecked = KitColor(0xFF32CD32);
    FColorUnChecked = KitColor(0xFFA9A9A9);
    SetHitTest(true);
    setCursor(Qt::PointingHandCursor);
    RendiOperabile(this, QAccessible::CheckBox);
    FTrack = new TRectangle(this);
    // The knob is the track's child, so its x from KnobX is relative to the track.
    FKnob = new TCircle(FTrack);
    FCaption = new TText(this);
    FSubCaption = new TText(this);
    for (TControl* part : std::initializer_list<TControl*>{FTrack, FKnob, FCaption, FSubCaption}) {
        MarkInternal(part);
        part->SetHitTest(false);
    }
    FTrack->SetRadius(8);
    FTrack->SetStrokeThickness(2);
    FKnob->SetStroke(0);
    FCaption->SetVertAlign(taLeading);
    FSubCaption->SetVertAlign(taLeading);
    FSubCaption->SetWordWrap(true);
    FSubCaption->SetFontColor(QColor(0x6B, 0x72, 0x80));
    QFont small = FSubCaption->font();
    small.setPointSizeF(small.pointSizeF() * 0.88);
    FSubCaption->setFont(small);
    resize(200, 32);
    // Arrange must come first because KnobX reads the track width that Arrange sets; ApplyLook(0)
    // then applies the colours at once.
    Arrange();
    ApplyLook(0);
}

QString TwsCheck::Caption() const { return FCaption->Text(); }
QString TwsCheck::SubCaption() const { return FSubCaption->Text(); }

void TwsCheck::SetCaption(const QString& c) {
    FCaption->SetText(c);
    Arrange();
}

void TwsCheck::SetSubCaption(const QString& c) {
    FSubCaption->SetText(c);
    Arrange();
}

// Leaves a 1 px gap at either end; e.g. with a 40-wide track and a 16 px knob, the knob sits at 23
// when on and at 1 when off.
qreal TwsCheck::KnobX(bool checked) const { return checked ? FTrack->width() - 1 - FKnob->width() : 1; }

void TwsCheck::Arrange() {
    // A scale of zero or below counts as 1.
    const qreal s = FScale > 0 ? FScale : 1;
    const int tw = qRound(TrackW * s), th = qRound(TrackH * s);
    // Centred, a 32-high control with an 18 px track puts it at y = 7; otherwise it sits at y = 1.
    FTrack->setGeometry(0, FCenter ? (height() - th) / 2 : 1, tw, th);
    FTrack->SetRadius(th / 2.0 - 1);
    const int knob = th - 2;
    // The knob jumps straight to its position here, without animation.
    FKnob->setGeometry(qRound(KnobX(FChecked)), 1, knob, knob);
    const int cx = qRound(CaptionX * s);
    // Clamped to 0 when the control is narrower than the caption's start.
    const int cw = qMax(0, width() - cx);
    const bool sub = !FSubCaption->Text().isEmpty();
    FSubCaption->setVisible(sub);
    // With a sub-caption, the caption is one unwrapped line sized to its measured height, and the
    // sub-caption fills the rest below a 1 px gap. Without one, the caption wraps over the full
    // height.
    if (sub) {
        FCaption->SetWordWrap(false);
        const int ch = qCeil(FCaption->MeasureText(cw).height());
        FCaption->setGeometry(cx, 0, cw, ch);
        FSubCaption->setGeometry(cx, ch + 1, cw, qMax(0, height() - ch - 1));
    } else {
        FCaption->SetWordWrap(true);
        FCaption->SetVertAlign(FCenter ? taCenter : taLeading);
        FCaption->setGeometry(cx, 0, cw, height());
    }
}

void TwsCheck::ApplyLook(qreal seconds) {
    const QColor white(Qt::white);
    AnimateFloat(FKnob, "Position.X", KnobX(FChecked), seconds, atIn, itLinear);
    // When checked, the track's fill and stroke take the checked colour and the knob turns white.
    // When unchecked, the track is white with an unchecked-colour stroke and knob.
    AnimateColor(FTrack, "Fill.Color", KitAlphaColor(FChecked ? FColorChecked : white), seconds);
    AnimateColor(FTrack, "Stroke.Color", KitAlphaColor(FChecked ? FColorChecked : FColorUnChecked), seconds);
    AnimateColor(FKnob, "Fill.Color", KitAlphaColor(FChecked ? white : FColorUnChecked), seconds);
}

void TwsCheck::SetChecked(bool on) {
    const bool changed = on != FChecked;
    FChecked = on;
    // While loading, the look changes at once and OnChange is not raised.
    ApplyLook(IsLoading() ? 0 : 0.2);
    if (changed && OnChange && !IsLoading()) OnChange(this);
}

void TwsCheck::Click() {
    // The state flips before TLayout::Click, so anything that call triggers sees the new value.
    Toggle();
    TLayout::Click();
}

void TwsCheck::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    Arrange();
}

void TwsCheck::mouseReleaseEvent(QMouseEvent* e) {
    // Only the track and the caption toggle; the sub-caption is explanation.
    const QPoint p = e->position().toPoint();
    // The track's hit zone is widened by 4 px sideways and 6 px up and down, so the small switch
    // is easier to hit.
    const bool onTrack = FTrack->geometry().adjusted(-4, -6, 4, 6).contains(p);
    const bool onCaption = FCaption->geometry().contains(p);
    if (!(onTrack || onCaption)) {
        // Accepting the release stops it here, so it neither toggles nor reaches the parent.
        e->accept();
        return;
    }
    TLayout::mouseReleaseEvent(e);
}
