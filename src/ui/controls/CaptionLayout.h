#pragma once
// The caption beside or above a field, shared by the kit's captioned inputs.
#include <QSize>

class QWidget;
class TText;

enum TLabPosition { lpLeft, lpTop };

// A grey caption text that is part of the control (not content).
TText* MakeFieldCaption(QWidget* parent);
// Places the caption (hidden when empty) and gives the field the rest of `size`.
void ArrangeCaptioned(TText* caption, QWidget* field, const QSize& size, TLabPosition position);
