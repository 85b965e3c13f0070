#pragma once
// The system message box behind MsgBox (common/Log.h).
#include <QString>

// Shows a modal, topmost box with `caption` and `testo`; `kind` picks buttons
// and icon: 0 Yes/No question, 2 information, 3 error, 4 Yes/No/Cancel
// question, anything else a warning. Returns the answer code (mrYes ...).
// From a worker thread it waits while the GUI thread shows the box.
int MostraMsgBoxSistema(const QString& caption, const QString& testo, int kind);

// Installs MostraMsgBoxSistema as MsgBox's box; called once at start.
void InstallaMsgBoxSistema();
