#pragma once
// What the maker publishes beside a file, and the check of a received file
// against it before anything is placed:
// - "<file>.sig": the detached Ed25519 signature of the file's bytes by the
//   key of [SERVER] ChiavePubblica. This is what makes a file trustworthy.
// - "<file>.sha256": its SHA-256 as sha256sum writes it, for archives. It is
//   not signed: it catches a transfer that went wrong (a body cut or damaged
//   on the way, resumed pieces that do not fit together). Where a signature
//   is published it covers the file itself, so a forged hash can get a good
//   file refused but never a bad one accepted.
// With [SERVER] RequireSignature a file without a valid signature is refused;
// without it a signature is checked whenever one is published and a key is
// configured. Servers that publish neither keep working.
#include <QByteArray>
#include <QString>

// [SERVER] RequireSignature ("1"/"0", default "0").
bool isFirmaObbligatoria();
// [SERVER] ChiavePubblica (base64 or hex), decoded; empty when none or unreadable.
QByteArray ChiavePubblicaAggiornamenti();

class TVerificaPubblicazione {
public:
    // Fetches what is published beside `url`, before the file itself, so
    // that a file bound to be refused is not even downloaded. `conHash` also
    // reads its ".sha256". False: the file is to be refused (see Errore).
    bool Prepara(const QString& url, bool conHash);
    // The received file, or bytes, against what Prepara found.
    bool VerificaFile(const QString& path);
    bool VerificaDati(const QByteArray& dati);

    QString Errore() const { return FErrore; }
    // Prepara found a published hash.
    bool HaHash() const { return !FHash.isEmpty(); }

private:
    bool Rifiuta(const QString& perche);

    QByteArray FChiave;
    QByteArray FFirma;  // empty: none published (or no key to check it with)
    QByteArray FHash;   // lower-case hex; empty: none published
    QString FErrore;
};
