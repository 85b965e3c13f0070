#include "aggiornamento/AggiornamentoDelta.h"

#include "common/Log.h"
#include "common/PatchBinario.h"
#include "net/HttpClient.h"
#include "net/HttpGetText.h"
#include "net/ScaricaPubblicato.h"
#include "net/VerificaPubblicazione.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Patch, application, check. The reason of a failure goes to `errore`; a
// patch that is not there leaves it empty.
bool Applica(const TDelta& d, TVerificaPubblicazione& eseguibile, THttpClient& client, QString& errore) {
    const QString url = NomePatch(d.UrlArchivio, QString::number(d.VersioneInstallata));
    const TScarico esito = ScaricaPubblicato(client, url, d.Patch, &errore);
    if (esito != TScarico::Ricevuto) {
        if (esito == TScarico::NonRicevuto && client.StatusCode() == 404 && !client.isAborted()) errore.clear();
        return false;
    }
    if (const TEsito<void> applicata = ApplicaPatch(d.Installato, d.Patch, d.Uscita); !applicata) {
        errore = applicata.error().Testo;
        return false;
    }
    if (!eseguibile.VerificaFile(d.Uscita)) {
        errore = eseguibile.Errore();
        return false;
    }
    return true;
}

}  // namespace

bool ScaricaDelta(const TDelta& d, THttpClient& client) {
    if (d.VersioneInstallata <= 0 || !QFileInfo(d.Installato).isFile()) return false;
    const QString nome = QFileInfo(d.Installato).fileName();
    // Without the executable's hash the server has no patches for this archive:
    // nothing to try, and nothing to check (an unsigned nothing is no fault).
    const QString url = NomeEseguibilePubblicato(d.UrlArchivio);
    int status = 0;
    HttpGetBytes(NomeHash(url), &status);
    if (status != 200) return false;
    TVerificaPubblicazione eseguibile;
    if (!eseguibile.Prepara(url, true) || !eseguibile.HaHash()) {
        Log(QStringLiteral("Aggiornamento differenziale di %1 non riuscito: %2").arg(nome, eseguibile.Errore()));
        return false;
    }
    QString errore;
    const bool ok = Applica(d, eseguibile, client, errore);
    QFile::remove(d.Patch);
    if (ok) return true;
    QFile::remove(d.Uscita);
    if (!errore.isEmpty()) Log(QStringLiteral("Aggiornamento differenziale di %1 non riuscito: %2").arg(nome, errore));
    return false;
}
