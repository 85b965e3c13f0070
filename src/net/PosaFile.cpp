#include "net/PosaFile.h"

#include "common/ErroreSistema.h"
#include "common/EstraiZip.h"
#include "common/Log.h"
#include "common/RinumeraFile.h"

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

void Sposta(const QString& da, const QString& a) {
    if (!QFile::rename(da, a))
        throw EErroreSistema(QStringLiteral("Impossibile rinominare %1 in %2").arg(da, a), 0);
}

void Colloca(const TPosaFile& p) {
    const QString locale = p.Cartella + p.NomeFileLocale;
    const QString tmp = p.Cartella + p.NomeFileLocaleTmp;
    if (!p.isFileZip) return Sposta(tmp, locale);

    // Without an executable's name (an archive fetched by its address) the archive is only unpacked.
    const QString nomeOriginale = QFileInfo(p.FileOriginalUnzip).fileName();
    if (nomeOriginale.isEmpty()) {
        EstraiZip(tmp, true);
        return;
    }
    const QString originale = p.Cartella + nomeOriginale;
    if (Maiuscolo(p.NomeFileLocale) != Maiuscolo(nomeOriginale)) LiberaNomeOriginale(originale);
    EstraiZip(tmp, true);
    if (originale != locale && Esiste(originale)) Sposta(originale, locale);
    // An archive without the executable would leave the application missing.
    if (!Esiste(locale))
        throw EErroreSistema(QStringLiteral("L'archivio non contiene %1").arg(nomeOriginale), 0);
}

}  // namespace

bool PosaFile(const TPosaFile& p, QString* errore) {
    const QString locale = p.Cartella + p.NomeFileLocale;
    const QString old = p.Cartella + p.FileLocalOld;
    const QString tmp = p.Cartella + p.NomeFileLocaleTmp;

    // The previous file cannot be moved aside: it stays as it is and nothing is placed.
    const auto rifiuta = [&](const QString& perche) {
        if (errore) *errore = perche;
        QFile::remove(tmp);
        return false;
    };
    // Where the previous file waits while the new one is placed.
    QString parcheggio = old;
    bool spostato = false;
    if (p.Precedente == TPrecedente::CopieNumerate) {
        parcheggio = NomeCopiaNumerata(locale, 1);
        if (Esiste(locale)) {
            if (!RinumeraFile(locale, p.Copie) || Esiste(locale))
                return rifiuta(QStringLiteral("Impossibile rinumerare %1").arg(locale));
            spostato = true;
        }
    } else {
        if (Esiste(old)) QFile::remove(old);
        // An ".old" that cannot be removed (a folder, a locked file) keeps the current file where it is.
        if (Esiste(locale)) {
            if (!QFile::rename(locale, old)) return rifiuta(QStringLiteral("Impossibile rinominare %1 in %2").arg(locale, old));
            spostato = true;
        }
    }
    try {
        Colloca(p);
        if (spostato && p.Precedente == TPrecedente::Rimosso && !QFile::remove(old))
            Log(QStringLiteral("Rimozione di ") + old + QStringLiteral(" non riuscita: ") + TestoErroreSistema());
        return true;
    } catch (const std::exception& e) {
        if (errore) *errore = QString::fromStdString(e.what());
    }
    // Whatever half-placed file there is goes, and the previous one comes back.
    QFile::remove(tmp);
    QFile::remove(locale);
    if (spostato) QFile::rename(parcheggio, locale);
    return false;
}
