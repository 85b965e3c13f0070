#pragma once
// TLayout: an invisible container for grouping and aligning controls.
#include "ui/kit/Control.h"

class TLayout : public TControl {
    Q_OBJECT
public:
    // Layouts take no part in hit-testing unless asked (or showing hints).
    Q_INVOKABLE explicit TLayout(QWidget* parent = nullptr) : TControl(parent) {
        resize(50, 50);
        SetHitTest(false);
    }
};
