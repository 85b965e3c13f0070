#pragma once
// The Setup page: the applications of the setup catalogue with their
// installable packages (one application open at a time), and the install of
// the package the user picks: the install folder is asked for, then every
// file is fetched on a background task, put in place and acted upon, with
// progress, a stop between files and a closing message. A status line tells
// about the Firebird server and a nearly full disk.
#include "ui/frame/FrameView.h"
#include "ui/kit/KitTypes.h"
#include "ui/kit/Layout.h"
#include "ui/list/UiListNode.h"
#include "ui/msg/MsgTypes.h"

#include <QPointer>
#include <QTimer>
#include <atomic>
#include <functional>

class QPropertyAnimation;
class QThread;
class TImage;
class TItemDownloadSetup;
class TItemFiles;
class TItemSetup;
class TMsgFrame;
class TProgressBar;
class TRectangle;
class TScrollBox;
class TSwipeMenu;
class TText;
class TuiBtn;
class TuiList;
class TwsFrame;

class TfmSetup : public TLayout, public IFrameView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmSetup(QWidget* parent = nullptr);
    ~TfmSetup() override;

    // ---- page interface ----
    void InitFrame(TSwipeMenu* swipeMenu, TwsFrame* wsFrame) override;
    void ActivateFrame() override;
    bool BackRequest() override;

    // ---- page state ----
    QThread* ThrSetup = nullptr;  // the running install task's thread; none between installs
    QString DirDownload;          // install folder of the current (or last) install, with separator
    TSwipeMenu* SwipeMenu = nullptr;
    TwsFrame* wsFrame = nullptr;
    // Stop state of an install: 0 running, 1 stop pressed, 2 question open,
    // 3 stop confirmed, 4 transport error. Mirrored in btInterrompi's Tag.
    enum { StopNessuno = 0, StopRichiesto = 1, StopDomanda = 2, StopConfermato = 3, StopErrore = 4 };
    int StatoStop() const { return FStop.load(); }

    // What ends the program after a completed install has started the copy in
    // the install folder: the application leaves its event loop.
    std::function<void()> TerminaProgramma;

    // ---- header and list ----
    TLayout* layTop = nullptr;
    TText* txInfoSetup = nullptr;
    TScrollBox* PresentedScrollBox1 = nullptr;
    TuiList* ulSetup = nullptr;

    // ---- application row template ----
    TLayout* exApp = nullptr;
    TRectangle* rApp = nullptr;
    TImage* imgLogoSetup = nullptr;
    TText* txtDescrizione = nullptr;
    TText* txVersionApp = nullptr;
    TImage* btSitoApp = nullptr;
    TImage* imgEspandi = nullptr;

    // ---- package row template ----
    TLayout* exAppDownload = nullptr;
    TRectangle* rAppDownload = nullptr;
    TText* txtSubtitolo = nullptr;
    TText* txtSubdescrizione = nullptr;
    TImage* btDownloadSetup = nullptr;

    // ---- status line ----
    TLayout* Layout2 = nullptr;
    TText* txFirebirdInstalled = nullptr;

    // ---- download panel ----
    TRectangle* layDownloadBottom = nullptr;
    TImage* imgDownloadLogo = nullptr;
    TText* txDownloadPerc = nullptr;
    TImage* imgSpinner = nullptr;
    QPropertyAnimation* DownloadSpinnerAnimation = nullptr;
    TProgressBar* ProgressBarSetup = nullptr;
    TProgressBar* ProgressBarFile = nullptr;
    TText* txSetup = nullptr;
    TText* txFile = nullptr;
    TText* txByteFile = nullptr;
    TText* txErroreFile = nullptr;
    TuiBtn* btInterrompi = nullptr;
    TImage* imgCompanyLogo = nullptr;

    // ---- messages ----
    TLayout* layClient = nullptr;
    TMsgFrame* MsgFrame1 = nullptr;

    QTimer tmShow;

    // ---- behaviour ----
    void AggiornaLista();
    void StartSetup(TItemDownloadSetup* ItemDownloadSetup);
    void ApriGruppo(int GroupID);
    bool isGruppoAperto(TuiListNode* Node) const;
    void MostraDownload(TItemDownloadSetup* ItemDownloadSetup);
    void VerificaFirebird();
    // The status line's text: the database service, its version and the free disk space.
    static QString TestoStatoFirebird();

    void tmShowTimer();
    void ulSetupNodeTap(TuiListNode* Node, const QString& ObjName);
    void btInterrompiClick();
    void txFirebirdInstalledClick() { VerificaFirebird(); }
    void MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult);

private:
    // Construction of the controls (FmSetupForm.cpp).
    void CreaControlli();
    void CreaIntestazione();
    void CreaModelloApp();
    void CreaModelloPacchetto();
    void CreaStatoFirebird();
    void CreaPannelloDownload();

    // The install run (FmSetupInstalla.cpp); the task's steps on the GUI thread.
    struct TFileInCorso;
    static void TaskInstallazione(QPointer<TfmSetup> pagina, TItemDownloadSetup* P, QString dir);
    void InizioFile(const TItemFiles* F, const QString& dir);
    void HttpClientReceiveData(qint64 AContentLength, qint64 AReadCount);
    void HttpClientRequestError(const QString& errore);
    void AzioneFile(const TFileInCorso& f, const QString& operazione);
    void ProgressoSetup();
    void FineSetup();
    void ScriviSetupLog(const QString& riga) const;
    // A message over the page, titled with the package's name.
    void Messaggio(TMsgType tipo, const QString& testo, const QString& codice = {});

    void ImpostaStop(int stato);

    void MostraErrore(const QString& testo);

    // The install in hand (or the last one): the download panel is drawn from it.
    struct TInstallazione {
        bool InCorso = false;  // from the chosen folder to the end: one install at a time
        QString Pacchetto;     // the package's name, the title of its messages
        QString Errore;        // what ended it in error
        int File = 0;          // the package's files
        int FileFatti = 0;     // of them, those dealt with
    };
    TInstallazione FInstallazione;
    int FGruppoAperto = 0;  // the application whose packages show; 0: none
    std::atomic<int> FStop{StopNessuno};
};
