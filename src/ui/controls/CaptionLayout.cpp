/*
 * Creates the grey caption of a captioned input and splits the input's area between caption and
 * field, with the caption above the field or to its left.
 */
#include "ui/controls/CaptionLayout.h"

#include "ui/kit/Text.h"

#include <QtMath>

TText* MakeFieldCaption(QWidget* parent) {
    auto* caption = new TText(parent);
    MarkInternal(caption);
    caption->SetHitTest(false);
    caption->SetFontColor(QColor(0x6B, 0x72, 0x80));
    return caption;
}

void ArrangeCaptioned(TText* caption, QWidget* field, const QSize& size, TLabPosition position) {
    const bool shown = !caption->Text().isEmpty();
    caption->setVisible(shown);
    if (position == lpTop) {
        // Height is the text measured at the full width plus 4 pixels; a hidden caption takes 0,
        // so the field gets the whole size.
        const int ch = shown ? qCeil(caption->MeasureText(size.width()).height()) + 4 : 0;
        caption->setGeometry(2, 0, size.width() - 2, ch);
        field->setGeometry(0, ch, size.width(), size.height() - ch);
    } else {
        // Measured with a width of 0, plus 12 pixels of gap before the field.
        const int cw = shown ? qCeil(caption->MeasureText(0).width()) + 12 : 0;
        caption->setGeometry(0, 0, cw, size.height());
        field->setGeometry(cw, 0, size.width() - cw, size.height());
    }
}
