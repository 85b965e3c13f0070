#pragma once
// The Updates page: one card per application executable of the home folder
// with its installed and latest version; offers the newer ones, one by one or
// all at once, with progress and cancellation per card. Above the cards, the
// brand's web site (or the offline notice).
#include "pages/SchedaAggiornamento.h"
#include "ui/frame/FrameView.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"
#include "ui/list/UiListNode.h"

#include <QDate>
#include <QTimer>

class QObject;
class TAniIndicator;
class TDownloadFile;
class TImage;
class TItemDownload;
class TRectangle;
class TScrollBox;
class TSwipeMenu;
class TText;
class TuiList;
class TuiListNode;
class TWebBrowser;
class TwsFrame;

class TfmAggiornamenti : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmAggiornamenti(QWidget* parent = nullptr);
    ~TfmAggiornamenti() override;

    // ---- page interface ----
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ReleaseFrame() override;
    void ActivateFrame() override;
    void DeactivateFrame() override;
    bool BackRequest() override;

    // ---- page state ----
    TDownloadFile* ListaAggiornamenti = nullptr;
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;

    // ---- upper area: the brand's site or the offline notice ----
    TLayout* layMain = nullptr;
    TLayout* layMainInfo = nullptr;
    TRectangle* Rectangle3 = nullptr;
    TWebBrowser* WebBrowser1 = nullptr;  // made on first load; detached while the page is hidden
    TLayout* layOffline = nullptr;
    TImage* imgOffline = nullptr;
    TText* txOffline = nullptr;

    // ---- lower area: the cards ----
    TLayout* layApp = nullptr;
    TLayout* layAppTop = nullptr;
    TText* txLeTueApp = nullptr;
    TRectangle* btAggiornaTutto = nullptr;
    TText* txBtnAggiornaTutto = nullptr;
    TImage* imgAggiornaTutto = nullptr;
    TRectangle* btInterrompiTutto = nullptr;
    TText* txBtnInterrompiTutto = nullptr;
    TImage* imgInterrmpiTutto = nullptr;
    TScrollBox* psAppInstallate = nullptr;
    TuiList* uiList = nullptr;

    // ---- bottom strip ----
    TLayout* layBottom = nullptr;
    TText* txDirectoryHome = nullptr;
    TText* txQtaAggiornamento = nullptr;

    TwsFrame* wsNote = nullptr;  // hosts the release notes over the page

    QTimer tmShow;
    QTimer tmWait;

    // ---- card template ----
    TRectangle* exAppUpdate = nullptr;
    TImage* imgAppUpdate = nullptr;
    TText* txAppName = nullptr;
    TText* txAppVersion = nullptr;
    TText* btRipristina = nullptr;  // puts the ".old" copy back
    TText* txAppDescription = nullptr;
    TText* btSalta = nullptr;  // sets the offered version aside, or offers it again
    TText* btNovita = nullptr;  // the offered version's release notes, when published
    TRectangle* btAppdownload = nullptr;
    TText* txAppLastVersion = nullptr;
    TImage* imgAppLastVersion = nullptr;
    TText* txAppAggiornata = nullptr;
    TImage* layImageDone = nullptr;
    TLayout* layAppDownloading = nullptr;
    TText* txAppAggiornamento = nullptr;
    TAniIndicator* aniDownload = nullptr;
    TText* txPercentDone = nullptr;
    TText* btAnnulla = nullptr;

    // What the cards show, card by card in their order.
    TModelloAggiornamenti Modello;
    // The model of a card; none for a card of an earlier load.
    const TSchedaAggiornamento* SchedaDi(const TuiListNode* card) const;

    // ---- behaviour ----
    void LoadApplicationFiles();
    void RicevutaVersione(const QString& NomeApp, const QString& NomeFileApp, const QString& VersionApp,
                          int intVersionApp, const QDate& ReleaseDate, const QString& CustomCode);
    int AggiornaContatore();
    void AnnullaRiga(TuiListNode* card);
    // Puts the card's previous version (its ".old" copy) back in place.
    void RipristinaRiga(TuiListNode* card);
    // Sets the card's offered version aside, or offers it again.
    void SaltaRiga(TuiListNode* card);
    // Shows the release notes of the card's offered version.
    void ApriNote(TuiListNode* card);
    void btAggiornaTuttoClick();
    void btInterrompiTuttoClick();
    void Rectangle3Click();
    void txDirectoryHomeClick();

private:
    // Construction of the controls (FmAggiornamentiForm.cpp).
    void CreaControlli();
    void CreaAreaSito();
    void CreaAreaApp();
    void CreaStriscia();
    void CreaModelloScheda();

    void uiListNodeTap(TuiListNode* node, const QString& objName);
    void AvviaDownload(int i);
    void AdottaNomeLocale(TSchedaAggiornamento& s);
    // What the home folder and the settings say of the card's file: its
    // installed version, description and icon, the skip, the ".old" copy.
    void LeggiDatiInstallati(TSchedaAggiornamento& s);
    // Draws card i from its model (FmAggiornamentiSchede.cpp).
    void Disegna(int i);
    void AspettoAggiornaTutto(bool attivo, bool inCorso = false);
    int IndiceDi(const TuiListNode* card) const;

    // Download events.
    void InizioDownloadRiga(TItemDownload* ItemDownload);
    void ProgressoRiga(qint64 AContentLength, qint64 AReadCount, bool& AAbort, TItemDownload* ItemDownload);
    void FineDownloadRiga(bool isAborted, TItemDownload* ItemDownload);

    // Web view.
    void CaricaSito();
    void StaccaWeb();
    void AttaccaWeb();
    void WebBrowser1DidFailLoadWithError();

    TAlphaColor ColoreAccento() const;
    TAlphaColor ColoreTitoli() const;

    void ChiediNote(int i);

    int FCaricamento = 0;  // which load of the list the version answers belong to
};
