/*
 * Builds named kit text controls that take no taps. Testo converts a design-pixel size to points
 * and can set a font family. TestoPunti takes points directly, can make the text bold, and aligns
 * it to its leading edge.
 */
#include "ui/kit/NuovoControllo.h"

#include "ui/kit/Text.h"

TText* Testo(QWidget* parent, const QString& name, const QString& text, qreal size, TAlphaColor color,
             const QString& family) {
    auto* t = Nuovo<TText>(parent, name);
    if (!family.isEmpty()) {
        QFont f = t->font();
        f.setFamily(family);
        t->setFont(f);
    }
    // Pixels to points at 72/96, so a 16-pixel design size becomes 12 points.
    t->SetFontSize(size * 72.0 / 96.0);
    t->SetFontColor(KitColor(color));
    t->SetText(text);
    t->SetHitTest(false);
    return t;
}

TText* TestoPunti(QWidget* parent, const QString& name, const QString& text, qreal punti, TAlphaColor colore,
                  bool grassetto) {
    auto* t = Nuovo<TText>(parent, name);
    t->SetFontSize(punti);
    t->SetFontColor(KitColor(colore));
    t->SetFontBold(grassetto);
    t->SetText(text);
    t->SetHorzAlign(taLeading);
    t->SetHitTest(false);
    return t;
}
