// The information sheet of an application (its web page, its links) and the
// downloads the Store starts: a card's Windows program, its Android package,
// and any application by name, each with its progress panel.
#include "pages/FmStore.h"

#include "aggiornamento/DownloadFile.h"
#include "aggiornamento/ItemDownload.h"
#include "catalog/ItemApps.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/Percorsi.h"
#include "common/ThreadGui.h"
#include "net/GetLastVersionApp.h"
#include "ui/controls/TapFeedback.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Shapes.h"
#include "ui/kit/Text.h"
#include "ui/kit/WebBrowser.h"
#include "ui/msg/MsgFrame.h"
#include "ui/system/ScegliCartella.h"

#include <QLineEdit>
#include <utility>

namespace {

// kNero is the tap-feedback colour. kExe and kAppName are the CustomCode tags of the card's
// program download and of the by-name download; the handlers below treat an empty CustomCode as
// the APK download.
constexpr TAlphaColor kNero = 0xFF000000;
const QString kExe = QStringLiteral("EXE");
const QString kAppName = QStringLiteral("APPNAME");

// What a download of the Store carries: the application it is for.
class TOggettoApp : public QObject {
public:
    // Holds a pointer to the application without owning it. Its parent is the page, and
    // ReceiveFileEnd releases it with deleteLater.
    TOggettoApp(TItemApp* app, QObject* parent) : QObject(parent), App(app) {}
    TItemApp* App;
};

// The dynamic_cast gives nullptr for a null object or one of another type, so the handlers ignore
// downloads not started by this page.
TItemApp* AppDelDownload(QObject* obj) {
    auto* o = dynamic_cast<TOggettoApp*>(obj);
    return o ? o->App : nullptr;
}

// The file name at the end of a name or an address: what reaches the disk
// never carries a folder of its own.
QString SoloNomeFile(const QString& nome) {
    // Takes what follows the last slash or backslash, then trims it: "a/b\\c.exe " gives "c.exe".
    // With no separator, lastIndexOf gives -1, so the whole name is kept. A name ending in a
    // separator gives an empty string, which the callers reject.
    const qsizetype separatore = qMax(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    return nome.mid(separatore + 1).trimmed();
}

// For example, 25 gives "25%" and an end angle of 90 degrees.
void ImpostaProgresso(TArc* arc, TText* testo, int percentuale) {
    testo->SetText(QString::number(percentuale) + u'%');
    arc->SetEndAngle(percentuale * 360.0 / 100.0);
}

}  // namespace

// ---- the sheet ----

void TfmStore::MostraScheda(TuiListNode* node) {
    // A null node, or a node with no application, closes the sheet: the buttons are cleared, the
    // web view is detached and the grid comes back. Otherwise every panel and overlay left over
    // from a previous sheet is hidden first.
    NodeAttivo = node;
    for (QWidget* w : {static_cast<QWidget*>(btApriBrowser), static_cast<QWidget*>(btScaricaFileExeVerifica),
                       static_cast<QWidget*>(rDownloadExe), static_cast<QWidget*>(rDownloadApk)})
        w->hide();
    TItemApp* a = AppDi(node);
    if (!a) {
        DisponiBottoniScheda({});
        StaccaWeb();
        layStoreSheet->hide();
        layStoreSheet->lower();
        psList->show();
        return;
    }
    btApriBrowser->setVisible(!sitoBrowser.isEmpty());
    rSchedaBottom->hide();
    QList<TRectangle*> visibili;
    const std::pair<TRectangle*, QString> link[] = {{btSitoWeb, a->website()}, {btWiki, a->wiki()},
                                                   {btAppStore, a->AppStore()}, {btPlayStore, a->PlayStore()},
                                                   {btScaricaAPK, a->Apk()}};
    // Because of prepend, the links end up in reverse order (APK, PlayStore, AppStore, wiki,
    // site). The program's button is prepended last, so it comes first. If no link and no program
    // exists, the bottom band stays hidden.
    for (const auto& [bottone, dato] : link) {
        if (dato.isEmpty()) continue;
        visibili.prepend(bottone);
        rSchedaBottom->show();
    }
    // The width and caption are reset before the version is asked for. The version arrives later,
    // and the QPointer drops the answer if the page is gone by then.
    btScaricaFileExe->resize(110, btScaricaFileExe->height());
    txScaricaExe->SetText(tr("scarica"));
    if (!a->FileExe().isEmpty()) {
        visibili.prepend(btScaricaFileExe);
        rSchedaBottom->show();
        QPointer<TfmStore> pagina(this);
        GetLastVersionAppThr(a->name(), {},
                             [pagina](const QString& NomeApp, const QString&, const QString& VersionApp,
                                      int intVersionApp, const QDate&, const QString&) {
                                 if (pagina) pagina->RicevutaVersioneExe(NomeApp, VersionApp, intVersionApp);
                             });
    }
    DisponiBottoniScheda(visibili);
    psList->hide();
    layStoreSheet->show();
    layStoreSheet->raise();
    AttaccaWeb();
    layStoreSheet->Realign();
}

// The version is shown only while the sheet of that same application is open.
void TfmStore::RicevutaVersioneExe(const QString& NomeApp, const QString& VersionApp, int intVersionApp) {
    TItemApp* a = AppDi(NodeAttivo);
    // The application is checked against NodeAttivo again, since another sheet may have opened
    // while the request ran. A version of 0 or less changes nothing. The button widens to 160 and
    // the layout is redone with the stored list.
    if (intVersionApp <= 0 || !a || a->name() != NomeApp) return;
    btScaricaFileExe->resize(160, btScaricaFileExe->height());
    txScaricaExe->resize(160 - txScaricaExe->x(), txScaricaExe->height());
    txScaricaExe->SetText(tr("scarica ver. %1").arg(VersionApp));
    DisponiBottoniScheda(FBottoniScheda);
}

void TfmStore::rSchedaTopClick() { MostraScheda(nullptr); }

void TfmStore::HorzScrollBox1Click() {
    DisponiBottoniScheda({btScaricaFileExe, btScaricaAPK, btPlayStore, btAppStore, btWiki, btSitoWeb});
}

void TfmStore::ApriNelBrowser(const QString& indirizzo) {
    // The web view is created on first use without a parent; AttaccaWeb later places it in the
    // sheet.
    if (!WebBrowser) {
        WebBrowser = new TWebBrowser();
        WebBrowser->SetName(QStringLiteral("WebBrowser"));
    }
    WebBrowser->Navigate(indirizzo);
}

// The web view lives in the sheet only while a sheet shows (never under a fading grid).
void TfmStore::AttaccaWeb() {
    // With no view yet, ApriNelBrowser creates one and navigates to an empty address. If it is
    // already in rBrowser, nothing is redone.
    if (!WebBrowser) ApriNelBrowser({});
    if (WebBrowser->parent() == rBrowser) return;
    WebBrowser->setParent(rBrowser);
    WebBrowser->SetAlign(alClient);
    WebBrowser->show();
    rBrowser->Realign();
}

void TfmStore::StaccaWeb() {
    // The view is only hidden and unparented, not deleted, so the next sheet reuses it.
    if (!WebBrowser || !WebBrowser->parent()) return;
    WebBrowser->hide();
    WebBrowser->setParent(nullptr);
}

void TfmStore::btApriBrowserClick() { ApriIndirizzoWeb(sitoBrowser); }

void TfmStore::btSitoWebClick() {
    TItemApp* a = AppDi(NodeAttivo);
    if (!a) return;
    TapFeedback(btSitoWeb, kNero, 0.6);
    // The address is kept in sitoBrowser so the browser button can open the same page outside the
    // sheet.
    sitoBrowser = a->website();
    ApriNelBrowser(sitoBrowser);
    btApriBrowser->show();
}

void TfmStore::btWikiClick() {
    TItemApp* a = AppDi(NodeAttivo);
    if (!a) return;
    TapFeedback(btWiki, kNero, 0.6);
    sitoBrowser = a->wiki();
    ApriNelBrowser(sitoBrowser);
    btApriBrowser->show();
}

// App store links open through ApriIndirizzoWeb, not in the embedded view.
void TfmStore::btAppStoreClick() {
    TItemApp* a = AppDi(NodeAttivo);
    if (!a) return;
    TapFeedback(btAppStore, kNero, 0.6);
    ApriIndirizzoWeb(a->AppStore());
}

void TfmStore::btPlayStoreClick() {
    TItemApp* a = AppDi(NodeAttivo);
    if (!a) return;
    TapFeedback(btPlayStore, kNero, 0.6);
    ApriIndirizzoWeb(a->PlayStore());
}

// ---- downloads ----

QObject* TfmStore::OggettoDownload(TItemApp* app) { return new TOggettoApp(app, this); }

// The tap feedback runs even when the click is ignored. FExeInCorso allows one program download at
// a time, and the button stays disabled until ReceiveFileEnd.
void TfmStore::btScaricaFileExeClick() {
    TapFeedback(btScaricaFileExe, kNero, 0.6);
    TItemApp* a = AppDi(NodeAttivo);
    if (!a || FExeInCorso) return;
    const QString nome = SoloNomeFile(a->FileExe());
    if (nome.isEmpty()) return;
    FExeInCorso = true;
    btScaricaFileExe->setEnabled(false);
    ListaAggiornamenti->AddDownload(nome, OggettoDownload(a), nome, true, kExe);
}

void TfmStore::btScaricaAPKClick() {
    TItemApp* a = AppDi(NodeAttivo);
    if (!a || FApkInCorso) return;
    const QString nome = SoloNomeFile(a->Apk());
    if (nome.isEmpty()) return;
    // The folder chooser starts at the home directory; cancelling leaves the flag and the button
    // untouched.
    QString cartella = Contesto().DirectoryHome;
    if (!ScegliCartella(tr("Indica la cartella di download\r\n") + a->Apk(), cartella)) return;
    FApkInCorso = true;
    btScaricaAPK->setEnabled(false);
    // No CustomCode is set on this request; the handlers treat an empty code as the APK download.
    TRichiestaAggiornamento richiesta;
    richiesta.Origine = TOrigine::Pacchetto;
    richiesta.Nome = a->Apk().trimmed();
    richiesta.Cartella = cartella;
    richiesta.NomeLocale = nome;
    ListaAggiornamenti->Avvia(richiesta, OggettoDownload(a), {});
}

void TfmStore::btScaricaNomeAppClick() {
    TapFeedback(btScaricaNomeApp, ColoreSelezione(), 0.6);
    // Closes any open sheet, then opens the name-input frame over the whole page. If the frame
    // cannot be created, nothing else happens.
    MostraScheda(nullptr);
    wsFrame1->FrameSizePerc = 100;
    wsFrame1->BkClickGoBack = true;
    if (!wsFrame1->CreateFrame(QStringLiteral("TfmMsgDialogInput"), false)) return;
    wsFrame1->raise();
    wsFrame1->ShowFrame(nullptr, nullptr, nullptr, 4);
    if (WebBrowser) WebBrowser->Navigate({});
}

void TfmStore::wsFrame1FrameEvent(const QString& eventCode, const QString& stData) {
    // The frame is hidden whatever the outcome; only "OK" with a non-empty file name goes on.
    // itemAppPerNome is reused for every by-name download.
    wsFrame1->lower();
    wsFrame1->HideFrame();
    const QString nome = SoloNomeFile(stData);
    if (eventCode != QLatin1String("OK") || nome.isEmpty()) return;
    itemAppPerNome->Setname(nome);
    itemAppPerNome->SetFileExe(nome);
    // "Nome BETA" asks for the beta archive; the file keeps the plain name.
    QString locale = nome;
    // Only a trailing " BETA" (5 characters) is removed: "Tool BETA" gives "Tool.exe", while
    // "tool.zip" stays as it is.
    const qsizetype beta = locale.lastIndexOf(QLatin1String(" BETA"), -1, Qt::CaseInsensitive);
    if (beta >= 0 && beta == locale.size() - 5) locale = locale.left(beta);
    locale = locale.trimmed();
    if (!locale.contains(u'.')) locale += QStringLiteral(".exe");
    ListaAggiornamenti->AddDownload(nome, OggettoDownload(itemAppPerNome), locale, true, kAppName);
}

void TfmStore::BeforeStartDownload(TItemDownload* item, QObject* aItemObj) {
    // For the by-name download, its panel appears at 0% with the spinner running. For the program
    // download, the "verifica" overlay covers its button with a spinner. The APK download shows
    // nothing until its first bytes.
    TItemApp* a = AppDelDownload(aItemObj);
    if (!a) return;
    if (item->CustomCode == kAppName) {
        txDownloadPerNome->SetText(tr("download %1 in corso...").arg(a->FileExe()));
        ImpostaProgresso(arcDownloadPerNome, txPercentPerNome, 0);
        rDownloadAppPerNome->show();
        rDownloadAppPerNome->raise();
        aniDownloadAppPerNome->show();
        aniDownloadAppPerNome->SetRunning(true);
    } else if (item->CustomCode == kExe) {
        btScaricaFileExeVerifica->show();
        aniDownloadExe->SetRunning(true);
    }
}

// Raised on the download's thread: the screen changes run on the GUI thread.
void TfmStore::ReceiveFileStart(QObject* aItemObj, TItemDownload* item) {
    QPointer<TfmStore> pagina(this);
    // The code is copied before posting so the queued step never reads item; the page pointer is
    // rechecked when it runs.
    const QString codice = item->CustomCode;
    EseguiInGui([pagina, aItemObj, codice] {
        if (!pagina) return;
        TItemApp* a = AppDelDownload(aItemObj);
        if (!a) return;
        if (codice == kAppName) {
            pagina->aniDownloadAppPerNome->SetRunning(false);
            pagina->aniDownloadAppPerNome->hide();
            pagina->txDownloadPerNome->SetText(tr("download %1 in corso...").arg(a->FileExe()));
            ImpostaProgresso(pagina->arcDownloadPerNome, pagina->txPercentPerNome, 0);
        } else if (codice.isEmpty()) {
            pagina->txDownloadScaricaApk->SetText(tr("download %1 in corso...").arg(a->Apk()));
            pagina->rDownloadApk->show();
            ImpostaProgresso(pagina->arcDownloadApk, pagina->txPercentDoneApk, 0);
        } else if (codice == kExe) {
            pagina->aniDownloadExe->SetRunning(false);
            pagina->btScaricaFileExeVerifica->hide();
            pagina->txDownloadScaricaExe->SetText(tr("download %1 in corso...").arg(a->FileExe()));
            pagina->rDownloadExe->show();
            ImpostaProgresso(pagina->arcDownloadExe, pagina->txPercentDoneExe, 0);
        }
    });
}

void TfmStore::ReceiveFile(qint64 AContentLength, qint64 AReadCount, TItemDownload* item) {
    // Any code other than the two tags drives the APK ring.
    const int p = PercentualeDownload(AContentLength, AReadCount);
    if (item->CustomCode == kAppName) ImpostaProgresso(arcDownloadPerNome, txPercentPerNome, p);
    else if (item->CustomCode == kExe) ImpostaProgresso(arcDownloadExe, txPercentDoneExe, p);
    else ImpostaProgresso(arcDownloadApk, txPercentDoneApk, p);
}

void TfmStore::ReceiveFileEnd(bool isAborted, QObject* aItemObj, TItemDownload* item, int StatusCode) {
    // For the by-name download, a status from 401 to 499 shows a "non trovato" warning. For each
    // kind, its panel is hidden and its flag and button are restored. The folder opens for any
    // download that was not aborted, a by-name download closes the sheet, and the carrier object
    // is released.
    TItemApp* a = AppDelDownload(aItemObj);
    if (!a) return;
    if (item->CustomCode == kAppName) {
        rDownloadAppPerNome->hide();
        aniDownloadAppPerNome->SetRunning(false);
        if (StatusCode > 400 && StatusCode < 500)
            MsgFrame1->Msg(this, mtWarning,
                           itemAppPerNome->name() + QStringLiteral("\r\n______________\r\n") + tr("non trovato!"));
    } else if (item->CustomCode.isEmpty()) {
        rDownloadApk->hide();
        FApkInCorso = false;
        btScaricaAPK->setEnabled(true);
    } else if (item->CustomCode == kExe) {
        aniDownloadExe->SetRunning(false);
        btScaricaFileExeVerifica->hide();
        rDownloadExe->hide();
        FExeInCorso = false;
        btScaricaFileExe->setEnabled(true);
    }
    if (!isAborted) ApriCartella(item->PathDownload);
    if (a == itemAppPerNome) MostraScheda(nullptr);
    aItemObj->deleteLater();
}
