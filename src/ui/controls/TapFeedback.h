#pragma once
// The press feedback every page gives on tappable elements: the element fades
// in from `startOpacity`, and with a colour other than 0 it flashes that colour
// and returns to its own (layout background, rectangle fill, text colour).
#include "ui/kit/KitTypes.h"

class QWidget;

void TapFeedback(QWidget* control, TAlphaColor color, qreal startOpacity);

// The pressed look of the kit's buttons: a contrast effect whose brightness
// falls back over 0.6 s.
void PressedFlash(QWidget* control);
