/*
 * Drives the Updates page. Each version answer for an executable in the home folder adds a node to
 * uiList and a model to Modello.Schede together, so a card's index in the list is its index in the
 * model. Taps on a card's named children start, cancel, skip or restore its update, or open its
 * notes. TDownloadFile events then move the card through its phases and redraw it. A load number
 * and a page pointer discard answers from earlier loads or from a destroyed page.
 * AggiornaContatore keeps the counter strip and both header buttons in step with the running
 * downloads. InitFrame creates the download list that card actions use, so it must run first.
 */
#include "pages/FmAggiornamenti.h"

#include "aggiornamento/ApplicazioniHome.h"
#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/ItemDownload.h"
#include "aggiornamento/PosaFile.h"
#include "aggiornamento/RipristinaFile.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/Log.h"
#include "common/VersioneFile.h"
#include "common/VersioniSaltate.h"
#include "net/GetLastVersionApp.h"
#include "net/NoteVersione.h"
#include "net/VersioneApp.h"
#include "pages/ControlliPagina.h"
#include "pages/FmNote.h"
#include "pages/IconaApplicazione.h"
#include "pubblicazione/FileVersione.h"
#include "pubblicazione/NomiPubblicazione.h"
#include "ui/controls/TapFeedback.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ResourcePicture.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/kit/WebBrowser.h"
#include "ui/list/UiList.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>

namespace {

constexpr TAlphaColor kRossoStato = 0xFFFF0000;

const QString kBtAppdownload = QStringLiteral("btAppdownload");
const QString kBtAnnulla = QStringLiteral("btAnnulla");
const QString kBtRipristina = QStringLiteral("btRipristina");
const QString kBtSalta = QStringLiteral("btSalta");
const QString kBtNovita = QStringLiteral("btNovita");

// Formats a version kept as a single integer (Pubblicata.intVersione) for the notes title and the
// log lines.
QString TestoCifre(int cifre) { return FormattaVersione(QString::number(cifre)); }

}  // namespace

TfmAggiornamenti::TfmAggiornamenti(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmAggiornamenti"));
    CreaControlli();
    // tmShow attaches the web view 300 ms after each start, firing once per start.
    tmShow.setInterval(300);
    tmShow.setSingleShot(true);
    connect(&tmShow, &QTimer::timeout, this, [this] { AttaccaWeb(); });
    // tmWait has no handler: while it runs, for 3 s, it only blocks another opening of the home
    // folder.
    tmWait.setInterval(3000);
    tmWait.setSingleShot(true);
}

// The page deletes the download list itself. The web view is deleted here only while it is
// detached; with a parent, Qt deletes it along with that parent.
TfmAggiornamenti::~TfmAggiornamenti() {
    delete ListaAggiornamenti;
    if (WebBrowser1 && !WebBrowser1->parent()) delete WebBrowser1;
}

// ---- page interface ----

void TfmAggiornamenti::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    // The menu is kept first because ColoreAccento and ColoreTitoli, used just below, read it and
    // fall back to fixed colours while it is null.
    SwipeMenu = swipeMenu;
    wsFrame = frame;
    const TAppStyle& stile = Contesto().AppStyle;
    layApp->hide();
    btInterrompiTutto->hide();
    txLeTueApp->SetFontColor(KitColor(ColoreTitoli()));
    txBtnInterrompiTutto->SetFontColor(KitColor(ColoreTitoli()));
    imgInterrmpiTutto->SetTintColor(KitColor(ColoreTitoli()));
    txBtnAggiornaTutto->SetFontColor(KitColor(stile.ColoreScritte));
    imgAggiornaTutto->SetTintColor(KitColor(stile.ColoreScritte));
    btAppdownload->SetFill(ColoreAccento());
    btRipristina->SetFontColor(KitColor(ColoreAccento()));
    btAggiornaTutto->SetStroke(ColoreAccento());
    // The notice stands on the white card: the logo drawn for light backgrounds.
    QPixmap logo;
    if (LoadResourcePicture(stile.RisorsaLogoSuChiaro, logo)) imgOffline->SetBitmap(logo.toImage());
    // The strip under the cards lies on the brand's background: its texts take the brand's writing colour.
    if (stile.StyleName != TAppStyleName::Aurem) {
        txQtaAggiornamento->SetFontColor(KitColor(stile.ColoreScritte));
        QColor tenue = KitColor(stile.ColoreScritte);
        tenue.setAlphaF(0.75);
        txDirectoryHome->SetFontColor(tenue);
    }
    // The view is detached before the check. With no view, or with no page loaded in it yet, the
    // offline notice is hidden and the site is loaded only when the context allows a browser.
    StaccaWeb();
    if (!WebBrowser1 || WebBrowser1->URL().isEmpty()) {
        Modello.SitoAssente = false;
        layOffline->hide();
        if (Contesto().isBrowser) CaricaSito();
    }
    uiList->NewNodeModel(exAppUpdate, 1);
    ListaAggiornamenti = new TDownloadFile();
    // Each download event finds its card through the item's GuidDownload in
    // Modello.IndiceDownload. The list reports the start, the progress and the end; no handler is
    // set for the file start.
    ListaAggiornamenti->OnReceiveFile = [this](QObject*, qint64 length, qint64 read, bool& abort, QObject*,
                                               TItemDownload* item) { ProgressoRiga(length, read, abort, item); };
    ListaAggiornamenti->OnBeforeStartDownload = [this](TItemDownload* item, QObject*) { InizioDownloadRiga(item); };
    ListaAggiornamenti->OnReceiveFileStart = nullptr;
    ListaAggiornamenti->OnReceiveFileEnd = [this](QObject*, qint64, bool& aborted, QObject*, TItemDownload* item,
                                                  QString&, int&) { FineDownloadRiga(aborted, item); };
    wsNote->SwipeMenu = swipeMenu;
    // Any event from the notes frame sends it behind the page and hides it.
    wsNote->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs&) {
        wsNote->lower();
        wsNote->HideFrame();
    };
    // Cards are loaded last, after the download list and its handlers exist, because
    // RicevutaVersione and every card action use that list.
    LoadApplicationFiles();
}

void TfmAggiornamenti::ReleaseFrame() {
    // Nulling the pointer lets AggiornaContatore and RicevutaVersione, which both test it, still
    // run after the release.
    delete ListaAggiornamenti;
    ListaAggiornamenti = nullptr;
}

void TfmAggiornamenti::ActivateFrame() {
    btAggiornaTutto->show();
    // A restore from the history may have changed an installed file; a card that downloads keeps its state.
    for (int i = 0; i < Modello.Schede.size(); ++i) {
        TSchedaAggiornamento& s = Modello.Schede[i];
        if (s.isInVolo()) continue;
        const int prima = s.Installata;
        LeggiDatiInstallati(s);
        // Only a change in the installed number resets the phase. A card shown as Fatta keeps that
        // phase until the file on disk differs, for example Installata going from 123 to 122 after
        // a restore.
        if (s.Installata != prima) s.Fase = TFaseScheda::Ferma;
        Disegna(i);
    }
    // Restarts the 300 ms delay that attaches the web view again.
    tmShow.start();
}

void TfmAggiornamenti::DeactivateFrame() {
    // A pending attach is stopped first, so a page hidden within 300 ms of its activation does not
    // get the view back.
    tmShow.stop();
    StaccaWeb();
}

// The back request is refused when there is no menu or the menu has nothing to go back to.
bool TfmAggiornamenti::BackRequest() { return SwipeMenu && SwipeMenu->GoBack(); }

TAlphaColor TfmAggiornamenti::ColoreAccento() const { return SwipeMenu ? SwipeMenu->ColorSelect : 0xFFFFA500; }

TAlphaColor TfmAggiornamenti::ColoreTitoli() const { return SwipeMenu ? SwipeMenu->ColorBkTitle : 0xFF4B4B4B; }

// ---- the cards ----

void TfmAggiornamenti::LoadApplicationFiles() {
    // Bumping the number before anything is cleared invalidates every version answer and notes
    // answer still pending from the previous load.
    ++FCaricamento;
    // Nodes and models are cleared together, keeping index i of uiList->Nodes() equal to index i
    // of Modello.Schede.
    uiList->ClearNodes();
    Modello.Schede.clear();
    AspettoAggiornaTutto(false);
    layApp->hide();
    layAppDownloading->hide();
    btAppdownload->hide();
    btRipristina->hide();
    const TContesto& c = Contesto();
    // As the system writes paths: backslashes on Windows.
    txDirectoryHome->SetText(QDir::toNativeSeparators(c.DirectoryHome));

    QDir home(c.DirectoryHome);
    for (const QString& nome : ApplicazioniHome()) {
        // Answers of an earlier load (the list was loaded again meanwhile) are dropped.
        const int caricamento = FCaricamento;
        // The QPointer turns null if the page is destroyed before the answer arrives, so the
        // callback never reaches a deleted page.
        QPointer<TfmAggiornamenti> pagina(this);
        // One request goes out per executable. Each answer that passes the checks appends its own
        // card, so the cards follow the order in which the answers arrive.
        GetLastVersionAppThr(nome, home.filePath(nome),
                             [pagina, caricamento](const QString& NomeApp, const QString& NomeFileApp,
                                                   const QString& VersionApp, int intVersionApp, const QDate& date,
                                                   const QString& CustomCode) {
                                 if (!pagina || pagina->FCaricamento != caricamento) return;
                                 pagina->RicevutaVersione(NomeApp, NomeFileApp, VersionApp, intVersionApp, date,
                                                          CustomCode);
                             });
    }
}

void TfmAggiornamenti::RicevutaVersione(const QString& NomeApp, const QString& NomeFileApp, const QString& VersionApp,
                                        int intVersionApp, const QDate& date, const QString& CustomCode) {
    // An answer without a positive version number or with an empty custom code makes no card. If
    // no answer passes, layApp stays hidden, as the load left it.
    if (intVersionApp <= 0 || CustomCode.isEmpty()) return;
    layApp->show();
    TuiListNode* card = uiList->Add(exAppUpdate);
    // If the list refuses a node, no model is appended either, so nodes and models stay aligned.
    if (!card) return;
    if (Contesto().AppStyle.isUtilizzaOmbre && card->MainObj()) {
        TShadowParams ombra;
        ombra.Distance = 2;
        ombra.Direction = 45;
        ombra.Softness = 0.2;
        ombra.Opacity = 0.2;
        ombra.ShadowColor = Qt::black;
        SetShadowEffect(card->MainObj(), ombra);
    }
    TSchedaAggiornamento s;
    // NomeFile keeps the name found on disk while Nome is rewritten for the brand. Leftovers,
    // skips and restores all go by NomeLocale.
    s.NomeFile = NomeApp;
    s.Nome = NomeApp;
    NomeProdottoBrand(s.Nome, Contesto().AppStyle.StyleName);
    // The offer is kept even for a current file: a revert may make it older again.
    s.Pubblicata = TVersioneApp{NomeFileApp, VersionApp, intVersionApp, date};
    try {
        // What an update cut short by the program's end left beside the file goes, while nothing downloads.
        if (ListaAggiornamenti && ListaAggiornamenti->Count() == 0)
            RimuoviResiduiPosa(Contesto().DirectoryHome, s.NomeLocale());
        LeggiDatiInstallati(s);
    } catch (...) {
        LogEccezione(QStringLiteral("Scheda di un aggiornamento"));
        // The card shows what was read.
    }
    // The model is appended before Disegna, which draws card i from Modello.Schede[i].
    Modello.Schede.append(s);
    const int i = int(Modello.Schede.size()) - 1;
    Disegna(i);
    // Any card that offers an update switches the header button to its active look; nothing here
    // switches it back.
    if (s.isOfferta()) AspettoAggiornaTutto(true);
    ChiediNote(i);
}

void TfmAggiornamenti::LeggiDatiInstallati(TSchedaAggiornamento& s) {
    const QString home = Contesto().DirectoryHome;
    // The path is home followed by NomeFile, with no separator added in between, so DirectoryHome
    // must end with one to name a file inside it.
    const QString file = home + s.NomeFile;
    s.Icona = IconaEseguibile(file);
    try {
        QString descrizione = DescrizioneFile(file);
        NomeProdottoBrand(descrizione, Contesto().AppStyle.StyleName);
        s.Descrizione = descrizione;
    } catch (...) {
        LogEccezione(QStringLiteral("Descrizione di un aggiornamento"));
        // No description: the card keeps the one it had.
    }
    // A file without a version keeps the version last shown.
    const QString versione = VersioneFile(file, 2);
    if (!versione.isEmpty()) s.VersioneInstallata = versione;
    bool ok = false;
    // The dotted version becomes one integer by dropping its dots: "1.2.3" gives 123. An empty or
    // non-numeric text fails toInt and gives 0, even though the version shown on the card is kept.
    const int numero = QString(versione).remove(u'.').toInt(&ok);
    s.Installata = ok ? numero : 0;
    // The skip is looked up for the published number, and only while the offer is newer than the
    // installed file.
    s.Saltata = s.isNuova() && isVersioneSaltata(s.NomeLocale(), s.Pubblicata.intVersione);
    // An empty result means there is no previous copy; RipristinaRiga refuses in that case.
    s.Ripristinabile = VersioneRipristinabile(home, s.NomeLocale());
}

// The notes of an offer, asked once a load, when the card first offers something newer.
void TfmAggiornamenti::ChiediNote(int i) {
    TSchedaAggiornamento& s = Modello.Schede[i];
    // NoteChieste lives in the model, and the models are rebuilt on every load, so each load asks
    // for the notes again.
    if (!s.isNuova() || s.NoteChieste) return;
    s.NoteChieste = true;
    const QString nome = s.NomeLocale();
    const int caricamento = FCaricamento;
    QPointer<TfmAggiornamenti> pagina(this);
    const TVersioneApp& pubblicata = s.Pubblicata;
    const QString archivio = IndirizzoFileAggiornamento(NomeArchivio(pubblicata.NomeFile, QString::number(pubblicata.intVersione)));
    // The answer finds its card by local name, not by i, and fills every card with that name.
    // Empty notes are ignored.
    LeggiNoteVersioneThr(archivio, [pagina, caricamento, nome](const QString& note) {
        if (!pagina || pagina->FCaricamento != caricamento || note.isEmpty()) return;
        for (int j = 0; j < pagina->Modello.Schede.size(); ++j) {
            if (pagina->Modello.Schede[j].NomeLocale() != nome) continue;
            pagina->Modello.Schede[j].Note = note;
            pagina->Disegna(j);
        }
    });
}

void TfmAggiornamenti::ApriNote(TuiListNode* card) {
    const int i = IndiceDi(card);
    // A card from an earlier load, or a card without notes, opens nothing.
    if (i < 0 || Modello.Schede[i].Note.isEmpty()) return;
    const TSchedaAggiornamento& s = Modello.Schede[i];
    TapFeedback(Parte<QWidget>(card, kBtNovita), ColoreAccento(), 0.6);
    TfmNote::Apri(wsNote, s.Nome, TestoCifre(s.Pubblicata.intVersione), s.Note);
}

int TfmAggiornamenti::IndiceDi(const TuiListNode* card) const {
    // indexOf gives -1 for an unknown node, which passes the size test and is returned. A node
    // beyond the number of models also gives -1.
    const int i = int(uiList->Nodes().indexOf(const_cast<TuiListNode*>(card)));
    return i < Modello.Schede.size() ? i : -1;
}

const TSchedaAggiornamento* TfmAggiornamenti::SchedaDi(const TuiListNode* card) const {
    const int i = IndiceDi(card);
    return i < 0 ? nullptr : &Modello.Schede[i];
}

// ---- starting, following and cancelling updates ----

void TfmAggiornamenti::uiListNodeTap(TuiListNode* node, const QString& objName) {
    // The object name of the tapped child picks the action. Each action checks the card's index
    // and state again, so a tap on a stale or unsuitable card does nothing.
    if (objName == kBtAppdownload) {
        const int i = IndiceDi(node);
        if (i < 0 || !Modello.Schede[i].isOfferta()) return;
        TapFeedback(Parte<QWidget>(node, kBtAppdownload), ColoreAccento(), 0.6);
        AvviaDownload(i);
        AggiornaContatore();
    } else if (objName == kBtAnnulla) {
        AnnullaRiga(node);
    } else if (objName == kBtRipristina) {
        RipristinaRiga(node);
    } else if (objName == kBtSalta) {
        SaltaRiga(node);
    } else if (objName == kBtNovita) {
        ApriNote(node);
    }
}

void TfmAggiornamenti::AvviaDownload(int i) {
    TSchedaAggiornamento& s = Modello.Schede[i];
    // The file is renamed first, so the request's NomeLocale names the file that is actually on
    // disk.
    AdottaNomeLocale(s);
    TRichiestaAggiornamento richiesta;
    richiesta.Nome = s.NomeLocale();
    richiesta.Pubblicata = s.Pubblicata;
    richiesta.NomeLocale = s.NomeLocale();
    // The card stays Avviata until InizioDownloadRiga reports the real start. Percentuale stays -1
    // until the first progress event.
    s.Fase = TFaseScheda::Avviata;
    s.Percentuale = -1;
    // The id is kept in s.Download, which AnnullaRiga passes to the list and FineDownloadRiga
    // clears.
    s.Download = ListaAggiornamenti->Avvia(richiesta, nullptr, {});
    Disegna(i);
}

// The update is placed under the card's own name (the brand's). A file still
// under the maker's name takes it first, so that one name is read, placed,
// kept aside as the previous version and restored.
void TfmAggiornamenti::AdottaNomeLocale(TSchedaAggiornamento& s) {
    const QString locale = s.NomeLocale();
    if (s.NomeFile == locale) return;
    const QString home = Contesto().DirectoryHome;
    // When a file already exists under the local name, it is left alone and NomeFile keeps the
    // maker's name.
    if (QFile::exists(home + locale)) return;
    // A failed rename is only logged. NomeFile keeps the old name, and the download still targets
    // the local name.
    if (!QFile::rename(home + s.NomeFile, home + locale)) {
        Log(QStringLiteral("Impossibile rinominare ") + s.NomeFile + QStringLiteral(" in ") + locale);
        return;
    }
    s.NomeFile = locale;
}

void TfmAggiornamenti::RipristinaRiga(TuiListNode* card) {
    const int i = IndiceDi(card);
    if (i < 0) return;
    TSchedaAggiornamento& s = Modello.Schede[i];
    // The tap does nothing when there is nothing to restore or when this card's download is in
    // flight.
    if (s.Ripristinabile.isEmpty() || s.isInVolo()) return;
    TapFeedback(Parte<QWidget>(card, kBtRipristina), ColoreAccento(), 0.6);
    (void)Ripristina(Contesto().DirectoryHome, s.NomeLocale());  // a failure is logged; the card shows what is in place
    // After a restore the card is idle and read again. If the restored version is older than the
    // offer, ChiediNote asks for its notes, unless they were already asked in this load.
    s.Fase = TFaseScheda::Ferma;
    LeggiDatiInstallati(s);
    Disegna(i);
    ChiediNote(i);
    if (AggiornaContatore() == 0) AspettoAggiornaTutto(Modello.QualcheOfferta());
}

void TfmAggiornamenti::SaltaRiga(TuiListNode* card) {
    const int i = IndiceDi(card);
    if (i < 0) return;
    TSchedaAggiornamento& s = Modello.Schede[i];
    // Only an idle card with a newer offer can be skipped, or offered again.
    if (s.Fase != TFaseScheda::Ferma || !s.isNuova()) return;
    TapFeedback(Parte<QWidget>(card, kBtSalta), ColoreAccento(), 0.6);
    const QString nome = s.NomeLocale();
    const int cifre = s.Pubblicata.intVersione;
    if (s.Saltata) {
        AnnullaSalto(nome);
        Log(QStringLiteral("Versione ") + TestoCifre(cifre) + QStringLiteral(" di ") + nome +
            QStringLiteral(" di nuovo offerta"));
    } else {
        SaltaVersione(nome, cifre);
        Log(QStringLiteral("Versione ") + TestoCifre(cifre) + QStringLiteral(" di ") + nome +
            QStringLiteral(" saltata"));
    }
    // The flag is read back from the stored skips rather than flipped here, so the card shows what
    // was actually saved.
    s.Saltata = isVersioneSaltata(nome, cifre);
    Disegna(i);
    AggiornaContatore();
}

void TfmAggiornamenti::btAggiornaTuttoClick() {
    TapFeedback(btAggiornaTutto, ColoreAccento(), 0.6);
    for (int i = 0; i < Modello.Schede.size(); ++i)
        if (Modello.Schede[i].isOfferta()) AvviaDownload(i);
    // The stop-all button appears only if the list counts at least one running download
    // afterwards.
    if (AggiornaContatore() > 0) {
        Modello.InterrompiOfferto = true;
        btInterrompiTutto->show();
    }
}

void TfmAggiornamenti::InizioDownloadRiga(TItemDownload* item) {
    const int i = Modello.IndiceDownload(item->GuidDownload);
    if (i >= 0) {
        TSchedaAggiornamento& s = Modello.Schede[i];
        // A cancel asked before the start stands.
        if (s.Fase == TFaseScheda::Avviata) s.Fase = TFaseScheda::InCorso;
        s.Percentuale = -1;
        Disegna(i);
    }
    AggiornaContatore();
}

void TfmAggiornamenti::ProgressoRiga(qint64 AContentLength, qint64 AReadCount, bool& AAbort, TItemDownload* item) {
    const int i = Modello.IndiceDownload(item->GuidDownload);
    if (i < 0) {
        // Its card is gone (the list was loaded again): nobody can follow it any more.
        AAbort = true;
        return;
    }
    TSchedaAggiornamento& s = Modello.Schede[i];
    // A cancelled card tells the downloader to stop through AAbort. The progress of this event is
    // still recorded and drawn.
    if (s.Fase == TFaseScheda::Interrotta) AAbort = true;
    s.Percentuale = PercentualeDownload(AContentLength, AReadCount);
    Disegna(i);
}

void TfmAggiornamenti::FineDownloadRiga(bool isAborted, TItemDownload* item) {
    const int i = Modello.IndiceDownload(item->GuidDownload);
    if (i >= 0) {
        TSchedaAggiornamento& s = Modello.Schede[i];
        // The id is cleared and the percentage reset in both outcomes. An aborted download leaves
        // the card idle; a finished one marks it done.
        s.Download.clear();
        s.Percentuale = -1;
        if (isAborted) {
            s.Fase = TFaseScheda::Ferma;
        } else {
            // Placed under the card's own name, whatever the file was called before.
            s.NomeFile = s.NomeLocale();
            s.Fase = TFaseScheda::Fatta;
        }
        // The installed data are read again, so the card shows the new version, or the one still
        // in place after an abort.
        LeggiDatiInstallati(s);
        Disegna(i);
    }
    // With no download left, the stop-all offer ends and the header button shows whether any card
    // still offers something.
    if (AggiornaContatore() == 0) {
        Modello.InterrompiOfferto = false;
        btInterrompiTutto->hide();
        AspettoAggiornaTutto(Modello.QualcheOfferta());
    }
}

int TfmAggiornamenti::AggiornaContatore() {
    const int n = ListaAggiornamenti ? ListaAggiornamenti->Count() : 0;
    QString qta;
    // With n = 1 the text is "1 applicativo in aggiornamento"; with n = 3 it is "3 applicativi in
    // aggiornamento". With n = 0 it stays empty.
    if (n == 1) qta = tr("1 applicativo in aggiornamento");
    else if (n >= 2) qta = tr("%1 applicativi in aggiornamento").arg(n);
    txQtaAggiornamento->SetText(qta);
    // Active only while a click would start something: cards that download offer nothing more.
    AspettoAggiornaTutto(Modello.QualcheOfferta(), n > 0);
    // With 3 downloads running the stop button reads "interrompi 3 applicativi in aggiornamento";
    // with none it reads "Interrompi aggiornamenti".
    txBtnInterrompiTutto->SetText(qta.isEmpty() ? tr("Interrompi aggiornamenti") : tr("interrompi %1").arg(qta));
    return n;
}

void TfmAggiornamenti::AnnullaRiga(TuiListNode* card) {
    const int i = IndiceDi(card);
    if (i < 0) return;
    TSchedaAggiornamento& s = Modello.Schede[i];
    // Only a started or running card can be cancelled. The phase is set before Annulla, so the
    // next progress event for this card also sets AAbort.
    if (s.Fase != TFaseScheda::Avviata && s.Fase != TFaseScheda::InCorso) return;
    s.Fase = TFaseScheda::Interrotta;
    ListaAggiornamenti->Annulla(s.Download);
    Disegna(i);
}

void TfmAggiornamenti::btInterrompiTuttoClick() {
    TapFeedback(btInterrompiTutto, kRossoStato, 0.6);
    // AnnullaRiga passes over cards that are neither started nor running, so every node can be
    // handed to it.
    for (TuiListNode* card : uiList->Nodes()) AnnullaRiga(card);
    Modello.InterrompiOfferto = false;
    btInterrompiTutto->hide();
}

// Active: filled in the accent colour, "Aggiorna tutto" in white. Idle: the
// accent colour with alpha 0, "Tutto aggiornato" (or, while updates run,
// "In aggiornamento") in the brand's text colour.
void TfmAggiornamenti::AspettoAggiornaTutto(bool attivo, bool inCorso) {
    const TAlphaColor accento = ColoreAccento();
    const TAlphaColor scritte = attivo ? 0xFFFFFFFF : Contesto().AppStyle.ColoreScritte;
    // Adding 0x01000000 wraps the alpha byte: the default accent 0xFFFFA500 becomes 0x00FFA500,
    // the same colour but fully transparent.
    btAggiornaTutto->SetFillColor(KitColor(attivo ? accento : TAlphaColor(accento + 0x01000000u)));
    txBtnAggiornaTutto->SetText(attivo ? tr("Aggiorna tutto") : inCorso ? tr("In aggiornamento") : tr("Tutto aggiornato"));
    txBtnAggiornaTutto->SetFontColor(KitColor(scritte));
    imgAggiornaTutto->SetTintColor(KitColor(scritte));
}

// ---- the home folder ----

void TfmAggiornamenti::Rectangle3Click() {
    LoadApplicationFiles();
    // After the reload, the delayed attach of the web view runs, as it does on activation.
    tmShow.start();
}

void TfmAggiornamenti::txDirectoryHomeClick() {
    // While tmWait runs, for 3 s after an opening, further taps are ignored, so a quick double tap
    // opens the folder only once.
    if (tmWait.isActive()) return;
    tmWait.start();
    ApriCartella(Contesto().DirectoryHome);
}
