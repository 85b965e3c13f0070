/*
 * Plays a control's press feedback. Each animation of the same property is stopped before it is
 * set again, so a quick second tap starts from the low opacity or the flash colour instead of
 * running against the first. The colour flash returns to the colour read just before it was
 * applied.
 */
#include "pages/FeedbackTocco.h"

#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

void FeedbackTocco(QWidget* control, TAlphaColor colore, qreal opacitaIniziale) {
    if (!control) return;
    StopPropertyAnimation(control, QStringLiteral("Opacity"));
    SetOpacity(control, opacitaIniziale);
    AnimateFloat(control, QStringLiteral("Opacity"), 1, 0.4);
    if (!colore) return;
    if (auto* rect = qobject_cast<TRectangle*>(control)) {
        StopPropertyAnimation(rect, QStringLiteral("Fill.Color"));
        const TAlphaColor prima = rect->Fill();
        rect->SetFill(colore);
        AnimateColor(rect, QStringLiteral("Fill.Color"), prima, 0.6);
    } else if (auto* testo = qobject_cast<TText*>(control)) {
        const TAlphaColor prima = KitAlphaColor(testo->FontColor());
        testo->SetFontColor(KitColor(colore));
        AnimateColor(testo, QStringLiteral("TextSettings.FontColor"), prima, 0.6);
    }
}
