#include "ui/controls/TapFeedback.h"

#include "ui/controls/UiLay.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QPointer>

namespace {

// Flashes the colour property at `path` and animates it back. A running flash
// is finished first, so that quick taps never leave the flash colour behind.
void FlashColor(QObject* target, const char* path, TAlphaColor color) {
    StopPropertyAnimation(target, path);
    const QColor previous = GetPathValue(target, path).value<QColor>();
    SetPathValue(target, path, KitColor(color));
    AnimateColor(target, path, KitAlphaColor(previous), 0.6, atIn, itLinear);
}

} // namespace

void TapFeedback(QWidget* control, TAlphaColor color, qreal startOpacity) {
    if (!control) return;
    StopPropertyAnimation(control, "Opacity");
    SetOpacity(control, startOpacity);
    AnimateFloat(control, "Opacity", 1, 0.4, atIn, itLinear);
    if (color == 0) return;
    if (qobject_cast<TuiLay*>(control) || qobject_cast<TRectangle*>(control)) FlashColor(control, "Fill.Color", color);
    else if (qobject_cast<TText*>(control)) FlashColor(control, "TextSettings.FontColor", color);
}

void PressedFlash(QWidget* control) {
    if (!control) return;
    // A flash still running ends first (its end drops the effect).
    if (TEffectStack* running = StackOf(control)) StopPropertyAnimation(running, "Brightness");
    SetContrastEffect(control, 0.9, 0.8);
    QPointer<QWidget> guard(control);
    AnimateFloat(EffectStack(control), "Brightness", 0.15, 0.6, atIn, itLinear, [guard] {
        if (guard) ClearContrastEffect(guard);
    });
}
