#pragma once
// The press feedback of a tappable element: its opacity drops to `opacitaIniziale`
// and comes back to 1 in 0.4 s; with a colour other than 0 its fill (a
// rectangle) or its text colour (a text) flashes in that colour and comes back
// in 0.6 s. Layouts and images only fade.
#include "ui/kit/KitTypes.h"

class QWidget;

void FeedbackTocco(QWidget* control, TAlphaColor colore, qreal opacitaIniziale);
