/*
 * Covers a control with a picture of that control, a tint, and a card laid out in a fixed 512 x
 * 345 design space. The card holds top, centre and bottom pictures, an icon, a title, a scrolling
 * message and a bar of buttons. Start builds the title, icon and buttons from the public
 * properties, and Disponi places every part at the current scale FScala. ResizeFrame takes the
 * picture again and recomputes the scale from the covered control's size; resizeEvent queues it
 * through a zero-interval single-shot timer. Buttons, Enter and Esc all end in Premi, which sets
 * EventResult and calls OnResult.
 */
#include "ui/msg/FmMsg.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/BloccoDietro.h"
#include "common/Contesto.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The card's design, in its own 512 x 345 space.
constexpr qreal kCardW = 512, kCardH = 345;
// Heights of the top and bottom strips. The centre picture takes the rest: 345 - 51 - 63 = 231.
constexpr qreal kAltoH = 51, kBassoH = 63;
const QRectF kIcona(34, 41, 81, 81);
const QRectF kTitolo(128, 37, 313, 25);
const QRectF kAreaMsg(128, 70, 305, 165);
const QRectF kBarra(96, 244, 353, 50);
const QRectF kLogoTenue(454, 16, 40, 40);
constexpr qreal kBottoneW = 110, kBottoneMargine = 20, kBottoneRaggio = 20;
constexpr qreal kTitoloPx = 18, kMsgPx = 24;
constexpr TAlphaColor kColoreTesti = 0xFF0D2436;
constexpr TAlphaColor kChiaro = 0xFFF2F2F2;

// Each coordinate is scaled and rounded on its own. For example, kTitolo at scale 0.5 gives (64,
// 19, 157, 13).
QRect Scalato(const QRectF& r, qreal s) {
    return QRect(qRound(r.x() * s), qRound(r.y() * s), qRound(r.width() * s), qRound(r.height() * s));
}

void PixelFont(QWidget* w, qreal px, bool bold = false) {
    QFont f = w->font();
    // The pixel size is kept at 1 or more, so a tiny scale never asks for a zero-size font.
    f.setPixelSize(qMax(1, qRound(px)));
    f.setBold(bold);
    w->setFont(f);
}

// Shorter captions get larger text: a 2-letter caption gets 30, a 7-letter one 20, and anything
// over 10 letters 14. The result is multiplied by the card scale in Disponi.
qreal DimensioneDidascalia(const QString& caption) {
    if (caption.size() <= 4) return 30;
    if (caption.size() <= 10) return 20;
    return 14;
}

// Pictures take no hits, so taps pass through to what lies under them. An empty resource name
// leaves the picture empty until it is loaded later.
TImage* Immagine(QWidget* parent, const QString& name, const QString& resource, TImageWrap wrap) {
    auto* img = new TImage(parent);
    img->setObjectName(name);
    img->SetHitTest(false);
    img->SetWrapMode(wrap);
    if (!resource.isEmpty()) img->LoadFromFile(ResourcePicturePath(resource));
    return img;
}

}  // namespace

// Children are created back to front: picture, tint, then card. Later siblings paint above earlier
// ones, so the card sits on top.
TfmMsg::TfmMsg(QWidget* mainRect) : TControl(mainRect) {
    setObjectName(QStringLiteral("fmMsg"));
    setFocusPolicy(Qt::StrongFocus);
    SetHitTest(true);
    setFont(QFont(QStringLiteral("Calibri")));

    imgBack = Immagine(this, QStringLiteral("imgBack"), {}, iwStretch);
    imgBack->SetAlign(alContents);

    rBack = new TRectangle(this);
    rBack->setObjectName(QStringLiteral("rBack"));
    rBack->SetAlign(alContents);
    rBack->SetStroke(0);
    // The tint starts at opacity 0.
    rBack->SetFill(0x3C1D356A);
    rBack->SetHitTest(false);
    ::SetOpacity(rBack, 0);

    RectSfondo = new TRectangle(this);
    RectSfondo->setObjectName(QStringLiteral("RectSfondo"));
    RectSfondo->SetFill(0);
    RectSfondo->SetStrokeThickness(2);
    RectSfondo->SetRadius(20);
    RectSfondo->SetHitTest(true);
    SetShadowEffect(RectSfondo, TShadowParams{6, 45, 0.8, 0.6, Qt::black});

    imgAlto = Immagine(RectSfondo, QStringLiteral("imgAlto"), QStringLiteral("MsgCardAlto"), iwStretch);
    imgCentro = Immagine(RectSfondo, QStringLiteral("imgCentro"), QStringLiteral("MsgCardCentro"), iwStretch);
    imgBasso = Immagine(RectSfondo, QStringLiteral("imgBasso"), QStringLiteral("MsgCardBasso"), iwStretch);
    imgLogoTenue = Immagine(RectSfondo, QStringLiteral("imgLogoTenue"), QStringLiteral("MsgLogo"), iwFit);
    ::SetOpacity(imgLogoTenue, 0.6);
    ImgLogo = Immagine(RectSfondo, QStringLiteral("ImgLogo"), {}, iwFit);

    LabApp = new TText(RectSfondo);
    LabApp->setObjectName(QStringLiteral("LabApp"));
    LabApp->SetFontColor(KitColor(kColoreTesti));
    LabApp->SetHorzAlign(taLeading);
    LabApp->SetWordWrap(false);
    LabApp->SetHitTest(false);

    psMsg = new TScrollBox(RectSfondo);
    psMsg->setObjectName(QStringLiteral("psMsg"));
    psMsg->SetScrollDirections(sdVertical);
    psMsg->SetShowScrollBars(false);
    psMsg->SetBounces(false);
    MMsg = new TText(psMsg->Content());
    MMsg->setObjectName(QStringLiteral("MMsg"));
    MMsg->SetFontColor(KitColor(kColoreTesti));
    MMsg->SetHorzAlign(taLeading);
    MMsg->SetVertAlign(taLeading);
    MMsg->SetWordWrap(true);
    MMsg->SetHitTest(false);

    RectB = new TLayout(RectSfondo);
    RectB->setObjectName(QStringLiteral("RectB"));
    // The button bar is anchored right and bottom and, unlike the pictures, takes hits so its
    // buttons can be pressed.
    SegnaGruppo(RectB);
    RectB->SetAnchors(TAnchors(akRight | akBottom));
    RectB->SetHitTest(true);  // its buttons take taps
    SetShadowEffect(RectB, TShadowParams{4, 60, 0.2, 0.2, Qt::black});

    // Restarting a pending zero-interval single shot delays it again, so several resizes before
    // the event loop runs lead to a single ResizeFrame.
    FRipresa.setSingleShot(true);
    FRipresa.setInterval(0);
    connect(&FRipresa, &QTimer::timeout, this, [this] { ResizeFrame(); });
    // Lays the parts out at scale 1 so they have a size before Start or ResizeFrame run.
    Disponi();
    BloccaDietro(this);
}

QString TfmMsg::NomeIcona(TMsgType type) {
    switch (type) {
    case mtQuestion: return QStringLiteral("MsgDomanda");
    case mtWarning: return QStringLiteral("MsgAvviso");
    case mtInformation: return QStringLiteral("MsgInformazione");
    case mtError: return QStringLiteral("MsgErrore");
    }
    // A value outside the four cases gives an empty name.
    return {};
}

QString TfmMsg::TitoloVisualizzato() const {
    if (!Title.isEmpty()) return Title;
    const QString app = QGuiApplication::applicationDisplayName();
    if (!app.isEmpty()) return app;
    // The last fallback is the executable's file name up to its first dot: "tool.v2.exe" gives
    // "tool".
    return QFileInfo(Contesto().PercorsoEseguibile).fileName().section(u'.', 0, 0);
}

// Buttons are rounded on three corners. A filled button uses ButtonColor with light text;
// otherwise it has a light fill, a 3 px ButtonColor outline and dark text. The click handler
// passes the button itself to Premi, which tells the answer by comparing pointers.
TRectangle* TfmMsg::AggiungiBottone(const QString& name, const QString& caption, bool filled) {
    auto* b = new TRectangle(RectB);
    b->setObjectName(QStringLiteral("bt") + name);
    b->SetCorners(TCorners(crTopLeft | crTopRight | crBottomRight));
    b->SetHitTest(true);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    auto* t = new TText(b);
    t->setObjectName(name);
    t->SetText(caption);
    t->SetAlign(alClient);
    t->SetHorzAlign(taCenter);
    t->SetVertAlign(taCenter);
    t->SetHitTest(false);
    if (filled) {
        b->SetFill(ButtonColor);
        b->SetStroke(0);
        t->SetFontColor(KitColor(kChiaro));
    } else {
        b->SetFill(kChiaro);
        b->SetStroke(ButtonColor);
        b->SetStrokeThickness(3);
        t->SetFontColor(KitColor(kColoreTesti));
    }
    b->OnClick = [this, b](QObject*) { Premi(b); };
    b->show();
    t->show();
    // The order in FBottoni sets the placement in Disponi: the first button added sits rightmost.
    FBottoni << b;
    return b;
}

void TfmMsg::Start() {
    LabApp->SetText(TitoloVisualizzato());
    ImgLogo->LoadFromFile(ResourcePicturePath(NomeIcona(MsgType)));

    // Start can run more than once. Old buttons are deleted and their pointers reset before the
    // new ones are made.
    qDeleteAll(FBottoni);
    FBottoni.clear();
    BOk = BAnnulla = BAnnullaYesNo = nullptr;
    if (MsgType == mtQuestion) {
        BOk = AggiungiBottone(QStringLiteral("SI"), tr("SI"), true);
        BAnnulla = AggiungiBottone(QStringLiteral("NO"), tr("NO"), false);
        if (CancelBtn) BAnnullaYesNo = AggiungiBottone(QStringLiteral("ANNULLA"), tr("ANNULLA"), false);
    } else {
        // Any type other than a question forces CancelBtn off and shows a single unfilled OK
        // button.
        CancelBtn = false;
        BOk = AggiungiBottone(QStringLiteral("OK"), tr("OK"), false);
    }
    MMsg->SetText(Msg);
    Disponi();
    // Takes the focus so Enter and Esc reach keyPressEvent.
    setFocus(Qt::OtherFocusReason);
}

// Places the card's parts at the card's scale.
void TfmMsg::Disponi() {
    const qreal s = FScala;
    RectSfondo->resize(qRound(kCardW * s), qRound(kCardH * s));
    RectSfondo->SetRadius(20 * s);
    imgAlto->setGeometry(Scalato(QRectF(0, 0, kCardW, kAltoH), s));
    imgCentro->setGeometry(Scalato(QRectF(0, kAltoH, kCardW, kCardH - kAltoH - kBassoH), s));
    imgBasso->setGeometry(Scalato(QRectF(0, kCardH - kBassoH, kCardW, kBassoH), s));
    imgLogoTenue->setGeometry(Scalato(kLogoTenue, s));
    ImgLogo->setGeometry(Scalato(kIcona, s));
    LabApp->setGeometry(Scalato(kTitolo, s));
    PixelFont(LabApp, kTitoloPx * s);
    psMsg->setGeometry(Scalato(kAreaMsg, s));
    PixelFont(MMsg, kMsgPx * s);
    const int larghezzaMsg = psMsg->width();
    // The text's height is measured at the scroll area's width, so long messages wrap and scroll
    // vertically inside the fixed message area.
    MMsg->setGeometry(0, 0, larghezzaMsg, qCeil(MMsg->MeasureText(larghezzaMsg).height()));
    psMsg->UpdateContentSize();
    RectB->setGeometry(Scalato(kBarra, s));
    // Buttons go right to left from the bar's right edge less a margin. At scale 1, with the bar
    // 353 wide, the first button starts at x = 223 and the second at x = 93.
    const int w = qRound(kBottoneW * s);
    int destra = RectB->width() - qRound(kBottoneMargine * s);
    for (TRectangle* b : FBottoni) {
        b->setGeometry(destra - w, 0, w, RectB->height());
        b->SetRadius(kBottoneRaggio * s);
        if (auto* t = b->findChild<TText*>()) {
            PixelFont(t, DimensioneDidascalia(t->Text()) * s, true);
            t->setGeometry(b->rect());
        }
        destra -= w + qRound(kBottoneMargine * s);
    }
}

void TfmMsg::CentraCard() {
    // Integer halving centres the card in the panel.
    RectSfondo->move((width() - RectSfondo->width()) / 2, (height() - RectSfondo->height()) / 2);
}

void TfmMsg::ResizeFrame() {
    // Without a covered control, only the content size and the centring are redone.
    if (MainCmp) {
        const bool visibile = isVisible();
        // Hiding hands the focus on to another control: Enter and Esc must still reach the panel.
        QWidget* fuoco = window()->focusWidget();
        // Focus is kept only if it was inside this panel. Focus elsewhere in the window is left
        // alone.
        if (fuoco != this && !isAncestorOf(fuoco)) fuoco = nullptr;
        // The panel is hidden while the picture is taken, so the picture shows only the covered
        // control.
        hide();
        imgBack->SetBitmap(MakeScreenshot(MainCmp));
        if (visibile) show();
        if (fuoco && visibile) fuoco->setFocus(Qt::OtherFocusReason);
        // Wider (or taller) than 90 % of the covered control: the card shrinks to fit.
        const qreal w = MainCmp->width(), h = MainCmp->height();
        qreal s = 1;
        // For a covered area of 400 x 600: 512 > 360 gives s = 360 / 512 ≈ 0.703. Then 345 × 0.703
        // ≈ 243, which is within 540, so s stays. The parts are laid out again only when the scale
        // changes.
        if (kCardW > w * 0.9) s = w * 0.9 / kCardW;
        if (kCardH * s > h * 0.9) s = h * 0.9 / kCardH;
        if (!qFuzzyCompare(s, FScala)) {
            FScala = s;
            Disponi();
        }
    }
    psMsg->UpdateContentSize();
    CentraCard();
}

void TfmMsg::resizeEvent(QResizeEvent* e) {
    TControl::resizeEvent(e);
    // The card is centred at once, and the slower refit with a new picture is deferred to
    // FRipresa.
    CentraCard();
    FRipresa.start();
}

void TfmMsg::Premi(TRectangle* button) {
    // The default answer is meNo for a question and meCancel otherwise. BOk gives meYes or meOk,
    // and BAnnullaYesNo gives meCancel. BAnnulla and a null button keep the default.
    EventResult = MsgType == mtQuestion ? meNo : meCancel;
    if (button && button == BOk) EventResult = MsgType == mtQuestion ? meYes : meOk;
    else if (button && button == BAnnullaYesNo) EventResult = meCancel;
    if (OnResult) OnResult(this);
}

void TfmMsg::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Premi(BOk); break;
    // For a question, Esc presses BAnnulla (meNo). For any other type it presses BOk, so Esc
    // answers meOk.
    case Qt::Key_Escape: Premi(MsgType == mtQuestion ? BAnnulla : BOk); break;
    // Other keys go to the base class and are not accepted here.
    default: TControl::keyPressEvent(e); return;
    }
    e->accept();
}
