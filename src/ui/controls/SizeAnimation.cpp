/*
 * Sets a control value either at once or through a 0.4-second animation, holding the target in
 * slot while the animation runs and clearing it when the animation ends or is overridden.
 */
#include "ui/controls/SizeAnimation.h"

#include "ui/kit/Animator.h"

void ChangeAnimated(TControl* c, const char* path, qreal target, bool animate, qreal& slot, bool events) {
    if (animate && AnimationsEnabled()) {
        slot = target;
        if (events && c->OnAdaptHeightBegin) c->OnAdaptHeightBegin(c);
        AnimateFloat(c, path, target, 0.4, atOut, itSinusoidal, [c, &slot, events] {
            slot = NoTarget();
            if (events && c->OnAdaptHeightEnd) c->OnAdaptHeightEnd(c);
        });
        return;
    }
    if (HasTarget(slot)) StopPropertyAnimation(c, path);
    slot = NoTarget();
    SetPathValue(c, path, target);
}
