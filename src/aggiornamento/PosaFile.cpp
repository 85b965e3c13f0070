#include "aggiornamento/PosaFile.h"

#include "aggiornamento/NomiStaging.h"
#include "common/ErroreSistema.h"
#include "common/EstraiZip.h"
#include "common/Log.h"
#include "common/RinumeraFile.h"
#include "common/platform/Platform.h"
#include "net/PassiPosa.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool Esiste(const QString& path) { return QFileInfo::exists(path); }

QString Maiuscolo(QString text) {
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return text;
}

// A file of the archive's name that is in the way: deleted, or moved to its
// numbered copy when it cannot be (a running program).
void LiberaNomeOriginale(const QString& originale) {
    if (!Esiste(originale) || QFile::remove(originale)) return;
    RinumeraFile(originale, 3);
}

// Into place over whatever is still there (the previous file, kept aside as a second link), in one step.
void Sposta(const QString& da, const QString& a) {
    if (!platform::MoveReplacing(da.toStdString(), a.toStdString()))
        throw EErroreSistema(QStringLiteral("Impossibile rinominare %1 in %2").arg(da, a), 0);
}

// The archive's executable, written beside its place before the previous
// file is moved aside: between the two renames there is always one in place.
QString PreparaEseguibile(const TPosaFile& p) {
    if (!p.EseguibilePronto.isEmpty()) return p.Cartella + p.EseguibilePronto;
    const QString nomeOriginale = QFileInfo(p.FileOriginalUnzip).fileName();
    if (!p.isFileZip || nomeOriginale.isEmpty()) return {};
    const QString pronto = p.Cartella + p.NomeFileLocaleTmp + QStringLiteral(".exe");
    if (p.EseguibileEstratto) return pronto;
    if (const TEsito<void> estratto = EstraiVoceZip(p.Cartella + p.NomeFileLocaleTmp, nomeOriginale, pronto); !estratto)
        throw EErroreSistema(estratto.error().Testo, 0);
    return pronto;
}

// The new file takes the rights of the one it replaces: an unpacked or
// downloaded file has none of its own, and a program must stay runnable.
void PrendeModo(const QString& nuovo, const QString& precedente) {
    if (!platform::TakeModeOf(nuovo.toStdString(), precedente.toStdString()))
        throw EErroreSistema(QStringLiteral("Impossibile dare a %1 i permessi di %2").arg(nuovo, precedente), 0);
}

// `precedente`: where the replaced file now is, empty when there was none.
void Colloca(const TPosaFile& p, const QString& eseguibilePronto, const QString& precedente) {
    const QString locale = p.Cartella + p.NomeFileLocale;
    const QString tmp = p.Cartella + p.NomeFileLocaleTmp;
    if (!p.isFileZip) {
        if (!precedente.isEmpty()) PrendeModo(tmp, precedente);
        Sposta(tmp, locale);
        return PassoPosa("nuovo al suo posto");
    }

    // Without an executable's name (an archive fetched by its address) the archive is only unpacked.
    const QString nomeOriginale = QFileInfo(p.FileOriginalUnzip).fileName();
    if (nomeOriginale.isEmpty()) {
        if (const TEsito<void> estratto = EstraiZip(tmp, true); !estratto) throw EErroreSistema(estratto.error().Testo, 0);
        return PassoPosa("archivio estratto");
    }
    if (!precedente.isEmpty()) PrendeModo(eseguibilePronto, precedente);
    Sposta(eseguibilePronto, locale);
    PassoPosa("nuovo al suo posto");
    // A file under the archive's own name of the executable would be a stale copy of it.
    if (Maiuscolo(p.NomeFileLocale) != Maiuscolo(nomeOriginale)) {
        LiberaNomeOriginale(p.Cartella + nomeOriginale);
        PassoPosa("nome originale libero");
    }
    if (p.EseguibilePronto.isEmpty()) {
        if (const TEsito<void> estratto = EstraiZip(tmp, true, nomeOriginale); !estratto)
            throw EErroreSistema(estratto.error().Testo, 0);
        PassoPosa("archivio estratto");
    }
}

}  // namespace

bool PosaFile(const TPosaFile& p, QString* errore) {
    const QString locale = p.Cartella + p.NomeFileLocale;
    const QString old = p.Cartella + p.FileLocalOld;
    const QString tmp = p.Cartella + p.NomeFileLocaleTmp;

    // A damaged archive, or one without the executable, leaves everything as it was.
    QString pronto;
    // Nothing is placed: the staging files go and the previous file stays as it is.
    const auto rifiuta = [&](const QString& perche) {
        if (errore) *errore = perche;
        QFile::remove(tmp);
        if (!pronto.isEmpty()) QFile::remove(pronto);
        return false;
    };
    try {
        pronto = PreparaEseguibile(p);
        if (!pronto.isEmpty()) PassoPosa("eseguibile estratto");
    } catch (const std::exception& e) {
        return rifiuta(QString::fromStdString(e.what()));
    }

    // Where the previous file waits while the new one is placed.
    QString parcheggio = old;
    bool spostato = false;
    if (p.Precedente == TPrecedente::CopieNumerate) {
        parcheggio = NomeCopiaNumerata(locale, 1);
        if (Esiste(locale)) {
            if (!RinumeraFile(locale, p.Copie) || Esiste(locale))
                return rifiuta(QStringLiteral("Impossibile rinumerare %1").arg(locale));
            spostato = true;
            PassoPosa("precedente da parte");
        }
    } else {
        if (Esiste(old)) {
            QFile::remove(old);
            PassoPosa("old rimosso");
        }
        // An ".old" that cannot be removed (a folder, a locked file) keeps the current file where it is.
        if (Esiste(locale)) {
            if (!platform::KeepAside(locale.toStdString(), old.toStdString()))
                return rifiuta(QStringLiteral("Impossibile rinominare %1 in %2").arg(locale, old));
            spostato = true;
            PassoPosa("precedente da parte");
        }
    }
    try {
        Colloca(p, pronto, spostato ? parcheggio : QString());
        if (spostato && p.Precedente == TPrecedente::Rimosso && !QFile::remove(old))
            Log(QStringLiteral("Rimozione di ") + old + QStringLiteral(" non riuscita: ") + TestoErroreSistema());
        return true;
    } catch (const std::exception& e) {
        if (errore) *errore = QString::fromStdString(e.what());
    }
    // Whatever half-placed file there is goes, and the previous one comes back
    // over it in one step.
    QFile::remove(tmp);
    if (!pronto.isEmpty()) QFile::remove(pronto);
    if (!spostato) QFile::remove(locale);
    else if (!platform::MoveReplacing(parcheggio.toStdString(), locale.toStdString()))
        Log(QStringLiteral("Ripristino di ") + locale + QStringLiteral(" non riuscito: ") + TestoErroreSistema());
    // A second link of a file still in place is left by the rename: it goes.
    else if (Esiste(parcheggio)) QFile::remove(parcheggio);
    return false;
}

void RimuoviResiduiPosa(const QString& cartella, const QString& nomeFile) {
    const QString archivio = NomeFileStaging(nomeFile, true);
    const QString residui[] = {archivio, archivio + QStringLiteral(".exe"), NomeFileStaging(nomeFile, false),
                               NomeFileStagingPatch(nomeFile), NomeFileRipristino(nomeFile)};
    for (const QString& residuo : residui)
        if (QFileInfo(cartella + residuo).isFile() && !QFile::remove(cartella + residuo))
            Log(QStringLiteral("Rimozione di ") + cartella + residuo + QStringLiteral(" non riuscita: ") + TestoErroreSistema());
}
