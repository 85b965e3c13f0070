/*
 * Builds the popup menu and its entries. Each TPopMenuVoce is a 48-high row with an icon on the
 * left and a wrapping caption whose font shrinks to fit, dimmed when disabled and tinted while
 * pressed. TPopMenu stacks its entries top-aligned. An invisible catcher sized to the window
 * closes the menu on any tap outside it. Popup and ClosePopup show and hide both, remember and
 * restore the keyboard focus, and call OnPopup and OnClosePopup.
 */
#include "app/PopMenu.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/Text.h"

#include <QEvent>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
constexpr int kAltezzaVoce = 48;
constexpr int kLatoIcona = 24;
constexpr int kMargineIcona = 12;
constexpr int kMargineTesto = 8;
constexpr int kMargineDestro = 10;
constexpr int kPixelTesto = 14;
constexpr int kPixelMinimo = 11;
constexpr TAlphaColor kPremuto = 0xFFEAF3FA;
}  // namespace

TPopMenuVoce::TPopMenuVoce(QWidget* parent, const QString& name, const QString& text, const QString& risorsaIcona)
    : TRectangle(parent) {
    setObjectName(name);
    RendiOperabile(this, QAccessible::MenuItem);
    // An entry takes its parent's width at the moment it is created.
    resize(parent->width(), kAltezzaVoce);
    SetFill(0);
    SetStroke(0);
    setCursor(Qt::PointingHandCursor);
    FIcona = new TImage(this);
    // The child names drop the first two letters of the entry's name: "btCronologia" gives
    // "imgCronologia" and "txCronologia".
    FIcona->setObjectName(QStringLiteral("img") + name.mid(2));
    FIcona->LoadFromFile(ResourcePicturePath(risorsaIcona));
    FIcona->resize(kLatoIcona, kLatoIcona);
    FIcona->SetAlign(alLeft);
    FIcona->SetMargins(QMargins(kMargineIcona, kMargineIcona, kMargineIcona, kMargineIcona));
    FIcona->SetHitTest(false);
    FTesto = new TText(this);
    FTesto->setObjectName(QStringLiteral("tx") + name.mid(2));
    FTesto->SetText(text);
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(kPixelTesto);
    FTesto->setFont(f);
    FTesto->SetFontColor(QColor(0x35, 0x35, 0x35));
    FTesto->SetWordWrap(true);
    FTesto->SetHorzAlign(taLeading);
    FTesto->SetAlign(alClient);
    FTesto->SetMargins(QMargins(kMargineTesto, 0, kMargineDestro, 0));
    FTesto->SetHitTest(false);
    Realign();
    AdattaTesto();
}

void TPopMenuVoce::resizeEvent(QResizeEvent* e) {
    TRectangle::resizeEvent(e);
    AdattaTesto();
}

void TPopMenuVoce::AdattaTesto() {
    // Text width is the row width less the 24 icon, the icon's two 12 margins and the caption's 8
    // and 10 margins: a 200-wide row leaves 134.
    const int larghezza = width() - kLatoIcona - 2 * kMargineIcona - kMargineTesto - kMargineDestro;
    if (!FTesto || larghezza <= 0) return;
    QFont f = FTesto->font();
    // The font steps down from 14 to 11 px until the wrapped caption fits the row height less 4,
    // which is 44. If no size fits, the loop ends with 11 set.
    for (int px = kPixelTesto; px >= kPixelMinimo; --px) {
        f.setPixelSize(px);
        const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, larghezza, 0), Qt::TextWordWrap, FTesto->Text());
        if (r.height() <= height() - 4) break;
    }
    // The font is set only when the size changed, which avoids a needless relayout.
    if (f.pixelSize() != FTesto->font().pixelSize()) FTesto->setFont(f);
}

void TPopMenuVoce::changeEvent(QEvent* e) {
    TRectangle::changeEvent(e);
    // A disabled entry is drawn at 40% opacity.
    if (e->type() == QEvent::EnabledChange) ::SetOpacity(this, isEnabled() ? 1.0 : 0.4);
}

void TPopMenuVoce::mousePressEvent(QMouseEvent* e) {
    if (isEnabled()) SetFill(kPremuto);
    TRectangle::mousePressEvent(e);
}

void TPopMenuVoce::mouseReleaseEvent(QMouseEvent* e) {
    // Release always clears the highlight, while press sets it only on enabled entries.
    SetFill(0);
    TRectangle::mouseReleaseEvent(e);
}

TPopMenu::TPopMenu(QWidget* window) : TRectangle(window) {
    setObjectName(QStringLiteral("popMenu"));
    SetFill(0xFFFFFFFF);
    SetStroke(0);
    SetCorners(TCorners(crBottomRight));
    SetRadius(20);
    SetPadding(QMargins(0, 10, 0, 4));
    SetShadowEffect(this, TShadowParams{6, 60, 0.2, 0.15, Qt::black});
    SegnaGruppo(this);

    FFuori = new TControl(window);
    FFuori->setObjectName(QStringLiteral("popMenuFuori"));
    // alContents makes the catcher cover the window, and Popup also sizes it to the parent and
    // raises it just before raising the menu above it.
    FFuori->SetAlign(alContents);
    FFuori->hide();
    FFuori->OnClick = [this](QObject*) { ClosePopup(); };
    hide();
}

TPopMenuVoce* TPopMenu::AggiungiVoce(const QString& name, const QString& text, const QString& risorsaIcona) {
    auto* voce = new TPopMenuVoce(this, name, text, risorsaIcona);
    voce->SetAlign(alTop);
    // New entries go below the others.
    voce->move(0, height());
    FVoci << voce;
    Realign();
    return voce;
}

int TPopMenu::VociVisibili() const {
    int n = 0;
    for (TPopMenuVoce* v : FVoci)
        if (!v->isHidden()) ++n;
    return n;
}

void TPopMenu::SetColoreIcone(const QColor& c) {
    for (TPopMenuVoce* v : FVoci) v->Icona()->SetTintColor(c);
}

void TPopMenu::Popup() {
    // A second Popup while open does nothing, so the focus remembered at the first opening is
    // kept.
    if (IsOpen()) return;
    if (FFuori) {
        FFuori->setGeometry(parentWidget()->rect());
        FFuori->show();
        FFuori->raise();
    }
    // Taken before show, so it is the control that had the focus before the menu.
    FFocusPrima = QApplication::focusWidget();
    show();
    raise();
    Realign();
    if (OnPopup) OnPopup(this);
    // Opened from the keyboard (only the keyboard puts the focus on a tappable control): the entries take it.
    if (FFocusPrima && IsOperabile(FFocusPrima)) FocusNellArea(this);
}

void TPopMenu::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && IsOpen()) {
        ClosePopup();
        e->accept();
        return;
    }
    TRectangle::keyPressEvent(e);
}

void TPopMenu::ClosePopup() {
    if (!IsOpen()) return;
    // The keyboard goes back to where it was before the menu opened.
    const bool conFocus = isAncestorOf(QApplication::focusWidget());
    hide();
    // FFocusPrima is a QPointer, so a remembered control that has been destroyed reads as null and
    // is skipped.
    if (conFocus && FFocusPrima) FFocusPrima->setFocus(Qt::TabFocusReason);
    if (FFuori) FFuori->hide();
    if (OnClosePopup) OnClosePopup(this);
}
