#pragma once
// TMainFrm: the program's only window. A top bar with the brand's logo and
// version, a popup menu and the tab bar of the three main pages; below it the
// swipe menu shows one main page at a time, and dialog-like pages open in the
// overlay host over a frozen picture of the page. Closing waits while a
// downloaded file is being put in place.
#include "app/AutoAggiornamento.h"
#include "ui/frame/FrameEvents.h"
#include "ui/kit/Control.h"

#include <QTimer>

class TAniIndicator;
class TImage;
class TLayout;
class TPannelloAutoAggiornamento;
class TPopMenu;
class TPopMenuVoce;
class TRectangle;
class TScrollBox;
class TSpeedButton;
class TSwipeMenu;
class TText;
class TuiList;
class TwsFrame;

class TMainFrm : public TControl, public IVistaAutoAggiornamento {
    Q_OBJECT
public:
    explicit TMainFrm(QWidget* parent = nullptr);
    ~TMainFrm() override;

    // ---- controls, by their names in the window ----
    TImage* imgSfondo = nullptr;
    TImage* imgScreenShot = nullptr;
    TwsFrame* wsFrame = nullptr;
    TLayout* layPage = nullptr;
    TRectangle* rLoading = nullptr;
    TRectangle* rLoadingBox = nullptr;
    TAniIndicator* aniLoading = nullptr;
    TText* txPercDone = nullptr;
    TText* txLoading = nullptr;
    TSwipeMenu* SwipeMenu = nullptr;
    TPopMenu* popMenu = nullptr;
    TPopMenuVoce* btDatiFatturaElettronica = nullptr;
    TPopMenuVoce* btRaccoltaDatiVuroStore = nullptr;
    TPopMenuVoce* btCronologia = nullptr;
    TPopMenuVoce* btImpostaPassword = nullptr;
    TPopMenuVoce* btAssistenza = nullptr;
    TLayout* layTop = nullptr;
    TLayout* layMasterMenu = nullptr;
    TRectangle* rMenuSfondoWhite = nullptr;
    TImage* imgMenu = nullptr;
    TRectangle* rLogoQuorvane = nullptr;
    TImage* imgLogoQuorvane = nullptr;
    TText* txinfoVersion = nullptr;
    TScrollBox* psMenuTop = nullptr;
    TuiList* ulMenuTop = nullptr;
    TSpeedButton* btTabAggiornamenti = nullptr;
    TSpeedButton* btTabSetup = nullptr;
    TSpeedButton* btTabStore = nullptr;
    TRectangle* lineSelezione = nullptr;
    TLayout* layClientRicerca = nullptr;
    TPannelloAutoAggiornamento* rLoadingAggiornamento = nullptr;
    QTimer tmResizePopMenu;
    QTimer tmChiudi;
    int tmChiudiTag = 0;  // firings of tmChiudi

    // ---- behaviour ----
    void ApplicaStile();
    void CreaMenuTop();
    // One handler for the three tabs; any other sender does nothing.
    void TabClick(QObject* sender);
    void AdattaRicerca();
    void layMasterMenuClick();
    // Asks for the access password; until it is given nothing else in the window acts.
    void RichiestaPassword();
    // Shows a dialog-like page in the overlay host over a frozen picture of the page.
    void ApriOverlay(const QString& pageClass, int sizePerc, bool bkClickGoBack, int id1 = 0,
                     const QString& stData1 = {});
    bool isOverlayAperto() const;

    // The program's own update (started when the window is first shown).
    TAutoAggiornamento* AutoAggiornamento = nullptr;
    void MostraAutoAggiornamento(const QString& versioneAttuale, const QString& versioneNuova) override;
    void ProgressoAutoAggiornamento(int percentuale) override;
    void FineAutoAggiornamento() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void FormCreate();
    void CreaBarraAlta();
    void CreaMenuPopup();
    void CreaPannelloAttesa();
    void FormShow();
    void popMenuPopup();
    void popMenuClosePopup();
    void tmResizePopMenuTimer();
    void btAssistenzaClick();
    void btImpostaPasswordClick();
    void btCronologiaClick();
    void btRaccoltaDatiVuroStoreClick();
    void btDatiFatturaElettronicaClick();
    void wsFrameFrameEvent(const TwsFrameEventArgs& e);
    void SwipeMenuFrameEvent(const QString& eventType);
    void SwipeMenuFrameStartEndWait(bool startWait, const QString& msg);
    void AdattaRiquadroAttesa();
    void ChiudiOverlay();
    // Ends the program: the window takes no more input and closes.
    void Esci();
    void AvviaAutoAggiornamento();
    void tmChiudiTimer();
    QList<TSpeedButton*> Tabs() const;

    bool FMostrato = false;
    bool FAssistenzaVisibile = false;
    bool FAccessoInAttesa = false;  // the access password is being asked for
    bool FCronologiaAperta = false;  // the history sheet is open: the page under it is read again when it closes
};
