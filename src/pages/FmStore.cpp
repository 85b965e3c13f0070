/*
 * Loads the application catalogue on a pool task, then filters it into a grid of cards by category
 * code and search text. Every rebuild goes through the 400 ms tmAggiorna timer, which typing,
 * category clicks and width-class changes restart; tmAggiornaTag stops a tick from starting a
 * rebuild while one is running. Card pictures are fetched on network threads and applied on the
 * GUI thread to whichever card shows that application by then. The drawer can collapse to its
 * icons, and the selection underline is animated under the chosen button. InitFrame has to run
 * before the other page calls, because it sets the swipe menu, the download manager, the by-name
 * item and the list models.
 */
#include "pages/FmStore.h"

#include "aggiornamento/DownloadFile.h"
#include "catalog/CaricaApps.h"
#include "catalog/CercaParole.h"
#include "catalog/ItemApps.h"
#include "common/AvviaInPool.h"
#include "common/Contesto.h"
#include "net/HttpRequest.h"
#include "net/IndirizziServer.h"
#include "net/ThreadRete.h"
#include "ui/controls/TapFeedback.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/Text.h"
#include "ui/kit/WebBrowser.h"
#include "ui/list/UiList.h"
#include "ui/remote/RemoteRows.h"

#include <QEvent>
#include <QResizeEvent>
#include <QImage>
#include <QLineEdit>
#include <QThreadPool>

namespace {

// Timeout in milliseconds for each card picture request (15 s).
constexpr int kImmagineTimeOutMs = 15000;
// Drawer width when it is open and when it shows icons only; btHideMenuClick animates between the
// two.
constexpr int kLarghezzaAperto = 170;
constexpr int kLarghezzaChiuso = 48;
// Full width the selection underline grows back to once it sits under the new button.
constexpr int kLunghezzaSottolineatura = 124;

// Accepts null, so results of FindObj can be passed without checking them first.
void MostraWidget(QWidget* w, bool visibile) {
    if (w) w->setVisible(visibile);
}

}  // namespace

// Controls are built before the timers are set up. tmShow is a one-shot 200 ms delay before the
// first load, tmAggiorna is the repeating 400 ms rebuild delay, and tmHide is a 150 ms delay
// before the captions come back when the drawer opens.
TfmStore::TfmStore(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmStore"));
    CreaControlli();
    tmShow.setInterval(200);
    tmShow.setSingleShot(true);
    connect(&tmShow, &QTimer::timeout, this, [this] { tmShowTimer(); });
    tmAggiorna.setInterval(400);
    connect(&tmAggiorna, &QTimer::timeout, this, [this] { tmAggiornaTimer(); });
    tmHide.setInterval(150);
    connect(&tmHide, &QTimer::timeout, this, [this] { tmHideTimer(); });
}

// After ReleaseFrame both pointers are null, so deleting them again does nothing; the browser is
// deleted here only while it has no parent to own it.
TfmStore::~TfmStore() {
    // Downloads still running raise no more events once their manager is gone.
    delete ListaAggiornamenti;
    delete itemAppPerNome;
    if (WebBrowser && !WebBrowser->parent()) delete WebBrowser;
}

// ---- page interface ----

void TfmStore::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    // These are stored first because ColoreSelezione, ColoreTitoli and ColoreMenu return fixed
    // fallback colours while SwipeMenu is null.
    SwipeMenu = swipeMenu;
    wsFrame = frame;
    wsFrame1->SwipeMenu = swipeMenu;
    const TAlphaColor selezione = ColoreSelezione();
    const TAlphaColor titoli = ColoreTitoli();
    rMenuStore->SetFill(ColoreMenu());
    labCategorie->SetFontColor(KitColor(titoli));
    txScaricaNomeApp->SetFontColor(KitColor(titoli));
    btScaricaNomeApp->findChild<TImage*>()->SetTintColor(KitColor(titoli));
    lineSelezione->SetFill(selezione);
    imgHideMenu->SetTintColor(KitColor(selezione));
    btScaricaNomeApp->SetStroke(selezione);
    // The accent with no alpha: an outlined button.
    btScaricaNomeApp->SetFill(TAlphaColor(selezione - 0xFF000000u));
    // Both card templates get the accent on their info buttons and icons; a name that one template
    // lacks is simply skipped.
    for (QWidget* t : {static_cast<QWidget*>(exAppRow), static_cast<QWidget*>(exAppRowFull)}) {
        for (const char* n : {"btInfoAPP", "btInfoAppFull"})
            if (auto* b = t->findChild<TRectangle*>(QLatin1String(n))) b->SetFill(selezione);
        for (const char* n : {"imgFree", "imgFree2", "imgDownloadAndroid", "imgDownloadApple", "imgDownloadWindows"})
            if (auto* i = t->findChild<TImage*>(QLatin1String(n))) i->SetTintColor(KitColor(selezione));
    }
    for (TRectangle* b : {btSitoWeb, btScaricaFileExe, btScaricaAPK, btAppStore, btPlayStore, btWiki}) {
        b->SetFill(selezione);
        b->SetStroke(0);
    }
    for (TArc* a : {arcDownloadExe, arcDownloadApk, arcDownloadPerNome}) a->SetStroke(selezione);
    aniDownloadAppPerNome->SetColor(KitColor(selezione));
    btApriBrowser->findChild<TImage*>()->SetTintColor(KitColor(selezione));
    // exAppRow is registered with 2 here; tmAggiornaTimer sets it again from the width class on
    // each tick.
    uiList->NewNodeModel(exAppRow, 2);
    uiList->NewNodeModel(exAppRowFull, 1);
    HorzScrollBox1->SetPadding(QMargins(10, 0, 10, 0));
    NodeAttivo = nullptr;
    // Starts at the widest class, and the scroll box's tag is kept equal to it.
    FClasse = 4;
    psList->SetTag(FClasse);
    itemAppPerNome = new TItemApp;
    MostraScheda(nullptr);
    rDownloadAppPerNome->hide();
    // The callbacks adapt the manager's signatures to the page's handlers and drop the unused
    // arguments; aborted and status are only read, because ReceiveFileEnd takes them by value.
    ListaAggiornamenti = new TDownloadFile();
    ListaAggiornamenti->OnBeforeStartDownload = [this](TItemDownload* item, QObject* obj) { BeforeStartDownload(item, obj); };
    ListaAggiornamenti->OnReceiveFileStart = [this](QObject*, qint64, QObject* obj, TItemDownload* item) {
        ReceiveFileStart(obj, item);
    };
    ListaAggiornamenti->OnReceiveFile = [this](QObject*, qint64 length, qint64 read, bool&, QObject*, TItemDownload* item) {
        ReceiveFile(length, read, item);
    };
    ListaAggiornamenti->OnReceiveFileEnd = [this](QObject*, qint64, bool& aborted, QObject* obj, TItemDownload* item,
                                                  QString&, int& status) { ReceiveFileEnd(aborted, obj, item, status); };
    wsFrame1->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs& e) { wsFrame1FrameEvent(e.EventCode, e.StData); };
    // Every category button starts unselected, in light grey.
    for (TRectangle* b : BottoniCategoria()) {
        b->SetTag(0);
        for (TText* t : b->findChildren<TText*>()) t->SetFontColor(KitColor(0xFFC0C0C0));
    }
    DisponiCassetto();
}

// Pointers are nulled after deletion so the destructor's later delete is a no-op.
void TfmStore::ReleaseFrame() {
    delete ListaAggiornamenti;
    ListaAggiornamenti = nullptr;
    delete itemAppPerNome;
    itemAppPerNome = nullptr;
}

void TfmStore::ActivateFrame() {
    // Clears the tag so the next timer tick is not skipped, then waits 200 ms before tmShowTimer
    // loads or shows the catalogue.
    MostraScheda(nullptr);
    tmAggiornaTag = 0;
    tmShow.start();
    layTopResized();
}

// Also closes the sheet and the by-name download panel.
void TfmStore::DeactivateFrame() {
    MostraScheda(nullptr);
    rDownloadAppPerNome->hide();
    tmAggiornaTag = 0;
    // The search box goes back to the page: the window's top bar shows it only for the Store.
    if (rRicercaStore->parentWidget() != layTop) {
        rRicercaStore->setParent(layTop);
        rRicercaStore->SetAlign(alRight);
        rRicercaStore->SetMargins(QMargins(0, 6, 10, 5));
        rRicercaStore->show();
    }
}

// Back is handled only through the swipe menu; without one the request is refused.
bool TfmStore::BackRequest() { return SwipeMenu && SwipeMenu->GoBack(); }

TAlphaColor TfmStore::ColoreSelezione() const { return SwipeMenu ? SwipeMenu->ColorSelect : 0xFFFFA500; }
TAlphaColor TfmStore::ColoreTitoli() const { return SwipeMenu ? SwipeMenu->ColorBkTitle : 0xFF4B4B4B; }
TAlphaColor TfmStore::ColoreMenu() const { return SwipeMenu ? SwipeMenu->ColorBkMenu : 0xFFE0E0E0; }

// ---- loading and categories ----

void TfmStore::tmShowTimer() {
    // Does nothing while a load runs. A catalogue already in memory is shown by selecting all
    // applications, which schedules a rebuild; otherwise the catalogue is loaded.
    tmShow.stop();
    if (FCaricamento) return;
    if (ItemApps && !ItemApps->App.isEmpty()) {
        SelezionaCategoria(btTutteLeApp);
        return;
    }
    CaricaCatalogo();
}

void TfmStore::rCatalogoAssenteClick() {
    if (!FCaricamento) CaricaCatalogo();
}

// The catalogue is imported on a task; the grid does not read it until the task hands back.
void TfmStore::CaricaCatalogo() {
    // Set before the task starts so that tmShowTimer, the retry panel and tmAggiornaTimer all hold
    // off until the GUI callback clears it.
    FCaricamento = true;
    rCatalogoAssente->hide();
    if (SwipeMenu) SwipeMenu->StartWait(this);
    // If the page is destroyed before the import ends, the GUI callback finds the pointer null and
    // does nothing.
    QPointer<TfmStore> pagina(this);
    AvviaInPool(*QThreadPool::globalInstance(), [pagina] {
        CaricaApps();
        EseguiInGui([pagina] {
            if (!pagina) return;
            pagina->FCaricamento = false;
            if (pagina->SwipeMenu) pagina->SwipeMenu->EndWait(pagina);
            // The retry panel appears when the import left no applications, and is raised above
            // the grid.
            pagina->rCatalogoAssente->setVisible(!ItemApps || ItemApps->App.isEmpty());
            pagina->rCatalogoAssente->raise();
            // Selecting all applications triggers the first rebuild.
            pagina->SelezionaCategoria(pagina->btTutteLeApp);
        });
    });
}

// Drawer buttons in their top-to-bottom order; the all-applications button comes first.
QList<TRectangle*> TfmStore::BottoniCategoria() const {
    return {btTutteLeApp, btRetail, btRistorazione, btPlanning, btAppMobile, btModuli, btUtility};
}

// Maps a button to the code matched against each application's categories; all applications, or an
// unknown button, yields an empty code, which means no filter.
QString TfmStore::CodiceCategoria(const TRectangle* button) const {
    if (button == btRetail) return QStringLiteral("RETAIL");
    if (button == btRistorazione) return QStringLiteral("RISTORAZIONE");
    if (button == btPlanning) return QStringLiteral("PLANNING");
    if (button == btAppMobile) return QStringLiteral("MOBILE");
    if (button == btModuli) return QStringLiteral("MODULO");
    if (button == btUtility) return QStringLiteral("UTILITY");
    return {};
}

void TfmStore::SelezionaCategoria(TRectangle* button) {
    if (!button) return;
    // The dimmed colour is darker on a white menu, so unselected buttons stay readable.
    const QColor spento = KitColor(ColoreMenu() == 0xFFFFFFFF ? 0xFF808080 : 0xFFC0C0C0);
    for (TRectangle* b : BottoniCategoria()) {
        b->SetTag(0);
        for (TText* t : b->findChildren<TText*>()) t->SetFontColor(spento);
        for (TImage* i : b->findChildren<TImage*>()) i->SetTintColor(spento);
    }
    // The underline shrinks, moves under the button and grows back.
    const bool chiuso = FMenuChiuso;
    // Running underline animations are stopped so a new choice starts from the current width and
    // position.
    StopPropertyAnimation(lineSelezione, QStringLiteral("Width"));
    StopPropertyAnimation(lineSelezione, QStringLiteral("Position.Y"));
    // The underline's x position is 6 for the closed drawer and 28 for the open one, matching
    // btHideMenuClick.
    lineSelezione->move(chiuso ? 6 : 28, lineSelezione->y());
    // For example, a button at y 100 that is 40 high puts the underline at y 130.
    const qreal y = button->y() + button->height() - 10;
    QPointer<TRectangle> linea(lineSelezione);
    // Three steps are chained: the width goes to 0 in 0.2 s, the underline moves to y in 0.2 s,
    // then the width grows back; each step checks first that the line still exists.
    AnimateFloat(lineSelezione, QStringLiteral("Width"), 0, 0.2, atIn, itLinear, [linea, y, chiuso] {
        if (!linea) return;
        linea->move(chiuso ? 6 : 28, linea->y());
        AnimateFloat(linea, QStringLiteral("Position.Y"), y, 0.2, atIn, itLinear, [linea] {
            if (linea) AnimateFloat(linea, QStringLiteral("Width"), kLunghezzaSottolineatura, 0.21);
        });
    });
    const QColor acceso = KitColor(ColoreTitoli());
    for (TText* t : button->findChildren<TText*>()) t->SetFontColor(acceso);
    for (TImage* i : button->findChildren<TImage*>()) i->SetTintColor(acceso);
    CategoriaSelected = CodiceCategoria(button);
    FCategoriaScelta = true;
    button->SetTag(1);
    // Restarting the timer pushes the rebuild 400 ms past the last change.
    tmAggiorna.stop();
    tmAggiorna.start();
}

void TfmStore::btTutteLeAppClick(QObject* sender) {
    MostraScheda(nullptr);
    auto* button = qobject_cast<TRectangle*>(sender);
    // Clicking the category that is already selected only closes the sheet.
    if (button && !(FCategoriaScelta && CodiceCategoria(button) == CategoriaSelected)) SelezionaCategoria(button);
}

// ---- the grid ----

int TfmStore::ClasseLarghezza() const {
    // For example, a width of 700 gives class 2, and 1000 gives class 4.
    const int w = psList->width();
    if (w < 580) return 1;
    if (w < 800) return 2;
    if (w < 1000) return 3;
    return 4;
}

void TfmStore::tmAggiornaTimer() {
    // While a rebuild runs, the tick returns before stopping the timer, so it fires again 400 ms
    // later.
    if (tmAggiornaTag == 1) return;
    tmAggiorna.stop();
    // Width class and button layout are updated even when there is no catalogue to show.
    const int classe = ClasseLarghezza();
    FClasse = classe;
    psList->SetTag(classe);
    PosizionaBottoni(classe);
    uiList->NewNodeModel(exAppRow, classe >= 3 ? 2 : 1);
    if (FCaricamento || !ItemApps || ItemApps->App.isEmpty()) return;

    tmAggiornaTag = 1;
    uiList->ClearNodes();
    ::SetOpacity(psList, 0.4);
    AnimateFloat(psList, QStringLiteral("Opacity"), 1, 0.2);
    // The free badge is hidden on the template; uiListNodeCreation shows it again on each free
    // application's card.
    exAppRow->findChild<QWidget*>(QStringLiteral("rModuloAttivo"))->hide();
    // Upper-cased so that matching against the upper-cased name ignores case.
    const QString q = etRicerca->text().toUpper();
    const bool tutte = CategoriaSelected.isEmpty();
    const bool senzaRicerca = q.trimmed().isEmpty();
    uiList->BeginUpdate();
    for (TItemApp* a : ItemApps->App) {
        if (!tutte) {
            bool trovata = false;
            // Categories are separated by '|'; for example, "Retail | MOBILE" matches the code
            // RETAIL once trimmed and compared without case.
            for (const QString& c : a->categoriesst().split(u'|'))
                if (c.trimmed().compare(CategoriaSelected, Qt::CaseInsensitive) == 0) {
                    trovata = true;
                    break;
                }
            if (!trovata) continue;
        }
        // Any search text must appear in the name or match the search tags through CercaParole.
        if (!senzaRicerca && !a->name().toUpper().contains(q) && !CercaParole(a->tagsearchst(), q)) continue;
        // An application with a background name uses the full-width card model.
        if (TuiListNode* card = uiList->Add(a->backgroundName().isEmpty() ? exAppRow : exAppRowFull))
            card->ItemObj = a;
    }
    uiList->EndUpdate();
    psList->update();
    tmAggiornaTag = 0;
}

// Shows the clear button only when there is text, and delays the rebuild.
void TfmStore::etRicercaTyping() {
    btClearRicerca->setVisible(!etRicerca->text().isEmpty());
    tmAggiorna.stop();
    tmAggiorna.start();
}

void TfmStore::btClearRicercaClick() {
    etRicerca->clear();
    btClearRicerca->hide();
    tmAggiorna.stop();
    tmAggiorna.start();
}

// Only a change of width class rebuilds; for example, going from 600 to 750 wide stays in class 2
// and does nothing.
void TfmStore::psListResized() {
    if (ClasseLarghezza() == FClasse) return;
    tmAggiorna.stop();
    tmAggiorna.start();
}

TItemApp* TfmStore::AppDi(const TuiListNode* node) const {
    return node ? static_cast<TItemApp*>(node->ItemObj) : nullptr;
}

// Fills each card as the list creates it, using the model's own control names for the full and the
// normal card.
void TfmStore::uiListNodeCreation(TuiListNode* node) {
    TItemApp* a = AppDi(node);
    QWidget* card = node ? node->MainObj() : nullptr;
    if (!a || !card) return;
    // Shadows are added only when the application style asks for them.
    if (Contesto().AppStyle.isUtilizzaOmbre) SetShadowEffect(card, TShadowParams{2, 45, 0.2, 0.2, Qt::black});
    const bool full = node->ModelName == exAppRowFull->objectName();
    // The short description is used when there is no long one.
    const QString descrizione = a->description().isEmpty() ? a->shortdescription() : a->description();
    node->SetsValoreName(full ? QStringLiteral("txDescriptionAppFull") : QStringLiteral("txDescriptionApp"), descrizione);
    const QString server = IndirizzoCatalogServer();
    const QString logo = full ? QStringLiteral("imgLogoAppFull") : QStringLiteral("imgLogoApp");
    // The title text is set only for an application without a logo; otherwise the logo picture
    // takes its place.
    if (a->logoName().isEmpty()) node->SetsValoreName(full ? QStringLiteral("txTitoloRowFull") : QStringLiteral("txTitolo"), a->name());
    else MostraImmagine(node, logo, &TItemApp::dselogo, &TItemApp::IsNulllogo, server + QStringLiteral("/appimages/") + a->logoName());
    MostraImmagine(node, full ? QStringLiteral("imgScreenFull") : QStringLiteral("imgScreen"), &TItemApp::dsescreenImage,
                   &TItemApp::IsNullscreenImage, server + QStringLiteral("/screenimages/") + a->screenName());
    // The badge shows on free applications only.
    MostraWidget(node->FindObj(full ? QStringLiteral("rModuloAttivoRowFull") : QStringLiteral("rModuloAttivo")), a->isFree());
    if (full) {
        const QString sfondo = a->backgroundName().trimmed();
        if (!sfondo.isEmpty()) {
            // A false flag means the background is already cached; otherwise the cache is cleared
            // and the picture fetched with the code BACK.
            if (!a->IsNullbackgroundImage) {
                if (auto* r = qobject_cast<TRectangle*>(node->FindObj(QStringLiteral("imgFullBackground"))))
                    r->SetFillImage(a->backgroundImage().value<QImage>());
            } else {
                a->SetbackgroundImage(QVariant());
                GetImageStore(node, server + QStringLiteral("/screenimages/") + sfondo, QStringLiteral("BACK"));
            }
        }
        // Full cards have no platform icons.
        return;
    }
    // The Android icon shows for a package file or a Play Store link.
    MostraWidget(node->FindObj(QStringLiteral("imgDownloadAndroid")), !a->Apk().isEmpty() || !a->PlayStore().isEmpty());
    MostraWidget(node->FindObj(QStringLiteral("imgDownloadApple")), !a->AppStore().isEmpty());
    MostraWidget(node->FindObj(QStringLiteral("imgDownloadWindows")), !a->FileExe().isEmpty());
}

// A card picture: the application's copy when there is one; otherwise it is
// fetched once for the application and shown on whatever card shows it then.
void TfmStore::MostraImmagine(TuiListNode* node, const QString& controllo, QVariant TItemApp::*cache,
                              bool TItemApp::*flag, const QString& url) {
    TItemApp* a = AppDi(node);
    // A false flag means the picture was already requested, so the cache is used. It stays empty
    // when that fetch failed or is still running, and then nothing is shown.
    if (!(a->*flag)) {
        const QImage img = (a->*cache).value<QImage>();
        if (!img.isNull()) AssegnaImmagine(node->FindObj(controllo), img);
        return;
    }
    a->*flag = false;  // asked for: not again
    // Nothing is fetched when the name part is missing, that is, when the address is blank or ends
    // in '/'.
    if (url.trimmed().isEmpty() || url.endsWith(u'/')) return;
    QPointer<TfmStore> pagina(this);
    AvviaInRete([pagina, a, controllo, cache, url] {
        QImage img;
        if (!HttpGetBitmap(&img, url, {}, kImmagineTimeOutMs) || img.isNull()) return;
        EseguiInGui([&] {
            // The catalogue can be reloaded while the request runs, so the application must still
            // be in it. The card is looked up again because the list may show the application on a
            // different node by now.
            if (!pagina || !ItemApps || !ItemApps->App.contains(a)) return;
            a->*cache = QVariant::fromValue(img);
            if (TuiListNode* n = pagina->uiList->FindNode(a, nullptr)) AssegnaImmagine(n->FindObj(controllo), img);
        });
    });
}

// Unlike MostraImmagine there is no once-only flag; the code BACK stores and shows the background,
// and any other code stores the logo.
void TfmStore::GetImageStore(TuiListNode* node, const QString& url, const QString& customCode) {
    TItemApp* a = AppDi(node);
    if (!a || url.trimmed().isEmpty()) return;
    QPointer<TfmStore> pagina(this);
    AvviaInRete([pagina, a, url, customCode] {
        QImage img;
        if (!HttpGetBitmap(&img, url.trimmed(), {}, kImmagineTimeOutMs) || img.isNull()) return;
        EseguiInGui([&] {
            if (!pagina || !ItemApps || !ItemApps->App.contains(a)) return;
            TuiListNode* n = pagina->uiList->FindNode(a, nullptr);
            if (customCode == QLatin1String("BACK")) {
                a->SetbackgroundImage(QVariant::fromValue(img));
                if (auto* r = n ? qobject_cast<TRectangle*>(n->FindObj(QStringLiteral("imgFullBackground"))) : nullptr)
                    r->SetFillImage(img);
            } else {
                a->Setlogo(QVariant::fromValue(img));
                if (n) AssegnaImmagine(n->FindObj(QStringLiteral("imgLogoApp")), img);
            }
        });
    });
}

// The open-in-browser button appears only when the application has a store sheet; without one, the
// browser gets the logo's address, or an empty address when there is no logo.
void TfmStore::uiListNodeTap(TuiListNode* node, const QString& objName) {
    btApriBrowser->hide();
    TItemApp* a = AppDi(node);
    if (!a) return;
    if (objName == QLatin1String("btInfoAPP") || objName == QLatin1String("btInfoAppFull"))
        TapFeedback(node->FindObj(objName), 0xFF000000, 0.6);
    sitoBrowser.clear();
    const QString server = IndirizzoCatalogServer();
    const QString scheda = a->storeSheet().trimmed();
    if (!scheda.isEmpty()) {
        sitoBrowser = server + QStringLiteral("/storesheet/") + scheda;
        ApriNelBrowser(sitoBrowser);
        btApriBrowser->show();
    } else {
        ApriNelBrowser(a->logoName().isEmpty() ? QString() : server + QStringLiteral("/appimages/") + a->logoName());
    }
    MostraScheda(node);
}

// ---- drawer ----

void TfmStore::btHideMenuClick() {
    // Running drawer animations are stopped so a toggle can reverse one half-way.
    for (const char* p : {"Width", "RotationAngle"}) StopPropertyAnimation(rMenuStore, QLatin1String(p));
    StopPropertyAnimation(imgHideMenu, QStringLiteral("RotationAngle"));
    tmHide.stop();
    QList<QWidget*> didascalie{labCategorie, btScaricaNomeApp};
    // Each category button contributes its caption to the list of captions.
    for (TRectangle* b : BottoniCategoria()) didascalie << b->findChild<TText*>();
    FMenuChiuso = !FMenuChiuso;
    btHideMenu->SetTag(FMenuChiuso ? 1 : 0);
    // On opening, the captions come back only when tmHide fires; on closing, they are hidden at
    // once, before the width shrinks.
    if (!FMenuChiuso) {
        AnimateFloat(imgHideMenu, QStringLiteral("RotationAngle"), 0, 0.2);
        AnimateFloat(rMenuStore, QStringLiteral("Width"), kLarghezzaAperto, 0.2);
        lineSelezione->move(28, lineSelezione->y());
        tmHide.start();
    } else {
        for (QWidget* w : didascalie) w->hide();
        ::SetOpacity(labCategorie, 0);
        AnimateFloat(imgHideMenu, QStringLiteral("RotationAngle"), 180, 0.2);
        AnimateFloat(rMenuStore, QStringLiteral("Width"), kLarghezzaChiuso, 0.2);
        lineSelezione->move(6, lineSelezione->y());
    }
}

// Restores the captions and the drawer title hidden when the drawer closed.
void TfmStore::tmHideTimer() {
    tmHide.stop();
    ::SetOpacity(labCategorie, 1);
    for (TRectangle* b : BottoniCategoria()) b->findChild<TText*>()->show();
    labCategorie->show();
    btScaricaNomeApp->show();
}

// ---- search box placement ----

void TfmStore::SetLayRicercaMain(QWidget* place) {
    // The event filter moves from the old place to the new one, so layTopResized follows the new
    // place's resize, show and hide events.
    if (layRicercaMain == place) return;
    if (layRicercaMain) layRicercaMain->removeEventFilter(this);
    layRicercaMain = place;
    if (place) place->installEventFilter(this);
    layTopResized();
}

bool TfmStore::eventFilter(QObject* watched, QEvent* e) {
    // Only a change in width lays out the sheet's buttons again, and only when some buttons are
    // shown.
    if (watched == HorzScrollBox1 && e->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(e)->oldSize().width() != HorzScrollBox1->width()) {
        if (!FBottoniScheda.isEmpty()) DisponiBottoniScheda(FBottoniScheda);
    }
    if (watched == layRicercaMain &&
        (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::Hide))
        layTopResized();
    return TLayout::eventFilter(watched, e);
}

// A place of the top bar that is hidden or at most 200 wide cannot hold the box.
void TfmStore::layTopResized() {
    if (!layRicercaMain) return;
    // For example, a visible place 180 wide keeps the box in the page header.
    const bool nellaPagina = layRicercaMain->isHidden() || layRicercaMain->width() <= 200;
    QWidget* posto = nellaPagina ? static_cast<QWidget*>(layTop) : layRicercaMain.data();
    // The header is 45 high while it holds the box; otherwise its height equals the drawer's top
    // margin.
    const int altezza = nellaPagina ? 45 : rMenuStore->Margins().top();
    if (layTop->height() != altezza) {
        layTop->resize(layTop->width(), altezza);
        if (auto* p = qobject_cast<TControl*>(layTop->parentWidget())) p->Realign();
    }
    // The box is reparented and aligned only when its place changes.
    if (rRicercaStore->parentWidget() == posto) return;
    rRicercaStore->setParent(posto);
    if (nellaPagina) {
        rRicercaStore->SetAlign(alRight);
        rRicercaStore->SetMargins(QMargins(0, 6, 10, 5));
    } else {
        rRicercaStore->SetAlign(alClient);
        rRicercaStore->SetMargins(QMargins(0, 14, 16, 14));
    }
    rRicercaStore->show();
    if (auto* c = qobject_cast<TControl*>(posto)) c->Realign();
}
