/*
 * A labelled input field: a caption above a rounded box holding either a line edit or a combo
 * list, with an optional unit or opener text at the box's right end and an optional hint line
 * below. Verifica and VerificaScelta check the value and append it plus "|" to a record; on
 * failure they paint the box red and focus the input. Disponi lays out the parts again on every
 * resize and after each added text part.
 */
#include "pages/CampoDati.h"

#include "common/Log.h"
#include "pages/ControlliRaccolta.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/StyleBook.h"
#include "ui/kit/Text.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QtMath>

namespace {
constexpr TAlphaColor kSfondo = 0xFFFFFFFF;
constexpr TAlphaColor kBordo = 0xFFC9D0DA;
constexpr TAlphaColor kRossoMarcato = 0xFFFF0000;
constexpr int kAltezzaEtichetta = 20;
constexpr int kAltezzaInput = 34;
constexpr int kAltezzaSotto = 18;

TText* NuovoTesto(QWidget* parent, const QString& name, qreal size, TAlphaColor colore) {
    TText* t = Testo(parent, name, {}, size, colore);
    t->SetTrimming(true);
    return t;
}

const char* kListaTrasparente =
    "QComboBox { background: transparent; border: none; padding: 0px 4px; color: #202227; }"
    "QComboBox:disabled { color: #A0A4AA; }";
}  // namespace

TCampoDati::TCampoDati(QWidget* parent, const QString& name, const QString& etichetta, TInput input)
    : TLayout(parent) {
    SetName(name);
    SetHitTest(true);
    txEtichetta = NuovoTesto(this, name + QStringLiteral("Label"), 13, 0xFF4A5260);
    txEtichetta->SetText(etichetta);
    RectangleStyleSfondo = new TRectangle(this);
    RectangleStyleSfondo->SetName(QStringLiteral("RectangleStyleSfondo"));
    RectangleStyleSfondo->SetRadius(8);
    RectangleStyleSfondo->SetStrokeThickness(1);
    Marca(false);
    if (input == inEdit) {
        Edit = new QLineEdit(RectangleStyleSfondo);
        Edit->setObjectName(name);
        ApplyStyleLookup(Edit, QStringLiteral("transparentedit"));
        Edit->setStyleSheet(Edit->styleSheet() + QStringLiteral(" QLineEdit { color: #202227; padding: 0px 8px; }"));
    } else {
        Lista = new QComboBox(RectangleStyleSfondo);
        Lista->setObjectName(name);
        Lista->setStyleSheet(QLatin1String(kListaTrasparente));
    }
    // From here exactly one of Edit and Lista exists; the other methods test Edit first and
    // otherwise use Lista.
    if (Edit) Edit->setAccessibleName(etichetta);
    else Lista->setAccessibleName(etichetta);
    // The initial height is 20 + 34 + 10 = 64; SetSotto adds 18 for the hint line.
    resize(300, kAltezzaEtichetta + kAltezzaInput + 10);
    Disponi();
}

QString TCampoDati::Etichetta() const { return txEtichetta->Text(); }

QString TCampoDati::Testo() const { return Edit ? Edit->text() : Lista->currentText(); }

void TCampoDati::SetTesto(const QString& t) {
    // Text not among the items makes findText return -1, which clears the selection.
    if (Edit) Edit->setText(t);
    else Lista->setCurrentIndex(Lista->findText(t));
}

void TCampoDati::SetFiltro(const QString& classeCaratteri) {
    // The class is repeated with "*", so "[0-9]" accepts "", "4" or "4711" but rejects "4a"; the
    // validator is owned by the edit.
    Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(classeCaratteri + u'*'), Edit));
}

void TCampoDati::SetPrompt(const QString& prompt) {
    if (Edit) Edit->setPlaceholderText(prompt);
    else Lista->setPlaceholderText(prompt);
}

void TCampoDati::SetSotto(const QString& testo) {
    // The hint text is created once, so the field grows by 18 only on the first call; later calls
    // just change the text.
    if (!txSotto) {
        txSotto = NuovoTesto(this, objectName() + QStringLiteral("Sotto"), 12, 0xFF6B7280);
        resize(width(), kAltezzaEtichetta + kAltezzaInput + kAltezzaSotto + 10);
    }
    txSotto->SetText(testo);
    Disponi();
}

void TCampoDati::SetApri(const std::function<void()>& apri) {
    // The right-hand text becomes a clickable glyph that calls apri; SetUnita creates that text
    // when it is missing.
    SetUnita(QStringLiteral("\u25BE"));
    txDestra->SetHitTest(true);
    txDestra->setCursor(Qt::PointingHandCursor);
    txDestra->OnClick = [apri](QObject*) { apri(); };
}

void TCampoDati::SetUnita(const QString& unita) {
    // Created inside the box rather than the field, so Disponi places it relative to the box.
    if (!txDestra) txDestra = NuovoTesto(RectangleStyleSfondo, objectName() + QStringLiteral("Destra"), 14, 0xFF4A5260);
    txDestra->SetText(unita);
    txDestra->SetHorzAlign(taCenter);
    Disponi();
}

// Marks are cleared first so a field corrected since the last check turns normal again; on failure
// the record is left untouched.
bool TCampoDati::Verifica(int minimo, TVerificaCampo verifica, bool messaggio, QString& record) {
    Marca(false);
    if (!isValoreValido(Testo(), minimo, verifica)) {
        Segnala(messaggio);
        return false;
    }
    record += PulisciValore(Testo()) + u'|';
    return true;
}

// An empty cleaned choice always fails and always shows the message, since Segnala gets true.
bool TCampoDati::VerificaScelta(QString& record) {
    Marca(false);
    const QString scelta = PulisciValore(Testo());
    if (scelta.isEmpty()) {
        Segnala(true);
        return false;
    }
    record += scelta + u'|';
    return true;
}

// A list also opens its popup so the choices are visible; the message box appears only when asked
// and the field has a caption.
void TCampoDati::Segnala(bool messaggio) {
    Marca(true);
    Input()->setFocus();
    if (Lista) Lista->showPopup();
    if (messaggio && !Etichetta().isEmpty()) MsgBox(tr("Verificare il campo %1").arg(Etichetta()), 1);
}

void TCampoDati::Marca(bool rosso) {
    RectangleStyleSfondo->SetFill(rosso ? kRossoMarcato : kSfondo);
    RectangleStyleSfondo->SetStroke(rosso ? kRossoMarcato : kBordo);
}

// Red is read back from the fill colour, so it reflects the last Marca call.
bool TCampoDati::isMarcato() const { return RectangleStyleSfondo->Fill() == kRossoMarcato; }

QWidget* TCampoDati::Input() const { return Edit ? static_cast<QWidget*>(Edit) : Lista; }

void TCampoDati::resizeEvent(QResizeEvent* e) {
    TLayout::resizeEvent(e);
    Disponi();
}

void TCampoDati::Disponi() {
    txEtichetta->setGeometry(2, 0, width() - 2, kAltezzaEtichetta);
    RectangleStyleSfondo->setGeometry(0, kAltezzaEtichetta, width(), kAltezzaInput);
    // The right column is at least 34 wide, otherwise the text width plus 16: a 40-pixel unit
    // gives 56; without right text the input spans the box minus 2.
    const int destra = txDestra ? qMax(kAltezzaInput, qCeil(txDestra->MeasureText(0).width()) + 16) : 0;
    // The input sits 1 pixel inside the box on each side, leaving the 1-pixel border visible.
    Input()->setGeometry(1, 1, width() - 2 - destra, kAltezzaInput - 2);
    if (txDestra) txDestra->setGeometry(width() - destra, 0, destra, kAltezzaInput);
    // The hint starts at 20 + 34 + 2 = 56, just below the box.
    if (txSotto) txSotto->setGeometry(2, kAltezzaEtichetta + kAltezzaInput + 2, width() - 2, kAltezzaSotto);
}
