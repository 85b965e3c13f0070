/*
 * Implements TuiLabEdit, a caption and value that it paints itself, with a hidden TuiEdit shown
 * only while editing. StartEdit copies the value into the editor, shows it with OK and cancel
 * buttons, and gives it focus. StopEdit hides it again and writes back either the typed text or
 * the value from the start. The event filter on the editor's line edit turns Return, Escape and
 * focus loss into StopEdit calls. Arrange places the buttons and the editor inside ValueRect, and
 * Paint draws the formatted value, a prompt or the edit icon whenever no edit is running.
 */
#include "ui/controls/UiLabEdit.h"

#include "ui/kit/ImageFilters.h"
#include "ui/kit/KitIcons.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {
// The side of the OK, cancel and edit buttons; the buttons' corner radius is half of it, so they
// are drawn round.
constexpr int BtnSide = 26;

// Loads a kit icon and recolours it with a single colour.
QImage Icon(const QString& name, int size, const QColor& color) {
    QImage img = KitIconImage(name, size);
    FillImageWithColor(img, color);
    return img;
}
} // namespace

TuiLabEdit::TuiLabEdit(QWidget* parent) : TText(parent) {
    setCursor(Qt::IBeamCursor);
    FEditor = new TuiEdit(this);
    MarkInternal(FEditor);
    FEditor->hide();
    // Watching the inner line edit lets eventFilter catch Return, Escape and focus loss.
    FEditor->Edit()->installEventFilter(this);
    connect(FEditor->Edit(), &QLineEdit::textEdited, this, [this](const QString& t) {
        if (OnTyping) OnTyping(this, t);
    });
    // Both buttons start hidden; Arrange shows them only while editing.
    FOk = MakeButton("ico_Ok", tr("Conferma"), 0xFF32A852);
    FCancel = MakeButton("ico_Cancel", tr("Annulla"), 0xFFA9AFB8);
    connect(FOk, &QToolButton::clicked, this, [this] { StopEdit(false); });
    connect(FCancel, &QToolButton::clicked, this, [this] { StopEdit(true); });
    resize(240, 48);
    Arrange();
}

// NoFocus keeps a click from taking focus away from the line edit; otherwise the focus-out would
// end the edit with the typed value before the cancel click arrived.
QToolButton* TuiLabEdit::MakeButton(const QString& icon, const QString& tip, TAlphaColor color) {
    auto* b = new QToolButton(this);
    MarkInternal(b);
    b->setIcon(QIcon(QPixmap::fromImage(KitIconImage(icon, 16))));
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: none; border-radius: %2px; }")
                         .arg(KitColor(color).name()).arg(BtnSide / 2));
    b->hide();
    return b;
}

void TuiLabEdit::SetDataType(TLabEditDataType t) {
    // The cast relies on TLabEditDataType and TEditDataType having the same order.
    FEditor->SetDataType(TEditDataType(t));
    update();
}

void TuiLabEdit::SetText(const QString& t) {
    // Both the hidden editor and the painted text are updated, so a later StartEdit begins from
    // the same value.
    FEditor->SetText(t);
    TText::SetText(t);
}

void TuiLabEdit::SetValueF(double v) {
    // The editor formats the number, then its stored text becomes the shown text.
    FEditor->SetValueF(v);
    SetText(FEditor->Text());
}

void TuiLabEdit::SetValueC(double v) {
    FEditor->SetValueC(v);
    SetText(FEditor->Text());
}

void TuiLabEdit::SetValueD(const QDateTime& v) {
    FEditor->SetValueD(v);
    SetText(FEditor->Text());
}

QString TuiLabEdit::DisplayValue() const {
    // An empty value yields empty text, which makes Paint draw the prompt instead.
    if (FText.isEmpty()) return {};
    return TuiEdit::DisplayText(FText, FEditor->DataType(), FEditor->Decimal());
}

QRectF TuiLabEdit::CaptionRect() const {
    if (FCaption.isEmpty()) return {};
    // With a top caption it is a strip as wide as the control and as tall as the text; otherwise
    // it is a column as wide as the text and as tall as the control.
    const QSizeF s = MeasureTextSize(font(), FCaption, 0, 0);
    if (FCaptionPos == lpTop) return QRectF(0, 0, width(), s.height());
    return QRectF(0, 0, s.width(), height());
}

QRectF TuiLabEdit::ValueRect() const {
    const QRectF c = CaptionRect();
    // While not editing, BtnSide+4 = 30 px on the right are kept for the edit icon. At width 240,
    // a caption 16 px tall, LabDistance 4 and height 48, the value area is (0, 20, 210, 28).
    const qreal right = FShowEditBtn && !FEditing ? BtnSide + 4 : 0;
    if (c.isEmpty()) return QRectF(0, 0, width() - right, height());
    if (FCaptionPos == lpTop)
        return QRectF(0, c.height() + FLabDistance, width() - right, height() - c.height() - FLabDistance);
    return QRectF(c.width() + FLabDistance, 0, width() - c.width() - FLabDistance - right, height());
}

QRect TuiLabEdit::EditBtnRect() const {
    const QRectF v = ValueRect();
    // The button sits at the right edge, centred on the value area.
    return QRect(width() - BtnSide, int(v.center().y()) - BtnSide / 2, BtnSide, BtnSide);
}

void TuiLabEdit::Arrange() {
    const QRect v = ValueRect().toRect();
    int right = v.right();
    // The buttons are placed from right to left, cancel first, each taking 26+4 px. With v.right()
    // 239, cancel covers 214..239, OK covers 184..209, and the editor gets 0..179.
    for (QToolButton* b : {FCancel, FOk}) {
        const bool shown = FEditing && (b == FOk ? FShowOkBtn : FShowCancelBtn);
        b->setVisible(shown);
        if (!shown) continue;
        b->setGeometry(right - BtnSide + 1, v.center().y() - BtnSide / 2, BtnSide, BtnSide);
        right -= BtnSide + 4;
    }
    // The editor is at most 36 px tall and is centred vertically in the value area.
    const int h = qMin(36, v.height());
    FEditor->setGeometry(v.left(), v.center().y() - h / 2, right - v.left() + 1, h);
    update();
}

void TuiLabEdit::resizeEvent(QResizeEvent* e) {
    TText::resizeEvent(e);
    Arrange();
}

void TuiLabEdit::StartEdit() {
    if (FEditing) return;
    // FStartValue keeps the original text for cancel, while OnEditStart may change the value the
    // editor starts with.
    FStartValue = FText;
    QString value = FText;
    if (OnEditStart) OnEditStart(this, FStartValue, value);
    // FEditing is set before Arrange so that Arrange shows the OK and cancel buttons.
    FEditing = true;
    FEditor->SetText(value);
    Arrange();
    FEditor->show();
    FEditor->FocusTarget()->setFocus(Qt::OtherFocusReason);
    // The whole text is selected so typing replaces it.
    FEditor->Edit()->selectAll();
}

void TuiLabEdit::StopEdit(bool cancel) {
    if (!FEditing) return;
    // FEditing is cleared first: hiding the editor makes it lose focus, and eventFilter then skips
    // the second StopEdit because it checks FEditing.
    FEditing = false;
    QString value = cancel ? FStartValue : FEditor->Text();
    // The handler may change value; whatever it leaves is written back through SetText.
    const TEventStartStopEdit& handler = cancel ? OnEditCancel : OnEditStop;
    if (handler) handler(this, FStartValue, value);
    FEditor->hide();
    SetText(value);
    Arrange();
}

QWidget* TuiLabEdit::FocusTarget() {
    // Starting the edit makes the editor visible before its line edit is handed out for focus.
    StartEdit();
    return FEditor->FocusTarget();
}

void TuiLabEdit::mouseReleaseEvent(QMouseEvent* e) {
    TText::mouseReleaseEvent(e);
    // Only a left-button release on an enabled control that is not editing starts an edit.
    if (e->button() == Qt::LeftButton && isEnabled() && !FEditing) StartEdit();
}

bool TuiLabEdit::eventFilter(QObject* watched, QEvent* e) {
    // Keys and focus are handled only during an edit; outside one, events go straight to the base
    // class.
    if (watched == FEditor->Edit() && FEditing) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // With KillFocusByReturn off, Return reaches the line edit and the edit stays open.
            // Returning true swallows the handled key.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FKillFocusByReturn) {
                StopEdit(false);
                return true;
            }
            if (key == Qt::Key_Escape) {
                StopEdit(true);
                return true;
            }
        } else if (e->type() == QEvent::FocusOut) {
            StopEdit(false);
        }
    }
    return TText::eventFilter(watched, e);
}

void TuiLabEdit::Paint(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF c = CaptionRect();
    if (!c.isEmpty()) {
        p.setFont(font());
        p.setPen(QColor(0x6B, 0x72, 0x80));
        p.drawText(c, Qt::AlignLeft | (FCaptionPos == lpTop ? Qt::AlignTop : Qt::AlignVCenter), FCaption);
    }
    // While editing, only the caption is drawn, because the editor and its buttons cover the value
    // area.
    if (FEditing) return;
    const QRectF v = ValueRect();
    // A dotted line under the value says that it can be edited.
    p.setPen(QPen(QColor(0xC9, 0xD0, 0xDA), 1, Qt::DotLine));
    p.drawLine(QPointF(v.left(), v.bottom() - 1), QPointF(v.right(), v.bottom() - 1));
    const QString shown = DisplayValue();
    // All types except string and date are aligned right, matching TuiEdit's display when it has
    // no focus.
    const bool numeric = FEditor->DataType() != edtString && FEditor->DataType() != edtDate;
    const Qt::Alignment align = (numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    if (shown.isEmpty()) {
        // The control's own prompt comes first; otherwise, with AutoPrompt on, the caption is
        // used; otherwise nothing is drawn.
        const QString prompt = !FTextPrompt.isEmpty() ? FTextPrompt : (FAutoPrompt ? FCaption : QString());
        QFont f = font();
        f.setItalic(true);
        p.setFont(f);
        p.setPen(QColor(0xA9, 0xAF, 0xB8));
        p.drawText(v, align, prompt);
    } else {
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(FontColor());
        // A value wider than the area is cut at the right with an ellipsis.
        p.drawText(v, align, QFontMetrics(f).elidedText(shown, Qt::ElideRight, int(v.width())));
    }
    // A 5 px inset on each side of the 26 px button leaves a 16 px icon.
    if (FShowEditBtn) p.drawImage(EditBtnRect().adjusted(5, 5, -5, -5), Icon("ico_Edit", 32, QColor(0x8A, 0x91, 0x9C)));
}
