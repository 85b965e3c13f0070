// The controls of the Store page: the category drawer, the header with the
// search box, the grid with its two card templates, the information sheet
// and the progress panels. Design size 900 x 675.
#include "pages/FmStore.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/BloccoDietro.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/KitIcons.h"
#include "ui/kit/NuovoControllo.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/MsgFrame.h"

#include <QLineEdit>

namespace {

// Shared colours. kTesto is used for dark text and icon tint. kGrigioStore is used for secondary
// text, the percentage and the search icons. kBianco is used for captions on coloured fills and
// for the white panels and cards.
constexpr TAlphaColor kTesto = 0xFF202227;
constexpr TAlphaColor kGrigioStore = 0xFF6B7480;
constexpr TAlphaColor kBianco = 0xFFFFFFFF;
// kLarghezzaCassetto sets the width of the drawer, of every entry in it, and the centring of
// "Scarica per nome". kAltezzaCategoria is both the height of an entry and the vertical step
// between entries in DisponiCassetto.
constexpr int kLarghezzaCassetto = 170;
constexpr int kAltezzaCategoria = 42;

// Builds a square icon of side lato. A resource named "ico_..." is taken from the kit's SVG icon
// set; any other name is loaded as a picture file. Hit testing is turned off, so a tap on the icon
// counts for the button that holds it. btClearRicerca turns it back on because it is itself the
// button.
TImage* IconaStore(QWidget* parent, const QString& name, const QString& risorsa, int lato) {
    auto* img = Nuovo<TImage>(parent, name);
    if (risorsa.startsWith(QLatin1String("ico_"))) img->SetSvgData(KitIconSvg(risorsa));
    else img->LoadFromFile(ResourcePicturePath(risorsa));
    img->resize(lato, lato);
    img->SetHitTest(false);
    return img;
}

// A drawer entry: icon and white caption on the drawer's colour.
TRectangle* Categoria(QWidget* parent, const QString& name, const QString& caption, const QString& icona) {
    // name.mid(2) drops the name's first two characters, so "btRetail" gets children "imgRetail"
    // and "txRetail". The 22-pixel icon sits at y 10, centred in the 42-pixel entry. The caption
    // runs from x 48 for 170 - 52 = 118 pixels, stopping 4 short of the edge.
    auto* b = Nuovo<TRectangle>(parent, name);
    b->SetFill(0);
    b->SetStroke(0);
    b->resize(kLarghezzaCassetto, kAltezzaCategoria);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    IconaStore(b, QStringLiteral("img") + name.mid(2), icona, 22)->move(13, 10);
    auto* t = TestoPunti(b, QStringLiteral("tx") + name.mid(2), caption, 14, kBianco);
    t->setGeometry(48, 0, kLarghezzaCassetto - 52, kAltezzaCategoria);
    return b;
}

// A rounded button with a caption (and optionally an icon at its left).
TRectangle* PulsanteStore(QWidget* parent, const QString& name, const QString& caption, int w, int h,
                     const QString& icona = {}) {
    // A radius of half the height gives fully round ends; for example, h 32 gives radius 16.
    // Children are named "img"/"tx" plus the name without its first two characters. This naming is
    // what lets findChild later find "txScaricaNomeApp" and "txScaricaFileExe".
    auto* b = Nuovo<TRectangle>(parent, name);
    b->resize(w, h);
    b->SetRadius(h / 2.0);
    b->setCursor(Qt::PointingHandCursor);
    RendiOperabile(b);
    int x = 0;
    // With an icon, the 18-pixel icon sits at x 10, centred vertically ((32 - 18) / 2 = 7), and
    // the caption starts at x 32, left aligned. Without an icon, the caption spans the button and
    // is centred.
    if (!icona.isEmpty()) {
        IconaStore(b, QStringLiteral("img") + name.mid(2), icona, 18)->move(10, (h - 18) / 2);
        x = 32;
    }
    auto* t = TestoPunti(b, QStringLiteral("tx") + name.mid(2), caption, 9, kBianco, true);
    t->setGeometry(x, 0, w - x - 4, h);
    t->SetHorzAlign(x ? taLeading : taCenter);
    return b;
}

// The badge "Free" with its star.
TRectangle* Badge(QWidget* parent, const QString& name, const QString& testo, const QString& icona) {
    // name, testo and icona are object names for the pill, its text and its icon. The picture is
    // always "StoreFree" and the caption is always the translated "Free". A 64 x 24 box with
    // radius 12 makes a pill. It starts hidden.
    auto* r = Nuovo<TRectangle>(parent, name);
    r->resize(64, 24);
    r->SetRadius(12);
    r->SetFill(0xFFEFF6EC);
    r->SetStroke(0);
    IconaStore(r, icona, QStringLiteral("StoreFree"), 14)->move(8, 5);
    auto* t = TestoPunti(r, testo, TfmStore::tr("Free"), 9.5, 0xFF2E7D32, true);
    t->setGeometry(26, 0, 36, 24);
    r->hide();
    return r;
}

// A circle with an arc and a percentage in the middle, for a progress panel.
TArc* Anello(QWidget* parent, const QString& arcName, TText*& percentuale, const QString& percName, QPoint pos) {
    // Stacks three 40 x 40 pieces at pos: a grey ring, the arc above it, and the centred
    // percentage text. The arc's start and end are both 0, so it draws nothing until progress
    // arrives. The text is handed back through percentuale.
    auto* fondo = Nuovo<TCircle>(parent, arcName + QStringLiteral("Fondo"));
    fondo->setGeometry(QRect(pos, QSize(40, 40)));
    fondo->SetFill(0);
    fondo->SetStroke(0xFFD5DCE2);
    fondo->SetStrokeThickness(3);
    auto* arc = Nuovo<TArc>(parent, arcName);
    arc->setGeometry(QRect(pos, QSize(40, 40)));
    arc->SetStrokeThickness(3);
    arc->SetStartAngle(0);
    arc->SetEndAngle(0);
    // Angles count from the top.
    arc->SetRotationAngle(-90);
    percentuale = TestoPunti(parent, percName, QStringLiteral("0%"), 8, kGrigioStore);
    percentuale->setGeometry(QRect(pos, QSize(40, 40)));
    percentuale->SetHorzAlign(taCenter);
    return arc;
}

// A 52-pixel-high white panel with the ring at (6, 6), which centres it vertically ((52 - 40) /
// 2). The text starts at x 54, after the ring plus 8 pixels. The message text, the arc and the
// percentage go back through the reference parameters, so the caller's members point at them. The
// panel stays hidden until a download starts.
TRectangle* PannelloDownload(QWidget* parent, const QString& name, TText*& testo, const QString& testoName,
                             TArc*& arc, const QString& arcName, TText*& perc, const QString& percName) {
    auto* r = Nuovo<TRectangle>(parent, name);
    r->resize(250, 52);
    r->SetFill(kBianco);
    r->SetStroke(0xFFE1E6EA);
    r->SetRadius(8);
    arc = Anello(r, arcName, perc, percName, QPoint(6, 6));
    testo = TestoPunti(r, testoName, TfmStore::tr("download in corso..."), 9.5, kTesto);
    testo->setGeometry(54, 0, 190, 52);
    testo->SetWordWrap(true);
    r->hide();
    return r;
}

}  // namespace

// The order matters. The drawer, aligned left, must exist before the alClient layout takes the
// remaining width. layTop and layGriglia only exist once CreaIntestazione and CreaGriglia have
// run, and only then can they be moved into destra. CreaScheda parents the sheet on layGriglia, so
// it must come after CreaGriglia. Realign runs last, once every control is in place.
void TfmStore::CreaControlli() {
    resize(900, 675);
    SetHitTest(true);
    CreaCassetto();
    auto* destra = Nuovo<TLayout>(this, QStringLiteral("layDestra"));
    destra->SetAlign(alClient);
    destra->SetHitTest(true);
    CreaIntestazione();
    layTop->setParent(destra);
    layTop->SetAlign(alTop);
    CreaGriglia();
    layGriglia->setParent(destra);
    layGriglia->SetAlign(alClient);
    CreaScheda();
    CreaPannelliDownload();
    // wsFrame1 covers the whole page (alContents) and stays hidden until btScaricaNomeAppClick
    // opens the name-input frame in it.
    wsFrame1 = Nuovo<TwsFrame>(this, QStringLiteral("wsFrame1"));
    wsFrame1->SetAlign(alContents);
    wsFrame1->hide();
    MsgFrame1 = new TMsgFrame(this);
    MsgFrame1->setObjectName(QStringLiteral("MsgFrame1"));
    Realign();
}

void TfmStore::CreaCassetto() {
    // The drawer has margins on the top, left and bottom only, so its right edge meets the
    // right-hand layout directly.
    rMenuStore = Nuovo<TRectangle>(this, QStringLiteral("rMenuStore"));
    rMenuStore->resize(kLarghezzaCassetto, 600);
    rMenuStore->SetAlign(alLeft);
    rMenuStore->SetMargins(QMargins(10, 10, 0, 10));
    rMenuStore->SetRadius(6);
    rMenuStore->SetStroke(0);
    SegnaGruppo(rMenuStore);

    btTutteLeApp = Categoria(rMenuStore, QStringLiteral("btTutteLeApp"), tr("Tutte le App"), QStringLiteral("StoreTutte"));
    labCategorie = TestoPunti(rMenuStore, QStringLiteral("labCategorie"), tr("CATEGORIE"), 9, kBianco, true);
    btRetail = Categoria(rMenuStore, QStringLiteral("btRetail"), tr("Retail"), QStringLiteral("StoreRetail"));
    btRistorazione = Categoria(rMenuStore, QStringLiteral("btRistorazione"), tr("Ristorazione"),
                               QStringLiteral("StoreRistorazione"));
    btPlanning = Categoria(rMenuStore, QStringLiteral("btPlanning"), tr("Planning"), QStringLiteral("StorePlanning"));
    btAppMobile = Categoria(rMenuStore, QStringLiteral("btAppMobile"), tr("APP mobile"), QStringLiteral("StoreMobile"));
    btModuli = Categoria(rMenuStore, QStringLiteral("btModuli"), tr("Moduli"), QStringLiteral("StoreModuli"));
    btUtility = Categoria(rMenuStore, QStringLiteral("btUtility"), tr("Utility"), QStringLiteral("StoreUtility"));
    // Every category entry, "Tutte le App" included, goes to the same handler, which receives the
    // tapped entry as sender and can tell them apart by it.
    for (TRectangle* b : BottoniCategoria()) b->OnClick = [this](QObject* sender) { btTutteLeAppClick(sender); };

    // A 2 x 124 bar starting at x 28. Hit testing is off, so it never takes a tap meant for the
    // entry beneath it.
    lineSelezione = Nuovo<TRectangle>(rMenuStore, QStringLiteral("lineSelezione"));
    lineSelezione->SetStroke(0);
    lineSelezione->SetRadius(1);
    lineSelezione->SetHitTest(false);
    lineSelezione->setGeometry(28, 0, 124, 2);

    btScaricaNomeApp = PulsanteStore(rMenuStore, QStringLiteral("btScaricaNomeApp"), tr("Scarica per nome"), 158, 32,
                                QStringLiteral("StoreScarica"));
    btScaricaNomeApp->SetStrokeThickness(1.5);
    // The caption was named "tx" + "ScaricaNomeApp" by PulsanteStore; this is why the lookup by
    // that name succeeds.
    txScaricaNomeApp = btScaricaNomeApp->findChild<TText*>(QStringLiteral("txScaricaNomeApp"));
    btScaricaNomeApp->OnClick = [this](QObject*) { btScaricaNomeAppClick(); };

    btHideMenu = Nuovo<TRectangle>(rMenuStore, QStringLiteral("btHideMenu"));
    btHideMenu->resize(50, 50);
    btHideMenu->SetFill(0);
    btHideMenu->SetStroke(0);
    btHideMenu->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btHideMenu, QAccessible::Button, tr("Riduci le categorie"));
    imgHideMenu = IconaStore(btHideMenu, QStringLiteral("imgHideMenu"), QStringLiteral("ico_ArrowLeft"), 24);
    imgHideMenu->move(13, 13);
    btHideMenu->OnClick = [this](QObject*) { btHideMenuClick(); };
    // The bottom buttons are placed from the drawer's height, so they are re-laid on every resize.
    // The call right after gives the first layout.
    rMenuStore->OnResize = [this](QObject*) { DisponiCassetto(); };
    DisponiCassetto();
}

// Entries from the top; "Scarica per nome" and the collapse button at the bottom.
void TfmStore::DisponiCassetto() {
    // Worked example with a drawer 600 high. "Tutte le App" goes at y 12 and the label at 12 + 48
    // = 60. The entries after the first in BottoniCategoria() go at 84, 126, ... in 42-pixel
    // steps, so six of them end at 336. btHideMenu goes at 600 - 50 = 550, and "Scarica per nome"
    // at 510, with x (170 - 158) / 2 = 6.
    int y = 12;
    btTutteLeApp->move(0, y);
    y += kAltezzaCategoria + 6;
    labCategorie->setGeometry(16, y, 140, 18);
    y += 24;
    // mid(1) leaves out the first button of BottoniCategoria(); only the buttons after it step
    // down below the label.
    for (TRectangle* b : BottoniCategoria().mid(1)) {
        b->move(0, y);
        y += kAltezzaCategoria;
    }
    const int h = rMenuStore->height();
    btHideMenu->move(0, h - 50);
    btScaricaNomeApp->move((kLarghezzaCassetto - btScaricaNomeApp->width()) / 2, h - 50 - 40);
}

void TfmStore::CreaIntestazione() {
    // The header is 45 high. The search pill is 34 high with a top margin of 6 and a bottom margin
    // of 5, so 6 + 34 + 5 = 45 and it fills the header exactly.
    layTop = Nuovo<TLayout>(this, QStringLiteral("layTop"));
    layTop->resize(720, 45);
    layTop->SetHitTest(true);
    layTop->OnResize = [this](QObject*) { layTopResized(); };

    rRicercaStore = Nuovo<TRectangle>(layTop, QStringLiteral("rRicercaStore"));
    rRicercaStore->resize(300, 34);
    rRicercaStore->SetFill(kBianco);
    rRicercaStore->SetStroke(0);
    rRicercaStore->SetRadius(17);
    rRicercaStore->SetAlign(alRight);
    rRicercaStore->SetMargins(QMargins(0, 6, 10, 5));
    IconaStore(rRicercaStore, QStringLiteral("imgRicerca"), QStringLiteral("ico_Search"), 18)->move(12, 8);
    rRicercaStore->findChild<TImage*>(QStringLiteral("imgRicerca"))->SetTintColor(KitColor(kGrigioStore));
    etRicerca = new QLineEdit(rRicercaStore);
    etRicerca->setObjectName(QStringLiteral("etRicerca"));
    etRicerca->setFrame(false);
    etRicerca->setPlaceholderText(tr("cerca..."));
    etRicerca->setAccessibleName(tr("Cerca"));
    etRicerca->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; color: #202227; font-size: 15px; }"));
    // textEdited fires only for the user's own edits, not for setText, so text set by code does
    // not start a search.
    connect(etRicerca, &QLineEdit::textEdited, this, [this] { etRicercaTyping(); });
    btClearRicerca = IconaStore(rRicercaStore, QStringLiteral("btClearRicerca"), QStringLiteral("ico_Cancel"), 18);
    btClearRicerca->SetTintColor(KitColor(kGrigioStore));
    btClearRicerca->SetHitTest(true);
    btClearRicerca->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btClearRicerca, QAccessible::Button, tr("Cancella la ricerca"));
    btClearRicerca->OnClick = [this](QObject*) { btClearRicercaClick(); };
    btClearRicerca->hide();
    // The edit field starts at x 38, after the 12-pixel inset, the 18-pixel icon and 8 pixels of
    // gap. It leaves 32 pixels on the right for the clear icon, placed at width - 28. For a
    // 34-pixel box the icon sits at y (34 - 18) / 2 = 8 and the edit is 26 high.
    rRicercaStore->OnResize = [this](QObject*) {
        etRicerca->setGeometry(38, 4, rRicercaStore->width() - 38 - 32, rRicercaStore->height() - 8);
        btClearRicerca->move(rRicercaStore->width() - 28, (rRicercaStore->height() - 18) / 2);
    };
}

void TfmStore::CreaGriglia() {
    layGriglia = Nuovo<TLayout>(this, QStringLiteral("layGriglia"));
    layGriglia->SetHitTest(true);
    // The grid's padding (10, 0, 10, 10) matches the margins of the sheet that later lies over it.
    psList = Nuovo<TScrollBox>(layGriglia, QStringLiteral("psList"));
    psList->SetAlign(alClient);
    psList->SetPadding(QMargins(10, 0, 10, 10));
    psList->SetTag(4);
    SegnaGruppo(psList);
    psList->OnResize = [this](QObject*) { psListResized(); };
    // uiList is owned by the page but scrolls psList. The tap callback passes on the object name
    // of the card's child that was touched, so uiListNodeTap can tell "Scopri di più" from the
    // rest of the card.
    uiList = new TuiList(this);
    uiList->SetScroll(psList);
    uiList->GridSize = 20;
    uiList->GridStart = 4;
    // The whole catalogue sits in the list; only cards near the view have controls.
    uiList->DynamicNodeCreation = true;
    uiList->OnNodeCreation = [this](QObject*, TuiListNode* node, bool) { uiListNodeCreation(node); };
    uiList->OnNodeTap = [this](QObject*, TuiListNode* node, const QString& objName, QObject*, const QPointF&) {
        uiListNodeTap(node, objName);
    };
    // The two templates are built after the list is configured, and on layGriglia, where they stay
    // hidden.
    CreaModelloRiga();
    CreaModelloRigaFull();

    // Said over the empty grid when the catalogue could not be loaded; a tap tries again.
    rCatalogoAssente = Nuovo<TRectangle>(layGriglia, QStringLiteral("rCatalogoAssente"));
    rCatalogoAssente->resize(440, 96);
    rCatalogoAssente->SetAlign(alCenter);
    rCatalogoAssente->SetFill(kBianco);
    rCatalogoAssente->SetStroke(0);
    rCatalogoAssente->SetRadius(8);
    rCatalogoAssente->setCursor(Qt::PointingHandCursor);
    RendiOperabile(rCatalogoAssente, QAccessible::Button);
    txCatalogoAssente = TestoPunti(rCatalogoAssente, QStringLiteral("txCatalogoAssente"),
                                   tr("Impossibile caricare il catalogo delle applicazioni: verificare la "
                                      "connessione e toccare qui per riprovare."),
                                   11, kTesto);
    txCatalogoAssente->SetWordWrap(true);
    txCatalogoAssente->SetHorzAlign(taCenter);
    txCatalogoAssente->SetAlign(alClient);
    txCatalogoAssente->SetMargins(QMargins(16, 8, 16, 8));
    // The accessible name copies the message as it is now; a later change to txCatalogoAssente's
    // text does not update it.
    rCatalogoAssente->setAccessibleName(txCatalogoAssente->Text());
    rCatalogoAssente->OnClick = [this](QObject*) { rCatalogoAssenteClick(); };
    rCatalogoAssente->hide();
}

void TfmStore::CreaModelloRiga() {
    // The card template is 400 x 200. A 150-pixel screenshot is on the left, with texts and
    // buttons to its right (or along the bottom, see PosizionaBottoni).
    exAppRow = Nuovo<TRectangle>(layGriglia, QStringLiteral("exAppRow"));
    exAppRow->resize(400, 200);
    exAppRow->SetFill(kBianco);
    exAppRow->SetStroke(0);
    exAppRow->SetRadius(8);
    auto* imgScreen = Nuovo<TImage>(exAppRow, QStringLiteral("imgScreen"));
    imgScreen->resize(150, 150);
    imgScreen->SetAlign(alLeft);
    imgScreen->SetMargins(QMargins(10, 10, 0, 10));
    imgScreen->SetWrapMode(iwFit);
    imgScreen->SetHitTest(false);

    layButtons = Nuovo<TLayout>(exAppRow, QStringLiteral("layButtons"));
    layButtons->resize(380, 34);
    layButtons->SetHitTest(false);
    auto* btInfoAPP = PulsanteStore(layButtons, QStringLiteral("btInfoAPP"), tr("Scopri di più"), 112, 30);
    btInfoAPP->SetStroke(0);
    btInfoAPP->SetAlign(alLeft);
    btInfoAPP->SetMargins(QMargins(0, 2, 0, 2));
    auto* badge = Badge(layButtons, QStringLiteral("rModuloAttivo"), QStringLiteral("txModuloAttivo"), QStringLiteral("imgFree"));
    badge->SetAlign(alLeft);
    badge->SetMargins(QMargins(8, 5, 0, 5));
    // nome.mid(11) drops "imgDownload" (11 characters), so the icons load "StoreWindows",
    // "StoreApple" and "StoreAndroid". They are right-aligned in the button row and hidden until
    // shown for a card.
    for (const char* n : {"imgDownloadWindows", "imgDownloadApple", "imgDownloadAndroid"}) {
        const QString nome = QString::fromLatin1(n);
        auto* ico = IconaStore(layButtons, nome, QStringLiteral("Store") + nome.mid(11), 20);
        ico->SetAlign(alRight);
        ico->SetMargins(QMargins(6, 7, 0, 7));
        ico->hide();
    }

    layClientData = Nuovo<TLayout>(exAppRow, QStringLiteral("layClientData"));
    layClientData->SetAlign(alClient);
    layClientData->SetMargins(QMargins(14, 10, 12, 10));
    layClientData->SetHitTest(false);
    auto* imgLogoApp = Nuovo<TImage>(layClientData, QStringLiteral("imgLogoApp"));
    imgLogoApp->resize(200, 40);
    imgLogoApp->SetAlign(alTop);
    imgLogoApp->SetWrapMode(iwFit);
    imgLogoApp->SetHitTest(false);
    // The title is a child of the logo image and fills it (alContents), so it occupies the same
    // 40-pixel band as the logo.
    auto* txTitolo = TestoPunti(imgLogoApp, QStringLiteral("txTitolo"), {}, 16, kTesto, true);
    txTitolo->SetAlign(alContents);
    auto* txDescriptionApp = TestoPunti(layClientData, QStringLiteral("txDescriptionApp"), {}, 10.5, kGrigioStore);
    txDescriptionApp->SetAlign(alClient);
    txDescriptionApp->SetMargins(QMargins(0, 6, 0, 0));
    txDescriptionApp->SetWordWrap(true);
    txDescriptionApp->SetVertAlign(taLeading);
    txDescriptionApp->SetTrimming(true);
    // Must run after layClientData exists, because class 4 moves layButtons into it. The card
    // starts in that layout at 200 high.
    PosizionaBottoni(4);
    exAppRow->hide();
}

void TfmStore::CreaModelloRigaFull() {
    // The wide card is 800 x 250. Its screenshot is on the right, 230 high with 10-pixel margins
    // above and below, filling the 250. The background rectangle is created first so it lies under
    // everything else.
    exAppRowFull = Nuovo<TRectangle>(layGriglia, QStringLiteral("exAppRowFull"));
    exAppRowFull->resize(800, 250);
    exAppRowFull->SetFill(kBianco);
    exAppRowFull->SetStroke(0);
    exAppRowFull->SetRadius(8);
    auto* sfondo = Nuovo<TRectangle>(exAppRowFull, QStringLiteral("imgFullBackground"));
    sfondo->SetAlign(alContents);
    sfondo->SetFill(0);
    sfondo->SetStroke(0);
    sfondo->SetRadius(8);
    sfondo->SetHitTest(false);
    auto* imgScreenFull = Nuovo<TImage>(exAppRowFull, QStringLiteral("imgScreenFull"));
    imgScreenFull->resize(320, 230);
    imgScreenFull->SetAlign(alRight);
    imgScreenFull->SetMargins(QMargins(0, 10, 14, 10));
    imgScreenFull->SetWrapMode(iwFit);
    imgScreenFull->SetHitTest(false);
    auto* dati = Nuovo<TLayout>(exAppRowFull, QStringLiteral("layFullData"));
    dati->SetAlign(alClient);
    dati->SetMargins(QMargins(22, 16, 16, 14));
    dati->SetHitTest(false);
    auto* logo = Nuovo<TImage>(dati, QStringLiteral("imgLogoAppFull"));
    logo->resize(240, 56);
    logo->SetAlign(alTop);
    logo->SetWrapMode(iwFit);
    logo->SetHitTest(false);
    auto* titolo = TestoPunti(logo, QStringLiteral("txTitoloRowFull"), {}, 20, kTesto, true);
    titolo->SetAlign(alContents);
    // The button row sits at the bottom of the data area, and the description fills what remains
    // between the logo and this row.
    auto* basso = Nuovo<TLayout>(dati, QStringLiteral("layButtonsFull"));
    basso->resize(300, 34);
    basso->SetAlign(alBottom);
    basso->SetHitTest(false);
    auto* info = PulsanteStore(basso, QStringLiteral("btInfoAppFull"), tr("Scopri di più"), 112, 30);
    info->SetStroke(0);
    info->SetAlign(alLeft);
    info->SetMargins(QMargins(0, 2, 0, 2));
    auto* badge = Badge(basso, QStringLiteral("rModuloAttivoRowFull"), QStringLiteral("txModuloAttivo2"), QStringLiteral("imgFree2"));
    badge->SetAlign(alLeft);
    badge->SetMargins(QMargins(8, 5, 0, 5));
    auto* descr = TestoPunti(dati, QStringLiteral("txDescriptionAppFull"), {}, 11.5, kTesto);
    descr->SetAlign(alClient);
    descr->SetMargins(QMargins(0, 8, 0, 8));
    descr->SetWordWrap(true);
    descr->SetVertAlign(taLeading);
    descr->SetTrimming(true);
    exAppRowFull->hide();
}

// Classes 1 and 3 keep the buttons along the card's bottom; 2 and 4 under the texts.
void TfmStore::PosizionaBottoni(int classe) {
    // Any class other than 1 or 3 takes the second branch. In the card, the margins 14 and 12
    // match layClientData's left and right margins, so the buttons line up with the texts. The
    // card grows from 200 to 230 to make room for the row. Realign is needed after the reparenting
    // and the resize.
    const bool nellaCard = classe == 1 || classe == 3;
    layButtons->setParent(nellaCard ? static_cast<QWidget*>(exAppRow) : layClientData);
    layButtons->SetAlign(alBottom);
    layButtons->SetMargins(nellaCard ? QMargins(14, 0, 12, 10) : QMargins(0, 4, 0, 0));
    layButtons->show();
    exAppRow->resize(exAppRow->width(), nellaCard ? 230 : 200);
    exAppRow->Realign();
}

void TfmStore::CreaScheda() {
    // The sheet lies over the grid (alContents) with the same margins as psList's padding. Its
    // white background is created first so it stays beneath the top strip, the bottom band and the
    // browser area.
    layStoreSheet = Nuovo<TLayout>(layGriglia, QStringLiteral("layStoreSheet"));
    layStoreSheet->SetAlign(alContents);
    layStoreSheet->SetMargins(QMargins(10, 0, 10, 10));
    layStoreSheet->SetHitTest(true);
    BloccaDietro(layStoreSheet);
    auto* fondo = Nuovo<TRectangle>(layStoreSheet, QStringLiteral("rSchedaFondo"));
    fondo->SetAlign(alContents);
    fondo->SetFill(kBianco);
    fondo->SetStroke(0);
    fondo->SetRadius(8);

    // The whole 46-pixel top strip acts as the back button; its click closes the sheet.
    rSchedaTop = Nuovo<TRectangle>(layStoreSheet, QStringLiteral("rSchedaTop"));
    rSchedaTop->resize(700, 46);
    rSchedaTop->SetAlign(alTop);
    rSchedaTop->SetFill(0);
    rSchedaTop->SetStroke(0);
    rSchedaTop->setCursor(Qt::PointingHandCursor);
    RendiOperabile(rSchedaTop, QAccessible::Button, tr("Indietro"));
    SegnaAnnulla(rSchedaTop);
    auto* indietro = IconaStore(rSchedaTop, QStringLiteral("imgSchedaIndietro"), QStringLiteral("ico_Back"), 22);
    indietro->move(14, 12);
    indietro->SetTintColor(KitColor(kTesto));
    auto* titolo = TestoPunti(rSchedaTop, QStringLiteral("txSchedaInformativa"), tr("Scheda informativa"), 13, kTesto, true);
    titolo->setGeometry(46, 0, 300, 46);
    rSchedaTop->OnClick = [this](QObject*) { rSchedaTopClick(); };
    // The browser button is a child of the top strip, aligned right, with its own click handler.
    btApriBrowser = Nuovo<TRectangle>(rSchedaTop, QStringLiteral("btApriBrowser"));
    btApriBrowser->resize(46, 46);
    btApriBrowser->SetAlign(alRight);
    btApriBrowser->SetFill(0);
    btApriBrowser->SetStroke(0);
    btApriBrowser->setCursor(Qt::PointingHandCursor);
    RendiOperabile(btApriBrowser, QAccessible::Button, tr("Apri nel browser"));
    IconaStore(btApriBrowser, QStringLiteral("imgApriBrowser"), QStringLiteral("StoreGlobo"), 24)->move(11, 11);
    btApriBrowser->OnClick = [this](QObject*) { btApriBrowserClick(); };

    rSchedaBottom = Nuovo<TRectangle>(layStoreSheet, QStringLiteral("rSchedaBottom"));
    rSchedaBottom->resize(700, 60);
    rSchedaBottom->SetAlign(alBottom);
    rSchedaBottom->SetFill(0xFFF2F5F7);
    rSchedaBottom->SetStroke(0);
    rSchedaBottom->SetRadius(8);
    // Only the bottom corners are rounded, matching the card's lower edge.
    rSchedaBottom->SetCorners(TCorners(crBottomLeft | crBottomRight));
    HorzScrollBox1 = Nuovo<TScrollBox>(rSchedaBottom, QStringLiteral("HorzScrollBox1"));
    HorzScrollBox1->SetAlign(alClient);
    HorzScrollBox1->SetScrollDirections(sdHorizontal);
    HorzScrollBox1->SetShowScrollBars(false);
    HorzScrollBox1->SetPadding(QMargins(10, 0, 10, 0));
    // The buttons live in the scroll box's content, which DisponiBottoniScheda sizes and fills.
    layHButton = HorzScrollBox1->Content();
    btSitoWeb = PulsanteStore(layHButton, QStringLiteral("btSitoWeb"), tr("sito"), 90, 32, QStringLiteral("StoreGlobo"));
    btScaricaFileExe = PulsanteStore(layHButton, QStringLiteral("btScaricaFileExe"), tr("scarica"), 110, 32,
                                QStringLiteral("StoreWindows"));
    // The caption was created as "txScaricaFileExe" and is renamed to "txScaricaExe". The lookup
    // happens before the "verifica" button adds another text inside this button.
    txScaricaExe = btScaricaFileExe->findChild<TText*>(QStringLiteral("txScaricaFileExe"));
    txScaricaExe->SetName(QStringLiteral("txScaricaExe"));
    // The "verifica" button is a child of the download button with the same 110 x 32 size, so
    // while shown it covers it. Its caption is moved to x 28 to leave room for the 18-pixel
    // spinner at x 8.
    btScaricaFileExeVerifica = PulsanteStore(btScaricaFileExe, QStringLiteral("btScaricaFileExeVerifica"), tr("verifica"),
                                        110, 32);
    btScaricaFileExeVerifica->SetFill(0xFF8A96A0);
    btScaricaFileExeVerifica->SetStroke(0);
    btScaricaFileExeVerifica->findChild<TText*>()->setGeometry(28, 0, 80, 32);
    aniDownloadExe = Nuovo<TAniIndicator>(btScaricaFileExeVerifica, QStringLiteral("aniDownloadExe"));
    aniDownloadExe->setGeometry(8, 7, 18, 18);
    aniDownloadExe->SetColor(Qt::white);
    btScaricaFileExeVerifica->hide();
    btScaricaAPK = PulsanteStore(layHButton, QStringLiteral("btScaricaAPK"), tr("Scarica APK Android"), 180, 32,
                            QStringLiteral("StoreAndroid"));
    btAppStore = PulsanteStore(layHButton, QStringLiteral("btAppStore"), tr("AppStore iOS"), 136, 32,
                          QStringLiteral("StoreApple"));
    btPlayStore = PulsanteStore(layHButton, QStringLiteral("btPlayStore"), tr("PlayStore Android"), 166, 32,
                           QStringLiteral("StoreAndroid"));
    btWiki = PulsanteStore(layHButton, QStringLiteral("btWiki"), tr("wiki"), 84, 32, QStringLiteral("ico_Share"));
    btSitoWeb->OnClick = [this](QObject*) { btSitoWebClick(); };
    btWiki->OnClick = [this](QObject*) { btWikiClick(); };
    btAppStore->OnClick = [this](QObject*) { btAppStoreClick(); };
    btPlayStore->OnClick = [this](QObject*) { btPlayStoreClick(); };
    btScaricaFileExe->OnClick = [this](QObject*) { btScaricaFileExeClick(); };
    btScaricaAPK->OnClick = [this](QObject*) { btScaricaAPKClick(); };
    // A narrower or wider band lays the shown buttons out again.
    HorzScrollBox1->installEventFilter(this);
    // The point comes in HorzScrollBox1's coordinates and is mapped into the content, so the hit
    // test still finds the right child after scrolling.
    connect(HorzScrollBox1, &TScrollBox::MouseUp, this, [this](Qt::MouseButton, Qt::KeyboardModifiers, const QPointF& p) {
        // Only a click beside the buttons.
        QWidget* sotto = layHButton->childAt(layHButton->mapFrom(HorzScrollBox1, p.toPoint()));
        if (!sotto) HorzScrollBox1Click();
    });

    // Both panels go in the bottom band, aligned right with small margins, and stay hidden until
    // their download starts.
    rDownloadExe = PannelloDownload(rSchedaBottom, QStringLiteral("rDownloadExe"), txDownloadScaricaExe,
                                    QStringLiteral("txDownloadScaricaExe"), arcDownloadExe, QStringLiteral("arcDownloadExe"),
                                    txPercentDoneExe, QStringLiteral("txPercentDoneExe"));
    rDownloadApk = PannelloDownload(rSchedaBottom, QStringLiteral("rDownloadApk"), txDownloadScaricaApk,
                                    QStringLiteral("txDownloadScaricaApk"), arcDownloadApk, QStringLiteral("arcDownloadApk"),
                                    txPercentDoneApk, QStringLiteral("txPercentDoneApk"));
    for (TRectangle* r : {rDownloadExe, rDownloadApk}) {
        r->SetAlign(alRight);
        r->SetMargins(QMargins(0, 4, 8, 4));
    }

    // rBrowser fills the space between the top strip and the bottom band; AttaccaWeb puts the web
    // view inside it.
    rBrowser = Nuovo<TRectangle>(layStoreSheet, QStringLiteral("rBrowser"));
    rBrowser->SetAlign(alClient);
    rBrowser->SetFill(kBianco);
    rBrowser->SetStroke(0);
    rBrowser->SetMargins(QMargins(2, 0, 2, 0));
    layStoreSheet->hide();
}

void TfmStore::CreaPannelliDownload() {
    rDownloadAppPerNome = PannelloDownload(this, QStringLiteral("rDownloadAppPerNome"), txDownloadPerNome,
                                           QStringLiteral("txDownloadPerNome"), arcDownloadPerNome,
                                           QStringLiteral("arcDownloadPerNome"), txPercentPerNome,
                                           QStringLiteral("txPercentPerNome"));
    // The by-name panel is larger (320 x 64) and centred on the page. Its text is widened to end
    // at 284, and the 20-pixel spinner at (288, 22) is centred vertically: (64 - 20) / 2 = 22.
    rDownloadAppPerNome->resize(320, 64);
    rDownloadAppPerNome->SetAlign(alCenter);
    txDownloadPerNome->setGeometry(54, 0, 230, 64);
    aniDownloadAppPerNome = Nuovo<TAniIndicator>(rDownloadAppPerNome, QStringLiteral("aniDownloadAppPerNome"));
    aniDownloadAppPerNome->setGeometry(288, 22, 20, 20);
}

// The shown buttons from the left, 10 apart, in as many rows as the band's
// width asks for: the band grows by a row rather than hide buttons beyond its edge.
void TfmStore::DisponiBottoniScheda(const QList<TRectangle*>& visibili) {
    // The list is kept so RicevutaVersioneExe can lay out the same buttons again after widening
    // one. kMargineVerticale is (60 - 32) / 2 = 14.
    FBottoniScheda = visibili;
    constexpr int kPasso = 10;
    constexpr int kAltezzaBottone = 32;
    constexpr int kMargineVerticale = (60 - kAltezzaBottone) / 2;
    for (TRectangle* b : {btScaricaFileExe, btScaricaAPK, btPlayStore, btAppStore, btWiki, btSitoWeb})
        b->setVisible(visibili.contains(b));
    // larghezza is the band's width inside its padding.
    const int larghezza = HorzScrollBox1->width() - HorzScrollBox1->Padding().left() - HorzScrollBox1->Padding().right();
    int x = kPasso;
    int y = kMargineVerticale;
    int piuLarga = 1;
    for (TRectangle* b : visibili) {
        // The x > kPasso test keeps the first button of each row in place, even when it is wider
        // than the band. Example with larghezza 380 and buttons 110, 180, 84: they land at (10,
        // 14) and (130, 14); then 320 + 84 + 10 > 380, so the last moves to (10, 56).
        if (x > kPasso && x + b->width() + kPasso > larghezza) {
            x = kPasso;
            y += kAltezzaBottone + kPasso;
        }
        b->move(x, y);
        x += b->width() + kPasso;
        piuLarga = qMax(piuLarga, x);
    }
    // In the example, piuLarga = 320 (including the trailing gap) and altezza = 56 + 32 + 14 =
    // 102. An empty list gives 60 and width 1. When the band's height changes, the sheet is
    // realigned so the browser area shrinks or grows.
    const int altezza = y + kAltezzaBottone + kMargineVerticale;
    layHButton->resize(piuLarga, altezza);
    if (rSchedaBottom->height() != altezza) {
        rSchedaBottom->resize(rSchedaBottom->width(), altezza);
        layStoreSheet->Realign();
    }
    HorzScrollBox1->UpdateContentSize();
}
