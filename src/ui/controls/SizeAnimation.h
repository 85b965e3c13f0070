#pragma once
// The animated size and position changes shared by the self-sizing controls.
#include "ui/kit/Control.h"

#include <cmath>

// Whether a target slot holds a value (NaN = the control is not heading anywhere).
inline bool HasTarget(qreal slot) { return !std::isnan(slot); }
inline qreal NoTarget() { return std::nan(""); }

// Moves the value at `path` ("Height", "Width", "Position.Y") to `target`:
// animated over 0.4 s (easing out, sinusoidal) with `animate`, else at once.
// `slot` holds the target while the animation runs. With `events` the
// control's height-adaptation begin and end events are raised around it.
void ChangeAnimated(TControl* control, const char* path, qreal target, bool animate, qreal& slot, bool events);
