#pragma once
// Keyboard and assistive-technology access to the kit's tappable controls.
// An operable control takes the focus with Tab, is pressed with Enter or Space
// (its click; a bound list's row control gets a tap at its centre, which the
// list routes as it routes taps), passes the focus to its neighbours with the arrows inside a group
// (a tab bar, a menu, a list), and shows itself to accessibility tools with a
// role and a name: the one given, else the texts it shows, so that the name
// follows the caption and its translation. Esc presses the cancel control of
// the innermost part of the window that shows one.
#include <QAccessible>
#include <QString>

class QKeyEvent;
class QPainter;
class QWidget;

// Accessibility tools read `w` through the kit: an operable control, a text.
void DescriviAgliStrumenti(QWidget* w);
void RendiOperabile(QWidget* w, QAccessible::Role ruolo = QAccessible::Button, const QString& nome = {});
bool IsOperabile(const QWidget* w);
QAccessible::Role RuoloOperabile(const QWidget* w);
// The arrows move the focus among the operable controls inside `w`.
void SegnaGruppo(QWidget* w);
// Esc presses `w` while it shows.
void SegnaAnnulla(QWidget* w);
// Gives the focus to the first control inside `area` that takes it from the
// keyboard, unless the focus is already there.
void FocusNellArea(QWidget* area);
// What accessibility tools read for `w`.
QString NomeAccessibile(const QWidget* w);
// Presses `w` as Enter does, after bringing it into its scroll box's view.
void PremiComeTocco(QWidget* w);

// ---- for the kit's base control ----
// Enter, Space and the arrows on an operable control; Esc inside `area`. True when used.
bool TastoOperabile(QWidget* w, const QKeyEvent* e);
bool TastoAnnulla(QWidget* area, const QKeyEvent* e);
// The focused operable control, after the keyboard was used: into its scroll
// box's view, and a ring around it.
void FocusEntrato(QWidget* w);
void DisegnaFocus(const QWidget* w, QPainter& p);
