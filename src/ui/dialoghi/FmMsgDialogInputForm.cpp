// The controls of the input dialog: a card centred over a dark veil, with a
// title, one or two rounded text fields and the two buttons.
#include "ui/dialoghi/FmMsgDialogInput.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/Image.h"
#include "ui/kit/NuovoControllo.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QLineEdit>

namespace {

constexpr TAlphaColor kBlu = 0xFF41A9E0;
constexpr TAlphaColor kTitolo = 0xFF183F5C;
constexpr int kLarghezzaCard = 330;
// The content width inside the card is 330 - 2 × 20 = 290 px.
constexpr int kMargine = 20;

// A rounded white field holding the line edit and, at its right, the reveal button.
TRectangle* Campo(QWidget* parent, const QString& name, QLineEdit*& edit, TImage*& occhio, const QString& occhioName) {
    // The rectangle's name is "r" followed by the edit's name, e.g. "retEdit1".
    auto* r = Nuovo<TRectangle>(parent, QStringLiteral("r") + name);
    r->SetFill(0xFFFFFFFF);
    r->SetStroke(0xFFB8CCD8);
    r->SetRadius(15);
    r->resize(kLarghezzaCard - 2 * kMargine, 30);
    edit = new QLineEdit(r);
    edit->setObjectName(name);
    edit->setFrame(false);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #183F5C; font-size: 14px; }"));
    // The edit starts 12 px in and is 290 - 46 = 244 px wide, leaving room at the right for the 20
    // px eye at x = 260.
    edit->setGeometry(12, 3, r->width() - 12 - 34, 24);
    occhio = Nuovo<TImage>(r, occhioName);
    occhio->LoadFromFile(ResourcePicturePath(QStringLiteral("MostraPassword")));
    occhio->SetTintColor(KitColor(0xFF7A8C99));
    occhio->setGeometry(r->width() - 30, 5, 20, 20);
    occhio->setCursor(Qt::PointingHandCursor);
    // The text shows while the button is held.
    occhio->OnMouseDown = [edit](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&) { edit->setEchoMode(QLineEdit::Normal); };
    // Release always restores password echo, which also hides a text revealed with Alt+F8.
    occhio->OnMouseUp = [edit](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, const QPointF&) { edit->setEchoMode(QLineEdit::Password); };
    return r;
}

TRectangle* Pulsante(QWidget* parent, const QString& name, const QString& text, bool pieno) {
    auto* b = Nuovo<TRectangle>(parent, name);
    b->resize(130, 32);
    b->SetRadius(16);
    // A filled button (pieno) has a kBlu fill; an outlined one has fill 0 and kBlu text, with a
    // kBlu stroke in both cases.
    b->SetFill(pieno ? kBlu : 0);
    b->SetStroke(kBlu);
    b->SetStrokeThickness(1.5);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    auto* t = TestoPunti(b, QStringLiteral("tx") + name, text, 11, pieno ? 0xFFFFFFFF : kBlu);
    t->SetHorzAlign(taCenter);
    t->SetFontBold(true);
    // The label fills the button and centres its text.
    t->SetAlign(alClient);
    return b;
}

}  // namespace

TfmMsgDialogInput::TfmMsgDialogInput(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmMsgDialogInput"));
    CreaControlli();
}

void TfmMsgDialogInput::CreaControlli() {
    resize(534, 305);
    SetHitTest(true);
    rShadow = Nuovo<TRectangle>(this, QStringLiteral("rShadow"));
    rShadow->SetFill(0x80000000);
    rShadow->SetStroke(0);
    rShadow->SetAlign(alContents);
    // The veil covers the page, and a click on it cancels like the Cancel button.
    rShadow->OnClick = [this](QObject*) { btChiudiClick(); };

    uiLayFrame = Nuovo<TLayout>(this, QStringLiteral("uiLayFrame"));
    uiLayFrame->SetHitTest(true);
    // The height is provisional; Disponi sets it from the rows that are shown.
    uiLayFrame->resize(kLarghezzaCard, 195);
    uiLayFrame->SetAlign(alCenter);
    rSfondo = Nuovo<TRectangle>(uiLayFrame, QStringLiteral("rSfondo"));
    rSfondo->SetFill(0xFFECF6F8);
    rSfondo->SetStroke(0);
    rSfondo->SetRadius(8);
    rSfondo->SetAlign(alContents);

    txTitolo = TestoPunti(uiLayFrame, QStringLiteral("txTitolo"), {}, 16, kTitolo);
    txTitolo->SetFontBold(true);
    txTitolo->SetWordWrap(true);
    txTitoloInput1 = TestoPunti(uiLayFrame, QStringLiteral("txTitoloInput1"), tr("Password"), 10, kTitolo);
    rEdit1 = Campo(uiLayFrame, QStringLiteral("etEdit1"), etEdit1, btShowPassword, QStringLiteral("btShowPassword"));
    txTitoloInput2 = TestoPunti(uiLayFrame, QStringLiteral("txTitoloInput2"), tr("Ripeti password"), 10, kTitolo);
    rEdit2 = Campo(uiLayFrame, QStringLiteral("etEdit2"), etEdit2, btShowPassword2, QStringLiteral("btShowPassword2"));
    // What the eye does under the mouse, Alt+F8 does from the keyboard (the key Windows' own password fields use).
    const QString rivela = tr("Tieni premuto per vedere la password (Alt+F8 dalla tastiera)");
    // The same text serves as the eyes' tooltip and as the fields' accessible description.
    for (TImage* occhio : {btShowPassword, btShowPassword2}) occhio->setToolTip(rivela);
    for (QLineEdit* e : {etEdit1, etEdit2}) e->setAccessibleDescription(rivela);
    txMsgErrore = TestoPunti(uiLayFrame, QStringLiteral("txMsgErrore"), tr("La password non corrisponde"), 9,
                        0xFFE0201C);
    // The mismatch message stays hidden until btOKClick finds that the two passwords differ.
    txMsgErrore->hide();
    btOK = Pulsante(uiLayFrame, QStringLiteral("btOK"), tr("OK"), true);
    btChiudi = Pulsante(uiLayFrame, QStringLiteral("btChiudi"), tr("Cancella"), false);
    btOK->OnClick = [this](QObject*) { btOKClick(); };
    btChiudi->OnClick = [this](QObject*) { btChiudiClick(); };
    SegnaAnnulla(btChiudi);

    for (QLineEdit* e : {etEdit1, etEdit2}) {
        e->installEventFilter(this);
        // Both fields use etEdit1Change, so typing in either one hides the error message.
        connect(e, &QLineEdit::textEdited, this, [this] { etEdit1Change(); });
    }
    // TipoMessaggio is still 0 here, so the first layout has a single field.
    Disponi();
}

// The second field shows only when a password is being set; the card grows to hold it.
void TfmMsgDialogInput::Disponi() {
    // E.g. with one field the buttons go at y = 16 + 50 + 20 + 36 + 6 = 128 and the card is 128 +
    // 32 + 18 = 178 high; the two-field rows add 20 + 32 + 22, which puts the buttons at 202 and
    // makes the card 252 high.
    const bool secondo = TipoMessaggio == mdImpostaPassword;
    const int w = kLarghezzaCard - 2 * kMargine;
    int y = 16;
    txTitolo->setGeometry(kMargine, y, w, 44);
    y += 50;
    txTitoloInput1->setGeometry(kMargine + 6, y, w, 18);
    y += 20;
    rEdit1->move(kMargine, y);
    y += 36;
    for (QWidget* c : {static_cast<QWidget*>(txTitoloInput2), static_cast<QWidget*>(rEdit2)}) c->setVisible(secondo);
    if (secondo) {
        txTitoloInput2->setGeometry(kMargine + 6, y, w, 18);
        y += 20;
        rEdit2->move(kMargine, y);
        y += 32;
        // Space for the error line is reserved only in the two-field layout, the only one that can
        // show it.
        txMsgErrore->setGeometry(kMargine + 6, y, w, 18);
        y += 22;
    }
    y += 6;
    btChiudi->move(kMargine, y);
    // OK is right-aligned at x = 330 - 20 - 130 = 180.
    btOK->move(kLarghezzaCard - kMargine - btOK->width(), y);
    // The card height is the button row plus an 18 px bottom margin.
    uiLayFrame->resize(kLarghezzaCard, y + btOK->height() + 18);
    Realign();
}
