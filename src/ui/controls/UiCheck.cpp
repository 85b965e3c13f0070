/*
 * Saves the box's state as "1" or "0" on every toggle, except while LoadIni sets it, so loading
 * never writes the value back.
 */
#include "ui/controls/UiCheck.h"

TuiCheck::TuiCheck(QWidget* parent) : QCheckBox(parent) {
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        if (!FLoading) Ini().Save(on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TuiCheck::LoadIni() {
    const auto v = Ini().Load();
    if (!v) return;
    FLoading = true;
    setChecked(v->trimmed().toInt() != 0);
    FLoading = false;
}
