#include "app/AutoAggiornamento.h"

#include "aggiornamento/EventiDownload.h"
#include "aggiornamento/NomiStaging.h"
#include "aggiornamento/PosaFile.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "app/Avvio.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/OperazioniFile.h"
#include "common/ThreadGui.h"
#include "net/ThreadRete.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {

// Waits with window messages still handled.
void Attendi(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

int VersioneIntera(const QString& testo) { return InteroVersione(QString(testo).remove(u'.')); }

// Nothing arrived (no reply, an error reply, a cancel): the next start tries again.
bool isNonRicevuto(const TErrore& e) {
    return e.Tipo == TTipoErrore::Rete || e.Tipo == TTipoErrore::Http || e.Tipo == TTipoErrore::NonPubblicato ||
           e.Tipo == TTipoErrore::Annullato;
}

}  // namespace

TAutoAggiornamento::TAutoAggiornamento(IVistaAutoAggiornamento& vista, QObject* parent)
    : QObject(parent), FVista(vista) {}

void TAutoAggiornamento::AggiornaQuorvane(const QStringList& parametri) {
    const TContesto& c = Contesto();
    const QString vecchio = c.DirectoryHome + NomeFileOld(QFileInfo(c.PercorsoEseguibile).fileName());
    if (QFileInfo::exists(vecchio)) {
        // The previous instance may still be ending.
        for (int i = 0; i < 10 && isFileInUso(vecchio); ++i) Attendi(50);
        QFile::remove(vecchio);
    }
    // What a run cut short by the program's end left beside it.
    RimuoviResiduiPosa(c.DirectoryHome, QFileInfo(c.PercorsoEseguibile).fileName());
    if (!parametri.isEmpty()) return;
    QTimer::singleShot(AttesaControllo, this, [this] {
        const QPointer<TAutoAggiornamento> io(this);
        AvviaInRete([io] { Controlla(io); });
    });
}

void TAutoAggiornamento::Controlla(const QPointer<TAutoAggiornamento>& io) {
    const TContesto& c = Contesto();
    const int attuale = VersioneIntera(c.VersioneEseguibile);
    const TEsito<TVersioneApp> pubblicata = VersionePubblicata(c.NomeEseguibile);
    if (!pubblicata || attuale >= pubblicata->intVersione) {
        EseguiInGui([io] {
            if (io) emit io->ControlloTerminato(false);
        });
        return;
    }

    EseguiInGui([&] {
        if (!io) return;
        io->FInCorso = true;
        io->FVista.MostraAutoAggiornamento(c.VersioneEseguibile, pubblicata->Versione);
    });
    const TRichiestaAggiornamento richiesta = RichiestaAutoAggiornamento(*pubblicata);
    TOsservatoreAggiornamento osservatore;
    osservatore.Progresso = [&io](qint64 lunghezza, qint64 letti) {
        const int p = PercentualeDownload(lunghezza, letti);
        EseguiInGui([&] {
            if (io) io->FVista.ProgressoAutoAggiornamento(p);
        });
    };
    const TEsito<TAggiornato> esito = Aggiorna(richiesta, osservatore);
    // A refused archive would be refused at every start: the program goes on
    // in its present version instead of just closing.
    if (esito || !isNonRicevuto(esito.error())) EseguiProgramma(c.DirectoryHome, richiesta.NomeLocale, {kNoIstanza});
    const bool aggiornato = esito.has_value();
    EseguiInGui([&] {
        if (!io) return;
        io->FInCorso = false;
        io->FVista.FineAutoAggiornamento();
        if (io) emit io->ControlloTerminato(aggiornato);
    });
}
