/*
 * Builds the main window in code: the background, the top bar (menu button, logo with version,
 * tabs), the page area, a waiting overlay, the swipe menu, the web frame, the popup menu and the
 * self-update panel. The constructor calls FormCreate, which creates every control and then
 * applies the brand style. The first show event runs FormShow once; it aligns the page, builds the
 * top menu and then either asks for the access password or starts the self-update. The window
 * passes itself to TAutoAggiornamento as the view that shows the update's progress.
 */
#include "app/MainFrm.h"

#include "ui/kit/Accessibilita.h"
#include "app/PannelloAutoAggiornamento.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "common/Contesto.h"
#include "common/VersioneFile.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace {

// The window opens at this size and is centred on the primary screen's available area.
constexpr QSize kDesign(900, 740);
constexpr int kAltezzaBarra = 65;
constexpr int kLarghezzaMenu = 220;
constexpr int kLarghezzaMenuZelma = 240;

QFont Carattere(qreal pixel, bool bold = false) {
    // The size is given in pixels, rounded, so text keeps its size regardless of screen DPI
    // settings.
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(qRound(pixel));
    f.setBold(bold);
    return f;
}

TImage* Immagine(QWidget* parent, const QString& name, const QString& resource = {}) {
    auto* img = new TImage(parent);
    img->setObjectName(name);
    // Hit-testing is off, so clicks on a picture reach the control beneath it.
    img->SetHitTest(false);
    if (!resource.isEmpty()) img->LoadFromFile(ResourcePicturePath(resource));
    return img;
}

// A brand picture in place of the designed one; a missing one leaves the designed picture.
void CaricaImmagineBrand(TImage* img, const QString& resource) {
    QPixmap pixmap;
    if (LoadResourcePicture(resource, pixmap)) img->SetBitmap(pixmap.toImage());
}

}  // namespace

TMainFrm::TMainFrm(QWidget* parent) : TControl(parent) {
    setObjectName(QStringLiteral("MainFrm"));
    resize(kDesign);
    // Without a primary screen the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

TMainFrm::~TMainFrm() {
    // The page layout may be detached while an overlay shows; it goes with the window anyway.
    if (layPage && !layPage->parentWidget()) delete layPage;
}

void TMainFrm::FormCreate() {
    // The background is created first and lowered again at the end, so it stays under every other
    // child.
    imgSfondo = Immagine(this, QStringLiteral("imgSfondo"), QStringLiteral("SfondoBlu"));
    imgSfondo->SetWrapMode(iwCrop);
    imgSfondo->SetAlign(alContents);

    CreaBarraAlta();

    // layPage must exist before CreaPannelloAttesa, which makes the waiting overlay its child, and
    // before SwipeMenu->layPage is assigned.
    layPage = new TLayout(this);
    layPage->setObjectName(QStringLiteral("layPage"));
    layPage->SetHitTest(true);
    layPage->SetAlign(alClient);

    imgScreenShot = Immagine(this, QStringLiteral("imgScreenShot"));
    imgScreenShot->SetWrapMode(iwStretch);
    imgScreenShot->SetAlign(alClient);

    CreaPannelloAttesa();

    SwipeMenu = new TSwipeMenu(this);
    // Of the frame event's arguments, only the event type is forwarded. The wait callback forwards
    // only the start/end flag and the message.
    SwipeMenu->OnFrameEvent = [this](QObject*, const QString&, const QString& eventType, const QString&, TuiListNode*,
                                     const QString&, int, int, QWidget*) { SwipeMenuFrameEvent(eventType); };
    SwipeMenu->OnFrameStartEndWait = [this](QObject*, const QString&, bool startWait, const QString& msg,
                                            const QString&, const QString&, int, int, QWidget*) {
        SwipeMenuFrameStartEndWait(startWait, msg);
    };

    wsFrame = new TwsFrame(this);
    wsFrame->SetAlign(alContents);
    wsFrame->SwipeMenu = SwipeMenu;
    wsFrame->hide();
    wsFrame->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs& e) { wsFrameFrameEvent(e); };

    CreaMenuPopup();

    rLoadingAggiornamento = new TPannelloAutoAggiornamento(this);
    // The window itself is the view; the update service calls it back on the GUI thread.
    AutoAggiornamento = new TAutoAggiornamento(*this, this);
    SetAlignOf(rLoadingAggiornamento, alContents);

    // The timer is single-shot, so it calls tmResizePopMenuTimer once, 100 ms after each start.
    tmResizePopMenu.setInterval(100);
    tmResizePopMenu.setSingleShot(true);
    connect(&tmResizePopMenu, &QTimer::timeout, this, [this] { tmResizePopMenuTimer(); });
    // This timer repeats every 500 ms until it is stopped.
    tmChiudi.setInterval(500);
    connect(&tmChiudi, &QTimer::timeout, this, [this] { tmChiudiTimer(); });

    // FormCreate proper.
    SwipeMenu->layPage = layPage;
    // The waiting overlay and the update panel start hidden and appear only on demand.
    rLoading->hide();
    rLoadingAggiornamento->hide();
    // The version read from the executable replaces the "-.--" placeholder set in CreaBarraAlta.
    txinfoVersion->SetText(tr("versione %1 by Brellicor").arg(VersioneFile(Contesto().PercorsoEseguibile, 2)));
    layMasterMenu->resize(kLarghezzaMenu, layMasterMenu->height());
    // The style is applied only after every control it touches exists: swipe menu, selection line,
    // popup menu, tabs, logo.
    ApplicaStile();
    imgScreenShot->hide();
    imgScreenShot->lower();
    // The background is lowered after the screenshot, so the background ends at the very bottom
    // with the screenshot just above it.
    imgSfondo->lower();
    ulMenuTop->SetBouncesEffect(false);
    Realign();
}

void TMainFrm::CreaBarraAlta() {
    layTop = new TLayout(this);
    layTop->setObjectName(QStringLiteral("layTop"));
    layTop->SetHitTest(true);
    layTop->resize(kDesign.width(), kAltezzaBarra);
    layTop->SetAlign(alTop);
    // Each resize of the top bar refits the search area.
    layTop->OnResize = [this](QObject*) { AdattaRicerca(); };

    layMasterMenu = new TLayout(layTop);
    layMasterMenu->setObjectName(QStringLiteral("layMasterMenu"));
    layMasterMenu->SetHitTest(true);
    layMasterMenu->resize(kLarghezzaMenu, kAltezzaBarra);
    layMasterMenu->SetAlign(alLeft);
    layMasterMenu->setCursor(Qt::PointingHandCursor);
    layMasterMenu->OnClick = [this](QObject*) { layMasterMenuClick(); };
    // It is exposed to accessibility as a button named "Menu", since it is a layout and not a real
    // button.
    RendiOperabile(layMasterMenu, QAccessible::Button, tr("Menu"));

    rMenuSfondoWhite = new TRectangle(layMasterMenu);
    rMenuSfondoWhite->setObjectName(QStringLiteral("rMenuSfondoWhite"));
    rMenuSfondoWhite->SetFill(0xFFFFFFFF);
    rMenuSfondoWhite->SetStroke(0);
    rMenuSfondoWhite->SetAlign(alContents);
    rMenuSfondoWhite->SetHitTest(false);
    rMenuSfondoWhite->hide();

    imgMenu = Immagine(layMasterMenu, QStringLiteral("imgMenu"), QStringLiteral("Menu"));
    imgMenu->setGeometry(6, 18, 20, 16);
    imgMenu->SetTintColor(Qt::white);

    rLogoQuorvane = new TRectangle(layMasterMenu);
    rLogoQuorvane->setObjectName(QStringLiteral("rLogoQuorvane"));
    rLogoQuorvane->SetFill(0xFFFFFFFF);
    rLogoQuorvane->SetStroke(0);
    // Only the bottom corners are rounded. The 32 px left margin leaves room for the menu icon
    // placed at x 6 with width 20.
    rLogoQuorvane->SetCorners(TCorners(crBottomLeft | crBottomRight));
    rLogoQuorvane->SetRadius(10);
    rLogoQuorvane->SetMargins(QMargins(32, 0, 0, 0));
    rLogoQuorvane->SetAlign(alClient);
    rLogoQuorvane->SetHitTest(false);
    imgLogoQuorvane = Immagine(rLogoQuorvane, QStringLiteral("imgLogoQuorvane"), QStringLiteral("LogoQuorvane"));
    imgLogoQuorvane->SetWrapMode(iwFit);
    imgLogoQuorvane->SetAlign(alClient);
    imgLogoQuorvane->SetMargins(QMargins(8, 3, 8, 17));
    txinfoVersion = new TText(rLogoQuorvane);
    txinfoVersion->setObjectName(QStringLiteral("txinfoVersion"));
    txinfoVersion->SetText(tr("versione %1 by Brellicor").arg(QStringLiteral("-.--")));
    txinfoVersion->setFont(Carattere(11));
    txinfoVersion->SetFontColor(QColor(0x6B, 0x7A, 0x88));
    txinfoVersion->SetHorzAlign(taLeading);
    txinfoVersion->SetVertAlign(taLeading);
    txinfoVersion->resize(170, 14);
    // Bottom-left, under the logo's picture.
    rLogoQuorvane->OnResize = [this](QObject*) { txinfoVersion->move(14, rLogoQuorvane->height() - 17); };
    txinfoVersion->SetHitTest(false);

    layClientRicerca = new TLayout(layTop);
    layClientRicerca->setObjectName(QStringLiteral("layClientRicerca"));
    layClientRicerca->SetHitTest(true);
    layClientRicerca->SetAlign(alRight);
    layClientRicerca->hide();

    psMenuTop = new TScrollBox(layTop);
    psMenuTop->setObjectName(QStringLiteral("psMenuTop"));
    psMenuTop->SetScrollDirections(sdHorizontal);
    psMenuTop->SetBounces(false);
    psMenuTop->SetShowScrollBars(false);
    psMenuTop->SetMargins(QMargins(20, 8, 0, 0));
    psMenuTop->SetPadding(QMargins(0, 0, 0, 12));
    psMenuTop->SetAlign(alClient);
    SegnaGruppo(psMenuTop);

    // The list's parent is the window, but it lays its nodes out in psMenuTop's scrolling content.
    ulMenuTop = new TuiList(this);
    ulMenuTop->SetScrollDirections(sdHorizontal);
    ulMenuTop->SetScroll(psMenuTop);
    ulMenuTop->NodeAutoSize = false;
    btTabAggiornamenti = new TSpeedButton(psMenuTop->Content(), QStringLiteral("btTabAggiornamenti"),
                                          tr("Aggiornamenti"), QStringLiteral("Aggiornamenti"),
                                          QStringLiteral("Aggiorna"), QStringLiteral("TabAggiorna"));
    btTabSetup = new TSpeedButton(psMenuTop->Content(), QStringLiteral("btTabSetup"), tr("Setup"),
                                  QStringLiteral("Setup"), QStringLiteral("Setup"), QStringLiteral("TabSetup"));
    btTabStore = new TSpeedButton(psMenuTop->Content(), QStringLiteral("btTabStore"), tr("Store"),
                                  QStringLiteral("Store"), QStringLiteral("Store"), QStringLiteral("TabStore"));
    // All three tabs share one handler; the sender tells which tab was clicked.
    for (TSpeedButton* tab : Tabs()) tab->OnClick = [this](QObject* sender) { TabClick(sender); };

    lineSelezione = new TRectangle(psMenuTop->Content());
    lineSelezione->setObjectName(QStringLiteral("lineSelezione"));
    lineSelezione->SetStroke(0);
    lineSelezione->SetRadius(1.5);
    lineSelezione->SetHitTest(false);
    // The line starts with zero width and is sized later to the selected tab.
    lineSelezione->setGeometry(34, 42, 0, 3);
}

void TMainFrm::CreaPannelloAttesa() {
    rLoading = new TRectangle(layPage);
    rLoading->setObjectName(QStringLiteral("rLoading"));
    // The overlay fills the page and takes clicks, so the page under it can't be used while it
    // shows.
    rLoading->SetFill(0x90000000);
    rLoading->SetStroke(0);
    rLoading->SetHitTest(true);
    rLoading->SetAlign(alClient);

    rLoadingBox = new TRectangle(rLoading);
    rLoadingBox->setObjectName(QStringLiteral("rLoadingBox"));
    rLoadingBox->SetFill(0xF0FFFFFF);
    rLoadingBox->SetStroke(0);
    rLoadingBox->SetRadius(4);
    rLoadingBox->resize(210, 50);
    rLoadingBox->SetAlign(alCenter);
    rLoadingBox->SetHitTest(false);

    aniLoading = new TAniIndicator(rLoadingBox);
    aniLoading->setObjectName(QStringLiteral("aniLoading"));
    aniLoading->resize(30, 30);
    aniLoading->SetAlign(alLeft);
    aniLoading->SetMargins(QMargins(10, 10, 0, 10));
    aniLoading->hide();

    txPercDone = new TText(rLoadingBox);
    txPercDone->setObjectName(QStringLiteral("txPercDone"));
    txPercDone->setFont(Carattere(10));
    txPercDone->SetFontColor(QColor(0x80, 0x80, 0x80));
    txPercDone->resize(44, 50);
    txPercDone->SetAlign(alRight);
    txPercDone->SetHitTest(false);

    txLoading = new TText(rLoadingBox);
    txLoading->setObjectName(QStringLiteral("txLoading"));
    txLoading->SetText(tr("aggiornamento . . ."));
    txLoading->setFont(Carattere(16));
    txLoading->SetFontColor(QColor(0x80, 0x80, 0x80));
    txLoading->SetHorzAlign(taLeading);
    txLoading->SetAlign(alClient);
    txLoading->SetHitTest(false);
}

void TMainFrm::CreaMenuPopup() {
    popMenu = new TPopMenu(this);
    btDatiFatturaElettronica = popMenu->AggiungiVoce(QStringLiteral("btDatiFatturaElettronica"),
                                                     tr("Raccolta dati per attivazione Fattura Elettronica"),
                                                     QStringLiteral("MenuFattura"));
    btRaccoltaDatiVuroStore = popMenu->AggiungiVoce(QStringLiteral("btRaccoltaDatiVuroStore"),
                                                    tr("Raccolta dati per nuovo VURO STORE"),
                                                    QStringLiteral("MenuStore"));
    btCronologia = popMenu->AggiungiVoce(QStringLiteral("btCronologia"), tr("Cronologia"),
                                         QStringLiteral("MenuCronologia"));
    btImpostaPassword = popMenu->AggiungiVoce(QStringLiteral("btImpostaPassword"), tr("Imposta password"),
                                              QStringLiteral("MenuPassword"));
    btAssistenza = popMenu->AggiungiVoce(QStringLiteral("btAssistenza"), tr("Avvia assistenza remota"),
                                         QStringLiteral("MenuAssistenza"));
    // The assistance entry is hidden before the popup's height is computed, so that height leaves
    // it out.
    btAssistenza->hide();
    // The height is 48 px per visible entry plus 14; four visible entries give 4 × 48 + 14 = 206.
    popMenu->setGeometry(0, kAltezzaBarra, kLarghezzaMenu, 48 * popMenu->VociVisibili() + 14);
    popMenu->OnPopup = [this](QObject*) { popMenuPopup(); };
    popMenu->OnClosePopup = [this](QObject*) { popMenuClosePopup(); };
    btDatiFatturaElettronica->OnClick = [this](QObject*) { btDatiFatturaElettronicaClick(); };
    btRaccoltaDatiVuroStore->OnClick = [this](QObject*) { btRaccoltaDatiVuroStoreClick(); };
    btCronologia->OnClick = [this](QObject*) { btCronologiaClick(); };
    btImpostaPassword->OnClick = [this](QObject*) { btImpostaPasswordClick(); };
    btAssistenza->OnClick = [this](QObject*) { btAssistenzaClick(); };
}

void TMainFrm::ApplicaStile() {
    const TAppStyle& stile = Contesto().AppStyle;
    const QColor scritte = KitColor(stile.ColoreScritte);
    setWindowTitle(stile.CaptionApplication);
    SwipeMenu->ColorPrimary = stile.ColorePrimario;
    SwipeMenu->ColorSelect = stile.ColoreSelezione;
    SwipeMenu->ColorBkMenu = stile.ColoreMenu;
    SwipeMenu->ColorBkTitle = stile.ColoreScritte;
    lineSelezione->SetFill(stile.ColoreSelezione);
    popMenu->SetColoreIcone(KitColor(stile.ColoreSelezione));

    // Aurem is the designed look: its tabs and pictures stay as built, and no brand pictures are
    // loaded.
    const bool predefinito = stile.StyleName == TAppStyleName::Aurem;
    // On a light brand the white logo tab needs its shadow to stand out.
    if (stile.isUtilizzaOmbre) SetShadowEffect(rLogoQuorvane, TShadowParams{2, 90, 0.35, 0.18, Qt::black});
    // Only non-Aurem styles switch the tabs to UsaPercorso with the style's text colour.
    for (TSpeedButton* tab : Tabs()) tab->UsaPercorso(!predefinito, scritte);
    if (!predefinito) {
        CaricaImmagineBrand(imgLogoQuorvane, stile.RisorsaLogoMenu);
        CaricaImmagineBrand(imgSfondo, stile.RisorsaSfondo);
        // The self-update panel loads the brand's picture itself.
        imgMenu->SetTintColor(scritte);
        for (TSpeedButton* tab : Tabs()) tab->Didascalia()->SetFontColor(scritte);
    }
    // Zelma widens the menu from 220 to 240 px and reduces the logo's bottom margin to 8.
    if (stile.StyleName == TAppStyleName::Zelma) {
        layMasterMenu->resize(kLarghezzaMenuZelma, layMasterMenu->height());
        QMargins m = rLogoQuorvane->Margins();
        m.setBottom(8);
        rLogoQuorvane->SetMargins(m);
    }
    // The popup's width follows the menu's, so under Zelma it becomes 240 px.
    popMenu->resize(layMasterMenu->width(), popMenu->height());
    // A realign is needed so the top bar lays out the new menu width.
    layTop->Realign();
}

void TMainFrm::showEvent(QShowEvent* e) {
    TControl::showEvent(e);
    // FormShow runs only on the first show; later show events, such as after a hide, skip it.
    if (FMostrato) return;
    FMostrato = true;
    FormShow();
}

void TMainFrm::FormShow() {
    // The page is aligned to the client area again before the top menu is built on the laid-out
    // window.
    SetAlignOf(layPage, alClient);
    Realign();
    CreaMenuTop();
    // With an access password the program's own update waits until it has been given.
    if (QFile::exists(Contesto().DirectoryHome + QStringLiteral("upgpsw.dat"))) RichiestaPassword();
    else AvviaAutoAggiornamento();
}

void TMainFrm::AvviaAutoAggiornamento() {
    // The program name is dropped from the arguments. Any remaining parameter makes
    // AggiornaQuorvane skip the check and only clean up files.
    AutoAggiornamento->AggiornaQuorvane(QCoreApplication::arguments().mid(1));
}

// A fixed order used both by the shared click handler and by the style loops.
QList<TSpeedButton*> TMainFrm::Tabs() const { return {btTabAggiornamenti, btTabSetup, btTabStore}; }
