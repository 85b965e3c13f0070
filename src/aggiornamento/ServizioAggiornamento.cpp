/*
 * Runs an update or a restore under the folder's update lock and records each attempt in the
 * history. Aggiorna turns a request into names and an address with Pianifica, then hands them to
 * Esegui. Esegui first tries a patch of the installed executable. Otherwise it downloads the
 * archive while unpacking its executable, waits briefly for the file to be free, and places it
 * with PosaFile. With ControllaVersione it puts the previous executable back if the placed one is
 * not the published version. Ripristina swaps the file with its ".old" copy under the same lock.
 */
#include "aggiornamento/ServizioAggiornamento.h"

#include "aggiornamento/AggiornamentoDelta.h"
#include "aggiornamento/BloccoAggiornamento.h"
#include "aggiornamento/Cronologia.h"
#include "aggiornamento/NomiStaging.h"
#include "aggiornamento/RipristinaFile.h"
#include "common/Contesto.h"
#include "common/EstrazioneInArrivo.h"
#include "common/Log.h"
#include "common/OperazioniFile.h"
#include "common/Percorsi.h"
#include "common/VersioneFile.h"
#include "common/platform/Platform.h"
#include "net/HttpClient.h"
#include "net/IndirizziServer.h"
#include "net/IndirizzoLog.h"
#include "net/NomiProdotto.h"
#include "net/PassiPosa.h"
#include "net/ScaricaPubblicato.h"
#include "net/VersioneApp.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <optional>

namespace {

// Suffix that asks for the beta channel; isBeta matches it without regard to case.
const QString kBeta = QStringLiteral(" BETA");

// The names of one run.
struct TPiano {
    QString Url;
    QString Cartella;
    QString NomeLocale;
    QString EseguibileArchivio;  // empty: an archive is only unpacked
    bool Archivio = false;
    int Versione = 0;
    TFileStaging File;
};

// With no slash or backslash, lastIndexOf gives -1, so the whole text is kept. "app/x.apk" gives
// "x.apk", and "dir/" gives an empty name.
QString UltimoNome(const QString& percorso) {
    return percorso.mid(std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\')) + 1);
}

bool isBeta(const QString& nome) { return nome.endsWith(kBeta, Qt::CaseInsensitive); }

// "Mondrix.exe BETA" gives "Mondrix.exe"; either way the result is trimmed.
QString SenzaBeta(const QString& nome) {
    return isBeta(nome) ? nome.left(nome.size() - kBeta.size()).trimmed() : nome.trimmed();
}

// Fails before any transfer when no address can be formed or the local name would leave the
// folder.
TEsito<TPiano> Pianifica(const TRichiestaAggiornamento& r) {
    TPiano p;
    // An empty folder means the home folder, and a separator is added so names can simply be
    // appended.
    p.Cartella = IncludiSeparatore(r.Cartella.isEmpty() ? Contesto().DirectoryHome : r.Cartella);
    p.NomeLocale = NormalizzaNomeProdotto(r.NomeLocale.trimmed());
    const QString nome = r.Nome.trimmed();
    switch (r.Origine) {
    case TOrigine::Applicazione: {
        TVersioneApp v = r.Pubblicata;
        // The version file is read only when the caller's Pubblicata lacks a positive version or a
        // file name.
        if (v.intVersione <= 0 || v.NomeFile.isEmpty()) {
            auto letta = VersionePubblicata(SenzaBeta(nome));
            if (!letta) return letta.error();
            v = *letta;
        }
        // A beta request asks for the archive named with "BETA" in place of the version digits.
        p.Url = IndirizzoFileAggiornamento(NomeArchivio(v.NomeFile, isBeta(nome) ? QStringLiteral("BETA") : QString::number(v.intVersione)));
        p.EseguibileArchivio = v.NomeFile + QStringLiteral(".exe");
        p.Versione = v.intVersione;
        // A local name that differs from the archive's executable only in case takes the archive's
        // spelling; a truly different name is kept.
        if (p.NomeLocale.compare(p.EseguibileArchivio, Qt::CaseInsensitive) == 0 || p.NomeLocale.isEmpty())
            p.NomeLocale = p.EseguibileArchivio;
        break;
    }
    case TOrigine::Setup: {
        const QString server = IndirizzoCatalogServer();
        // With no catalogue server the address stays empty, and the check below reports
        // NonPubblicato.
        if (!server.isEmpty()) p.Url = server + QStringLiteral("/setup/") + nome;
        break;
    }
    case TOrigine::Pacchetto: {
        const QString server = IndirizzoDownloadServer();
        // A name containing '/' is already a full address.
        if (nome.contains(u'/')) p.Url = nome;
        else if (!server.isEmpty()) p.Url = server + QStringLiteral("/app/") + nome;
        break;
    }
    case TOrigine::Indirizzo: p.Url = nome; break;
    }
    if (p.Url.isEmpty()) return Errore(TTipoErrore::NonPubblicato, QStringLiteral("Nessun server per %1").arg(nome));
    // Setup, Pacchetto and Indirizzo fall back to the last component of the requested name.
    if (p.NomeLocale.isEmpty()) p.NomeLocale = UltimoNome(nome);
    // The local name is a name in the folder, never a path out of it.
    if (p.NomeLocale.isEmpty() || p.NomeLocale != UltimoNome(p.NomeLocale) || p.NomeLocale == QLatin1String("..") ||
        p.NomeLocale == QLatin1String("."))
        return Errore(TTipoErrore::Dati, QStringLiteral("Nome di file non valido: %1").arg(p.NomeLocale));
    // An explicit executable name wins. Setup and Pacchetto otherwise keep none, so an archive of
    // theirs is only unpacked.
    if (!r.EseguibileArchivio.isEmpty()) p.EseguibileArchivio = r.EseguibileArchivio;
    else if (r.Origine == TOrigine::Indirizzo) p.EseguibileArchivio = NomeProdottoVer(p.NomeLocale);
    // An archive that is to be kept under an archive's name stays one.
    p.Archivio = EstensioneFile(p.Url).toLower() == QLatin1String(".zip") &&
                 EstensioneFile(p.NomeLocale).toLower() != QLatin1String(".zip");
    // For "Mondrix.exe" as an archive, the names are "~Mondrix.zip", "~Mondrix.zstpatch" and
    // "~Mondrix.exe", plus "Mondrix.old" or "~Mondrix.exe.old".
    p.File = FileStaging(p.NomeLocale, p.Archivio, r.Precedente);
    // Only spaces are encoded, and only after the extension test and the naming above.
    p.Url.replace(u' ', QStringLiteral("%20"));
    return p;
}

// Why a transfer brought nothing.
TErrore ErroreTrasferimento(TScarico esito, const THttpClient& client, const QString& perche, bool annullato) {
    // Checks run in a fixed order: a refusal, then cancellation, then a non-2xx status, then a
    // network fault.
    const int status = client.StatusCode();
    if (esito == TScarico::Rifiutato) return Errore(TTipoErrore::Rifiutato, perche, status);
    // Cancellation is tested before the status, so an aborted transfer is never reported as an
    // HTTP error.
    if (annullato || client.isAborted()) return Errore(TTipoErrore::Annullato, QStringLiteral("Annullato"), status);
    // A success status with a transfer cut short (a resumed 206 too) is a transport fault.
    if (status != 0 && (status < 200 || status >= 300)) {
        const QString testo = client.StatusText().isEmpty() ? QStringLiteral("HTTP %1").arg(status) : client.StatusText();
        return Errore(TTipoErrore::Http, testo, status);
    }
    // The text prefers the client's error, then the transfer's reason, then "HTTP n"; with no
    // response at all that is "HTTP 0".
    const QString testo = !client.ErrorText().isEmpty() ? client.ErrorText() : !perche.isEmpty() ? perche : QStringLiteral("HTTP %1").arg(status);
    return Errore(TTipoErrore::Rete, testo, status);
}

// The placed executable must be the offered version: otherwise the previous one comes back.
TEsito<void> ControllaPosato(const TPiano& p) {
    const QString posato = p.Cartella + p.NomeLocale;
    // The version text loses its dots (for example "5.12" becomes "512") before it is compared
    // with the published digits.
    if (InteroVersione(VersioneFile(posato, 2).remove(u'.')) == p.Versione) return {};
    const QString testo = QStringLiteral("l'archivio non contiene la versione %1").arg(p.Versione);
    // Moves the kept previous file back over the placed one in one step. A failed move is a File
    // error, and a successful one a Dati error.
    if (!platform::MoveReplacing((p.Cartella + p.File.Old).toStdString(), posato.toStdString()))
        return Errore(TTipoErrore::File, testo + QStringLiteral(", eseguibile precedente non ripristinato"));
    return Errore(TTipoErrore::Dati, testo + QStringLiteral(", ripristinato l'eseguibile precedente"));
}

TEsito<TAggiornato> Esegui(const TRichiestaAggiornamento& r, const TPiano& p, const TOsservatoreAggiornamento& o) {
    // Without an Annullato callback the run is never cancelled.
    const auto annullato = [&o] { return o.Annullato && o.Annullato(); };
    if (o.Inizio) o.Inizio(p.Cartella);
    if (annullato()) return Errore(TTipoErrore::Annullato, QStringLiteral("Annullato"));

    // Lunghezza and Status keep their defaults of -1 and 0 until a transfer reports them.
    TAggiornato fatto{p.Cartella, p.NomeLocale, p.Versione};
    THttpClient client;
    client.ConnectTimeout = client.SendTimeout = client.ResponseTimeout = r.TimeOutMs;
    // Runs on every block: it records the length, forwards progress and sets abort when
    // cancellation is asked.
    client.OnReceiveData = [&](QObject*, qint64 lunghezza, qint64 letti, bool& abort) {
        fatto.Lunghezza = lunghezza;
        if (o.Progresso) o.Progresso(lunghezza, letti);
        if (annullato()) abort = true;
    };

    // An archive with a known executable may come as a patch to the installed one.
    const QString installato = p.Cartella + p.NomeLocale;
    // A patch is tried only for an archive with a known executable. The installed version is
    // passed along, and a true result means the executable was made from the patch.
    if (p.Archivio && !p.EseguibileArchivio.isEmpty()) {
        const int versione = InteroVersione(VersioneFile(installato, 2).remove(u'.'));
        fatto.DaPatch = ScaricaDelta({p.Url, installato, versione, p.Cartella + p.File.Patch, p.Cartella + p.File.Pronto}, client);
    }
    const QString staging = p.Cartella + p.File.Staging;
    // Cancelled after a patch was taken: the made executable is dropped and nothing is placed.
    if (fatto.DaPatch && annullato()) {
        QFile::remove(p.Cartella + p.File.Pronto);
        return Errore(TTipoErrore::Annullato, QStringLiteral("Annullato"), client.StatusCode());
    }
    // The archive's executable is unpacked while the archive arrives, beside
    // where PosaFile would extract it; it is used only once the archive has
    // passed its checks and its directory names the same bytes.
    std::optional<TEstrazioneInArrivo> estrazione;
    bool estratto = false;
    if (!fatto.DaPatch) {
        if (annullato()) return Errore(TTipoErrore::Annullato, QStringLiteral("Annullato"));
        const QString eseguibile = QFileInfo(p.EseguibileArchivio).fileName();
        TOsservaArrivo osserva;
        // The file written here is the staging name plus ".exe". That is exactly where
        // PreparaEseguibile looks, so a completed extraction spares a second one.
        if (p.Archivio && !eseguibile.isEmpty()) {
            estrazione.emplace(eseguibile, staging + QStringLiteral(".exe"));
            // A transfer that starts over restarts the extraction as well.
            osserva.DaCapo = [&] { estrazione->DaCapo(); };
            osserva.Dati = [&](const char* dati, qint64 lunghezza) { estrazione->Aggiungi(dati, lunghezza); };
        }
        QString perche;
        const TScarico esito = ScaricaPubblicato(client, p.Url, staging, &perche, osserva);
        // Counts as extracted only after a full receipt and Completa's check against the finished
        // archive; otherwise PosaFile extracts it itself.
        estratto = esito == TScarico::Ricevuto && estrazione && estrazione->Completa(staging);
        // A failed transfer leaves no staging file behind.
        if (esito != TScarico::Ricevuto) {
            QFile::remove(staging);
            const TErrore e = ErroreTrasferimento(esito, client, perche, annullato());
            Log(QStringLiteral("Download %1 non riuscito: %2").arg(IndirizzoPerLog(p.Url), e.Testo));
            return e;
        }
    }
    // This is the status of the last transfer, whether the patch or the archive.
    fatto.Status = client.StatusCode();

    // A scanner may still hold the file it has just seen written.
    const QString daPosare = fatto.DaPatch ? p.Cartella + p.File.Pronto : staging;
    // Waits at most 10 × 50 ms = 500 ms, then places the file anyway.
    for (int i = 0; i < 10 && isFileInUso(daPosare); ++i) QThread::msleep(50);
    TPosaFile posa{p.Cartella, p.NomeLocale, p.File.Staging, p.File.Old, p.EseguibileArchivio, p.Archivio};
    // With a patch, the made executable is placed as the archive's would be, and no archive is
    // unpacked.
    if (fatto.DaPatch) posa.EseguibilePronto = p.File.Pronto;
    posa.EseguibileEstratto = estratto;
    posa.Precedente = r.Precedente;
    QString errore;
    const bool posato = PosaFile(posa, &errore);
    // This step is recorded whether or not the placement succeeded.
    PassoPosa("posato");
    if (!posato) {
        Log(QStringLiteral("Download %1: file non collocato (%2)").arg(IndirizzoPerLog(p.Url), errore));
        return Errore(TTipoErrore::File, errore, fatto.Status);
    }
    // The version is checked only when a published version is known, which means an Applicazione
    // request.
    if (r.ControllaVersione && p.Versione > 0) {
        const TEsito<void> controllo = ControllaPosato(p);
        PassoPosa("versione controllata");
        if (!controllo) {
            Log(QStringLiteral("Aggiornamento di %1: %2").arg(p.NomeLocale, controllo.error().Testo));
            return controllo.error();
        }
    }
    return fatto;
}

// The message names the home folder even when the request named another folder.
TErrore ErroreBloccato() {
    const QString testo = QStringLiteral("un altro processo sta aggiornando la cartella %1").arg(Contesto().DirectoryHome);
    Log(QStringLiteral("Aggiornamento non eseguito: ") + testo);
    return Errore(TTipoErrore::File, testo);
}

// Only Annullato counts as cancelled; every other error type is a failure.
TEsitoVoce EsitoVoce(const TErrore& e) {
    return e.Tipo == TTipoErrore::Annullato ? TEsitoVoce::Annullato : TEsitoVoce::Fallito;
}

}  // namespace

// A failure is classified by status: 4xx is NonPubblicato (and logged), 200 with unusable data is
// Dati, 0 is Rete, and any other status is Http.
TEsito<TVersioneApp> VersionePubblicata(const QString& applicazione) {
    QString nomeFile, versione;
    int intVersione = 0;
    QDate data;
    int status = 0;
    if (LeggiVersioneApp(applicazione, nomeFile, versione, intVersione, data, &status) && intVersione > 0 &&
        !nomeFile.isEmpty())
        return TVersioneApp{nomeFile, versione, intVersione, data};
    const QString testo = QStringLiteral("versione di %1 non pubblicata").arg(applicazione);
    if (status >= 400 && status < 500) {
        Log(QStringLiteral("Download %1 non riuscito: versione non pubblicata (%2)").arg(applicazione).arg(status));
        return Errore(TTipoErrore::NonPubblicato, testo, status);
    }
    if (status == 200) return Errore(TTipoErrore::Dati, QStringLiteral("versione di %1 illeggibile").arg(applicazione), status);
    return Errore(status == 0 ? TTipoErrore::Rete : TTipoErrore::Http, testo, status);
}

TEsito<TAggiornato> Aggiorna(const TRichiestaAggiornamento& richiesta, const TOsservatoreAggiornamento& osservatore) {
    TVoceCronologia voce;
    // A setup install, or any origin other than Applicazione, is recorded as an installation.
    voce.Tipo = richiesta.Installazione || richiesta.Origine != TOrigine::Applicazione ? TTipoVoce::Installazione
                                                                                       : TTipoVoce::Aggiornamento;
    voce.Quando = QDateTime::currentDateTimeUtc();
    // The lock is held until this function returns, covering the planning, the transfer, the
    // placement and the history entry.
    const TBloccoAggiornamento blocco;
    // Without the lock no plan is made, and the failure is recorded the same way as a planning
    // error.
    const TEsito<TPiano> piano = blocco.Preso() ? Pianifica(richiesta) : TEsito<TPiano>(ErroreBloccato());
    if (!piano) {
        // Without a plan, the history names come from the request itself.
        voce.Applicazione = UltimoNome(richiesta.Nome.trimmed());
        voce.Cartella = IncludiSeparatore(richiesta.Cartella.isEmpty() ? Contesto().DirectoryHome : richiesta.Cartella);
        voce.Esito = EsitoVoce(piano.error());
        voce.Motivo = piano.error().Testo;
        RegistraVoce(voce);
        return piano.error();
    }
    voce.Applicazione = piano->NomeLocale;
    voce.Cartella = piano->Cartella;
    // Da is the version before the update; A starts as the published version and is replaced by
    // the placed file's version when that can be read.
    voce.Da = VersioneFile(piano->Cartella + piano->NomeLocale, 2);
    if (piano->Versione > 0) voce.A = FormattaVersione(QString::number(piano->Versione));

    // Each transfer (a patch, then maybe the archive) counts from zero again.
    TOsservatoreAggiornamento contato = osservatore;
    // For reads of 100 and then 300, the entry counts 100 and then 200. A new transfer reporting
    // 50 (less than 300) adds all 50 bytes.
    qint64 ultimo = 0;
    contato.Progresso = [&](qint64 lunghezza, qint64 letti) {
        voce.Byte += letti >= ultimo ? letti - ultimo : letti;
        ultimo = letti;
        if (osservatore.Progresso) osservatore.Progresso(lunghezza, letti);
    };
    TEsito<TAggiornato> esito = Esegui(richiesta, *piano, contato);
    if (esito) {
        voce.DaPatch = esito->DaPatch;
        const QString posata = VersioneFile(esito->Cartella + esito->NomeLocale, 2);
        if (!posata.isEmpty()) voce.A = posata;
    } else {
        voce.Esito = EsitoVoce(esito.error());
        voce.Motivo = esito.error().Testo;
    }
    RegistraVoce(voce);
    return esito;
}

// Records one history entry whether the restore worked or not.
TEsito<void> Ripristina(const QString& cartella, const QString& nomeFile) {
    TVoceCronologia voce;
    voce.Tipo = TTipoVoce::Ripristino;
    voce.Applicazione = nomeFile;
    voce.Cartella = cartella;
    voce.Quando = QDateTime::currentDateTimeUtc();
    voce.Da = VersioneFile(cartella + nomeFile, 2);
    // Read before the swap, this is the version the ".old" copy would bring back.
    voce.A = VersioneRipristinabile(cartella, nomeFile);
    const TBloccoAggiornamento blocco;
    QString errore;
    // When the lock is not taken, the reason comes from ErroreBloccato, which also logs it.
    const bool fatto = blocco.Preso() ? RipristinaPrecedente(cartella, nomeFile, &errore) : false;
    if (!blocco.Preso()) errore = ErroreBloccato().Testo;
    if (!fatto) {
        Log(QStringLiteral("Ripristino di ") + nomeFile + QStringLiteral(" non riuscito: ") + errore);
        voce.Esito = TEsitoVoce::Fallito;
        voce.Motivo = errore;
    }
    RegistraVoce(voce);
    if (!fatto) return Errore(TTipoErrore::File, errore);
    return {};
}

// A request to replace the running executable with the given published version, in the home folder
// and under its current name.
TRichiestaAggiornamento RichiestaAutoAggiornamento(const TVersioneApp& pubblicata) {
    const TContesto& c = Contesto();
    const QString eseguibile = QFileInfo(c.PercorsoEseguibile).fileName();
    TRichiestaAggiornamento r;
    r.Nome = c.NomeEseguibile;
    r.Pubblicata = pubblicata;
    r.EseguibileArchivio = eseguibile;
    r.Cartella = c.DirectoryHome;
    r.NomeLocale = eseguibile;
    // An archive that does not yield the offered version puts the running executable back.
    r.ControllaVersione = true;
    return r;
}

// Follows Pianifica's naming without reading anything remote. For Applicazione without a published
// file name, it returns the given local name, which may be empty.
QString NomeLocaleRichiesta(const TRichiestaAggiornamento& r) {
    const QString locale = NormalizzaNomeProdotto(r.NomeLocale.trimmed());
    if (r.Origine != TOrigine::Applicazione) return locale.isEmpty() ? UltimoNome(r.Nome.trimmed()) : locale;
    if (r.Pubblicata.NomeFile.isEmpty()) return locale;
    const QString eseguibile = r.Pubblicata.NomeFile + QStringLiteral(".exe");
    return locale.isEmpty() || locale.compare(eseguibile, Qt::CaseInsensitive) == 0 ? eseguibile : locale;
}

// The names in order are the staging file, the patch, the executable made beside its place, and
// where the previous file is kept.
TFileStaging FileStaging(const QString& nomeLocale, bool archivio, TPrecedente precedente) {
    return {NomeFileStaging(nomeLocale, archivio), NomeFileStagingPatch(nomeLocale), NomeFileStaging(nomeLocale, false),
            precedente == TPrecedente::Old ? NomeFileOld(nomeLocale) : NomeFileParcheggio(nomeLocale)};
}
