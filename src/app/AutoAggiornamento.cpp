#include "app/AutoAggiornamento.h"

#include "app/Avvio.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "common/Log.h"
#include "common/OperazioniFile.h"
#include "common/VersioneFile.h"
#include "common/platform/Platform.h"
#include "net/AggiornamentoDelta.h"
#include "net/Estensione.h"
#include "net/EventiDownload.h"
#include "net/HttpClient.h"
#include "net/IndirizzoLog.h"
#include "net/PosaFile.h"
#include "net/ScaricaPubblicato.h"
#include "net/ThreadRete.h"
#include "net/VersioneApp.h"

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

}  // namespace

TFileAutoAggiornamento FileAutoAggiornamento(const QString& nomeFileEseguibile) {
    return {nomeFileEseguibile, NomeFileOld(nomeFileEseguibile), NomeFileStaging(nomeFileEseguibile, true),
            NomeFileStagingPatch(nomeFileEseguibile), NomeFileStaging(nomeFileEseguibile, false)};
}

TAutoAggiornamento::TAutoAggiornamento(IVistaAutoAggiornamento& vista, QObject* parent)
    : QObject(parent), FVista(vista) {}

void TAutoAggiornamento::AggiornaQuorvane(const QStringList& parametri) {
    const TContesto& c = Contesto();
    const TFileAutoAggiornamento file = FileAutoAggiornamento(QFileInfo(c.PercorsoEseguibile).fileName());
    const QString vecchio = c.DirectoryHome + file.ExeOld;
    if (QFileInfo::exists(vecchio)) {
        // The previous instance may still be ending.
        for (int i = 0; i < 10 && isFileInUso(vecchio); ++i) Attendi(50);
        QFile::remove(vecchio);
    }
    if (!parametri.isEmpty()) return;
    QTimer::singleShot(AttesaControllo, this, [this] {
        const QPointer<TAutoAggiornamento> io(this);
        AvviaInRete([io] { Controlla(io); });
    });
}

void TAutoAggiornamento::Controlla(const QPointer<TAutoAggiornamento>& io) {
    const TContesto& c = Contesto();
    const int attuale = VersioneIntera(c.VersioneEseguibile);
    QString nomeFile, versione;
    int intVersione = 0;
    QDate data;
    LeggiVersioneApp(c.NomeEseguibile, nomeFile, versione, intVersione, data);
    if (intVersione <= 0 || attuale >= intVersione) {
        EseguiInGui([io] {
            if (io) emit io->ControlloTerminato(false);
        });
        return;
    }

    EseguiInGui([&] {
        if (!io) return;
        io->FInCorso = true;
        io->FVista.MostraAutoAggiornamento(c.VersioneEseguibile, versione);
    });
    const TFileAutoAggiornamento file = FileAutoAggiornamento(QFileInfo(c.PercorsoEseguibile).fileName());
    const QString staging = c.DirectoryHome + file.Staging;
    const QString url = IndirizzoFileAggiornamento(NomeArchivio(nomeFile, QString::number(intVersione)));
    THttpClient client;
    client.OnReceiveData = [&io](QObject*, qint64 length, qint64 read, bool&) {
        const int p = PercentualeDownload(length, read);
        EseguiInGui([&] {
            if (io) io->FVista.ProgressoAutoAggiornamento(p);
        });
    };
    bool aggiornato = false;
    const bool daPatch =
        ScaricaDelta({url, c.PercorsoEseguibile, attuale, c.DirectoryHome + file.Patch, c.DirectoryHome + file.Pronto}, client);
    const TScarico esito = daPatch ? TScarico::Ricevuto : Scarica(client, url, staging);
    if (esito == TScarico::Ricevuto) aggiornato = Posa(file, intVersione, daPatch);
    // A refused archive would be refused at every start: the program goes on
    // in its present version instead of just closing.
    if (esito != TScarico::NonRicevuto) EseguiProgramma(c.DirectoryHome, file.ExeNew, {kNoIstanza});
    QFile::remove(staging);
    EseguiInGui([&] {
        if (!io) return;
        io->FInCorso = false;
        io->FVista.FineAutoAggiornamento();
        if (io) emit io->ControlloTerminato(aggiornato);
    });
}

TScarico TAutoAggiornamento::Scarica(THttpClient& client, const QString& url, const QString& staging) {
    QString errore;
    const TScarico esito = ScaricaPubblicato(client, url, staging, &errore);
    if (esito != TScarico::Ricevuto) Log(QStringLiteral("Aggiornamento di ") + Contesto().NomeEseguibile + QStringLiteral(" non riuscito: ") + IndirizzoPerLog(url) +
                 u' ' + QString::number(client.StatusCode()) + u' ' + errore);
    return esito;
}

// Puts the archive's executable in place of the running one, which is kept
// as ".old". When the archive does not yield the offered version, the
// previous executable is put back, so that the program is never left without one.
bool TAutoAggiornamento::Posa(const TFileAutoAggiornamento& file, int intVersione, bool daPatch) {
    const QString home = Contesto().DirectoryHome;
    const QString nuovo = home + file.ExeNew;
    const QString vecchio = home + file.ExeOld;
    TPosaFile posa{home, file.ExeNew, file.Staging, file.ExeOld, file.ExeNew, true};
    if (daPatch) posa.EseguibilePronto = file.Pronto;
    QString errore;
    if (!PosaFile(posa, &errore)) {
        Log(QStringLiteral("Aggiornamento di ") + file.ExeNew + QStringLiteral(" non collocato: ") + errore);
        return false;
    }
    if (VersioneIntera(VersioneFile(nuovo, 2)) == intVersione) return true;
    Log(QStringLiteral("Aggiornamento di ") + file.ExeNew + QStringLiteral(": l'archivio non contiene la versione ") +
        QString::number(intVersione) + QStringLiteral(", ripristinato l'eseguibile precedente"));
    if (!platform::MoveReplacing(vecchio.toStdString(), nuovo.toStdString()))
        Log(QStringLiteral("Aggiornamento di ") + file.ExeNew + QStringLiteral(": eseguibile precedente non ripristinato da ") +
            vecchio);
    return false;
}
