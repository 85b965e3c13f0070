#pragma once
// The small builders every hand-written form uses: a named kit control and a
// text that takes no taps.
#include "ui/kit/KitTypes.h"

#include <QString>
#include <QWidget>

class TText;

// A kit control named `name` on `parent`.
template <class T>
T* Nuovo(QWidget* parent, const QString& name) {
    T* c = new T(parent);
    c->SetName(name);
    return c;
}

// A text that takes no taps; `size` is in the design's pixels.
TText* Testo(QWidget* parent, const QString& name, const QString& text, qreal size, TAlphaColor color,
             const QString& family = {});

// A text that takes no taps, at `punti` points, aligned to its leading edge.
TText* TestoPunti(QWidget* parent, const QString& name, const QString& text, qreal punti, TAlphaColor colore,
                  bool grassetto = false);
