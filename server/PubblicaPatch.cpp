/*
 * Checks the older executables given for patching, then writes one patch from each of them to the
 * new executable beside a published archive, each patch with its hash and signature. LeggiPatchDa
 * runs first and builds the TPatchDa list that PubblicaPatch consumes. PubblicaPatch starts from
 * the names an earlier publishing left for the archive and strikes out each name it writes again.
 * It removes whatever remains at the end. When no patch survives, the published executable's hash
 * and signature are removed as well.
 */
#include "PubblicaPatch.h"

#include "ChiaviFirma.h"
#include "common/PatchBinario.h"
#include "common/VersioneFile.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace {

// What is published beside a file.
QStringList Accanto(const QString& file) { return {NomeHash(file), NomeFirma(file)}; }

// What an earlier publishing left for the archive's patches: "<base>.<digits>.zstpatch" and what goes beside them.
QStringList PatchPrecedenti(const QFileInfo& archivio) {
    // The version given as "*" turns the patch name into a wildcard filter, so entryList matches
    // the patch of any earlier version together with the names published beside it.
    const QString patch = NomePatch(archivio.fileName(), QStringLiteral("*"));
    const QStringList filtri = QStringList{patch} + Accanto(patch);
    return QDir(archivio.absolutePath()).entryList(filtri, QDir::Files);
}

// Always returns false, so a caller can store the reason and fail in one return statement; a null
// errore simply drops the reason.
bool Fallisci(QString* errore, const QString& perche) {
    if (errore) *errore = perche;
    return false;
}

}  // namespace

bool LeggiPatchDa(const QStringList& eseguibili, QList<TPatchDa>& patchDa, QString* errore) {
    for (const QString& eseguibile : eseguibili) {
        if (!QFileInfo(eseguibile).isFile()) return Fallisci(errore, QStringLiteral("%1 does not exist").arg(eseguibile));
        // The version read from the file with its dots removed: a version read as "21.04" gives
        // "2104", the same digits that TPatchDa::Cifre and the patch name carry.
        const QString cifre = VersioneFile(eseguibile, 2).remove(u'.');
        if (cifre.isEmpty()) return Fallisci(errore, QStringLiteral("%1 has no readable version resource").arg(eseguibile));
        // Two executables with one version would produce the same patch name, so the second one is
        // refused.
        for (const TPatchDa& altro : patchDa)
            if (altro.Cifre == cifre)
                return Fallisci(errore, QStringLiteral("%1 and %2 have the same version").arg(altro.Eseguibile, eseguibile));
        patchDa.append({eseguibile, cifre});
    }
    return true;
}

bool PubblicaPatch(const QString& archivio, const QString& nuovo, const QString& cifre, const QList<TPatchDa>& patchDa,
                   const QByteArray& segreta, QStringList& scritti, QString* errore) {
    const QFileInfo zip(archivio);
    const QDir cartella = zip.absoluteDir();
    QStringList daTogliere = PatchPrecedenti(zip);
    for (const TPatchDa& da : patchDa) {
        // Compared as numbers, not as text: "999" is older than "1000" even though it sorts after
        // it as a string. An equal version is skipped too.
        if (da.Cifre.toLongLong() >= cifre.toLongLong()) {
            std::fprintf(stderr, "quorvane-server publish: %s is not older than %s: no patch from it\n",
                         qPrintable(da.Eseguibile), qPrintable(cifre));
            continue;
        }
        const QString nome = NomePatch(zip.fileName(), da.Cifre);
        const QString patch = cartella.filePath(nome);
        QElapsedTimer tempo;
        tempo.start();
        // A failed CreaPatch ends the whole publishing at once: patches already written in this
        // run stay, and the removal of old files below is not reached.
        if (const TEsito<void> creata = CreaPatch(da.Eseguibile, nuovo, patch); !creata) return Fallisci(errore, creata.error().Testo);
        // A patch at least as large as the archive saves the client nothing, so it is deleted. Its
        // name stays in daTogliere, so any hash and signature with that name from an earlier
        // publishing go too.
        if (QFileInfo(patch).size() >= zip.size()) {
            std::fprintf(stderr, "quorvane-server publish: the patch from %s is no smaller than the archive: left out\n",
                         qPrintable(da.Eseguibile));
            QFile::remove(patch);
            continue;
        }
        std::fprintf(stderr, "quorvane-server publish: patch from %s in %.2f s\n", qPrintable(da.Cifre), tempo.elapsed() / 1000.0);
        if (!ScriviAccanto(patch, segreta)) return Fallisci(errore, QStringLiteral("cannot write the hash or signature of %1").arg(patch));
        // The rewritten patch and the files beside it are kept: their names come off the removal
        // list.
        daTogliere.removeAll(nome);
        for (const QString& accanto : Accanto(nome)) daTogliere.removeAll(accanto);
        scritti << patch;
    }
    // The hash and signature of nuovo are written under the published executable name beside the
    // archive, not under nuovo's own file name.
    const QString eseguibile = cartella.filePath(NomeEseguibilePubblicato(zip.fileName()));
    if (scritti.isEmpty()) {
        // With no patch written, there is nothing that a patched executable must match, so the
        // earlier hash and signature are queued for removal. fileName() keeps plain names in the
        // list, as cartella.filePath expects below.
        for (const QString& accanto : Accanto(eseguibile)) daTogliere << QFileInfo(accanto).fileName();
    } else if (!ScriviAccanto(nuovo, segreta, true, eseguibile)) {
        return Fallisci(errore, QStringLiteral("cannot write the executable's hash or signature"));
    }
    // Removal results are not checked: a file that cannot be removed does not fail the publishing.
    for (const QString& vecchio : daTogliere) QFile::remove(cartella.filePath(vecchio));
    return true;
}
