#pragma once
#include <QString>

class QWidget;

// Saves what `widget` shows as build/screenshots/<name>.png, for looking at by eye.
void SalvaScreenshot(QWidget* widget, const QString& name);
