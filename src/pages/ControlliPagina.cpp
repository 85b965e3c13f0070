/*
 * Builds a named text control that ignores taps. An empty family keeps the default font, and the
 * size is given in pixels but set in points (18 gives 13.5).
 */
#include "pages/ControlliPagina.h"

#include "ui/kit/Text.h"

TText* Testo(QWidget* parent, const QString& name, const QString& text, qreal size, TAlphaColor color,
             const QString& family) {
    auto* t = Nuovo<TText>(parent, name);
    if (!family.isEmpty()) {
        QFont f = t->font();
        f.setFamily(family);
        t->setFont(f);
    }
    t->SetFontSize(size * 72.0 / 96.0);
    t->SetFontColor(KitColor(color));
    t->SetText(text);
    t->SetHitTest(false);
    return t;
}
