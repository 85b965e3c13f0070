#pragma once
// A copy of a control with its whole subtree: same classes (the nearest
// known Qt class for unregistered ones), names, Qt properties, dynamic
// properties and children in order; box layouts are rebuilt. Kept small
// until the kit's cloning is used here.
#include <QString>
#include <functional>

class QWidget;

QWidget* ClonaControllo(const QWidget* sorgente, QWidget* parent = nullptr);
// Lets the copy make instances of a class of our own by its class name.
void RegistraClasseClonabile(const QString& nomeClasse, std::function<QWidget*()> crea);
