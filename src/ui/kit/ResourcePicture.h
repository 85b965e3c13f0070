#pragma once
// Pictures compiled into the program (":/immagini/<name>.svg" or ".png"), by
// name: the one place that knows how their resource paths are formed.
#include <QString>

class QPixmap;

// The resource path of the SVG picture `name`.
QString ResourcePicturePath(const QString& name);
// Loads the picture `name`, an SVG drawn at twice its design size so that it
// stays sharp when scaled down; false (pixmap unchanged) when missing or undecodable.
bool LoadResourcePicture(const QString& name, QPixmap& picture);
