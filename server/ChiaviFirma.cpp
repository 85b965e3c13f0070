/*
 * Implements the keygen and sign commands and the helper that writes a file's hash and signature
 * beside it. GeneraChiavi makes a key pair and stores each half as a base64 line. FirmaComando
 * reads a secret key with LeggiChiaveSegreta and checks that the root's index can take the files.
 * It then calls ScriviAccanto for each file, and AggiornaIndice last. Publishing also uses
 * ScriviAccanto: with an empty key it writes only the hash and removes any stale signature.
 */
#include "ChiaviFirma.h"

#include "IndiceRadice.h"
#include "common/FirmaEd25519.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

namespace {

// Prints the command's error to standard error and returns 1, so callers can return it directly as
// the process exit code.
int ErroreComando(const char* comando, const char* text) {
    std::fprintf(stderr, "quorvane-server %s: %s\n", comando, text);
    return 1;
}

// QSaveFile writes to a temporary file and renames it over `path` only on commit, so a failed
// write leaves any earlier file as it was.
bool ScriviFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int GeneraChiavi(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Makes the maker's Ed25519 key pair for signing published files."));
    p.addHelpOption();
    p.addOption({QStringLiteral("out"), QStringLiteral("The secret key file (KEYFILE.pub gets the public key)."),
                 QStringLiteral("file")});
    p.process(arguments);
    const QString out = p.value(QStringLiteral("out"));
    if (out.isEmpty()) return ErroreComando("keygen", "usage: keygen --out KEYFILE");
    const TChiaviEd25519 chiavi = NuoveChiaviEd25519();
    // An empty secret key is taken as the sign that NuoveChiaviEd25519 could not make a pair.
    if (chiavi.Segreta.isEmpty()) return ErroreComando("keygen", "libsodium cannot start");
    // The secret key is made readable by its owner only from its first byte, and an existing one is kept.
    QFile segreta(out);
    if (!segreta.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return ErroreComando("keygen", "cannot create the key file (it must not exist yet)");
    const QByteArray testo = chiavi.Segreta.toBase64() + '\n';
    // A short write or a failed flush removes the half-written file, so a later keygen with the
    // same --out is not blocked by NewOnly.
    if (segreta.write(testo) != testo.size() || !segreta.flush()) {
        segreta.remove();
        return ErroreComando("keygen", "cannot write the key file");
    }
    segreta.close();
    const QByteArray pubblica = chiavi.Pubblica.toBase64();
    if (!ScriviFile(out + QStringLiteral(".pub"), pubblica + '\n')) return ErroreComando("keygen", "cannot write the public key file");
    // The same base64 text as KEYFILE.pub, without its newline, goes to standard output.
    std::printf("%s\n", pubblica.constData());
    return 0;
}

QByteArray LeggiChiaveSegreta(const QString& keyFile) {
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // At most 4096 bytes are read, and DecodificaChiave is asked for a 64-byte key. PubblicaDi in
    // IndiceRadice.cpp relies on that length when it takes the last 32 bytes.
    return DecodificaChiave(file.read(4096), 64);
}

bool ScriviAccanto(const QString& file, const QByteArray& segreta, bool hash, const QString& pubblicatoCome) {
    // With `pubblicatoCome`, the hash and signature files take that name. Both still cover the
    // bytes of `file`, and the hash line names the file's own name.
    const QString accanto = pubblicatoCome.isEmpty() ? file : pubblicatoCome;
    if (hash) {
        const QByteArray valore = HashSha256File(file);
        // An empty hash means the file could not be read, and nothing is written then.
        if (valore.isEmpty()) return false;
        if (!ScriviFile(NomeHash(accanto), RigaHash(valore, QFileInfo(file).fileName())))
            return false;
    }
    // A signature of an earlier publication would not fit the new file.
    if (segreta.isEmpty()) return !QFileInfo::exists(NomeFirma(accanto)) || QFile::remove(NomeFirma(accanto));
    // With a key, the new signature replaces any earlier one through ScriviFile. An empty
    // signature from FirmaFile counts as failure.
    const QByteArray firma = FirmaFile(file, segreta);
    return !firma.isEmpty() && ScriviFile(NomeFirma(accanto), firma.toBase64() + '\n');
}

int FirmaComando(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes the hash and the signature beside published files and, with --root, lists them in the root's signed index."));
    p.addHelpOption();
    p.addOptions({
        {QStringLiteral("key"), QStringLiteral("The secret key file made by keygen."), QStringLiteral("file")},
        {QStringLiteral("root"), QStringLiteral("The publishing folder the files are under (its index lists them)."),
         QStringLiteral("dir")},
        OpzioneScadenza(),
    });
    p.addPositionalArgument(QStringLiteral("files"), QStringLiteral("The files to sign."), QStringLiteral("FILE..."));
    p.process(arguments);
    // Both a key and at least one file are required; --root is optional.
    if (!p.isSet(QStringLiteral("key")) || p.positionalArguments().isEmpty())
        return ErroreComando("sign", "usage: sign --key KEYFILE [--root DIR] FILE...");
    const QByteArray segreta = LeggiChiaveSegreta(p.value(QStringLiteral("key")));
    if (segreta.isEmpty()) return ErroreComando("sign", "cannot read the key file");
    // The expiry is checked even without --root, where the value is never used.
    const int giorni = GiorniScadenza(p);
    if (giorni <= 0) return ErroreComando("sign", "--expiry-days must be a whole number from 1 up");
    const QString root = p.value(QStringLiteral("root"));
    QString errore;
    // The index is checked before any file is touched. A key that does not match the index, or a
    // file outside the root, stops the run with nothing written.
    if (!root.isEmpty() && !IndiceAggiornabile(root, p.positionalArguments(), segreta, &errore))
        return ErroreComando("sign", qPrintable(errore));
    QList<TFileIndice> indicizzati;
    for (const QString& file : p.positionalArguments()) {
        // The run stops at the first path that is not a regular file or cannot be signed. Files
        // earlier in the list keep their new hash and signature.
        if (!QFileInfo(file).isFile() || !ScriviAccanto(file, segreta)) return ErroreComando("sign", "cannot sign a file");
        // Each file and its .sha256 go into the index with no version; the .sig files are not
        // listed.
        indicizzati << TFileIndice{file, {}} << TFileIndice{NomeHash(file), {}};
    }
    // Without a root the run still succeeds: the note goes to standard error and the exit code is
    // 0.
    if (root.isEmpty()) {
        std::fprintf(stderr, "quorvane-server sign: no --root: the files are signed one by one, no index lists them\n");
        return 0;
    }
    if (!AggiornaIndice(root, indicizzati, segreta, giorni, &errore))
        return ErroreComando("sign", qPrintable(errore));
    return 0;
}
