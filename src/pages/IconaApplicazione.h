#pragma once
// The icon of an executable on a card: 48 x 48, white, with the icon drawn at
// (6, 6). Windows programs have no shell icon here, so every executable gets
// the same generic application picture.
#include <QImage>
#include <QString>

QImage IconaEseguibile(const QString& file);
