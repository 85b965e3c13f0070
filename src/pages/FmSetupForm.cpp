// The controls of the Setup page and of its two row templates, at the design
// size 938 x 747.
#include "pages/FmSetup.h"

#include "ui/kit/Accessibilita.h"
#include "pages/ControlliPagina.h"
#include "ui/kit/ResourcePicture.h"

#include "ui/controls/UiBtn.h"
#include "ui/kit/Image.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/MsgFrame.h"

#include <QPropertyAnimation>

namespace {

// Design width of the page; the scroll box's side padding of 20 each side is why the row templates
// are kLarghezza - 40 = 898 wide.
constexpr int kLarghezza = 938;
constexpr TAlphaColor kGrigioSetup = 0xFF7A7F87;
constexpr TAlphaColor kScuro = 0xFF202227;

// Makes a square picture from a named SVG resource with hit testing off, so taps fall through to
// what lies beneath; callers that want the picture tappable switch hit testing back on.
TImage* Figura(QWidget* parent, const QString& name, const QString& svg, int size) {
    auto* img = Nuovo<TImage>(parent, name);
    img->LoadFromFile(ResourcePicturePath(svg));
    img->resize(size, size);
    img->SetHitTest(false);
    return img;
}

}  // namespace

void TfmSetup::CreaControlli() {
    resize(kLarghezza, 747);
    SetHitTest(true);
    CreaIntestazione();
    CreaPannelloDownload();
    CreaStatoFirebird();

    // The list's scroll box fills the space the header, the download panel and the status line
    // leave, with a 20-pixel margin at each side for the rows.
    PresentedScrollBox1 = Nuovo<TScrollBox>(this, QStringLiteral("PresentedScrollBox1"));
    PresentedScrollBox1->SetAlign(alClient);
    PresentedScrollBox1->SetPadding(QMargins(20, 0, 20, 0));
    PresentedScrollBox1->SetScrollDirections(sdVertical);
    SegnaGruppo(PresentedScrollBox1);
    // The list is given the scroll box to lay its rows in, scrolling vertically like the box.
    ulSetup = new TuiList(this);
    ulSetup->SetScroll(PresentedScrollBox1);
    ulSetup->SetScrollDirections(sdVertical);
    // Only the tapped node and the tapped object's name reach ulSetupNodeTap; the sender, the
    // other object and the point are dropped.
    ulSetup->OnNodeTap = [this](QObject*, TuiListNode* node, const QString& objName, QObject*, const QPointF&) {
        ulSetupNodeTap(node, objName);
    };

    // The row templates are built after the list and end hidden; they only serve as models for the
    // rows.
    CreaModelloApp();
    CreaModelloPacchetto();

    // The message overlay's area: the message frame shows it on top while a message is open.
    layClient = Nuovo<TLayout>(this, QStringLiteral("layClient"));
    layClient->SetAlign(alContents);
    layClient->SetHitTest(true);
    // Hidden until a message is shown over the page.
    layClient->hide();
    MsgFrame1 = new TMsgFrame(this);
    // Only the message code and the user's answer reach MsgFrame1MsgClose.
    MsgFrame1->OnMsgClose = [this](QObject*, const QString& code, TMsgEventResult result, TMsgType, const QString&,
                                   TuiListNode*, TRDSNode*) { MsgFrame1MsgClose(code, result); };
}

void TfmSetup::CreaIntestazione() {
    layTop = Nuovo<TLayout>(this, QStringLiteral("layTop"));
    layTop->resize(kLarghezza, 50);
    layTop->SetAlign(alTop);
    // Point sizes are turned into pixels at 96 dpi: 16 * 96 / 72 is about 21.3.
    txInfoSetup = Testo(layTop, QStringLiteral("txInfoSetup"), {}, 16 * 96.0 / 72.0, 0xFFFFFFFF);
    txInfoSetup->SetText(tr("Applicazioni disponibili per l'installazione"));
    txInfoSetup->SetFontBold(true);
    txInfoSetup->SetAlign(alClient);
    txInfoSetup->SetMargins(QMargins(20, 0, 20, 0));
}

void TfmSetup::CreaModelloApp() {
    exApp = Nuovo<TLayout>(this, QStringLiteral("exApp"));
    // The whole row opens and shuts its packages.
    RendiOperabile(exApp);
    // The 8-pixel top padding leaves a gap between consecutive application rows.
    exApp->resize(kLarghezza - 40, 96);
    exApp->SetPadding(QMargins(0, 8, 0, 0));
    rApp = Nuovo<TRectangle>(exApp, QStringLiteral("rApp"));
    rApp->SetAlign(alClient);
    rApp->SetFill(0xFFFFFFFF);
    rApp->SetStroke(0);
    rApp->SetRadius(8);
    rApp->SetHitTest(false);

    imgLogoSetup = Nuovo<TImage>(rApp, QStringLiteral("imgLogoSetup"));
    imgLogoSetup->setGeometry(12, 10, 68, 68);
    imgLogoSetup->SetHitTest(false);
    txtDescrizione = Testo(rApp, QStringLiteral("txtDescrizione"), {}, 13 * 96.0 / 72.0, kScuro);
    // Width 938 - 40 - 96 - 120 = 682, starting at x 96: the last 120 pixels of the row stay free
    // for the two icons, and the right anchor lets the text stretch with the row.
    txtDescrizione->setGeometry(96, 8, kLarghezza - 40 - 96 - 120, 52);
    txtDescrizione->SetWordWrap(true);
    txtDescrizione->SetAnchors(TAnchors(akLeft | akTop | akRight));
    txVersionApp = Testo(rApp, QStringLiteral("txVersionApp"), {}, 13, kGrigioSetup);
    txVersionApp->setGeometry(96, 60, 300, 22);

    btSitoApp = Figura(rApp, QStringLiteral("btSitoApp"), QStringLiteral("SetupGlobo"), 36);
    // At x 898 - 100 = 798 with a 36-pixel icon, ending 12 pixels before the expand icon at 846.
    btSitoApp->move(kLarghezza - 40 - 100, 26);
    btSitoApp->SetAnchors(TAnchors(akTop | akRight));
    // Turns back on the hit testing Figura switched off, so the globe takes its own tap.
    btSitoApp->SetHitTest(true);
    btSitoApp->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btSitoApp, QAccessible::Link, tr("Sito web"));
    // The expand icon keeps hit testing off, so a tap on it reaches the row, which opens and shuts
    // the packages.
    imgEspandi = Figura(rApp, QStringLiteral("imgEspandi"), QStringLiteral("SetupEspandi"), 36);
    imgEspandi->move(kLarghezza - 40 - 52, 26);
    imgEspandi->SetAnchors(TAnchors(akTop | akRight));
    exApp->hide();
}

void TfmSetup::CreaModelloPacchetto() {
    exAppDownload = Nuovo<TLayout>(this, QStringLiteral("exAppDownload"));
    exAppDownload->resize(kLarghezza - 40, 64);
    // The 24-pixel side padding indents a package under its application, leaving 898 - 48 = 850
    // pixels for the rectangle.
    exAppDownload->SetPadding(QMargins(24, 0, 24, 2));
    rAppDownload = Nuovo<TRectangle>(exAppDownload, QStringLiteral("rAppDownload"));
    rAppDownload->SetAlign(alClient);
    rAppDownload->SetFill(0xFFB0B0B0);
    rAppDownload->SetStroke(0);
    rAppDownload->SetRadius(8);
    rAppDownload->SetHitTest(false);

    txtSubtitolo = Testo(rAppDownload, QStringLiteral("txtSubtitolo"), {}, 16 * 96.0 / 72.0, 0xFFFFFFFF);
    txtSubtitolo->SetFontBold(true);
    txtSubtitolo->setGeometry(16, 0, 200, 62);
    txtSubtitolo->SetWordWrap(true);
    txtSubdescrizione = Testo(rAppDownload, QStringLiteral("txtSubdescrizione"), {}, 14 * 96.0 / 72.0, 0xFFFFFFFF);
    // Width 898 - 48 - 228 - 70 = 552, so the text ends at 780, short of the download button at
    // 792.
    txtSubdescrizione->setGeometry(228, 0, kLarghezza - 40 - 48 - 228 - 70, 62);
    txtSubdescrizione->SetWordWrap(true);
    txtSubdescrizione->SetAnchors(TAnchors(akLeft | akTop | akRight));
    btDownloadSetup = Figura(rAppDownload, QStringLiteral("btDownloadSetup"), QStringLiteral("SetupScarica"), 42);
    // At x 898 - 48 - 58 = 792; with its 42-pixel size it ends at 834, inside the 850-pixel
    // rectangle.
    btDownloadSetup->move(kLarghezza - 40 - 48 - 58, 10);
    btDownloadSetup->SetAnchors(TAnchors(akTop | akRight));
    btDownloadSetup->SetHitTest(true);
    btDownloadSetup->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btDownloadSetup, QAccessible::Button, tr("Installa"));
    exAppDownload->hide();
}

void TfmSetup::CreaStatoFirebird() {
    Layout2 = Nuovo<TLayout>(this, QStringLiteral("Layout2"));
    Layout2->resize(kLarghezza, 50);
    Layout2->SetAlign(alBottom);
    txFirebirdInstalled = Testo(Layout2, QStringLiteral("txFirebirdInstalled"), {}, 13, 0xFFFFFFFF);
    txFirebirdInstalled->SetAlign(alClient);
    txFirebirdInstalled->SetMargins(QMargins(20, 0, 20, 0));
    txFirebirdInstalled->SetHitTest(true);
    txFirebirdInstalled->setCursor(Qt::PointingHandCursor);
    txFirebirdInstalled->setToolTip(tr("click per aggiornare la verifica"));
    // A click runs the Firebird check again and refreshes this line.
    txFirebirdInstalled->OnClick = [this](QObject*) { txFirebirdInstalledClick(); };
    RendiOperabile(txFirebirdInstalled);
}

void TfmSetup::CreaPannelloDownload() {
    layDownloadBottom = Nuovo<TRectangle>(this, QStringLiteral("layDownloadBottom"));
    layDownloadBottom->resize(kLarghezza, 100);
    layDownloadBottom->SetAlign(alBottom);
    layDownloadBottom->SetFill(0x33000000);
    layDownloadBottom->SetStroke(0);
    layDownloadBottom->SetHitTest(true);

    imgDownloadLogo = Nuovo<TImage>(layDownloadBottom, QStringLiteral("imgDownloadLogo"));
    imgDownloadLogo->setGeometry(20, 14, 72, 72);
    imgDownloadLogo->SetHitTest(false);

    imgSpinner = Figura(layDownloadBottom, QStringLiteral("imgSpinner"), QStringLiteral("SetupSpinner"), 64);
    imgSpinner->move(108, 18);
    // Turns the spinner through a full circle every 700 ms with no end (loop count -1); it is only
    // configured here, not started.
    DownloadSpinnerAnimation = new QPropertyAnimation(imgSpinner, "RotationAngle", this);
    DownloadSpinnerAnimation->setStartValue(0.0);
    DownloadSpinnerAnimation->setEndValue(360.0);
    DownloadSpinnerAnimation->setDuration(700);
    DownloadSpinnerAnimation->setLoopCount(-1);
    txDownloadPerc = Testo(layDownloadBottom, QStringLiteral("txDownloadPerc"), {}, 14, 0xFFFFFFFF);
    txDownloadPerc->SetHorzAlign(taCenter);
    // Same square as the spinner, so the percentage sits centred inside it.
    txDownloadPerc->setGeometry(108, 18, 64, 64);

    // Left edge of the text and bar column, just past the spinner, which ends at 108 + 64 = 172.
    const int x = 190;
    txSetup = Testo(layDownloadBottom, QStringLiteral("txSetup"), {}, 16 * 96.0 / 72.0, 0xFFFFFFFF);
    txSetup->SetFontBold(true);
    txSetup->setGeometry(x, 6, 420, 26);
    txFile = Testo(layDownloadBottom, QStringLiteral("txFile"), {}, 13, 0xFFFFFFFF);
    txFile->setGeometry(x, 32, 420, 18);
    ProgressBarSetup = Nuovo<TProgressBar>(layDownloadBottom, QStringLiteral("ProgressBarSetup"));
    ProgressBarSetup->setGeometry(x, 54, 420, 8);
    ProgressBarFile = Nuovo<TProgressBar>(layDownloadBottom, QStringLiteral("ProgressBarFile"));
    ProgressBarFile->setGeometry(x, 68, 420, 6);
    ProgressBarFile->SetBarColor(QColor(0x64, 0xB2, 0x1B));
    txByteFile = Testo(layDownloadBottom, QStringLiteral("txByteFile"), {}, 10 * 96.0 / 72.0, 0xFFFFFFFF);
    txByteFile->SetHorzAlign(taTrailing);
    txByteFile->setGeometry(x, 76, 420, 18);
    txErroreFile = Testo(layDownloadBottom, QStringLiteral("txErroreFile"), {}, 12, 0xFFFFC0C0);
    // Shares the bottom row with txByteFile: the error on the left, the byte counts aligned to the
    // right of the same 420-pixel column.
    txErroreFile->setGeometry(x, 76, 300, 18);

    btInterrompi = Nuovo<TuiBtn>(layDownloadBottom, QStringLiteral("btInterrompi"));
    btInterrompi->SetText(tr("Interrompi"));
    btInterrompi->SetImageSvg(KitIconSvg(QStringLiteral("ico_Cancel")));
    btInterrompi->SetColor(0x00000000);
    btInterrompi->SetStroke(0xFFFFFFFF);
    btInterrompi->SetRadius(10);
    // At x 630, 20 pixels past the column's end at 190 + 420 = 610.
    btInterrompi->setGeometry(630, 30, 130, 40);
    btInterrompi->setCursor(Qt::PointingHandCursor);
    btInterrompi->OnClick = [this](QObject*) { btInterrompiClick(); };

    imgCompanyLogo = Nuovo<TImage>(layDownloadBottom, QStringLiteral("imgCompanyLogo"));
    // Right edge 20 pixels from the panel's edge: x = 938 - 20 - 140 = 778, kept there by the
    // right anchor.
    imgCompanyLogo->setGeometry(kLarghezza - 20 - 140, 22, 140, 56);
    imgCompanyLogo->SetAnchors(TAnchors(akTop | akRight));
    imgCompanyLogo->SetHitTest(false);
    // Hidden until an install shows it.
    layDownloadBottom->hide();
}
