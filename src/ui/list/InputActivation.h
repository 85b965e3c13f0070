#pragma once
// What a tap on a control inside a list row does once the row's tap event has
// run: edits take the focus, switches and check boxes toggle, drop-downs open.
// Kit controls say it themselves; Qt's own widgets are recognised by kind.
#include "ui/kit/Control.h"

TControl::TInputKind InputKindOf(const QWidget* w);
void FocusInput(QWidget* w);
void ToggleInput(QWidget* w);
void DropDownInput(QWidget* w);

// A control with its own click handler (a kit control's OnClick, a push button).
bool HasClickHandler(const QWidget* w);
void RunClickHandler(QWidget* w);
