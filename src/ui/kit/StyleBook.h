#pragma once
// Named looks ("psMenuTopStyle1", "ProgressBarFileStyle1", "transparentedit",
// "editStyleRound" ...): a look is applied to a control by name. Other parts
// of the program may register looks of their own.
#include <QString>
#include <functional>

class QWidget;

using TStyleLook = std::function<void(QWidget*)>;

void RegisterStyleLookup(const QString& name, TStyleLook look);
// False when the name is unknown (the control keeps its look).
bool ApplyStyleLookup(QWidget* control, const QString& name);
bool HasStyleLookup(const QString& name);
