// The install of one package: the install folder is asked for, then a task
// fetches the package's files one by one, puts each in place and performs its
// action; every change of controls is handed to the GUI thread.
#include "pages/FmSetup.h"

#include "aggiornamento/DownloadInVolo.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "catalog/ListSetup.h"
#include "common/CartelleSistema.h"
#include "common/Collegamento.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/ImpostazioniPortate.h"
#include "common/InfoSistema.h"
#include "common/InstallaFont.h"
#include "common/Log.h"
#include "common/OperazioniFile.h"
#include "common/Percorsi.h"
#include "common/Testi.h"
#include "net/ThreadRete.h"
#include "pages/LogoSetup.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/dialoghi/SelDirFrm.h"
#include "ui/kit/Image.h"
#include "ui/kit/ProgressBar.h"
#include "ui/kit/Text.h"
#include "ui/msg/MsgFrame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <atomic>

namespace {

bool isDatabase(const QString& nome) {
    const QString ext = EstensioneFile(nome).toUpper();
    return ext == QLatin1String(".GDB") || ext == QLatin1String(".FDB");
}

// A bare executable's name ("Mondrix.exe", no folder part): its latest
// published version comes from the update server.
bool isEseguibileNudo(const QString& url) {
    return EstensioneFile(url).toUpper() == QLatin1String(".EXE") && !url.contains(u'/') && !url.contains(u'\\');
}

// The catalogue names the sub-folder and the file: joined, they must name a
// file below the install folder (which may be a drive's root).
bool isDentro(const QString& cartella, const QString& file) {
    if (QFileInfo(file).isAbsolute()) return false;
    const QString base = QDir::cleanPath(QDir(cartella).absolutePath());
    const QString percorso = QDir::cleanPath(QDir(cartella).absoluteFilePath(file));
    return percorso != base && isSottoCartella(base, percorso);
}

}  // namespace

// The file in hand.
struct TfmSetup::TFileInCorso {
    QString LocalPath;       // folder that receives it, with separator
    QString NomeFileLocale;  // its final name
};

void TfmSetup::StartSetup(TItemDownloadSetup* P) {
    // One install at a time.
    if (!P || FInstallazione.InCorso) return;
    MostraErrore({});
    DirDownload.clear();
    {
        TSelDirFrm dialogo(window());
        if (QImage* logo = LogoSetup(P->ParentItem)) dialogo.imgLogoInstall->SetBitmap(*logo);
        dialogo.etDirectory->SetText(P->path().trimmed().isEmpty() ? Contesto().DirectoryHome : P->path());
        dialogo.setWindowTitle(P->name() + QStringLiteral(" SETUP"));
        dialogo.txAppInstallazione->SetText(P->name());
        if (dialogo.exec() == TSelDirFrm::mrOk) DirDownload = dialogo.etDirectory->Text();
    }
    if (DirDownload.trimmed().isEmpty() || !QFileInfo(DirDownload).isDir()) return;
    DirDownload = IncludiSeparatore(DirDownload);
    ThrSetup = nullptr;
    FInstallazione.InCorso = true;
    QPointer<TfmSetup> pagina(this);
    const QString dir = DirDownload;
    AvviaInRete([pagina, P, dir] { TaskInstallazione(pagina, P, dir); });
}

void TfmSetup::TaskInstallazione(QPointer<TfmSetup> pagina, TItemDownloadSetup* P, QString dir) {
    // Runs a step on the GUI thread while the page is there; false once it is gone.
    const auto gui = [&pagina](const std::function<void(TfmSetup*)>& passo) {
        bool viva = false;
        EseguiInGui([&] {
            if (!pagina) return;
            viva = true;
            passo(pagina.data());
        });
        return viva;
    };
    TItemSetup* itemSetup = P->ParentItem;
    QThread* thread = QThread::currentThread();
    if (!gui([&](TfmSetup* p) {
            p->ThrSetup = thread;
            p->imgDownloadLogo->SetBitmap(*LogoSetup(itemSetup));
            p->MostraDownload(P);
        }))
        return;

    // Closing the window stops the transfer in hand and waits for a placement under way.
    std::atomic<bool> chiusura{false};
    TOsservatoreAggiornamento osservatore;
    osservatore.Progresso = [&](qint64 lunghezza, qint64 letti) {
        gui([&](TfmSetup* p) { p->HttpClientReceiveData(lunghezza, letti); });
    };
    osservatore.Annullato = [&chiusura] { return chiusura.load(); };
    const auto stop = [&] {
        int s = StopNessuno;
        gui([&](TfmSetup* p) { s = p->StatoStop(); });
        return s;
    };

    // An install that placed nothing, or left a file out, does not report success.
    int posati = 0;
    QString nonPosato;  // what the first file left out was
    const auto fallito = [&](const QString& testo, const QString& riga) {
        if (nonPosato.isEmpty()) nonPosato = testo;
        gui([&](TfmSetup* p) { p->ScriviSetupLog(riga); });
    };

    for (const TItemFiles* F : P->Files) {
        if (F->url().isEmpty()) continue;
        while (stop() == StopDomanda) QThread::msleep(200);
        if (!pagina) return;
        const int s = stop();
        if (s == StopConfermato || s == StopErrore) break;

        // A bare executable's name is the latest version the update server publishes, when it has one.
        TRichiestaAggiornamento richiesta;
        richiesta.Origine = TOrigine::Setup;
        richiesta.Installazione = true;
        richiesta.Nome = F->url();
        if (isEseguibileNudo(F->url())) {
            if (const TEsito<TVersioneApp> v = VersionePubblicata(F->url())) {
                richiesta.Origine = TOrigine::Applicazione;
                richiesta.Pubblicata = *v;
            }
        }
        richiesta.Cartella = IncludiSeparatore(dir + F->path());
        richiesta.NomeLocale = F->filename();
        // The catalogue's databases keep numbered copies; any other file is replaced.
        richiesta.Precedente = isDatabase(F->filename()) ? TPrecedente::CopieNumerate : TPrecedente::Rimosso;
        const QString nomeFile = NomeLocaleRichiesta(richiesta);
        const QString relativo = F->path().isEmpty() ? nomeFile : F->path() + u'/' + nomeFile;
        if (nomeFile.isEmpty() || !isDentro(dir, relativo)) {
            fallito(tr("File fuori dalla cartella di installazione: %1").arg(relativo),
                    QStringLiteral("*** ERROR file fuori dalla cartella di installazione ") + F->url() +
                        QStringLiteral(" -> ") + F->path() + u'/' + F->filename());
            gui([](TfmSetup* p) { p->ProgressoSetup(); });
            continue;
        }
        // A name with folders of its own goes into them.
        const qsizetype sep = std::max(nomeFile.lastIndexOf(u'/'), nomeFile.lastIndexOf(u'\\')) + 1;
        richiesta.Cartella += nomeFile.left(sep);
        richiesta.NomeLocale = nomeFile.mid(sep);
        const TFileInCorso f{richiesta.Cartella, richiesta.NomeLocale};
        if (!gui([&](TfmSetup* p) { p->InizioFile(F, dir); })) return;

        const TEsito<TAggiornato> esito = [&] {
            const TAggiornamentoInVolo inVolo([&chiusura] { chiusura = true; });
            return Aggiorna(richiesta, osservatore);
        }();
        const QString destinazione = F->url() + QStringLiteral(" -> ") + f.LocalPath + f.NomeFileLocale;
        if (esito) {
            ++posati;
            const QString operazione = F->operation().toUpper();
            gui([&](TfmSetup* p) { p->AzioneFile(f, operazione); });
        } else if (const TErrore& e = esito.error(); e.Tipo == TTipoErrore::Rifiutato) {
            // Nothing of a file that fails its signature or hash is placed, and the install stops there.
            const QString testo = tr("File rifiutato: %1").arg(e.Testo);
            gui([&](TfmSetup* p) {
                p->ScriviSetupLog(QStringLiteral("*** ERROR ") + destinazione + QStringLiteral(": ") + e.Testo);
                p->HttpClientRequestError(testo);
            });
        } else if (e.Tipo == TTipoErrore::File || e.Tipo == TTipoErrore::Dati) {
            Log(QStringLiteral("Setup: ") + f.LocalPath + f.NomeFileLocale + QStringLiteral(" non posato: ") + e.Testo);
            fallito(tr("File non installato: %1").arg(relativo),
                    QStringLiteral("*** ERROR file non installato ") + destinazione + QStringLiteral(": ") + e.Testo);
        } else if (e.Tipo == TTipoErrore::Http) {
            gui([&](TfmSetup* p) {
                p->ScriviSetupLog(QStringLiteral("*** ERROR download file ") + destinazione + QStringLiteral(" - Code: ") +
                                  QString::number(e.Status) + u' ' + e.Testo);
            });
        } else {
            gui([&](TfmSetup* p) { p->HttpClientRequestError(e.Testo); });
        }
        if (!gui([](TfmSetup* p) { p->ProgressoSetup(); })) return;
    }

    // An open stop question decides how the install ends.
    while (stop() == StopDomanda) QThread::msleep(200);
    if (!pagina) return;
    const int fine = stop();
    if (fine != StopConfermato && fine != StopErrore && (posati == 0 || !nonPosato.isEmpty())) {
        const QString testo = nonPosato.isEmpty() ? tr("Nessun file installato") : nonPosato;
        gui([&](TfmSetup* p) {
            p->MostraErrore(testo);
            p->ImpostaStop(StopErrore);
        });
    }

    // The program goes with what it installed, so that it can be started from there.
    const QString programma = Contesto().PercorsoEseguibile;
    const QString copia = dir + QFileInfo(programma).fileName();
    if (QFileInfo(programma).absoluteFilePath().compare(QFileInfo(copia).absoluteFilePath(), Qt::CaseInsensitive) != 0) {
        CopiaFile(programma, copia, false);
        // Started from there it reads its own settings file: it needs the servers, the language and the key.
        const QString ini = dir + NomeSenzaExe(QFileInfo(copia).fileName()) + QStringLiteral(".ini");
        if (!PortaImpostazioni(ini)) Log(QStringLiteral("Impostazioni non scritte in ") + ini);
    }

    gui([](TfmSetup* p) {
        p->FineSetup();
        p->ThrSetup = nullptr;
    });
}

void TfmSetup::InizioFile(const TItemFiles* F, const QString& dir) {
    ProgressBarFile->SetMax(100);
    ProgressBarFile->SetValue(0);
    if (!F->path().isEmpty()) QDir().mkpath(IncludiSeparatore(dir + F->path()));
    txFile->SetText(IncludiSeparatore(F->path()) + F->filename());
    txByteFile->SetText({});
}

void TfmSetup::HttpClientReceiveData(qint64 AContentLength, qint64 AReadCount) {
    ProgressBarFile->SetMax(AContentLength);
    ProgressBarFile->SetValue(AReadCount);
    txByteFile->SetText(FormatoByte(AReadCount) + QStringLiteral(" / ") + FormatoByte(AContentLength));
    int richiesto = StopRichiesto;
    if (!FStop.compare_exchange_strong(richiesto, StopDomanda)) return;
    // The transfer goes on while the question is open.
    btInterrompi->SetTag(StopDomanda);
    Messaggio(mtQuestion, tr("Interrompere l'installazione in corso?"),
                   QStringLiteral("STOPINSTALL"));
}

void TfmSetup::HttpClientRequestError(const QString& errore) {
    ImpostaStop(StopErrore);
    btInterrompi->hide();
    MostraErrore(errore);
    ScriviSetupLog(QStringLiteral("*** ERROR download: ") + errore);
}

void TfmSetup::MostraErrore(const QString& testo) {
    FInstallazione.Errore = testo;
    txErroreFile->SetText(testo);
}

void TfmSetup::ScriviSetupLog(const QString& riga) const {
    WriteLine(DirDownload + QStringLiteral("Setup.log"), PrefissoLog() + riga, false);
}

void TfmSetup::AzioneFile(const TFileInCorso& f, const QString& operazione) {
    const QString file = f.LocalPath + f.NomeFileLocale;
    try {
        if (operazione == QLatin1String("FONT")) {
            InstallaFont(file);
        } else if (operazione == QLatin1String("SHORT")) {
            const QString desktop = CartellaDesktop();
            if (!QFileInfo::exists(IncludiSeparatore(desktop) + f.NomeFileLocale)) {
                QString collegamento;
                CreaCollegamento(file, desktop, {}, collegamento);
            }
        } else if (operazione.startsWith(QLatin1String("EXEC"))) {
            const bool a64 = isWindows64();
            const bool esegui = operazione == QLatin1String("EXEC") || (operazione == QLatin1String("EXEC64") && a64) ||
                                (operazione == QLatin1String("EXEC32") && !a64);
            if (esegui && QFileInfo::exists(file)) EseguiProgramma(f.LocalPath, f.NomeFileLocale);
        }
    } catch (const std::exception& e) {
        Log(QStringLiteral("Setup: azione ") + operazione + QStringLiteral(" su ") + file +
            QStringLiteral(" non riuscita: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Log(QStringLiteral("Setup: azione ") + operazione + QStringLiteral(" su ") + file + QStringLiteral(" non riuscita"));
    }
}

void TfmSetup::ProgressoSetup() {
    const int fatti = ++FInstallazione.FileFatti;
    ProgressBarSetup->SetValue(fatti);
    const int perc = FInstallazione.File > 0 ? fatti * 100 / FInstallazione.File : 0;
    txDownloadPerc->SetText(QString::number(perc) + QStringLiteral("%"));
}

void TfmSetup::FineSetup() {
    const int stato = StatoStop();
    if (stato == StopConfermato) {
        Messaggio(mtWarning, tr("Installazione interrotta"));
    } else if (stato == StopErrore) {
        if (FInstallazione.Errore.isEmpty()) MostraErrore(tr("Errore download"));
        Messaggio(mtError, FInstallazione.Errore);
    } else {
        Messaggio(mtInformation, tr("Installazione completata"),
                       QStringLiteral("INSTALLED"));
    }
    MostraDownload(nullptr);
    ApriCartella(DirDownload);
}

void TfmSetup::Messaggio(TMsgType tipo, const QString& testo, const QString& codice) {
    // A hidden area is left out of the page's layout: it takes the page's size now.
    layClient->setGeometry(rect());
    MsgFrame1->Title = FInstallazione.Pacchetto;
    MsgFrame1->Msg(layClient, tipo, testo, codice);
}
