/*
 * Builds TwsCB from a white rounded TRectangle frame that holds a TuiCB, and forwards most of the
 * selection API to that TuiCB. The TuiCB's change and popup-close callbacks are rewrapped so that
 * listeners receive the TwsCB as the sender, and a change clears any invalid mark set by
 * ValueValidate. resizeEvent keeps the frame covering the whole control and the combo inset inside
 * the frame's shape bounds.
 */
#include "ui/controls/WsCB.h"

#include "ui/controls/UiCB.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/StyleBook.h"

#include <QComboBox>

namespace {
// These are the frame's normal and invalid stroke colours, which MarkInvalid switches between.
constexpr TAlphaColor FrameStroke = 0xFFC9D0DA;
constexpr TAlphaColor CBInvalidStroke = 0xFFF74746;
// Inset of the combo inside the frame's shape; AdjustSize counts it on both the top and the
// bottom.
constexpr int Pad = 4;
} // namespace

TwsCB::TwsCB(QWidget* parent) : TLayout(parent) {
    SetHitTest(true);
    setCursor(Qt::PointingHandCursor);
    FFrame = new TRectangle(this);
    MarkInternal(FFrame);
    FFrame->SetHitTest(false);
    FFrame->SetFill(0xFFFFFFFF);
    FFrame->SetStroke(FrameStroke);
    FFrame->SetRadius(10);
    // The combo is the frame's child, and the frame sits at the control's origin, so the inner
    // rectangle computed in resizeEvent works for both.
    FCB = new TuiCB(FFrame);
    MarkInternal(FCB);
    // A transparent, borderless combo lets the frame's fill and rounded stroke show through.
    FCB->ComboBox()->setStyleSheet("QComboBox { background: transparent; border: none; padding: 0px 8px; color: #202227; }");
    // Any change, whether from the user or from code, clears the invalid mark before OnChange
    // runs.
    FCB->OnChange = [this](QObject*) {
        MarkInvalid(false);
        if (OnChange) OnChange(this);
    };
    FCB->OnClosePopup = [this](QObject*) {
        if (OnClosePopup) OnClosePopup(this);
    };
    resize(220, 44);
}

QString TwsCB::Codice() const { return FCB->GetCod(); }
void TwsCB::SetCodice(const QString& cod) { FCB->SetCod(cod); }
QStringList TwsCB::ItemsData() const { return FCB->ItemsData(); }
void TwsCB::SetItemsData(const QStringList& items) { FCB->SetItemsData(items); }
int TwsCB::Add(const QString& descr, const QString& cod, const QString& altro, QObject* itemObj) {
    return FCB->Add(descr, cod, altro, itemObj);
}
QString TwsCB::Descr() const { return FCB->GetDescr(); }
QString TwsCB::Altro() const { return FCB->GetAltro(); }
int TwsCB::ItemIndex() const { return FCB->ItemIndex(); }
void TwsCB::SetItemIndex(int index) { FCB->SetItemIndex(index); }
QString TwsCB::TextPrompt() const { return FCB->TextPrompt(); }
void TwsCB::SetTextPrompt(const QString& t) { FCB->SetTextPrompt(t); }
bool TwsCB::Sorted() const { return FCB->Sorted(); }
void TwsCB::SetSorted(bool on) { FCB->SetSorted(on); }
bool TwsCB::Shadow() const { return FFrame->Shadow(); }

void TwsCB::SetShadow(bool on) {
    FFrame->SetShadow(on);
    // A null event re-runs only the layout part of resizeEvent, which is needed because the shadow
    // changes the frame's shape bounds.
    resizeEvent(nullptr);
}

bool TwsCB::ValueValidate() {
    // An empty combo counts as invalid.
    const bool ok = !FCB->isEmpty();
    MarkInvalid(!ok);
    return ok;
}

void TwsCB::MarkInvalid(bool on) {
    FFrame->SetStroke(on ? CBInvalidStroke : FrameStroke);
    FFrame->SetStrokeThickness(on ? 2 : 1);
}

void TwsCB::AdjustSize() {
    // Example: a font height of 16 and a shadow extent of 3.2 give extra = 8 and a height of 16 +
    // 8 + 16 + 8 = 48; without a shadow the height is 40.
    const int extra = FFrame->Shadow() ? 2 * qCeil(ShadowExtent(FFrame->ShapeStyle())) : 0;
    SetHeight(fontMetrics().height() + 2 * Pad + 16 + extra);
}

bool TwsCB::SetValueText(const QString& text) { return FCB->SetValueText(text); }

void TwsCB::DropDown() { FCB->DropDown(); }

void TwsCB::resizeEvent(QResizeEvent* e) {
    if (e) TLayout::resizeEvent(e);
    FFrame->setGeometry(rect());
    // The combo fills the frame's shape bounds less Pad on every side.
    const QRect inner = FFrame->ShapeBounds().toAlignedRect().adjusted(Pad, Pad, -Pad, -Pad);
    FCB->setGeometry(inner);
}
