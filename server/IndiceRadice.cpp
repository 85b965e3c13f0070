/*
 * Reads, checks and rewrites the signed publication index of a publishing root, and supplies the
 * expiry option and the renew command. Callers first check with IndiceAggiornabile, which reads
 * the current index with the key's public half and tests that each file lies under the root. They
 * then publish their files and call AggiornaIndice. AggiornaIndice repeats those checks under a
 * lock file, refreshes the entries, drops vanished files, advances the serial and writes the
 * signed index in place. RinnovaIndice calls AggiornaIndice with no files.
 */
#include "IndiceRadice.h"

#include "ChiaviFirma.h"
#include "common/FirmaEd25519.h"
#include "pubblicazione/IndicePubblicazione.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

namespace {

// The default for --expiry-days, also shown in the option's help text.
constexpr int kGiorniPredefiniti = 30;

bool FallisciIndice(QString* errore, const QString& perche) {
    if (errore) *errore = perche;
    return false;
}

// libsodium's secret key ends with its public key.
QByteArray PubblicaDi(const QByteArray& segreta) { return segreta.right(32); }

// The path of `file` under `radice`; empty when it lies elsewhere.
QString PercorsoSotto(const QDir& radice, const QString& file) {
    // A file outside the root has a relative path starting with "../". With root /srv/pub, the
    // file /srv/other/a.zip gives "../other/a.zip" and is refused here.
    const QString percorso = PercorsoIndice(radice.relativeFilePath(QFileInfo(file).absoluteFilePath()));
    return percorso.startsWith(QLatin1String("../")) ? QString() : percorso;
}

// The index now at the root (empty when there is none yet).
bool LeggiAttuale(const QString& root, const QByteArray& segreta, TIndicePubblicazione& indice, QString* errore) {
    QFile attuale(FileIndice(root));
    // A missing index is not an error: `indice` stays as the caller made it, so the first run
    // starts from an empty index.
    if (!attuale.exists()) return true;
    if (!attuale.open(QIODevice::ReadOnly)) return FallisciIndice(errore, QStringLiteral("cannot read the publication index"));
    QString perche;
    // The index is checked against the public half of the given secret key, so an index signed
    // with another key is refused rather than overwritten.
    if (!LeggiIndice(attuale.readAll(), PubblicaDi(segreta), indice, &perche))
        return FallisciIndice(errore, QStringLiteral("the publication index there is unreadable or signed by another key "
                                               "(remove it to start a new one): ") + perche);
    return true;
}

}  // namespace

QCommandLineOption OpzioneScadenza() {
    return {QStringLiteral("expiry-days"),
            QStringLiteral("Days until the publication index expires (default %1).").arg(kGiorniPredefiniti),
            QStringLiteral("days"), QString::number(kGiorniPredefiniti)};
}

int GiorniScadenza(const QCommandLineParser& p) {
    bool ok = false;
    // The option's default value is "30", so without --expiry-days this parses 30. Inputs such as
    // "abc", "0" or "-3" give 0, which callers treat as a usage error.
    const int giorni = p.value(QStringLiteral("expiry-days")).toInt(&ok);
    return ok && giorni > 0 ? giorni : 0;
}

QString FileIndice(const QString& root) { return QDir(root).filePath(NomeFileIndice()); }

// Runs the same reading and root checks as AggiornaIndice without hashing or writing. Only paths
// are compared, so the files need not exist yet.
bool IndiceAggiornabile(const QString& root, const QStringList& file, const QByteArray& segreta, QString* errore) {
    TIndicePubblicazione indice;
    if (!LeggiAttuale(root, segreta, indice, errore)) return false;
    const QDir radice(QDir(root).absolutePath());
    for (const QString& f : file)
        if (PercorsoSotto(radice, f).isEmpty()) return FallisciIndice(errore, QStringLiteral("%1 is not under the publishing root").arg(f));
    return true;
}

bool AggiornaIndice(const QString& root, const QList<TFileIndice>& file, const QByteArray& segreta, int giorni,
                    QString* errore) {
    const QDir radice(QDir(root).absolutePath());
    // Two publishing runs at once must not lose each other's entries.
    QLockFile lock(radice.filePath(NomeFileIndice() + QStringLiteral(".lock")));
    // QLockFile::lock waits for the lock, and the lock is released when `lock` is destroyed, so
    // every early return below unlocks too.
    if (!lock.lock()) return FallisciIndice(errore, QStringLiteral("cannot lock the publication index"));

    // Entries that this run does not take afresh keep what was signed: a
    // file changed by other means stays refused until it is published again.
    TIndicePubblicazione indice;
    // The index is read again under the lock, because another run may have replaced it since
    // IndiceAggiornabile.
    if (!LeggiAttuale(root, segreta, indice, errore)) return false;
    for (const TFileIndice& f : file) {
        const QString percorso = PercorsoSotto(radice, f.Percorso);
        if (percorso.isEmpty()) return FallisciIndice(errore, QStringLiteral("%1 is not under the publishing root").arg(f.Percorso));
        TVoceIndice voce;
        // Hash and size are taken from the file as it is now. An entry already under the same path
        // is replaced by the insert below.
        voce.Sha256 = HashSha256File(f.Percorso);
        voce.Dimensione = QFileInfo(f.Percorso).size();
        voce.Versione = f.Versione;
        if (voce.Sha256.isEmpty()) return FallisciIndice(errore, QStringLiteral("cannot read %1").arg(f.Percorso));
        indice.Voci.insert(percorso, voce);
    }
    // Entries whose file no longer exists under the root are dropped, whether or not this run
    // named them.
    for (auto it = indice.Voci.begin(); it != indice.Voci.end();)
        it = QFileInfo(radice.filePath(it.key())).isFile() ? std::next(it) : indice.Voci.erase(it);
    // Seconds since 1970 keep the serial growing even when the index is made anew.
    const QDateTime ora = QDateTime::currentDateTimeUtc();
    // With an old serial of 500 and a clock reading 400, the serial becomes 501, so it never goes
    // back even when the clock does.
    indice.Seriale = std::max(indice.Seriale + 1, ora.toSecsSinceEpoch());
    // The expiry counts from now in UTC, whatever the old index said.
    indice.Scadenza = ora.addDays(giorni);

    const QByteArray testo = ComponiIndice(indice, segreta);
    if (testo.isEmpty()) return FallisciIndice(errore, QStringLiteral("cannot sign the publication index"));
    // Written whole beside it, flushed to disk and renamed over it: a reader sees the old index or the new one.
    QSaveFile out(FileIndice(root));
    if (!out.open(QIODevice::WriteOnly) || out.write(testo) != testo.size() || !out.commit())
        return FallisciIndice(errore, QStringLiteral("cannot write the publication index"));
    return true;
}

int RinnovaIndice(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Signs the publishing root's index again with a new expiry, publishing nothing."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("root"), QStringLiteral("Publishing folder."), QStringLiteral("dir")},
        {QStringLiteral("key"), QStringLiteral("The secret key file made by keygen."), QStringLiteral("file")},
        OpzioneScadenza(),
    });
    p.process(arguments);
    // Prints the message under the renew prefix and returns the exit code 1.
    const auto errore = [](const QString& testo) {
        std::fprintf(stderr, "quorvane-server renew: %s\n", qPrintable(testo));
        return 1;
    };
    const QString root = p.value(QStringLiteral("root"));
    if (root.isEmpty() || !p.isSet(QStringLiteral("key"))) return errore(QStringLiteral("usage: renew --root DIR --key KEYFILE"));
    // Renew only rewrites an existing index; a root without one is refused before the key is read.
    if (!QFileInfo::exists(FileIndice(root))) return errore(QStringLiteral("the root has no publication index yet"));
    const int giorni = GiorniScadenza(p);
    if (giorni <= 0) return errore(QStringLiteral("--expiry-days must be a whole number from 1 up"));
    const QByteArray segreta = LeggiChiaveSegreta(p.value(QStringLiteral("key")));
    if (segreta.isEmpty()) return errore(QStringLiteral("cannot read the key file"));
    QString perche;
    // An empty file list keeps every entry's hash and version. Only entries for vanished files are
    // dropped, and the serial and expiry are renewed.
    if (!AggiornaIndice(root, {}, segreta, giorni, &perche)) return errore(perche);
    return 0;
}
