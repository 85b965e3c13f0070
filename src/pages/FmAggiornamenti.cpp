#include "pages/FmAggiornamenti.h"

#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/PosaFile.h"
#include "aggiornamento/RipristinaFile.h"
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

#include <QCoreApplication>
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
const QString kTxAggiornata = QStringLiteral("txAppAggiornata");

QString TestoCifre(int cifre) { return FormattaVersione(QString::number(cifre)); }

void Mostra(QWidget* w, bool visibile) {
    if (w) w->setVisible(visibile);
}

}  // namespace

TfmAggiornamenti::TfmAggiornamenti(QWidget* parent) : TLayout(parent) {
    setObjectName(QStringLiteral("fmAggiornamenti"));
    CreaControlli();
    tmShow.setInterval(300);
    tmShow.setSingleShot(true);
    connect(&tmShow, &QTimer::timeout, this, [this] { AttaccaWeb(); });
    tmWait.setInterval(3000);
    tmWait.setSingleShot(true);
}

TfmAggiornamenti::~TfmAggiornamenti() {
    delete ListaAggiornamenti;
    if (WebBrowser1 && !WebBrowser1->parent()) delete WebBrowser1;
}

// ---- page interface ----

void TfmAggiornamenti::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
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
    StaccaWeb();
    if (!WebBrowser1 || WebBrowser1->URL().isEmpty()) {
        layOffline->hide();
        if (Contesto().isBrowser) CaricaSito();
    }
    uiList->NewNodeModel(exAppUpdate, 1);
    ListaAggiornamenti = new TDownloadFile();
    ListaAggiornamenti->OnReceiveFile = [this](QObject*, qint64 length, qint64 read, bool& abort, QObject* obj,
                                               TItemDownload*) { ProgressoRiga(length, read, abort, obj); };
    ListaAggiornamenti->OnBeforeStartDownload = [this](TItemDownload* item, QObject* obj) {
        InizioDownloadRiga(item, obj);
    };
    ListaAggiornamenti->OnReceiveFileStart = nullptr;
    ListaAggiornamenti->OnReceiveFileEnd = [this](QObject*, qint64, bool& aborted, QObject* obj, TItemDownload*,
                                                  QString&, int&) { FineDownloadRiga(aborted, obj); };
    wsNote->SwipeMenu = swipeMenu;
    wsNote->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs&) {
        wsNote->lower();
        wsNote->HideFrame();
    };
    LoadApplicationFiles();
}

void TfmAggiornamenti::ReleaseFrame() {
    delete ListaAggiornamenti;
    ListaAggiornamenti = nullptr;
}

void TfmAggiornamenti::ActivateFrame() {
    btAggiornaTutto->show();
    tmShow.start();
}

void TfmAggiornamenti::DeactivateFrame() {
    tmShow.stop();
    StaccaWeb();
}

bool TfmAggiornamenti::BackRequest() { return SwipeMenu && SwipeMenu->GoBack(); }

TAlphaColor TfmAggiornamenti::ColoreAccento() const { return SwipeMenu ? SwipeMenu->ColorSelect : 0xFFFFA500; }

TAlphaColor TfmAggiornamenti::ColoreTitoli() const { return SwipeMenu ? SwipeMenu->ColorBkTitle : 0xFF4B4B4B; }

// ---- the cards ----

void TfmAggiornamenti::LoadApplicationFiles() {
    ++FCaricamento;
    FNote.clear();
    uiList->ClearNodes();
    Pubblicate.clear();
    AspettoAggiornaTutto(false);
    layApp->hide();
    layAppDownloading->hide();
    btAppdownload->hide();
    btRipristina->hide();
    const TContesto& c = Contesto();
    // As the system writes paths: backslashes on Windows.
    txDirectoryHome->SetText(QDir::toNativeSeparators(c.DirectoryHome));

    QDir home(c.DirectoryHome);
    const QStringList files = home.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    const QString sestesso = c.NomeEseguibile + QStringLiteral(".exe");
    for (const QString& nome : files) {
        if (!nome.toUpper().endsWith(QLatin1String(".EXE"))) continue;
        if (nome.compare(sestesso, Qt::CaseInsensitive) == 0) continue;
        // Answers of an earlier load (the list was loaded again meanwhile) are dropped.
        const int caricamento = FCaricamento;
        QPointer<TfmAggiornamenti> pagina(this);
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
    if (intVersionApp <= 0 || CustomCode.isEmpty()) return;
    layApp->show();
    TuiListNode* card = uiList->Add(exAppUpdate);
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
    try {
        card->SetsValoreName(QStringLiteral("txFileNameExists"), NomeApp);
        QString nome = NomeApp;
        NomeProdottoBrand(nome, Contesto().AppStyle.StyleName);
        card->SetsValoreName(QStringLiteral("txAppName"), nome);
        // The offer is ready even for a current file: a revert may make it older again.
        card->ItemID = intVersionApp;
        // What an update cut short by the program's end left beside the file goes, while nothing downloads.
        if (ListaAggiornamenti && ListaAggiornamenti->Count() == 0)
            RimuoviResiduiPosa(Contesto().DirectoryHome, NomeLocale(card));
        card->SetsValoreName(QStringLiteral("txAppLastVersion"), tr("Disponibile versione %1").arg(VersionApp));
        Pubblicate.insert(card, TVersioneApp{NomeFileApp, VersionApp, intVersionApp, date});
        MostraStatoScheda(card);
    } catch (...) {
        LogEccezione(QStringLiteral("Scheda di un aggiornamento"));
        // The card stays as far as it got.
    }
}

void TfmAggiornamenti::MostraStatoScheda(TuiListNode* card) {
    const bool nuova = LeggiDatiInstallati(card) < card->ItemID;
    const bool saltata = nuova && isVersioneSaltata(NomeLocale(card), card->ItemID);
    const bool offerta = nuova && !saltata;
    if (offerta) AspettoAggiornaTutto(true);
    Mostra(Parte<QWidget>(card, kBtAppdownload), offerta);
    card->SetsValoreName(kTxAggiornata, saltata ? tr("Versione %1 saltata").arg(TestoCifre(card->ItemID)) : tr("Aggiornato"));
    Mostra(Parte<QWidget>(card, kTxAggiornata), !offerta);
    card->SetsValoreName(kBtSalta, saltata ? tr("Offri di nuovo") : tr("Salta questa versione"));
    Mostra(Parte<QWidget>(card, kBtSalta), nuova);
    Mostra(Parte<QWidget>(card, kBtNovita), nuova && !FNote.value(NomeLocale(card)).isEmpty());
    if (nuova && !FNote.contains(NomeLocale(card))) ChiediNote(card);
    MostraRipristino(card);
}

void TfmAggiornamenti::ChiediNote(TuiListNode* card) {
    const QString nome = NomeLocale(card);
    FNote.insert(nome, {});  // asked once a load
    const int caricamento = FCaricamento;
    QPointer<TfmAggiornamenti> pagina(this);
    const TVersioneApp pubblicata = Pubblicate.value(card);
    const QString archivio = IndirizzoFileAggiornamento(NomeArchivio(pubblicata.NomeFile, QString::number(pubblicata.intVersione)));
    LeggiNoteVersioneThr(archivio, [pagina, caricamento, nome](const QString& note) {
        if (!pagina || pagina->FCaricamento != caricamento || note.isEmpty()) return;
        pagina->FNote.insert(nome, note);
        for (TuiListNode* c : pagina->uiList->Nodes())
            if (pagina->NomeLocale(c) == nome) Mostra(Parte<QWidget>(c, kBtNovita), !Parte<QWidget>(c, kBtSalta)->isHidden());
    });
}

void TfmAggiornamenti::ApriNote(TuiListNode* card) {
    const QString note = FNote.value(NomeLocale(card));
    if (note.isEmpty()) return;
    TapFeedback(Parte<QWidget>(card, kBtNovita), ColoreAccento(), 0.6);
    TfmNote::Apri(wsNote, card->GetsValoreName(QStringLiteral("txAppName")), TestoCifre(card->ItemID), note);
}

void TfmAggiornamenti::MostraRipristino(TuiListNode* card) {
    const QString versione = VersioneRipristinabile(Contesto().DirectoryHome, NomeLocale(card));
    if (!versione.isEmpty()) card->SetsValoreName(kBtRipristina, tr("Ripristina %1").arg(versione));
    Mostra(Parte<QWidget>(card, kBtRipristina), !versione.isEmpty());
}

int TfmAggiornamenti::LeggiDatiInstallati(TuiListNode* card) {
    const QString nome = card->GetsValoreName(QStringLiteral("txFileNameExists"));
    if (nome.isEmpty()) return 0;
    const QString file = Contesto().DirectoryHome + nome;
    if (auto* img = Parte<TImage>(card, QStringLiteral("imgAppUpdate"))) img->SetBitmap(IconaEseguibile(file));
    try {
        QString descrizione = DescrizioneFile(file);
        NomeProdottoBrand(descrizione, Contesto().AppStyle.StyleName);
        card->SetsValoreName(QStringLiteral("txAppDescription"), descrizione);
    } catch (...) {
        LogEccezione(QStringLiteral("Descrizione di un aggiornamento"));
        // No description: the card shows none.
    }
    const QString versione = VersioneFile(file, 2);
    if (!versione.isEmpty()) card->SetsValoreName(QStringLiteral("txAppVersion"), tr("versione %1").arg(versione));
    bool ok = false;
    const int numero = QString(versione).remove(u'.').toInt(&ok);
    return ok ? numero : 0;
}

// ---- starting, following and cancelling updates ----

void TfmAggiornamenti::uiListNodeTap(TuiListNode* node, const QString& objName) {
    if (objName == kBtAppdownload) {
        TapFeedback(Parte<QWidget>(node, kBtAppdownload), ColoreAccento(), 0.6);
        AvviaDownload(node);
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

QString TfmAggiornamenti::NomeLocale(TuiListNode* card) const {
    // Placed under the name the card shows: the brand's own.
    QString nomeFile = card->GetsValoreName(QStringLiteral("txAppName"));
    const int punto = nomeFile.lastIndexOf(u'.');
    if (punto > 0) nomeFile.truncate(punto);
    return nomeFile + QStringLiteral(".exe");
}

void TfmAggiornamenti::AvviaDownload(TuiListNode* card) {
    Mostra(Parte<QWidget>(card, kBtAppdownload), false);
    Mostra(Parte<QWidget>(card, kBtSalta), false);
    Mostra(Parte<QWidget>(card, kBtRipristina), false);
    AdottaNomeLocale(card);
    TRichiestaAggiornamento richiesta;
    richiesta.Nome = NomeLocale(card);
    richiesta.Pubblicata = Pubblicate.value(card);
    richiesta.NomeLocale = NomeLocale(card);
    ListaAggiornamenti->Avvia(richiesta, card->MainObj(), {});
}

// The update is placed under the card's own name (the brand's). A file still
// under the maker's name takes it first, so that one name is read, placed,
// kept aside as the previous version and restored.
void TfmAggiornamenti::AdottaNomeLocale(TuiListNode* card) {
    const QString attuale = card->GetsValoreName(QStringLiteral("txFileNameExists"));
    const QString locale = NomeLocale(card);
    if (attuale == locale) return;
    const QString home = Contesto().DirectoryHome;
    if (QFile::exists(home + locale)) return;
    if (!QFile::rename(home + attuale, home + locale)) {
        Log(QStringLiteral("Impossibile rinominare ") + attuale + QStringLiteral(" in ") + locale);
        return;
    }
    card->SetsValoreName(QStringLiteral("txFileNameExists"), locale);
}

void TfmAggiornamenti::RipristinaRiga(TuiListNode* card) {
    auto* bt = Parte<QWidget>(card, kBtRipristina);
    if (!bt || bt->isHidden()) return;
    TapFeedback(bt, ColoreAccento(), 0.6);
    QString errore;
    if (!RipristinaPrecedente(Contesto().DirectoryHome, NomeLocale(card), &errore))
        Log(QStringLiteral("Ripristino di ") + NomeLocale(card) + QStringLiteral(" non riuscito: ") + errore);
    Mostra(Parte<QWidget>(card, QStringLiteral("layImageDone")), false);
    MostraStatoScheda(card);
    if (AggiornaContatore() == 0) AspettoAggiornaTutto(QualcheOfferta());
}

void TfmAggiornamenti::SaltaRiga(TuiListNode* card) {
    auto* bt = Parte<QWidget>(card, kBtSalta);
    if (!bt || bt->isHidden()) return;
    TapFeedback(bt, ColoreAccento(), 0.6);
    const QString nome = NomeLocale(card);
    if (isVersioneSaltata(nome, card->ItemID)) {
        AnnullaSalto(nome);
        Log(QStringLiteral("Versione ") + TestoCifre(card->ItemID) + QStringLiteral(" di ") + nome +
            QStringLiteral(" di nuovo offerta"));
    } else {
        SaltaVersione(nome, card->ItemID);
        Log(QStringLiteral("Versione ") + TestoCifre(card->ItemID) + QStringLiteral(" di ") + nome +
            QStringLiteral(" saltata"));
    }
    MostraStatoScheda(card);
    AggiornaContatore();
}

void TfmAggiornamenti::btAggiornaTuttoClick() {
    TapFeedback(btAggiornaTutto, ColoreAccento(), 0.6);
    for (TuiListNode* card : uiList->Nodes()) {
        auto* bt = Parte<QWidget>(card, kBtAppdownload);
        if (!bt || bt->isHidden() || !bt->isEnabled()) continue;
        AvviaDownload(card);
    }
    if (AggiornaContatore() > 0) btInterrompiTutto->show();
}

TuiListNode* TfmAggiornamenti::SchedaDi(QObject* aItemObj) const {
    for (TuiListNode* card : uiList->Nodes())
        if (card->MainObj() == aItemObj) return card;
    return nullptr;
}

void TfmAggiornamenti::InizioDownloadRiga(TItemDownload*, QObject* aItemObj) {
    if (TuiListNode* card = SchedaDi(aItemObj)) {
        Mostra(Parte<QWidget>(card, kTxAggiornata), false);
        Mostra(Parte<QWidget>(card, kBtAppdownload), false);
        Mostra(Parte<QWidget>(card, kBtRipristina), false);
        Mostra(Parte<QWidget>(card, kBtSalta), false);
        card->SetsValoreName(QStringLiteral("txPercentDone"), {});
        card->SetsValoreName(QStringLiteral("txAppAggiornamento"), tr("Aggiornamento"));
        Mostra(Parte<QWidget>(card, kBtAnnulla), true);
        Mostra(Parte<QWidget>(card, QStringLiteral("layAppDownloading")), true);
        if (auto* ani = Parte<TAniIndicator>(card, QStringLiteral("aniDownload"))) {
            ani->SetColor(KitColor(ColoreAccento()));
            ani->SetRunning(true);
        }
    }
    AggiornaContatore();
    QCoreApplication::processEvents();
}

void TfmAggiornamenti::ProgressoRiga(qint64 AContentLength, qint64 AReadCount, bool& AAbort, QObject* aItemObj) {
    TuiListNode* card = SchedaDi(aItemObj);
    if (!card) {
        // Its card is gone (the list was loaded again): nobody can follow it any more.
        AAbort = true;
        return;
    }
    card->SetsValoreName(QStringLiteral("txPercentDone"),
                         QStringLiteral("(") + QString::number(PercentualeDownload(AContentLength, AReadCount)) +
                             QStringLiteral("%)"));
    auto* annulla = Parte<QWidget>(card, kBtAnnulla);
    if (!annulla || annulla->isHidden()) AAbort = true;
    QCoreApplication::processEvents();
}

void TfmAggiornamenti::FineDownloadRiga(bool isAborted, QObject* aItemObj) {
    if (TuiListNode* card = SchedaDi(aItemObj)) {
        Mostra(Parte<QWidget>(card, kBtAppdownload), false);
        Mostra(Parte<QWidget>(card, QStringLiteral("txAppAggiornata")), false);
        Mostra(Parte<QWidget>(card, QStringLiteral("layAppDownloading")), false);
        if (auto* ani = Parte<TAniIndicator>(card, QStringLiteral("aniDownload"))) ani->SetRunning(false);
        if (isAborted) {
            Mostra(Parte<QWidget>(card, kBtAppdownload), true);
            Mostra(Parte<QWidget>(card, kBtSalta), true);
        } else {
            // Placed under the card's own name, whatever the file was called before.
            card->SetsValoreName(QStringLiteral("txFileNameExists"), NomeLocale(card));
            LeggiDatiInstallati(card);
            card->SetsValoreName(kTxAggiornata, tr("Aggiornato"));
            Mostra(Parte<QWidget>(card, kBtNovita), false);
            Mostra(Parte<QWidget>(card, kTxAggiornata), true);
            Mostra(Parte<QWidget>(card, QStringLiteral("layImageDone")), true);
        }
        MostraRipristino(card);
    }
    if (AggiornaContatore() == 0) {
        btInterrompiTutto->hide();
        AspettoAggiornaTutto(QualcheOfferta());
    }
}

int TfmAggiornamenti::AggiornaContatore() {
    const int n = ListaAggiornamenti ? ListaAggiornamenti->Count() : 0;
    if (n == 1) {
        txQtaAggiornamento->SetText(tr("1 applicativo in aggiornamento"));
    } else if (n >= 2) {
        txQtaAggiornamento->SetText(tr("%1 applicativi in aggiornamento").arg(n));
    } else {
        txQtaAggiornamento->SetText({});
    }
    // Active only while a click would start something: cards that download offer nothing more.
    AspettoAggiornaTutto(QualcheOfferta(), n > 0);
    const QString qta = txQtaAggiornamento->Text();
    txBtnInterrompiTutto->SetText(qta.isEmpty() ? tr("Interrompi aggiornamenti")
                                                : tr("interrompi %1").arg(qta));
    return n;
}

void TfmAggiornamenti::AnnullaRiga(TuiListNode* card) {
    auto* annulla = Parte<QWidget>(card, kBtAnnulla);
    if (!annulla || annulla->isHidden()) return;
    annulla->hide();
    card->SetsValoreName(QStringLiteral("txAppAggiornamento"), tr("aggiornamento interrotto"));
}

void TfmAggiornamenti::btInterrompiTuttoClick() {
    TapFeedback(btInterrompiTutto, kRossoStato, 0.6);
    for (TuiListNode* card : uiList->Nodes()) AnnullaRiga(card);
    btInterrompiTutto->hide();
}

bool TfmAggiornamenti::QualcheOfferta() const {
    for (TuiListNode* card : uiList->Nodes()) {
        auto* bt = Parte<QWidget>(card, kBtAppdownload);
        if (bt && !bt->isHidden()) return true;
    }
    return false;
}

// Active: filled in the accent colour, "Aggiorna tutto" in white. Idle: the
// accent colour with alpha 0, "Tutto aggiornato" (or, while updates run,
// "In aggiornamento") in the brand's text colour.
void TfmAggiornamenti::AspettoAggiornaTutto(bool attivo, bool inCorso) {
    const TAlphaColor accento = ColoreAccento();
    const TAlphaColor scritte = attivo ? 0xFFFFFFFF : Contesto().AppStyle.ColoreScritte;
    btAggiornaTutto->SetFillColor(KitColor(attivo ? accento : TAlphaColor(accento + 0x01000000u)));
    txBtnAggiornaTutto->SetText(attivo ? tr("Aggiorna tutto") : inCorso ? tr("In aggiornamento") : tr("Tutto aggiornato"));
    txBtnAggiornaTutto->SetFontColor(KitColor(scritte));
    imgAggiornaTutto->SetTintColor(KitColor(scritte));
}

// ---- the home folder ----

void TfmAggiornamenti::Rectangle3Click() {
    LoadApplicationFiles();
    tmShow.start();
}

void TfmAggiornamenti::txDirectoryHomeClick() {
    if (tmWait.isActive()) return;
    tmWait.start();
    ApriCartella(txDirectoryHome->Text().trimmed());
}
