#pragma once
// Small builders the pages use to make their controls, and the lookup of a
// row's copy of a template child.
#include "ui/kit/KitTypes.h"
#include "ui/list/UiListNode.h"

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

// A row's control of a template child, by the child's name.
template <class T>
T* Parte(TuiListNode* node, const QString& name) {
    return node ? qobject_cast<T*>(node->FindObj(name)) : nullptr;
}
