/*
 * Carries out the administrator commands on the applications of the home folder: a listing of
 * installed and published versions, as a table or as JSON, and updates of all applications or of
 * named ones. Stato gathers each application's versions and whether the published one was skipped.
 * Chiave reduces that to one word, which the listing prints, Descrizione translates, and the
 * update path uses to choose what to do. Updates run one after another, and the exit code sums up
 * failures, work done or nothing to do.
 */
#include "comandi/ComandiAmministratore.h"

#include "aggiornamento/ApplicazioniHome.h"
#include "aggiornamento/ServizioAggiornamento.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "common/VersioneFile.h"
#include "common/VersioniSaltate.h"
#include "common/platform/Platform.h"
#include "pubblicazione/FileVersione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void Scrivi(std::FILE* f, const QString& testo) {
    const QByteArray b = testo.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), f);
    std::fflush(f);
}

// An application of the home folder with what its version file says.
struct TStatoApp {
    QString Nome;
    QString Installata;  // "21.04"; empty when the file has no version
    int CifreInstallate = 0;
    TEsito<TVersioneApp> Pubblicata = Errore(TTipoErrore::NonPubblicato, {});
    bool Saltata = false;

    // Newer means the published integer version exceeds the installed digits; with no published
    // version nothing is new.
    bool isNuova() const { return Pubblicata && Pubblicata->intVersione > CifreInstallate; }
};

TStatoApp Stato(const QString& nome) {
    TStatoApp s;
    s.Nome = nome;
    s.Installata = VersioneFile(Contesto().DirectoryHome + nome, 2);
    // Dots are removed before InteroVersione, so "21.04" becomes "2104".
    s.CifreInstallate = InteroVersione(QString(s.Installata).remove(u'.'));
    s.Pubblicata = VersionePubblicata(nome);
    // Only a newer version is checked against the skipped list, so Saltata is false for an
    // up-to-date app.
    s.Saltata = s.isNuova() && isVersioneSaltata(nome, s.Pubblicata->intVersione);
    return s;
}

// The state's word for scripts and its text for people.
QString Chiave(const TStatoApp& s) {
    // Checked in order: unread published version, then up to date, then skipped or available;
    // these untranslated words fill the JSON "stato" field.
    if (!s.Pubblicata) return s.Pubblicata.error().Tipo == TTipoErrore::NonPubblicato ? QStringLiteral("non pubblicata")
                                                                                      : QStringLiteral("errore");
    if (!s.isNuova()) return QStringLiteral("aggiornata");
    return s.Saltata ? QStringLiteral("saltata") : QStringLiteral("disponibile");
}

QString Descrizione(const TStatoApp& s) {
    const QString chiave = Chiave(s);
    if (chiave == QLatin1String("non pubblicata")) return RigaDiComando::tr("non pubblicata");
    if (chiave == QLatin1String("errore")) return RigaDiComando::tr("versione pubblicata non letta: %1").arg(s.Pubblicata.error().Testo);
    if (chiave == QLatin1String("aggiornata")) return RigaDiComando::tr("aggiornata");
    return chiave == QLatin1String("saltata") ? RigaDiComando::tr("versione saltata") : RigaDiComando::tr("aggiornamento disponibile");
}

int Elenco(bool json, std::FILE* out) {
    QList<TStatoApp> stati;
    bool errori = false;
    for (const QString& nome : ApplicazioniHome()) {
        stati << Stato(nome);
        // Any app whose published version could not be read makes the whole listing end with
        // uscFalliti, after everything is printed.
        errori = errori || Chiave(stati.last()) == QLatin1String("errore");
    }
    if (json) {
        QJsonArray a;
        for (const TStatoApp& s : stati) {
            QJsonObject o;
            o.insert(QStringLiteral("app"), s.Nome);
            o.insert(QStringLiteral("installata"), s.Installata);
            o.insert(QStringLiteral("pubblicata"), s.Pubblicata ? s.Pubblicata->Versione : QString());
            o.insert(QStringLiteral("stato"), Chiave(s));
            a.append(o);
        }
        Scrivi(out, QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Indented)));
    } else {
        // The first column is as wide as the longest of the translated header and the names, plus
        // two: with "Applicazione" (12) and "Abc" (3) it is 14. The version columns are fixed at
        // 12.
        qsizetype larga = RigaDiComando::tr("Applicazione").size();
        for (const TStatoApp& s : stati) larga = std::max(larga, s.Nome.size());
        Scrivi(out, RigaDiComando::tr("Applicazione").leftJustified(larga + 2) + RigaDiComando::tr("Installata").leftJustified(12) +
                        RigaDiComando::tr("Pubblicata").leftJustified(12) + RigaDiComando::tr("Stato") + u'\n');
        for (const TStatoApp& s : stati) {
            const QString pubblicata = s.Pubblicata ? s.Pubblicata->Versione : QStringLiteral("-");
            Scrivi(out, s.Nome.leftJustified(larga + 2) +
                            (s.Installata.isEmpty() ? QStringLiteral("-") : s.Installata).leftJustified(12) +
                            pubblicata.leftJustified(12) + Descrizione(s) + u'\n');
        }
    }
    return errori ? uscFalliti : uscFatto;
}

// "Mondrix" and "mondrix.exe" name Mondrix.exe of the home folder.
QString NomeInCartella(const QString& nome, const QStringList& app) {
    // The match ignores case and returns the folder's own spelling; the result is empty when no
    // application matches.
    const QString conExe = nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? nome : nome + QStringLiteral(".exe");
    for (const QString& a : app)
        if (a.compare(conExe, Qt::CaseInsensitive) == 0) return a;
    return {};
}

int Aggiornamenti(const TComando& c, std::FILE* out, std::FILE* err) {
    const QStringList app = ApplicazioniHome();
    QList<TStatoApp> daAggiornare;
    int falliti = 0;
    if (c.Modo == TModoComando::AggiornaTutto) {
        for (const QString& nome : app) {
            const TStatoApp s = Stato(nome);
            // Unreadable versions are reported and counted; skipped ones are left out without a
            // word.
            if (Chiave(s) == QLatin1String("errore")) {
                Scrivi(err, s.Nome + QStringLiteral(": ") + Descrizione(s) + u'\n');
                ++falliti;
            } else if (s.isNuova() && !s.Saltata) {
                daAggiornare << s;
            }
        }
    } else {
        for (const QString& richiesto : c.Nomi) {
            const QString nome = NomeInCartella(richiesto, app);
            // A name not in the folder counts as failed, and the other names still go on.
            if (nome.isEmpty()) {
                Scrivi(err, RigaDiComando::tr("%1: non è un'applicazione della cartella %2").arg(richiesto, Contesto().DirectoryHome) + u'\n');
                ++falliti;
                continue;
            }
            const TStatoApp s = Stato(nome);
            // Asked by name, a skipped version is updated all the same.
            if (s.isNuova()) daAggiornare << s;
            else if (s.Pubblicata) Scrivi(out, s.Nome + QStringLiteral(": ") + RigaDiComando::tr("aggiornata") + u'\n');
            else {
                Scrivi(err, s.Nome + QStringLiteral(": ") + Descrizione(s) + u'\n');
                ++falliti;
            }
        }
    }

    // Progress is drawn only when standard output is a terminal; otherwise one line announces each
    // update.
    const bool terminale = platform::IsTerminal(1);
    int fatti = 0;
    for (const TStatoApp& s : daAggiornare) {
        TRichiestaAggiornamento r;
        r.Nome = s.Nome;
        r.NomeLocale = s.Nome;
        r.Pubblicata = *s.Pubblicata;
        TOsservatoreAggiornamento o;
        int ultima = -1;
        // Percent of bytes read, 0 when the length is unknown; the line is rewritten only when the
        // percent changes, starting from -1 for each application.
        o.Progresso = [&](qint64 lunghezza, qint64 letti) {
            const int p = lunghezza > 0 ? int(letti * 100 / lunghezza) : 0;
            if (!terminale || p == ultima) return;
            ultima = p;
            Scrivi(out, QStringLiteral("\r%1: %2%").arg(s.Nome).arg(p));
        };
        if (!terminale) Scrivi(out, RigaDiComando::tr("%1: aggiornamento alla versione %2").arg(s.Nome, s.Pubblicata->Versione) + u'\n');
        const TEsito<TAggiornato> esito = Aggiorna(r, o);
        // Blanks the progress line: an empty text padded to the name plus 6 covers "Abc: 100%",
        // which is 3 + 6 = 9 characters.
        if (terminale && ultima >= 0) Scrivi(out, QStringLiteral("\r%1\r").arg(QString(), s.Nome.size() + 6));
        if (esito) {
            ++fatti;
            Scrivi(out, RigaDiComando::tr("%1: aggiornata alla versione %2").arg(s.Nome, s.Pubblicata->Versione) + u'\n');
        } else {
            ++falliti;
            Scrivi(err, RigaDiComando::tr("%1: aggiornamento non riuscito: %2").arg(s.Nome, esito.error().Testo) + u'\n');
        }
    }
    // Any failure outweighs updates done; a named application already up to date counts as
    // neither, so on its own it ends with "Niente da aggiornare".
    if (falliti > 0) return uscFalliti;
    if (fatti > 0) return uscFatto;
    Scrivi(out, RigaDiComando::tr("Niente da aggiornare") + u'\n');
    return uscNienteDaFare;
}

}  // namespace

int EseguiComando(const TComando& c, std::FILE* out, std::FILE* err) {
    // Every other mode goes to Aggiornamenti, which reads all but AggiornaTutto as a list of
    // names.
    if (c.Modo == TModoComando::Elenco) return Elenco(c.Json, out);
    return Aggiornamenti(c, out, err);
}
