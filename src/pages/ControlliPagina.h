#pragma once
// The lookup of a row's copy of a template child; the builders of named
// controls and texts come with it.
#include "ui/kit/NuovoControllo.h"
#include "ui/list/UiListNode.h"

// A row's control of a template child, by the child's name.
template <class T>
T* Parte(TuiListNode* node, const QString& name) {
    return node ? qobject_cast<T*>(node->FindObj(name)) : nullptr;
}
