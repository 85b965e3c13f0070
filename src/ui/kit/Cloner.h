#pragma once
// Cloning of control trees: a control with its subtree is written to a memory
// stream (class names, names, stored properties, geometry, effects, children in
// order) and read back as a new, ownerless tree built through the class registry.
// A reference property pointing inside the written subtree points at the
// matching control of the copy; one pointing outside keeps pointing at the
// original control while it lives (none after it was freed).
#include <QByteArray>

class QWidget;

QByteArray WriteControlTree(QWidget* root);
// The copy, or none when the stream is empty, damaged or names an unknown class.
QWidget* ReadControlTree(const QByteArray& stream, QWidget* parent = nullptr);
QWidget* CloneControl(QWidget* root, QWidget* parent = nullptr);

// The toolkit's text form of a control tree (the stream, base64-encoded).
QString ControlTreeToText(QWidget* root);
QWidget* ControlTreeFromText(const QString& text, QWidget* parent = nullptr);
