/*
 * Each helper first asks a kit TControl, which decides its own behaviour, and otherwise recognises
 * Qt widget classes. InputKindOf chooses what a tap should do, and the other functions carry it
 * out on the same widget.
 */
#include "ui/list/InputActivation.h"

#include "ui/kit/ScrollBox.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

TControl::TInputKind InputKindOf(const QWidget* w) {
    if (auto* c = qobject_cast<const TControl*>(w)) {
        if (c->InputKind() != TControl::ikNone) return c->InputKind();
        // A kit control that declares no kind still counts as an edit when it is a scroll box.
        return qobject_cast<const TScrollBox*>(w) ? TControl::ikEdit : TControl::ikNone;
    }
    if (qobject_cast<const QComboBox*>(w)) return TControl::ikDropDown;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) return TControl::ikToggle;
    // QAbstractScrollArea covers text editors and every other scroll area, and all of them are
    // treated as edits.
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w))
        return TControl::ikEdit;
    return TControl::ikNone;
}

void FocusInput(QWidget* w) {
    auto* c = qobject_cast<TControl*>(w);
    // For a kit control, the focus goes to its FocusTarget; a null target means nothing gets the
    // focus.
    QWidget* target = c ? c->FocusTarget() : w;
    if (target) target->setFocus(Qt::MouseFocusReason);
}

void ToggleInput(QWidget* w) {
    if (auto* c = qobject_cast<TControl*>(w)) c->Toggle();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
}

void DropDownInput(QWidget* w) {
    if (auto* c = qobject_cast<TControl*>(w)) c->DropDown();
    else if (auto* cb = qobject_cast<QComboBox*>(w)) cb->showPopup();
}

bool HasClickHandler(const QWidget* w) {
    // A kit control counts only when its OnClick is set. Qt push and tool buttons always count,
    // while check boxes and radio buttons are handled as toggles instead.
    if (auto* c = qobject_cast<const TControl*>(w)) return bool(c->OnClick);
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

void RunClickHandler(QWidget* w) {
    if (auto* c = qobject_cast<TControl*>(w)) c->Click();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->click();
}
