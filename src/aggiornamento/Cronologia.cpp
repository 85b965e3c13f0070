/*
 * Keeps the history as JSON lines in one file. Riga and Voce convert between an entry and a line,
 * and Leggi parses the whole file. RegistraVoce and LeggiCronologia each take one mutex around
 * their file access. isRipristinabile works on a list that is already newest first and compares it
 * with the copy kept on disk.
 */
#include "aggiornamento/Cronologia.h"

#include "aggiornamento/RipristinaFile.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "common/OperazioniFile.h"
#include "common/platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <optional>

namespace {

// Runs of several threads append to the one file.
QMutex& MutexCronologia() {
    static QMutex m;
    return m;
}

// Entries are found by index from the enum's value, so each list must keep its enum's order.
const char* const kTipi[] = {"aggiornamento", "ripristino", "installazione"};
const char* const kEsiti[] = {"riuscito", "fallito", "annullato"};

template <class E, std::size_t N>
std::optional<E> DaNome(const QString& nome, const char* const (&nomi)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (nome == QLatin1String(nomi[i])) return static_cast<E>(i);
    return std::nullopt;
}

QByteArray Riga(const TVoceCronologia& v) {
    QJsonObject o;
    o.insert(QStringLiteral("tipo"), QLatin1String(kTipi[static_cast<int>(v.Tipo)]));
    o.insert(QStringLiteral("app"), v.Applicazione);
    o.insert(QStringLiteral("cartella"), v.Cartella);
    o.insert(QStringLiteral("da"), v.Da);
    o.insert(QStringLiteral("a"), v.A);
    // Times are stored in UTC ISO form, so the file reads the same whatever the local time zone.
    o.insert(QStringLiteral("quando"), v.Quando.toUTC().toString(Qt::ISODate));
    o.insert(QStringLiteral("byte"), v.Byte);
    o.insert(QStringLiteral("patch"), v.DaPatch);
    o.insert(QStringLiteral("esito"), QLatin1String(kEsiti[static_cast<int>(v.Esito)]));
    // An empty reason is left out, and Voce reads a missing reason back as empty.
    if (!v.Motivo.isEmpty()) o.insert(QStringLiteral("motivo"), v.Motivo);
    // The compact form puts no line breaks inside the object, so each entry is exactly one line.
    return QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<TVoceCronologia> Voce(const QByteArray& riga) {
    const QJsonDocument d = QJsonDocument::fromJson(riga);
    if (!d.isObject()) return std::nullopt;
    const QJsonObject o = d.object();
    const auto tipo = DaNome<TTipoVoce>(o.value(QStringLiteral("tipo")).toString(), kTipi);
    const auto esito = DaNome<TEsitoVoce>(o.value(QStringLiteral("esito")).toString(), kEsiti);
    TVoceCronologia v;
    v.Applicazione = o.value(QStringLiteral("app")).toString();
    v.Quando = QDateTime::fromString(o.value(QStringLiteral("quando")).toString(), Qt::ISODate);
    // Only the type, outcome, application and time are required. The other fields default when
    // missing: "byte" reads as 0 and "patch" as false.
    if (!tipo || !esito || v.Applicazione.isEmpty() || !v.Quando.isValid()) return std::nullopt;
    v.Tipo = *tipo;
    v.Esito = *esito;
    v.Cartella = o.value(QStringLiteral("cartella")).toString();
    v.Da = o.value(QStringLiteral("da")).toString();
    v.A = o.value(QStringLiteral("a")).toString();
    v.Byte = o.value(QStringLiteral("byte")).toInteger();
    v.DaPatch = o.value(QStringLiteral("patch")).toBool();
    v.Motivo = o.value(QStringLiteral("motivo")).toString();
    return v;
}

// The file's entries in the order written; a damaged file goes aside and counts as empty.
QList<TVoceCronologia> Leggi(QByteArray* testo) {
    QFile f(FileCronologia());
    // A missing or unreadable file gives no entries and leaves the text empty, so the first entry
    // starts a new file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    *testo = f.readAll();
    f.close();
    QList<TVoceCronologia> voci;
    for (const QByteArray& riga : testo->split('\n')) {
        if (riga.trimmed().isEmpty()) continue;
        if (auto v = Voce(riga)) {
            voci.append(*v);
            continue;
        }
        // The aside name has the current UTC time to the second, as in
        // "upgstoria-20240101-120000.jsonl.bad".
        const QString aside = Contesto().DirectoryHome + QStringLiteral("upgstoria-") +
                              QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                              QStringLiteral(".jsonl.bad");
        const bool spostato = platform::MoveReplacing(FileCronologia().toStdString(), aside.toStdString());
        Log(QStringLiteral("Cronologia degli aggiornamenti illeggibile: ") +
            (spostato ? QStringLiteral("messa da parte in ") + aside + QStringLiteral(", ne comincia una nuova")
                      : QStringLiteral("impossibile metterla da parte")));
        // The text is cleared so RegistraVoce writes a new file that holds only the new entry.
        testo->clear();
        return {};
    }
    return voci;
}

}  // namespace

QString FileCronologia() { return Contesto().DirectoryHome + QStringLiteral("upgstoria.jsonl"); }

bool RegistraVoce(const TVoceCronologia& voce) {
    // The lock spans both the read and the rewrite, so two runs cannot both append to the same old
    // text and lose a line.
    const QMutexLocker lock(&MutexCronologia());
    QByteArray testo;
    // The entries are not used here. Leggi is called to set a damaged file aside and to get the
    // valid text, which is kept byte for byte.
    Leggi(&testo);
    // A last line without its newline would otherwise join the new entry on the same line.
    if (!testo.isEmpty() && !testo.endsWith('\n')) testo += '\n';
    if (ScriviFileIntero(FileCronologia(), testo + Riga(voce))) return true;
    Log(QStringLiteral("Cronologia degli aggiornamenti non scritta: ") + FileCronologia());
    return false;
}

QList<TVoceCronologia> LeggiCronologia() {
    const QMutexLocker lock(&MutexCronologia());
    QByteArray testo;
    QList<TVoceCronologia> voci = Leggi(&testo);
    // Newest is last written, whatever the clock said then.
    std::reverse(voci.begin(), voci.end());
    return voci;
}

bool isRipristinabile(const QList<TVoceCronologia>& voci, qsizetype i) {
    if (i < 0 || i >= voci.size()) return false;
    const TVoceCronologia& v = voci[i];
    // Only successful updates and restores that had a previous version qualify. Setup runs never
    // do.
    if (v.Esito != TEsitoVoce::Riuscito || v.Tipo == TTipoVoce::Installazione || v.Da.isEmpty()) return false;
    // As on the cards: the applications of the home folder, never the running program.
    const TContesto& c = Contesto();
    // Entries from another folder, or for the running executable, are never offered.
    if (v.Cartella != c.DirectoryHome ||
        v.Applicazione.compare(QFileInfo(c.PercorsoEseguibile).fileName(), Qt::CaseInsensitive) == 0)
        return false;
    const auto stessoFile = [&v](const TVoceCronologia& w) {
        return w.Esito == TEsitoVoce::Riuscito && w.Applicazione.compare(v.Applicazione, Qt::CaseInsensitive) == 0 &&
               w.Cartella == v.Cartella;
    };
    // Any earlier index is a newer entry. For example, with [Mondrix 21.05→21.06, Mondrix
    // 21.04→21.05] and i = 1, the newer success on the same file makes this false.
    if (std::any_of(voci.begin(), voci.begin() + i, stessoFile)) return false;
    // The copy on disk must be exactly the version this entry replaced, or the restore would bring
    // back something else.
    return VersioneRipristinabile(v.Cartella, v.Applicazione) == v.Da;
}
