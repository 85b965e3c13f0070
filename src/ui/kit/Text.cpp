/*
 * TText paints one string in its rectangle, using alignment flags built by TextFlags, and can size
 * itself to the text. Changes to the text, wrap, auto-size or font go through TextChanged to
 * ApplyAutoSize, which is skipped while the control is loading and runs again from Loaded.
 */
#include "ui/kit/Text.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

QSizeF MeasureTextSize(const QFont& font, const QString& text, qreal width, int flags) {
    if (text.isEmpty()) return {0, 0};
    const QFontMetricsF fm(font);
    // A width of zero or less stands for a practically unbounded 100000 px, and the height limit
    // is 10000.
    const QRectF box(0, 0, width > 0 ? width : 100000, 10000);
    return fm.boundingRect(box, flags, text).size();
}

TText::TText(QWidget* parent) : TControl(parent) {
    resize(120, 24);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TText::SetText(const QString& t) {
    if (t == FText) return;
    FText = t;
    TextChanged();
    update();
}

void TText::SetFontSize(qreal s) {
    if (s <= 0) return;
    QFont f = font();
    f.setPointSizeF(s);
    setFont(f);
}

void TText::SetFontBold(bool on) {
    QFont f = font();
    f.setBold(on);
    setFont(f);
}

int TText::TextFlags() const {
    int f = 0;
    f |= FHorz == taCenter ? Qt::AlignHCenter : FHorz == taLeading ? Qt::AlignLeft : Qt::AlignRight;
    f |= FVert == taCenter ? Qt::AlignVCenter : FVert == taLeading ? Qt::AlignTop : Qt::AlignBottom;
    if (FWordWrap) f |= Qt::TextWordWrap;
    return f;
}

QSizeF TText::MeasureText(qreal width) const {
    // Without word wrap the width is ignored, so the text is measured on its natural lines.
    return MeasureTextSize(font(), FText, FWordWrap ? width : 0, TextFlags());
}

void TText::TextChanged() { ApplyAutoSize(); }

void TText::ApplyAutoSize() {
    if (!FAutoSize || IsLoading()) return;
    const QSizeF s = MeasureText(width());
    // Wrapped text keeps its width and takes the measured height; otherwise the width grows to fit
    // the text plus 2 px.
    if (FWordWrap) resize(width(), qCeil(s.height()));
    else resize(qCeil(s.width()) + 2, qCeil(s.height()));
}

void TText::Loaded() {
    TControl::Loaded();
    ApplyAutoSize();
}

void TText::changeEvent(QEvent* e) {
    TControl::changeEvent(e);
    if (e->type() == QEvent::FontChange) TextChanged();
}

void TText::Paint(QPainter& p) {
    if (FText.isEmpty()) return;
    p.setPen(FFontColor);
    p.setFont(font());
    const QRectF r(rect());
    QString text = FText;
    // Eliding applies only to unwrapped text, which is cut at the right with an ellipsis to fit
    // the control's width.
    if (FTrimming && !FWordWrap) text = QFontMetricsF(font()).elidedText(FText, Qt::ElideRight, r.width());
    p.drawText(r, TextFlags(), text);
}
