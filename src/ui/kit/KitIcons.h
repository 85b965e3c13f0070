#pragma once
// The kit's icons by resource name ("ico_Ok", "ico_Cancel" ...): line icons on
// a 24-unit grid, drawn in white so that controls can recolour them.
#include <QByteArray>
#include <QImage>
#include <QString>

// SVG text of the icon, empty when the name is unknown.
QByteArray KitIconSvg(const QString& name);
// The icon rendered at `size` pixels, empty when unknown.
QImage KitIconImage(const QString& name, int size);
