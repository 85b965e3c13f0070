/*
 * Runs one update request on a network thread. Avvia registers the item as in flight and queues
 * Esegui. Esegui passes Aggiorna's start, progress and cancel callbacks to the page's handlers,
 * then Termina raises the end event and removes the item from the in-flight list. After Stacca,
 * isAnnullato is set and no handler is called.
 */
#include "aggiornamento/ItemDownload.h"

#include "aggiornamento/DownloadInVolo.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Contesto.h"
#include "common/ThreadGui.h"
#include "net/ThreadRete.h"

#include <QThread>
#include <QUuid>

namespace {

QString NuovoGuid() {
    // Up to three tries for a non-null UUID. If all are null, the identifier is empty.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QUuid id = QUuid::createUuid();
        // Id128 gives 32 hex digits without braces or dashes, here in upper case.
        if (!id.isNull()) return id.toString(QUuid::Id128).toUpper();
    }
    return {};
}

}  // namespace

QString TItemDownload::StartDownload(const std::shared_ptr<TItemDownload>& item, const QString& Url, QObject* ItemObj,
                                     const QString& NomeFileLocale, bool checkLastVersione,
                                     const QString& InitCustomCode) {
    TRichiestaAggiornamento r;
    // checkLastVersione asks for the application's latest version; otherwise the text is taken as
    // an address.
    r.Origine = checkLastVersione ? TOrigine::Applicazione : TOrigine::Indirizzo;
    r.Nome = Url.trimmed();
    // A folder in the local name is where the file goes; the name alone goes to the home folder.
    const QString locale = NomeFileLocale.trimmed();
    // Whichever separator comes last splits the folder from the name. For "C:\App\x.exe" the
    // backslash at index 6 gives folder "C:\App\" and name "x.exe". With no separator, -1 + 1 = 0
    // makes the folder empty.
    const qsizetype nome = std::max(locale.lastIndexOf(u'/'), locale.lastIndexOf(u'\\')) + 1;
    r.Cartella = locale.left(nome);
    r.NomeLocale = locale.mid(nome);
    return Avvia(item, r, ItemObj, InitCustomCode);
}

QString TItemDownload::Avvia(const std::shared_ptr<TItemDownload>& item, const TRichiestaAggiornamento& richiesta,
                             QObject* ItemObj, const QString& InitCustomCode) {
    item->GuidDownload = NuovoGuid();
    // A null ItemObj keeps the object the item already had.
    if (ItemObj) item->aItemObj = ItemObj;
    item->itemThread = nullptr;
    item->CustomCode = InitCustomCode;
    item->PathDownload = Contesto().DirectoryHome;
    item->UrlFile = richiesta.Nome;
    TRichiestaAggiornamento r = richiesta;
    // The request takes the item's own timeout, which NuovoGuid's caller copied from the manager.
    r.TimeOutMs = item->TimeOutMs;
    // The task holds the item until it ends: it is released there, once.
    DownloadIniziato(item);
    // The lambda holds a copy of the shared pointer, so the item outlives the manager's list until
    // the task ends.
    AvviaInRete([item, r] { item->Esegui(r); });
    return item->GuidDownload;
}

void TItemDownload::Stacca() {
    // The item is also cancelled, so the transfer stops at its next block.
    FStaccato = true;
    isAnnullato = true;
}

void TItemDownload::RiceviDati(qint64 contentLength, qint64 readCount) {
    // The start event fires once, on the first block, on the download thread.
    if (!FDatiArrivati && OnReceiveItemStart && !FStaccato) OnReceiveItemStart(this, contentLength, aItemObj, this);
    FDatiArrivati = true;
    TotalData = contentLength;
    if (!OnReceiveItemDownload) return;
    // The handler sees the item already aborted if it was cancelled, and it can set the flag but
    // not clear it.
    bool abort = isAnnullato;
    EseguiInGui([&] {
        if (!FStaccato) OnReceiveItemDownload(this, contentLength, readCount, abort, aItemObj, this);
    });
    if (abort) isAnnullato = true;
}

void TItemDownload::Esegui(const TRichiestaAggiornamento& richiesta) {
    itemThread = QThread::currentThread();
    bool iniziato = false;
    // The folder where the file is placed becomes PathDownload before the page is told about the
    // start.
    const auto inizio = [&](const QString& cartella) {
        iniziato = true;
        PathDownload = cartella;
        if (OnBeforeStart)
            EseguiInGui([&] {
                if (!FStaccato) OnBeforeStart(this, aItemObj);
            });
    };
    TOsservatoreAggiornamento osservatore;
    osservatore.Inizio = inizio;
    osservatore.Progresso = [this](qint64 lunghezza, qint64 letti) { RiceviDati(lunghezza, letti); };
    osservatore.Annullato = [this] { return isAnnullato.load(); };
    const TEsito<TAggiornato> esito = Aggiorna(richiesta, osservatore);
    // The page saw the start of every download it sees end.
    if (!iniziato) inizio(PathDownload);
    // Any failure, not only a cancel, arrives at the end event as aborted.
    isAnnullato = !esito.has_value();
    Termina(esito ? esito->Status : esito.error().Status);
}

// The end event on the GUI thread; then the download is no longer in flight.
void TItemDownload::Termina(int status) {
    EseguiInGui([&] {
        isTerminated = true;
        if (OnReceiveItemEnd && !FStaccato) {
            // Whatever the handler leaves in aborted becomes the item's final state.
            bool aborted = isAnnullato;
            QString fileName;
            OnReceiveItemEnd(this, TotalData, aborted, aItemObj, this, fileName, status);
            isAnnullato = aborted;
        }
    });
    // This comes after the end event, so the close guard waits until the page has handled it.
    DownloadFinito(this);
}
