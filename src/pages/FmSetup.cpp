/*
 * Lists the applications of a setup catalogue and runs their downloads. ActivateFrame starts a
 * background check of the Firebird service and a timer whose tick loads the catalogue on a network
 * thread when none is held. AggiornaLista then builds one header row per application, with its
 * download rows hidden under the same group ID. Taps open one group at a time or start a download.
 * MostraDownload switches the progress panel and FInstallazione, while the atomic FStop carries a
 * stop request and the user's answer. InitFrame must run first, since it registers both row
 * models.
 */
#include "pages/FmSetup.h"

#include "pages/ControlliPagina.h"

#include "ui/kit/ResourcePicture.h"
#include "catalog/CaricaSetup.h"
#include "catalog/ListSetup.h"
#include "common/CartelleSistema.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/InfoSistema.h"
#include "common/Log.h"
#include "common/Percorsi.h"
#include "common/VersioneFile.h"
#include "net/ThreadRete.h"
#include "net/IndirizziServer.h"
#include "pages/LogoSetup.h"
#include "ui/controls/TapFeedback.h"
#include "ui/controls/UiBtn.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/remote/RemoteRows.h"
#include "ui/list/UiList.h"
#include "ui/msg/MsgFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPropertyAnimation>

namespace {

const QString kBtSitoApp = QStringLiteral("btSitoApp");
const QString kBtDownloadSetup = QStringLiteral("btDownloadSetup");
const QString kImgEspandi = QStringLiteral("imgEspandi");
const QString kRotazione = QStringLiteral("RotationAngle");

void Ombra(QWidget* w) {
    TShadowParams ombra;
    ombra.Distance = 2;
    ombra.Direction = 45;
    ombra.Softness = 0.2;
    ombra.Opacity = 0.2;
    SetShadowEffect(w, ombra);
}

}  // namespace

// tmShow fires once per activation after 200 ms, because tmShowTimer stops it. TerminaProgramma
// leaves the event loop with code 0 by default.
TfmSetup::TfmSetup(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmSetup"));
    CreaControlli();
    tmShow.setInterval(200);
    connect(&tmShow, &QTimer::timeout, this, [this] { tmShowTimer(); });
    TerminaProgramma = [] { QCoreApplication::exit(0); };
}

TfmSetup::~TfmSetup() = default;

// ---- page interface ----

void TfmSetup::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    SwipeMenu = swipeMenu;
    wsFrame = frame;
    ThrSetup = nullptr;
    // Title texts and the stop button take the menu's title colour, or the fallback when there is
    // no menu.
    const QColor titoli = KitColor(SwipeMenu ? SwipeMenu->ColorBkTitle : 0xFF4B4B4B);
    for (TText* t : {txInfoSetup, txSetup, txFile, txByteFile, txDownloadPerc, txErroreFile, txFirebirdInstalled})
        t->SetFontColor(titoli);
    btInterrompi->SetFontColor(titoli);
    btInterrompi->SetBitmapColor(titoli);
    btInterrompi->SetStroke(KitAlphaColor(titoli));
    layDownloadBottom->hide();
    if (Contesto().AppStyle.isUtilizzaOmbre) {
        Ombra(rApp);
        Ombra(rAppDownload);
    }
    QPixmap logo;
    if (LoadResourcePicture(Contesto().AppStyle.RisorsaLogoMenu, logo)) imgCompanyLogo->SetBitmap(logo.toImage());
    // AggiornaLista adds rows of both models, so they must be registered before the list is built.
    ulSetup->NewNodeModel(exApp, 1);
    ulSetup->NewNodeModel(exAppDownload, 1);
}

void TfmSetup::ActivateFrame() {
    VerificaFirebird();
    tmShow.start();
}

bool TfmSetup::BackRequest() { return SwipeMenu && SwipeMenu->GoBack(); }

void TfmSetup::tmShowTimer() {
    tmShow.stop();
    // When a catalogue is already held, the list is only rebuilt. Otherwise CaricaSetup runs on a
    // network thread between StartWait and EndWait, and the QPointer turns each GUI step into
    // nothing if the page is gone.
    if (ListSetup && !ListSetup->Setup.isEmpty()) {
        AggiornaLista();
        return;
    }
    QPointer<TfmSetup> pagina(this);
    AvviaInRete([pagina] {
        EseguiInGui([&] {
            if (!pagina) return;
            pagina->txInfoSetup->SetText(tr("Download indice setup in corso..."));
            if (pagina->SwipeMenu) pagina->SwipeMenu->StartWait(pagina);
        });
        const bool caricato = CaricaSetup();
        EseguiInGui([&] {
            if (!pagina) return;
            if (pagina->SwipeMenu) pagina->SwipeMenu->EndWait(pagina);
            if (caricato) pagina->AggiornaLista();
            else pagina->txInfoSetup->SetText(tr("Errore connessione"));
        });
    });
}

// ---- the list ----

void TfmSetup::AggiornaLista() {
    // Does nothing while an install runs or while rows exist. An empty catalogue returns before
    // StartWait, so no wait is left open.
    if (FInstallazione.InCorso || ulSetup->Count() > 0) return;
    ulSetup->ClearNodes();
    FGruppoAperto = 0;
    if (!ListSetup || ListSetup->Setup.isEmpty()) return;
    txInfoSetup->SetText(tr("Applicazioni disponibili per l'installazione"));
    if (SwipeMenu) SwipeMenu->StartWait(this);
    const QString catalogo = IndirizzoCatalogServer();
    // Group IDs count from 1, so 0 stays free for "no group open". Three applications get 1, 2 and
    // 3, and each download row takes its application's ID. The counter advances even when Add
    // fails.
    int gruppo = 0;
    ulSetup->BeginUpdate();
    for (TItemSetup* a : ListSetup->Setup) {
        ++gruppo;
        TuiListNode* riga = ulSetup->Add(exApp);
        if (!riga) continue;
        riga->ItemObj = a;
        riga->ItemGroupID = gruppo;
        riga->SetsValoreName(QStringLiteral("txtDescrizione"), a->description());
        if (auto* sito = Parte<QWidget>(riga, kBtSitoApp)) sito->setVisible(!a->website().isEmpty());
        if (!a->filenameApp().trimmed().isEmpty())
            GetLastVersionAppThrd(riga->FindObj(QStringLiteral("txVersionApp")), a->filenameApp(),
                                  tr("Versione "));
        auto* logo = Parte<TImage>(riga, QStringLiteral("imgLogoSetup"));
        // A logo already held is drawn at once. Otherwise it is fetched from the catalogue's
        // appimages folder, and only when both a logo name and a catalogue address are known.
        if (!a->IsNulllogo) {
            if (logo) logo->SetBitmap(*LogoSetup(a));
        } else if (!a->logoname().isEmpty() && !catalogo.isEmpty()) {
            GetImageThread(riga, imgLogoSetup, catalogo + QStringLiteral("/appimages/") + a->logoname(), LogoSetup(a));
        }
        bool primo = true;
        for (TItemDownloadSetup* p : a->DownloadSetup) {
            TuiListNode* sotto = ulSetup->Add(exAppDownload);
            if (!sotto) continue;
            sotto->ItemObj = p;
            sotto->ItemGroupID = gruppo;
            auto* fondo = Parte<TRectangle>(sotto, QStringLiteral("rAppDownload"));
            // A 24-bit colour from the catalogue becomes opaque.
            if (fondo && p->color() != 0) fondo->SetFill(TAlphaColor(p->color() + 0xFF000000u));
            // Only the first download row of each application gets rounded bottom corners.
            if (fondo && primo) fondo->SetCorners(TCorners(crBottomLeft | crBottomRight));
            primo = false;
            sotto->SetsValoreName(QStringLiteral("txtSubtitolo"), p->name());
            sotto->SetsValoreName(QStringLiteral("txtSubdescrizione"), p->description());
            sotto->SetVisible(false);
        }
    }
    ulSetup->EndUpdate();
    if (SwipeMenu) SwipeMenu->EndWait(this);
}

// Opens one group and closes the rest; 0 closes them all. A running arrow animation is stopped
// first. The chosen arrow turns to 180 in 0.2 s, and the others turn back only if not already at
// 0.
void TfmSetup::ApriGruppo(int GroupID) {
    FGruppoAperto = GroupID;
    ulSetup->BeginUpdate();
    for (TuiListNode* riga : ulSetup->Nodes()) {
        if (riga->ObjModel() == exApp) {
            auto* freccia = Parte<TImage>(riga, kImgEspandi);
            if (!freccia) continue;
            StopPropertyAnimation(freccia, kRotazione);
            if (riga->ItemGroupID == GroupID) AnimateFloat(freccia, kRotazione, 180, 0.2);
            else if (freccia->RotationAngle() != 0) AnimateFloat(freccia, kRotazione, 0, 0.2);
        } else {
            riga->SetVisible(riga->ItemGroupID == GroupID);
        }
    }
    ulSetup->EndUpdate();
}

bool TfmSetup::isGruppoAperto(TuiListNode* Node) const {
    // With FGruppoAperto at 0, no row matches.
    return Node && Node->ObjModel() == exApp && FGruppoAperto != 0 && Node->ItemGroupID == FGruppoAperto;
}

void TfmSetup::ulSetupNodeTap(TuiListNode* Node, const QString& ObjName) {
    // A tap outside the rows closes every group.
    if (!Node) {
        ApriGruppo(0);
        return;
    }
    // Header rows carry the TItemSetup set in AggiornaLista; the download button acts only on
    // download rows, whose ItemObj is a TItemDownloadSetup.
    if (ObjName == kBtSitoApp) {
        if (auto* a = static_cast<TItemSetup*>(Node->ItemObj)) ApriIndirizzoWeb(a->website());
        return;
    }
    if (ObjName == kBtDownloadSetup) {
        if (Node->ObjModel() == exAppDownload) StartSetup(static_cast<TItemDownloadSetup*>(Node->ItemObj));
        return;
    }
    if (Node->ObjModel() != exApp) return;
    TapFeedback(Node->MainObj(), 0xFF000000, 0.6);
    // A header tap toggles its group, and opening it closes any other.
    ApriGruppo(isGruppoAperto(Node) ? 0 : Node->ItemGroupID);
}

// ---- the download panel and the messages ----

void TfmSetup::MostraDownload(TItemDownloadSetup* P) {
    // With a package, the stop flag is reset, the counters are zeroed and the bar's maximum
    // becomes the file count, e.g. 3 for three files. With nullptr, the panel hides and InCorso
    // turns false, which lifts that guard of AggiornaLista.
    ProgressBarSetup->SetValue(0);
    for (TText* t : {txDownloadPerc, txSetup, txFile, txByteFile}) t->SetText({});
    const bool con = P != nullptr;
    FInstallazione.InCorso = con;
    if (con) {
        ImpostaStop(StopNessuno);
        FInstallazione.Pacchetto = P->name();
        FInstallazione.File = int(P->Files.size());
        FInstallazione.FileFatti = 0;
        ProgressBarSetup->SetMax(FInstallazione.File);
        txSetup->SetText(FInstallazione.Pacchetto);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ProgressBarSetup, ProgressBarFile, imgSpinner, imgDownloadLogo,
                                                      btInterrompi, layDownloadBottom})
        w->setVisible(con);
    if (con) DownloadSpinnerAnimation->start();
    else DownloadSpinnerAnimation->stop();
    // No second install can be asked for while one runs.
    for (TuiListNode* riga : ulSetup->Nodes())
        if (auto* bt = Parte<QWidget>(riga, kBtDownloadSetup)) bt->setVisible(!con);
}

void TfmSetup::ImpostaStop(int stato) {
    // Kept atomically and mirrored in the button's Tag.
    FStop.store(stato);
    btInterrompi->SetTag(stato);
}

void TfmSetup::btInterrompiClick() {
    TapFeedback(btInterrompi, 0xFF000000, 0.6);
    // Only asks to stop; the answer to STOPINSTALL moves StopDomanda on.
    ImpostaStop(StopRichiesto);
}

void TfmSetup::MsgFrame1MsgClose(const QString& MsgCode, TMsgEventResult MsgResult) {
    if (MsgCode == QLatin1String("STOPINSTALL")) {
        // A transport error meanwhile keeps its own state.
        int domanda = StopDomanda;
        // Yes confirms the stop; any other answer cancels it.
        FStop.compare_exchange_strong(domanda, MsgResult == meYes ? StopConfermato : StopNessuno);
        btInterrompi->SetTag(FStop.load());
    } else if (MsgCode == QLatin1String("INSTALLED")) {
        // If the download folder holds a file named like the running executable, it is started
        // with NOISTANZACONTROL, and this program then ends through TerminaProgramma.
        const QString proprio = QFileInfo(Contesto().PercorsoEseguibile).fileName();
        if (QFileInfo::exists(DirDownload + proprio)) {
            EseguiProgramma(DirDownload, proprio, {QStringLiteral("NOISTANZACONTROL")});
            if (TerminaProgramma) TerminaProgramma();
        }
    }
}

// ---- the status line ----

void TfmSetup::VerificaFirebird() {
    // Cleared first, so no stale status shows while the check runs.
    txFirebirdInstalled->SetText({});
    // Asking for the service starts a program and waits for it: the page shows
    // first, and the line is filled in when the answer comes.
    const QPointer<TfmSetup> pagina(this);
    AvviaInRete([pagina] {
        const QString testo = TestoStatoFirebird();
        EseguiInGui([&] {
            if (pagina) pagina->txFirebirdInstalled->SetText(testo);
        });
    });
}

QString TfmSetup::TestoStatoFirebird() {
    // State 0 reads as not installed, 4 as running, and any other value as stopped or in error.
    const int stato = StatoServizio({}, QStringLiteral("FirebirdServerDefaultInstance"));
    QString testo;
    if (stato == 0) testo = tr("Firebird non installato");
    else if (stato == 4) testo = tr("servizio Firebird in esecuzione");
    else testo = tr("Firebird risulta arrestato o in errore");
    const QString cartella = CartellaFirebird();
    const QString server = QDir(cartella).filePath(QStringLiteral("bin/fbserver.exe"));
    // The version is read only for an installed service whose folder holds bin/fbserver.exe. For
    // example, "3.00" shows as "  (ver. 3.00 NON compatibile)" and "2.05" as "  (ver. 2.05)".
    if (stato > 0 && !cartella.isEmpty() && QFileInfo::exists(server)) {
        QString v = VersioneFile(server, 2);
        // Only a 2.5 server suits the applications; an unreadable version shows none.
        if (!v.isEmpty()) {
            if (v != QLatin1String("2.05")) v = tr("%1 NON compatibile").arg(v);
            testo += tr("  (ver. %1)").arg(v);
        }
    }
    // The low-disk warning goes on a new line after everything else.
    if (isSpazioDiscoBasso()) testo += QStringLiteral("\r\n") + tr("ATTENZIONE! RILEVATO RIDOTTO SPAZIO LIBERO SU DISCO");
    return testo;
}
