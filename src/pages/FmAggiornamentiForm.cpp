// The controls of the Updates page and of its card template, at the design
// size 808 x 605.
#include "pages/FmAggiornamenti.h"

#include "pages/ControlliPagina.h"
#include "ui/kit/Accessibilita.h"

#include "ui/frame/AniIndicator.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

#include <QtMath>

namespace {

constexpr TAlphaColor kGrigio = 0xFF7A7F87;
constexpr TAlphaColor kArgento = 0xFFC0C0C0;
constexpr TAlphaColor kBlu = 0xFF1E5AA8;
constexpr TAlphaColor kRosso = 0xFFFF0000;
constexpr TAlphaColor kVerde = 0xFF2EA44F;

// Builds a square icon from SVG data with hit testing off, so a press on it reaches the button
// underneath. A tint of zero skips SetTintColor and leaves the SVG's own colours.
TImage* Icona(QWidget* parent, const QString& name, const QByteArray& svg, int size, TAlphaColor tint) {
    auto* img = Nuovo<TImage>(parent, name);
    img->SetSvgData(svg);
    img->resize(size, size);
    if (tint) img->SetTintColor(KitColor(tint));
    img->SetHitTest(false);
    return img;
}

// A rounded button: outline, fill and a caption with an icon at its left.
TRectangle* Pulsante(QWidget* parent, const QString& name, int w, int h, qreal radius) {
    // Every button built here gets the pointing-hand cursor and RendiOperabile. Fill, stroke,
    // icon, caption and OnClick are left to the caller.
    auto* b = Nuovo<TRectangle>(parent, name);
    b->resize(w, h);
    b->SetRadius(radius);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    return b;
}

void Centra(QWidget* icona, TText* testo, QWidget* box, int gap = 8) {
    // Centres icon, gap and measured caption as one group. qCeil rounds the caption width up so
    // the group never comes out narrower than the text. Example: a 181 x 30 button, an 18 px icon,
    // the 8 px gap and a caption measuring 100 give a group 126 wide. Then x = (181 - 126) / 2 =
    // 27, the icon sits at (27, 6), and the caption starts at 53 with width 181 - 53 - 15 = 113.
    const int larghezza = icona->width() + gap + qCeil(testo->MeasureText(0).width());
    const int x = (box->width() - larghezza) / 2;
    icona->move(x, (box->height() - icona->height()) / 2);
    // Inside the outline and the rounded end: the text stands on the button's own fill.
    const int dentro = box->height() / 2;
    testo->setGeometry(x + icona->width() + gap, 2, box->width() - x - icona->width() - gap - dentro, box->height() - 4);
}

}  // namespace

// Sizes the page to its design size, then builds the bottom strip, the app row, the site area and
// the hidden card template, in that order.
void TfmAggiornamenti::CreaControlli() {
    resize(808, 605);
    SetHitTest(true);
    CreaStriscia();
    CreaAreaApp();
    CreaAreaSito();
    CreaModelloScheda();
}

// layMain fills the page and holds Rectangle3, the rounded frame that AttaccaWeb later gives the
// web view to. Rectangle3 also holds the offline notice.
void TfmAggiornamenti::CreaAreaSito() {
    layMain = Nuovo<TLayout>(this, QStringLiteral("layMain"));
    layMain->SetAlign(alClient);
    layMain->SetHitTest(true);
    layMainInfo = Nuovo<TLayout>(layMain, QStringLiteral("layMainInfo"));
    layMainInfo->SetAlign(alClient);
    layMainInfo->SetPadding(QMargins(10, 10, 10, 10));
    layMainInfo->SetHitTest(true);
    Rectangle3 = Nuovo<TRectangle>(layMainInfo, QStringLiteral("Rectangle3"));
    Rectangle3->SetAlign(alClient);
    Rectangle3->SetFill(0xFFFFFFFF);
    Rectangle3->SetStroke(0);
    Rectangle3->SetRadius(8);
    // A click anywhere on the frame goes to Rectangle3Click.
    Rectangle3->OnClick = [this](QObject*) { Rectangle3Click(); };
    RendiOperabile(Rectangle3);

    layOffline = Nuovo<TLayout>(Rectangle3, QStringLiteral("layOffline"));
    layOffline->SetAlign(alClient);
    imgOffline = Nuovo<TImage>(layOffline, QStringLiteral("imgOffline"));
    imgOffline->resize(290, 128);
    imgOffline->SetAlign(alCenter);
    imgOffline->SetHitTest(false);
    // The notice text docks at the bottom of layOffline, under the centred 290 x 128 image.
    txOffline = Testo(layOffline, QStringLiteral("txOffline"), tr("Verificare la connessione e ritenta."),
                      18, kBlu);
    txOffline->resize(400, 50);
    txOffline->SetAlign(alBottom);
    txOffline->SetMargins(QMargins(20, 0, 0, 0));
    // Stays hidden until WebBrowser1DidFailLoadWithError shows it and raises it over the web view.
    // That happens on a failed load or when no address is set.
    layOffline->hide();
}

// A 230 px band docked at the bottom: a 48 px header with the title and the two whole-list
// buttons, and below it a horizontally scrolling box for the cards. The band starts hidden.
void TfmAggiornamenti::CreaAreaApp() {
    layApp = Nuovo<TLayout>(this, QStringLiteral("layApp"));
    layApp->resize(808, 230);
    layApp->SetAlign(alBottom);
    layApp->SetHitTest(true);

    layAppTop = Nuovo<TLayout>(layApp, QStringLiteral("layAppTop"));
    layAppTop->resize(808, 48);
    layAppTop->SetAlign(alTop);
    layAppTop->SetHitTest(true);
    txLeTueApp = Testo(layAppTop, QStringLiteral("txLeTueApp"), tr("Le tue applicazioni"), 16, 0xFFFFFFFF);
    txLeTueApp->SetFontBold(true);
    txLeTueApp->resize(260, 48);
    txLeTueApp->SetAlign(alLeft);
    txLeTueApp->SetMargins(QMargins(20, 0, 0, 0));

    btAggiornaTutto = Pulsante(layAppTop, QStringLiteral("btAggiornaTutto"), 181, 30, 15);
    // x = 808 - 181 - 20 = 607 leaves a 20 px right margin. y = (48 - 30) / 2 = 9 centres the 30
    // px button in the 48 px header. The top-right anchors keep that margin when the page widens.
    btAggiornaTutto->move(808 - 181 - 20, 9);
    btAggiornaTutto->SetAnchors(TAnchors(akTop | akRight));
    btAggiornaTutto->SetStrokeThickness(1.5);
    imgAggiornaTutto = Icona(btAggiornaTutto, QStringLiteral("imgAggiornaTutto"), KitIconSvg(QStringLiteral("ico_Refresh")),
                             18, 0xFFFFFFFF);
    txBtnAggiornaTutto = Testo(btAggiornaTutto, QStringLiteral("txBtnAggiornaTutto"), tr("Aggiorna tutto"),
                               14, 0xFFFFFFFF, QStringLiteral("Calibri"));
    Centra(imgAggiornaTutto, txBtnAggiornaTutto, btAggiornaTutto);
    btAggiornaTutto->OnClick = [this](QObject*) { btAggiornaTuttoClick(); };

    btInterrompiTutto = Pulsante(layAppTop, QStringLiteral("btInterrompiTutto"), 300, 30, 15);
    // x = 808 - 181 - 20 - 12 - 300 = 295 puts this button 12 px left of btAggiornaTutto, on the
    // same row and with the same anchors.
    btInterrompiTutto->move(808 - 181 - 20 - 12 - 300, 9);
    btInterrompiTutto->SetAnchors(TAnchors(akTop | akRight));
    btInterrompiTutto->SetFill(0);
    btInterrompiTutto->SetStroke(kRosso);
    btInterrompiTutto->SetStrokeThickness(1.5);
    imgInterrmpiTutto = Icona(btInterrompiTutto, QStringLiteral("imgInterrmpiTutto"),
                              KitIconSvg(QStringLiteral("ico_Cancel")), 12, 0xFFFFFFFF);
    // Placed by hand rather than through Centra: (30 - 12) / 2 = 9 centres the 12 px icon
    // vertically. The caption starts at 36 and runs 300 - 36 - 12 = 252 px.
    imgInterrmpiTutto->move(16, 9);
    txBtnInterrompiTutto = Testo(btInterrompiTutto, QStringLiteral("txBtnInterrompiTutto"),
                                 tr("Interrompi aggiornamenti"), 14, 0xFFFFFFFF, QStringLiteral("Calibri"));
    txBtnInterrompiTutto->setGeometry(36, 0, 300 - 36 - 12, 30);
    btInterrompiTutto->OnClick = [this](QObject*) { btInterrompiTuttoClick(); };
    // Hidden at start; only the update-all button shows in the header.
    btInterrompiTutto->hide();

    psAppInstallate = Nuovo<TScrollBox>(layApp, QStringLiteral("psAppInstallate"));
    psAppInstallate->SetAlign(alClient);
    psAppInstallate->SetPadding(QMargins(0, 4, 0, 4));
    // Both the scroll box and uiList are set to horizontal, so the cards form one row that scrolls
    // sideways.
    psAppInstallate->SetScrollDirections(sdHorizontal);
    SegnaGruppo(psAppInstallate);
    uiList = new TuiList(this);
    uiList->SetScroll(psAppInstallate);
    uiList->SetScrollDirections(sdHorizontal);
    uiList->GridSize = 20;
    uiList->GridStart = 20;
    // Passes on only the tapped node and the name of the tapped part; uiListNodeTap decides what
    // the tap means from that name.
    uiList->OnNodeTap = [this](QObject*, TuiListNode* node, const QString& objName, QObject*, const QPointF&) {
        uiListNodeTap(node, objName);
    };
    layApp->hide();

    wsNote = Nuovo<TwsFrame>(this, QStringLiteral("wsNote"));
    // wsNote is a hidden frame aligned to its contents, separate from the card band.
    wsNote->SetAlign(alContents);
    wsNote->hide();
}

// A 50 px strip docked at the bottom. The folder text on the right is clickable and exposed to
// accessibility as a link. The quantity text fills the rest. Both start empty and are filled
// elsewhere.
void TfmAggiornamenti::CreaStriscia() {
    layBottom = Nuovo<TLayout>(this, QStringLiteral("layBottom"));
    layBottom->resize(808, 50);
    layBottom->SetAlign(alBottom);
    layBottom->SetHitTest(true);
    txDirectoryHome = Testo(layBottom, QStringLiteral("txDirectoryHome"), {}, 12, kArgento);
    txDirectoryHome->SetHitTest(true);
    txDirectoryHome->setCursor(Qt::PointingHandCursor);
    txDirectoryHome->resize(420, 50);
    txDirectoryHome->SetAlign(alRight);
    // Trailing alignment keeps a long folder path ending at the 20 px right margin.
    txDirectoryHome->SetHorzAlign(taTrailing);
    txDirectoryHome->SetMargins(QMargins(0, 0, 20, 0));
    txDirectoryHome->OnClick = [this](QObject*) { txDirectoryHomeClick(); };
    RendiOperabile(txDirectoryHome, QAccessible::Link);
    txQtaAggiornamento = Testo(layBottom, QStringLiteral("txQtaAggiornamento"), {}, 15, 0xFFFFFFFF);
    txQtaAggiornamento->SetAlign(alClient);
    txQtaAggiornamento->SetMargins(QMargins(20, 0, 0, 0));
}

// The card template, 261 x 174 and hidden. Disegna finds each part below inside every list node by
// passing these pointers to FindObj, so a part renamed or dropped here disappears from every card.
void TfmAggiornamenti::CreaModelloScheda() {
    exAppUpdate = Nuovo<TRectangle>(this, QStringLiteral("exAppUpdate"));
    exAppUpdate->resize(261, 174);
    exAppUpdate->SetFill(0xFFFFFFFF);
    exAppUpdate->SetStroke(0);
    exAppUpdate->SetRadius(4);

    imgAppUpdate = Nuovo<TImage>(exAppUpdate, QStringLiteral("imgAppUpdate"));
    imgAppUpdate->setGeometry(8, 8, 48, 48);
    imgAppUpdate->SetHitTest(false);
    txAppName = Testo(exAppUpdate, QStringLiteral("txAppName"), {}, 18, 0xFF202227, QStringLiteral("Arial"));
    txAppName->setGeometry(66, 8, 188, 50);
    txAppVersion = Testo(exAppUpdate, QStringLiteral("txAppVersion"), {}, 15, 0xFF202227);
    txAppVersion->setGeometry(8, 58, 246, 20);
    // Beside the installed version, when an update left the previous one as ".old".
    btRipristina = Testo(exAppUpdate, QStringLiteral("btRipristina"), tr("Ripristina %1").arg(QStringLiteral("-.--")), 14,
                         kBlu, QStringLiteral("Calibri"));
    btRipristina->SetFontBold(true);
    btRipristina->SetHitTest(true);
    btRipristina->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btRipristina);
    // x 124 + width 130 ends at 254, the same right edge as txAppVersion (8 + 246). With trailing
    // alignment, the link ends flush with the version line it shares.
    btRipristina->setGeometry(124, 58, 130, 20);
    btRipristina->SetHorzAlign(taTrailing);
    btRipristina->hide();
    txAppDescription = Testo(exAppUpdate, QStringLiteral("txAppDescription"), {}, 12, kGrigio);
    txAppDescription->setGeometry(8, 80, 246, 36);
    // Word wrap within 36 px, text from the top, so a long description grows downward under the
    // version line.
    txAppDescription->SetWordWrap(true);
    txAppDescription->SetVertAlign(taLeading);

    // Over the offer: the way to set it aside, or to have it back.
    btSalta = Testo(exAppUpdate, QStringLiteral("btSalta"), tr("Salta questa versione"), 13, kBlu,
                    QStringLiteral("Calibri"));
    btSalta->SetHitTest(true);
    btSalta->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btSalta);
    // Same row as btNovita: the notes link takes 8 to 98 on the left, and this link ends at 104 +
    // 150 = 254 on the right.
    btSalta->setGeometry(104, 116, 150, 20);
    btSalta->SetHorzAlign(taTrailing);
    btSalta->hide();
    btNovita = Testo(exAppUpdate, QStringLiteral("btNovita"), tr("Novità"), 13, kBlu, QStringLiteral("Calibri"));
    btNovita->SetFontBold(true);
    btNovita->SetHitTest(true);
    btNovita->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btNovita);
    btNovita->setGeometry(8, 116, 90, 20);
    btNovita->hide();

    // The bottom line of the card shows one of: the offer, "Aggiornato", the download.
    const QRect riga(15, 138, 231, 28);
    // The row spans 15 to 246 and 138 to 166. A radius of 14, half the 28 px height, gives round
    // ends, and Centra keeps the caption that same 14 px away from the right end.
    btAppdownload = Pulsante(exAppUpdate, QStringLiteral("btAppdownload"), riga.width(), riga.height(), 14);
    btAppdownload->move(riga.topLeft());
    btAppdownload->SetStroke(0);
    imgAppLastVersion = Icona(btAppdownload, QStringLiteral("imgAppLastVersion"),
                              KitIconSvg(QStringLiteral("ico_ArrowDown")), 18, 0xFFFFFFFF);
    txAppLastVersion = Testo(btAppdownload, QStringLiteral("txAppLastVersion"),
                             tr("Disponibile versione %1").arg(QStringLiteral("-.--")), 14, 0xFFFFFFFF, QStringLiteral("Calibri"));
    txAppLastVersion->SetFontBold(true);
    Centra(imgAppLastVersion, txAppLastVersion, btAppdownload);
    // Centred for the longest offer text, so the caption does not move with the version.
    txAppLastVersion->SetText(tr("Disponibile versione %1").arg(QStringLiteral("00.00")));
    Centra(imgAppLastVersion, txAppLastVersion, btAppdownload);
    // The placeholder goes back as the shown text, while the geometry keeps the width laid out for
    // 00.00. Disegna later writes the real version.
    txAppLastVersion->SetText(tr("Disponibile versione %1").arg(QStringLiteral("-.--")));
    btAppdownload->hide();

    txAppAggiornata = Testo(exAppUpdate, QStringLiteral("txAppAggiornata"), tr("Aggiornato"), 14, kGrigio,
                            QStringLiteral("Calibri"));
    txAppAggiornata->setGeometry(riga);
    txAppAggiornata->SetHorzAlign(taCenter);
    // The check icon is a child of the text, so it can only show while the text shows. Disegna
    // shows it only in the Fatta phase.
    layImageDone = Icona(txAppAggiornata, QStringLiteral("layImageDone"), KitIconSvg(QStringLiteral("ico_Ok")), 20, kVerde);
    const int testo = qCeil(txAppAggiornata->MeasureText(0).width());
    // Puts the 20 px icon 6 px left of the centred caption. Example: a caption 71 wide starts at
    // (231 - 71) / 2 = 80, so the icon sits at 54 to 74. y = (28 - 20) / 2 = 4. Only the caption
    // Aggiornato is measured, the one shown alongside the icon.
    layImageDone->move((riga.width() - testo) / 2 - 26, (riga.height() - 20) / 2);
    layImageDone->hide();
    txAppAggiornata->hide();

    layAppDownloading = Nuovo<TLayout>(exAppUpdate, QStringLiteral("layAppDownloading"));
    // The download row uses the card's inner span, 8 to 254, at the same y and height as the offer
    // row it replaces.
    layAppDownloading->setGeometry(8, riga.y(), 246, riga.height());
    aniDownload = Nuovo<TAniIndicator>(layAppDownloading, QStringLiteral("aniDownload"));
    aniDownload->setGeometry(0, 2, 24, 24);
    aniDownload->SetHitTest(false);
    txAppAggiornamento = Testo(layAppDownloading, QStringLiteral("txAppAggiornamento"), tr("Aggiornamento"),
                               14, 0xFF202227, QStringLiteral("Calibri"));
    txAppAggiornamento->setGeometry(30, 0, 130, riga.height());
    txPercentDone = Testo(layAppDownloading, QStringLiteral("txPercentDone"), {}, 14, kGrigio, QStringLiteral("Calibri"));
    txPercentDone->setGeometry(160, 0, 40, riga.height());
    btAnnulla = Testo(layAppDownloading, QStringLiteral("btAnnulla"), tr("Annulla"), 14, kRosso,
                      QStringLiteral("Calibri"));
    RendiOperabile(btAnnulla);
    btAnnulla->SetFontBold(true);
    btAnnulla->SetHitTest(true);
    btAnnulla->setCursor(Qt::PointingHandCursor);
    btAnnulla->setGeometry(186, 0, 60, riga.height());
    // Right-aligned within 186 to 246, so Annulla ends at the row's right edge.
    btAnnulla->SetHorzAlign(taTrailing);
    layAppDownloading->hide();

    // The template itself never shows; only its copies in the list are visible.
    exAppUpdate->hide();
}
