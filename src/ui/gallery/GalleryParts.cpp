/*
 * Small builders for the gallery. Each one creates a child of the given parent, names it, places
 * and styles it, and returns it so the caller can adjust it further.
 */
#include "ui/gallery/GalleryParts.h"

#include "ui/controls/UiLay.h"
#include "ui/controls/UiRect.h"
#include "ui/controls/UiText.h"
#include "ui/kit/Image.h"
#include "ui/kit/KitIcons.h"

TuiText* Label(QWidget* parent, const QString& name, const QString& text, QRect geo, qreal size, bool bold,
               TAlphaColor color) {
    auto* t = new TuiText(parent);
    t->setObjectName(name);
    t->setGeometry(geo);
    // A size of zero or less keeps the default font size.
    if (size > 0) t->SetFontSize(size);
    if (bold) t->SetFontBold(true);
    t->SetFontColor(KitColor(color));
    t->SetText(text);
    return t;
}

TuiLay* IconTile(QWidget* parent, const QString& name, const QString& icon, TAlphaColor color, QRect geo) {
    auto* tile = new TuiLay(parent);
    tile->setObjectName(name);
    tile->setGeometry(geo);
    tile->SetColor(color);
    tile->SetShape(sRoundedRectangle);
    // The corner radius is 28 percent of the height. The icon is inset by a quarter of the height,
    // so a 36-pixel tile holds an 18x18 icon. The icon is named name + "Icon", which is how the
    // lists find imgAppIcon.
    tile->SetRadius(geo.height() * 0.28);
    auto* img = new TImage(tile);
    img->setObjectName(name + "Icon");
    const int m = geo.height() / 4;
    img->setGeometry(m, m, geo.width() - 2 * m, geo.height() - 2 * m);
    img->SetSvgData(KitIconSvg(icon));
    return tile;
}

// Sized only; the card sits at the origin until the caller moves it.
TuiRect* CardRect(QWidget* parent, const QString& name, QSize size) {
    auto* card = new TuiRect(parent);
    card->setObjectName(name);
    card->resize(size);
    card->SetFill(Card);
    card->SetRadius(14);
    card->SetShadow(true);
    return card;
}
