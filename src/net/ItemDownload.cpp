#include "net/ItemDownload.h"

#include "common/Contesto.h"
#include "common/Log.h"
#include "common/VersioneFile.h"
#include "net/AggiornamentoDelta.h"
#include "net/DownloadInVolo.h"
#include "net/Estensione.h"
#include "net/HttpClient.h"
#include "net/IndirizzoLog.h"
#include "net/NomiProdotto.h"
#include "net/PassiPosa.h"
#include "net/PosaFile.h"
#include "net/ScaricaPubblicato.h"
#include "net/ThreadRete.h"
#include "net/VersioneApp.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUuid>

namespace {

QString NuovoGuid() {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QUuid id = QUuid::createUuid();
        if (!id.isNull()) return id.toString(QUuid::Id128).toUpper();
    }
    return {};
}

}  // namespace

struct TItemDownload::TLavoro {
    QString Url;
    QString NomeFileLocale;
    QString NomeFileLocaleTmp;
    QString FileLocalOld;
    QString FileOriginalUnzip;
    QString EseguibileDaPatch;  // the new executable made from a patch, when that worked
    bool isFileZip = false;
    bool checkLastVersione = false;
    QObject* ItemObj = nullptr;
    int StatusCode = 0;
};

QString TItemDownload::StartDownload(const std::shared_ptr<TItemDownload>& item, const QString& Url, QObject* ItemObj,
                                     const QString& NomeFileLocale, bool checkLastVersione,
                                     const QString& InitCustomCode) {
    item->GuidDownload = NuovoGuid();
    if (ItemObj) item->aItemObj = ItemObj;
    item->itemThread = nullptr;
    item->CustomCode = InitCustomCode;
    item->PathDownload = Contesto().DirectoryHome;
    item->UrlFile = Url.trimmed();

    TLavoro lavoro;
    // Only the file name: letter case matters in folder names on this system.
    const QString locale = NomeFileLocale.trimmed();
    const qsizetype nome = std::max(locale.lastIndexOf(u'/'), locale.lastIndexOf(u'\\')) + 1;
    lavoro.NomeFileLocale = locale.left(nome) + NormalizzaNomeProdotto(locale.mid(nome));
    lavoro.Url = Url.trimmed();
    lavoro.checkLastVersione = checkLastVersione;
    lavoro.ItemObj = ItemObj;
    // The task holds the item until it ends: it is released there, once.
    DownloadIniziato(item);
    AvviaInRete([item, lavoro]() mutable { item->Esegui(lavoro); });
    return item->GuidDownload;
}

void TItemDownload::Stacca() {
    FStaccato = true;
    isAnnullato = true;
}

// Steps 2 to 6: the address, the local names and the folder.
void TItemDownload::PreparaNomi(TLavoro& l) {
    if (l.checkLastVersione) {
        static const QString kBeta = QStringLiteral(" BETA");
        const bool beta = l.Url.endsWith(kBeta, Qt::CaseInsensitive);
        if (beta) l.Url = l.Url.left(l.Url.indexOf(kBeta, 0, Qt::CaseInsensitive)).trimmed();
        QString nomeFile, versione;
        int intVersione = 0;
        QDate data;
        int status = 0;
        if (LeggiVersioneApp(l.Url, nomeFile, versione, intVersione, data, &status)) {
            l.Url = IndirizzoFileAggiornamento(
                NomeArchivio(nomeFile, beta ? QStringLiteral("BETA") : QString::number(intVersione)));
            l.FileOriginalUnzip = nomeFile + QStringLiteral(".exe");
            if (l.NomeFileLocale.isEmpty() || l.NomeFileLocale.toUpper() == l.FileOriginalUnzip.toUpper())
                l.NomeFileLocale = l.FileOriginalUnzip;
        } else if (status >= 400 && status < 500) {
            // The update server does not know the name: its answer is the download's.
            l.StatusCode = status;
            isAnnullato = true;
            Log(QStringLiteral("Download %1 non riuscito: versione non pubblicata (%2)").arg(l.Url).arg(status));
        }
    } else {
        l.FileOriginalUnzip = NomeProdottoVer(QFileInfo(l.NomeFileLocale).fileName());
    }
    if (!l.Url.isEmpty() && l.NomeFileLocale.isEmpty()) l.NomeFileLocale = l.Url.mid(l.Url.lastIndexOf(u'/') + 1);

    const QFileInfo locale(l.NomeFileLocale);
    const bool haCartella = l.NomeFileLocale.contains(u'/') || l.NomeFileLocale.contains(u'\\');
    if (haCartella) {
        PathDownload = locale.absolutePath();
        if (!PathDownload.endsWith(u'/')) PathDownload += u'/';
    } else {
        PathDownload = Contesto().DirectoryHome;
    }
    l.NomeFileLocale = locale.fileName();

    l.isFileZip = EstensioneFile(l.Url).toLower() == QLatin1String(".zip");
    l.FileLocalOld = NomeFileOld(l.NomeFileLocale);
    l.NomeFileLocaleTmp = NomeFileStaging(l.NomeFileLocale, l.isFileZip);
    l.Url.replace(u' ', QStringLiteral("%20"));
}

// An archive with a known executable may come as a patch to the installed one.
bool TItemDownload::ProvaDelta(TLavoro& l, THttpClient& client) {
    if (!l.isFileZip || l.FileOriginalUnzip.isEmpty()) return false;
    const QString installato = PathDownload + l.NomeFileLocale;
    const int versione = InteroVersione(VersioneFile(installato, 2).remove(u'.'));
    const QString uscita = NomeFileStaging(l.NomeFileLocale, false);
    if (!ScaricaDelta({l.Url, installato, versione, PathDownload + NomeFileStagingPatch(l.NomeFileLocale), PathDownload + uscita},
                      client))
        return false;
    l.EseguibileDaPatch = uscita;
    l.StatusCode = client.StatusCode();
    return true;
}

void TItemDownload::RiceviDati(QObject* sender, qint64 contentLength, qint64 readCount, bool& abort) {
    if (!FDatiArrivati && OnReceiveItemStart && !FStaccato) OnReceiveItemStart(sender, contentLength, aItemObj, this);
    FDatiArrivati = true;
    TotalData = contentLength;
    if (isAnnullato) abort = true;
    if (OnReceiveItemDownload) {
        EseguiInGui([&] {
            if (!FStaccato) OnReceiveItemDownload(sender, contentLength, readCount, abort, aItemObj, this);
        });
        if (abort) isAnnullato = true;
    }
}

void TItemDownload::Esegui(TLavoro& l) {
    itemThread = QThread::currentThread();
    l.StatusCode = 0;
    PreparaNomi(l);

    if (OnBeforeStart)
        EseguiInGui([&] {
            if (!FStaccato) OnBeforeStart(this, l.ItemObj);
        });

    // A cancellation made before the transfer starts is kept.
    THttpClient client;
    client.ConnectTimeout = TimeOutMs;
    client.SendTimeout = TimeOutMs;
    client.ResponseTimeout = TimeOutMs;
    client.OnReceiveData = [this](QObject* sender, qint64 length, qint64 read, bool& abort) {
        RiceviDati(sender, length, read, abort);
    };
    // The body goes straight to the staging file; nothing is moved before it is whole and checked.
    const QString staging = PathDownload + l.NomeFileLocaleTmp;
    const bool daPatch = !isAnnullato && ProvaDelta(l, client);
    if (!isAnnullato && !daPatch) {
        QString errore;
        const bool ok = ScaricaPubblicato(client, l.Url, staging, &errore) == TScarico::Ricevuto;
        l.StatusCode = client.StatusCode();
        if (!ok) {
            isAnnullato = true;
            Log(QStringLiteral("Download %1 non riuscito: %2").arg(IndirizzoPerLog(l.Url), errore));
        }
    }
    if (isAnnullato) {
        QFile::remove(staging);
        if (daPatch) QFile::remove(PathDownload + l.EseguibileDaPatch);
    } else {
        TPosaFile posa{PathDownload, l.NomeFileLocale, l.NomeFileLocaleTmp, l.FileLocalOld, l.FileOriginalUnzip, l.isFileZip};
        posa.EseguibilePronto = l.EseguibileDaPatch;
        QString errore;
        if (!PosaFile(posa, &errore)) {
            isAnnullato = true;
            Log(QStringLiteral("Download %1: file non collocato (%2)").arg(IndirizzoPerLog(l.Url), errore));
        }
        PassoPosa("posato");
    }
    Termina(l);
}

// The end event on the GUI thread; then the download is no longer in flight.
void TItemDownload::Termina(TLavoro& l) {
    EseguiInGui([&] {
        isTerminated = true;
        if (OnReceiveItemEnd && !FStaccato) {
            bool aborted = isAnnullato;
            QString fileName;
            int status = l.StatusCode;
            OnReceiveItemEnd(this, TotalData, aborted, l.ItemObj, this, fileName, status);
            isAnnullato = aborted;
        }
    });
    DownloadFinito(this);
}
