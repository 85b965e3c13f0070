/*
 * Builds a framed text field in which a rounded TRectangle holds a small caption line, a TuiEdit
 * and a clear button, and Arrange lays them out again after every resize, caption change or shadow
 * change. The widget filters its inner QLineEdit's events. Focus-in records the text and recolours
 * the frame. Focus-out restores the stroke, runs ValueValidate, then fires OnExit and, when the
 * text differs from the recorded one, OnChange. FStroke is the normal stroke that both the focus
 * state and the invalid state return to.
 */
#include "ui/controls/WsEdit.h"

#include "ui/kit/KitIcons.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {
constexpr TAlphaColor InvalidStroke = 0xFFF74746;
constexpr int PadX = 12, PadY = 5;
} // namespace

TwsEdit::TwsEdit(QWidget* parent) : TLayout(parent) {
    SetHitTest(true);
    FFrame = new TRectangle(this);
    FFrame->SetFill(0xFFFFFFFF);
    FFrame->SetStroke(FStroke);
    FFrame->SetRadius(10);
    FFrame->SetHitTest(false);
    FCaption = new TText(FFrame);
    FCaption->SetHitTest(false);
    FCaption->SetFontColor(QColor(0x6B, 0x72, 0x80));
    QFont small = FCaption->font();
    // The caption font is 82% of the default size, e.g. 10 pt becomes 8.2 pt.
    small.setPointSizeF(small.pointSizeF() * 0.82);
    FCaption->setFont(small);
    FEdit = new TuiEdit(FFrame);
    ApplyStyleLookup(FEdit->Edit(), "transparentedit");
    FClear = new QToolButton(FFrame);
    FClear->setIcon(QIcon(QPixmap::fromImage(KitIconImage("ico_Cancel", 16))));
    FClear->setStyleSheet("QToolButton { background: #A9AFB8; border: none; border-radius: 9px; }");
    FClear->setCursor(Qt::PointingHandCursor);
    FClear->setToolTip(tr("Cancella la data"));
    // Emptying the date here fires OnChange at once rather than at focus-out, and ArrangeButtons
    // hides the button again because the field is now empty.
    connect(FClear, &QToolButton::clicked, this, [this] {
        FEdit->SetText(QString());
        ArrangeButtons();
        if (OnChange) OnChange(this);
    });
    for (QWidget* part : std::initializer_list<QWidget*>{FFrame, FCaption, FEdit, FClear}) MarkInternal(part);

    QLineEdit* line = FEdit->Edit();
    line->installEventFilter(this);
    // textEdited fires only for user edits, so the SetText inside ApplyCharCase does not re-enter
    // this handler; typing also clears any invalid mark.
    connect(line, &QLineEdit::textEdited, this, [this](const QString& t) {
        ApplyCharCase(t);
        MarkInvalid(false);
        ArrangeButtons();
        if (OnTyping) OnTyping(this);
    });
    resize(240, 52);
    Arrange();
}

void TwsEdit::SetCaption(const QString& c) {
    FCaptionText = c;
    FCaption->SetText(c);
    Arrange();
}

void TwsEdit::SetDataType(TEditDataType t) {
    FEdit->SetDataType(t);
    ArrangeButtons();
}

void TwsEdit::SetDate(const QDate& d) {
    if (d.isValid()) FEdit->SetValueD(QDateTime(d, QTime(0, 0)));
    else FEdit->SetText(QString());
    ArrangeButtons();
}

void TwsEdit::SetKeyboardType(TVirtualKeyboardType k) {
    FKeyboard = k;
    static const Qt::InputMethodHints hints[] = {Qt::ImhNone, Qt::ImhPreferNumbers, Qt::ImhDigitsOnly,
                                                 Qt::ImhDialableCharactersOnly, Qt::ImhEmailCharactersOnly,
                                                 Qt::ImhUrlCharactersOnly};
    // The table follows the order of TVirtualKeyboardType, and qBound keeps an out-of-range value
    // inside it, e.g. 9 gives the URL hints and -1 gives none.
    FEdit->Edit()->setInputMethodHints(hints[qBound(0, int(k), 5)]);
}

int TwsEdit::MaxLength() const { return FEdit->Edit()->maxLength(); }
// Zero or a negative length falls back to 32767, the QLineEdit default.
void TwsEdit::SetMaxLength(int n) { FEdit->Edit()->setMaxLength(n > 0 ? n : 32767); }
bool TwsEdit::Password() const { return FEdit->Edit()->echoMode() == QLineEdit::Password; }
void TwsEdit::SetPassword(bool on) { FEdit->Edit()->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }

void TwsEdit::SetFilterChar(const QString& chars) {
    FFilterChar = chars;
    QLineEdit* line = FEdit->Edit();
    // The old validator is deleted first so that replacing the filter leaves none behind; the new
    // one is parented to the line edit.
    delete line->validator();
    // The characters are escaped inside one character class, so "0-9" allows only '0', '-' and
    // '9', not a range, while an empty set removes the filter.
    line->setValidator(chars.isEmpty() ? nullptr
                                       : new QRegularExpressionValidator(
                                             QRegularExpression("[" + QRegularExpression::escape(chars) + "]*"), line));
}

bool TwsEdit::Shadow() const { return FFrame->Shadow(); }

void TwsEdit::SetShadow(bool on) {
    FFrame->SetShadow(on);
    Arrange();
}

void TwsEdit::SetXRadius(qreal r) { FFrame->SetXRadius(r); }
void TwsEdit::SetYRadius(qreal r) { FFrame->SetYRadius(r); }
void TwsEdit::SetCorners(TCorners c) { FFrame->SetCorners(c); }
void TwsEdit::SetSides(TSides s) { FFrame->SetSides(s); }

void TwsEdit::SetStroke(TAlphaColor c) {
    FStroke = c;
    FFrame->SetStroke(c);
}

void TwsEdit::ApplyCharCase(const QString& typed) {
    if (FCharCase == ecNormal) return;
    const QString cased = FCharCase == ecUpperCase ? typed.toUpper() : typed.toLower();
    if (cased == typed) return;
    QLineEdit* line = FEdit->Edit();
    // Setting the text moves the cursor, so its position is saved and put back.
    const int pos = line->cursorPosition();
    FEdit->SetText(cased);
    line->setCursorPosition(pos);
}

bool TwsEdit::ValueValidate() {
    QString text = FEdit->Text();
    // OnValidating gets the text by reference and may rewrite it before the checks below.
    if (OnValidating) OnValidating(this, text);
    const TEditDataType type = FEdit->DataType();
    const bool numeric = type == edtInteger || type == edtFloat || type == edtCurrency || type == edtPercentage;
    // Numbers are normalised only when a range is set (MaxValue above MinValue) and the text is
    // not blank. The text is written in, read as a number and rewritten through the typed setter
    // so that the display is reformatted, e.g. 3.7 in an integer field becomes 3 through the
    // qint64 cast.
    if (numeric && FEdit->MaxValue() > FEdit->MinValue() && !text.trimmed().isEmpty()) {
        FEdit->SetText(text);
        const double v = FEdit->ValueF();  // already within the limits
        if (type == edtInteger) FEdit->SetValueI(qint64(v));
        else if (type == edtCurrency) FEdit->SetValueC(v);
        else FEdit->SetValueF(v);
        text = FEdit->Text();
    }
    // A non-blank date that does not parse is refused here, and OnValidate is not asked.
    if (type == edtDate && !text.trimmed().isEmpty() && !FEdit->ValueD().isValid()) {
        MarkInvalid(true);
        return false;
    }
    bool accept = true;
    if (OnValidate) OnValidate(this, text, accept);
    // Only an accepted text is written back, and only when a handler changed it.
    if (accept && text != FEdit->Text()) FEdit->SetText(text);
    MarkInvalid(!accept);
    return accept;
}

void TwsEdit::MarkInvalid(bool on) {
    FFrame->SetStroke(on ? InvalidStroke : FStroke);
    FFrame->SetStrokeThickness(on ? 2 : 1);
}

void TwsEdit::AdjustSize() {
    // E.g. caption 13 px, text 16 px and no shadow give 13 + 16 + 10 + 10 = 49; a shadow extent of
    // 3.2 adds 2 × 4 = 8, for 57.
    const int captionH = FCaptionText.isEmpty() ? 0 : QFontMetrics(FCaption->font()).height();
    const int extra = FFrame->Shadow() ? 2 * qCeil(ShadowExtent(FFrame->ShapeStyle())) : 0;
    SetHeight(captionH + fontMetrics().height() + 2 * PadY + 10 + extra);
}

void TwsEdit::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    Arrange();
}

void TwsEdit::Arrange() {
    FFrame->setGeometry(rect());
    const QRect inner = FFrame->ShapeBounds().toAlignedRect().adjusted(PadX, PadY, -PadX, -PadY);
    const int captionH = FCaptionText.isEmpty() ? 0 : QFontMetrics(FCaption->font()).height();
    FCaption->setVisible(captionH > 0);
    FCaption->setGeometry(inner.left(), inner.top(), inner.width(), captionH);
    // The edit starts 2 px left of the caption and is 2 px wider, so both end at the same right
    // edge; without a caption it takes the whole inner height.
    FEdit->setGeometry(inner.left() - 2, inner.top() + captionH, inner.width() + 2, inner.height() - captionH);
    ArrangeButtons();
}

void TwsEdit::ArrangeButtons() {
    // The clear button shows only for a date field that has text, and only while ShowClearDateBtn
    // is on.
    const bool clear = FShowClearDate && FEdit->DataType() == edtDate && !FEdit->isEmpty();
    FClear->setVisible(clear);
    const QRect field = FEdit->geometry();
    const int side = 18;
    FClear->setGeometry(field.right() - side, field.center().y() - side / 2 + 1, side, side);
    FClear->setIconSize(QSize(12, 12));
    // While the button shows, a right text margin of 18 + 4 = 22 px keeps the text from running
    // under it.
    FEdit->Edit()->setTextMargins(0, 0, clear ? side + 4 : 0, 0);
}

bool TwsEdit::eventFilter(QObject* watched, QEvent* e) {
    if (watched == FEdit->Edit()) {
        switch (e->type()) {
        case QEvent::FocusIn:
            // This entry text is what OnChange is compared against at focus-out.
            FEnterText = FEdit->Text();
            FFrame->SetStroke(0xFFF77715);
            if (OnEnter) OnEnter(this);
            break;
        case QEvent::FocusOut:
            // The normal stroke is restored before validation, so a refused value still ends up
            // marked.
            FFrame->SetStroke(FStroke);
            ValueValidate();
            if (OnExit) OnExit(this);
            // The comparison comes after ValueValidate, so a reformatting alone can count as a
            // change.
            if (OnChange && FEdit->Text() != FEnterText) OnChange(this);
            break;
        case QEvent::KeyPress: case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            const TKeyEvent& handler = e->type() == QEvent::KeyPress ? OnKeyDown : OnKeyUp;
            if (!handler) break;
            int key = k->key();
            QChar ch = k->text().isEmpty() ? QChar() : k->text().at(0);
            // The handler gets the key and the character by reference and may change them; any key
            // it leaves set goes on to the base filter.
            handler(this, key, ch, k->modifiers());
            // A handler that clears the key swallows it.
            if (key == 0 && ch.isNull()) return true;
            break;
        }
        default: break;
        }
    }
    return TLayout::eventFilter(watched, e);
}
