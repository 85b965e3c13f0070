#pragma once
// The Store page: the maker's application catalogue as a grid of cards,
// filtered by a drawer of fixed categories and by a search text. A card opens
// the application's information sheet (a web page) with its links and
// downloads: the Windows program (installed into the home folder like an
// update), the Android package (into a chosen folder), or any application by
// its name.
#include "ui/frame/FrameView.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"

#include <QPointer>
#include <QTimer>

class QLineEdit;
class TAniIndicator;
class TArc;
class TDownloadFile;
class TImage;
class TItemApp;
class TItemDownload;
class TMsgFrame;
class TRectangle;
class TScrollBox;
class TSwipeMenu;
class TText;
class TuiList;
class TuiListNode;
class TWebBrowser;
class TwsFrame;

class TfmStore : public TLayout, public IFrameView {
    Q_OBJECT
    // The place in the window's top bar that can hold the search box.
    Q_PROPERTY(QWidget* layRicercaMain READ LayRicercaMain WRITE SetLayRicercaMain)
public:
    Q_INVOKABLE explicit TfmStore(QWidget* parent = nullptr);
    ~TfmStore() override;

    // ---- page interface ----
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ReleaseFrame() override;
    void ActivateFrame() override;
    void DeactivateFrame() override;
    bool BackRequest() override;

    // ---- page state ----
    QString CategoriaSelected;
    QString sitoBrowser;
    TuiListNode* NodeAttivo = nullptr;
    TItemApp* itemAppPerNome = nullptr;
    TDownloadFile* ListaAggiornamenti = nullptr;
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;
    QWidget* LayRicercaMain() const { return layRicercaMain; }
    void SetLayRicercaMain(QWidget* place);
    QPointer<QWidget> layRicercaMain;

    // ---- category drawer ----
    TRectangle* rMenuStore = nullptr;
    TRectangle* btTutteLeApp = nullptr;
    TText* labCategorie = nullptr;
    TRectangle* btRetail = nullptr;
    TRectangle* btRistorazione = nullptr;
    TRectangle* btPlanning = nullptr;
    TRectangle* btAppMobile = nullptr;
    TRectangle* btModuli = nullptr;
    TRectangle* btUtility = nullptr;
    TRectangle* lineSelezione = nullptr;
    TRectangle* btScaricaNomeApp = nullptr;
    TText* txScaricaNomeApp = nullptr;
    TRectangle* btHideMenu = nullptr;
    TImage* imgHideMenu = nullptr;

    // ---- header and search ----
    TLayout* layTop = nullptr;
    TRectangle* rRicercaStore = nullptr;
    QLineEdit* etRicerca = nullptr;
    TImage* btClearRicerca = nullptr;

    // ---- grid ----
    TLayout* layGriglia = nullptr;
    TScrollBox* psList = nullptr;
    TuiList* uiList = nullptr;
    TRectangle* exAppRow = nullptr;
    TLayout* layClientData = nullptr;
    TLayout* layButtons = nullptr;
    TRectangle* exAppRowFull = nullptr;
    TRectangle* rCatalogoAssente = nullptr;  // the catalogue could not be loaded
    TText* txCatalogoAssente = nullptr;

    // ---- information sheet ----
    TLayout* layStoreSheet = nullptr;
    TRectangle* rSchedaTop = nullptr;
    TRectangle* btApriBrowser = nullptr;
    TRectangle* rBrowser = nullptr;
    TWebBrowser* WebBrowser = nullptr;  // made on the first sheet; detached while no sheet shows
    TRectangle* rSchedaBottom = nullptr;
    TScrollBox* HorzScrollBox1 = nullptr;
    QWidget* layHButton = nullptr;
    TRectangle* btSitoWeb = nullptr;
    TRectangle* btScaricaFileExe = nullptr;
    TText* txScaricaExe = nullptr;
    TRectangle* btScaricaFileExeVerifica = nullptr;
    TAniIndicator* aniDownloadExe = nullptr;
    TRectangle* btScaricaAPK = nullptr;
    TRectangle* btAppStore = nullptr;
    TRectangle* btPlayStore = nullptr;
    TRectangle* btWiki = nullptr;
    TRectangle* rDownloadExe = nullptr;
    TText* txDownloadScaricaExe = nullptr;
    TArc* arcDownloadExe = nullptr;
    TText* txPercentDoneExe = nullptr;
    TRectangle* rDownloadApk = nullptr;
    TText* txDownloadScaricaApk = nullptr;
    TArc* arcDownloadApk = nullptr;
    TText* txPercentDoneApk = nullptr;

    // ---- download by name ----
    TRectangle* rDownloadAppPerNome = nullptr;
    TText* txDownloadPerNome = nullptr;
    TArc* arcDownloadPerNome = nullptr;
    TText* txPercentPerNome = nullptr;
    TAniIndicator* aniDownloadAppPerNome = nullptr;
    TwsFrame* wsFrame1 = nullptr;
    TMsgFrame* MsgFrame1 = nullptr;

    QTimer tmShow;
    QTimer tmAggiorna;
    QTimer tmHide;
    int tmAggiornaTag = 0;  // 1 while the grid is being rebuilt

    // ---- behaviour ----
    // 1: < 580, 2: < 800, 3: < 1000, 4: wider (the grid's scroll box).
    int ClasseLarghezza() const;
    void SelezionaCategoria(TRectangle* button);
    void MostraScheda(TuiListNode* node);
    QList<TRectangle*> BottoniCategoria() const;
    QString CodiceCategoria(const TRectangle* button) const;
    TItemApp* AppDi(const TuiListNode* node) const;

    void tmShowTimer();
    void tmAggiornaTimer();
    void tmHideTimer();
    void btTutteLeAppClick(QObject* sender);
    void btHideMenuClick();
    void etRicercaTyping();
    void btClearRicercaClick();
    void psListResized();
    void layTopResized();
    void uiListNodeCreation(TuiListNode* node);
    void uiListNodeTap(TuiListNode* node, const QString& objName);
    void rSchedaTopClick();
    void btApriBrowserClick();
    void btSitoWebClick();
    void btWikiClick();
    void btAppStoreClick();
    void btPlayStoreClick();
    void btScaricaFileExeClick();
    void btScaricaAPKClick();
    void btScaricaNomeAppClick();
    void HorzScrollBox1Click();
    void rCatalogoAssenteClick();
    void wsFrame1FrameEvent(const QString& eventCode, const QString& stData);
    void GetImageStore(TuiListNode* node, const QString& url, const QString& customCode);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Construction of the controls (FmStoreForm.cpp).
    void CreaControlli();
    void CreaCassetto();
    void CreaIntestazione();
    void CreaGriglia();
    void CreaModelloRiga();
    void CreaModelloRigaFull();
    void CreaScheda();
    void CreaPannelliDownload();
    void DisponiCassetto();
    // Shows these buttons of the sheet, in this order, and lays them out.
    void DisponiBottoniScheda(const QList<TRectangle*>& visibili);

    // The sheet and the downloads (FmStoreScheda.cpp).
    void ApriNelBrowser(const QString& indirizzo);
    void AttaccaWeb();
    void StaccaWeb();
    void RicevutaVersioneExe(const QString& NomeApp, const QString& VersionApp, int intVersionApp);
    void BeforeStartDownload(TItemDownload* item, QObject* aItemObj);
    void ReceiveFileStart(QObject* aItemObj, TItemDownload* item);
    void ReceiveFile(qint64 AContentLength, qint64 AReadCount, TItemDownload* item);
    void ReceiveFileEnd(bool isAborted, QObject* aItemObj, TItemDownload* item, int StatusCode);
    QObject* OggettoDownload(TItemApp* app);

    // Pictures of a card, fetched once per application (FmStore.cpp).
    void MostraImmagine(TuiListNode* node, const QString& controllo, QVariant TItemApp::*cache,
                        bool TItemApp::*flag, const QString& url);
    void PosizionaBottoni(int classe);
    void CaricaCatalogo();

    TAlphaColor ColoreSelezione() const;
    TAlphaColor ColoreTitoli() const;
    TAlphaColor ColoreMenu() const;

    bool FCaricamento = false;  // the catalogue is being loaded on a task
    QList<TRectangle*> FBottoniScheda;  // the sheet's buttons shown, in their order
    bool FCategoriaScelta = false;      // a category button is selected (CategoriaSelected is its code)
    bool FMenuChiuso = false;           // the drawer shows its icons only
    int FClasse = 4;                    // the width class the grid was last laid out for
    // One download of each kind at a time: the sheet's button waits for the end of its own.
    bool FExeInCorso = false;
    bool FApkInCorso = false;
};
