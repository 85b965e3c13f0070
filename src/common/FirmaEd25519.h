#pragma once
// Ed25519 signatures of published files (libsodium). A file is signed in its
// prehashed form (Ed25519ph), so that signing and checking read it in blocks
// and an archive of any size never has to sit whole in memory.
#include <QByteArray>
#include <QString>

struct TChiaviEd25519 {
    QByteArray Pubblica;  // 32 bytes
    QByteArray Segreta;   // 64 bytes
};

// A fresh key pair; empty keys when libsodium cannot start.
TChiaviEd25519 NuoveChiaviEd25519();

// A key or signature written as base64 or hex (blanks around it ignored), or
// the raw bytes themselves: its bytes when they have the expected length,
// else empty.
QByteArray DecodificaChiave(const QByteArray& testo, int lunghezza);

// The signature of a file's or a buffer's bytes with the secret key; empty on failure.
QByteArray FirmaFile(const QString& path, const QByteArray& segreta);
QByteArray FirmaDati(const QByteArray& dati, const QByteArray& segreta);

// The SHA-256 of a file's bytes in lower-case hex; empty when it cannot be read.
QByteArray HashSha256File(const QString& path);

// True only for a signature made by the public key's owner over exactly these bytes.
bool VerificaFirmaFile(const QString& path, const QByteArray& firma, const QByteArray& pubblica);
bool VerificaFirmaDati(const QByteArray& dati, const QByteArray& firma, const QByteArray& pubblica);

// The SHA-256 and the prehashed signature state of bytes that arrive in
// pieces, front to back: a download checked as it is written, with no
// second reading of the file.
class TImprontaInArrivo {
public:
    // `conFirma`: the signature state is kept too (it costs a second digest).
    explicit TImprontaInArrivo(bool conFirma);
    ~TImprontaInArrivo();
    TImprontaInArrivo(const TImprontaInArrivo&) = delete;
    TImprontaInArrivo& operator=(const TImprontaInArrivo&) = delete;

    // From the first byte again (a transfer that starts over).
    void Ricomincia();
    void Aggiungi(const char* dati, qint64 lunghezza);
    qint64 Byte() const { return FByte; }
    // Of every byte added since the last start; empty when the digest failed.
    QByteArray Sha256Hex() const;
    bool VerificaFirma(const QByteArray& firma, const QByteArray& pubblica) const;

private:
    struct Stato;
    Stato* S;
    bool FConFirma;
    qint64 FByte = 0;
};
