/*
 * Computes SHA-256 with OpenSSL and makes and checks Ed25519 signatures with libsodium, for files
 * and byte arrays. Signing and checking use libsodium's prehashed multi-part calls, so a file is
 * read in 256 KiB blocks instead of being loaded whole. A signature from FirmaFile therefore
 * checks with VerificaFirmaFile, or with VerificaFirmaDati over the same bytes. TImprontaInArrivo
 * feeds arriving bytes to a running hash and, when asked, to a signature state. It can give
 * results at any time by finishing copies of that state, and Ricomincia resets it when the bytes
 * start over.
 */
#include "common/FirmaEd25519.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <memory>
#include <openssl/evp.h>
#include <sodium.h>

namespace {

constexpr qint64 kBloccoLettura = 256 * 1024;

// sodium_init returns 1 when it has already run, so calling it before every operation is harmless.
bool Pronta() { return sodium_init() >= 0; }

// Feeds the bytes of a file to the prehashed state; false when it cannot be read whole.
bool Leggi(const QString& path, crypto_sign_state& stato) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray blocco(kBloccoLettura, Qt::Uninitialized);
    for (;;) {
        const qint64 n = file.read(blocco.data(), kBloccoLettura);
        // A negative read is a read error. Zero means the end of the file was reached.
        if (n < 0) return false;
        if (n == 0) return true;
        crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(blocco.constData()),
                           static_cast<unsigned long long>(n));
    }
}

QByteArray Firma(crypto_sign_state& stato, const QByteArray& segreta) {
    QByteArray firma(crypto_sign_BYTES, Qt::Uninitialized);
    if (crypto_sign_final_create(&stato, reinterpret_cast<unsigned char*>(firma.data()), nullptr,
                                 reinterpret_cast<const unsigned char*>(segreta.constData())) != 0)
        return {};
    return firma;
}

bool VerificaFirma(crypto_sign_state& stato, const QByteArray& firma, const QByteArray& pubblica) {
    // Wrong sizes are rejected before libsodium is called.
    if (firma.size() != crypto_sign_BYTES || pubblica.size() != crypto_sign_PUBLICKEYBYTES) return false;
    QByteArray copia = firma;  // the call wants a writable buffer
    return crypto_sign_final_verify(&stato, reinterpret_cast<unsigned char*>(copia.data()),
                                    reinterpret_cast<const unsigned char*>(pubblica.constData())) == 0;
}

bool isHex(const QByteArray& testo) {
    return std::all_of(testo.begin(), testo.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// OpenSSL's digest, several times faster than Qt's own on a large executable.
QByteArray HashSha256File(const QString& path) {
    QFile file(path);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Any failure, to open the file or start the digest, gives an empty result.
    if (!file.open(QIODevice::ReadOnly) || !ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1) return {};
    QByteArray blocco(kBloccoLettura, Qt::Uninitialized);
    for (qint64 letti; (letti = file.read(blocco.data(), kBloccoLettura)) != 0;)
        if (letti < 0 || EVP_DigestUpdate(ctx.get(), blocco.constData(), size_t(letti)) != 1) return {};
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int lunghezza = 0;
    if (EVP_DigestFinal_ex(ctx.get(), hash, &lunghezza) != 1) return {};
    // SHA-256 gives 32 bytes, so the result is 64 lowercase hex characters.
    return QByteArray(reinterpret_cast<const char*>(hash), int(lunghezza)).toHex();
}

TChiaviEd25519 NuoveChiaviEd25519() {
    // If libsodium cannot start, both keys are empty.
    if (!Pronta()) return {};
    TChiaviEd25519 chiavi{QByteArray(crypto_sign_PUBLICKEYBYTES, Qt::Uninitialized),
                          QByteArray(crypto_sign_SECRETKEYBYTES, Qt::Uninitialized)};
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(chiavi.Pubblica.data()),
                        reinterpret_cast<unsigned char*>(chiavi.Segreta.data()));
    return chiavi;
}

// It tries raw bytes of the exact length, then hex of twice the length, then strict Base64. For
// lunghezza 32, a 32-byte text is taken as raw even if it looks like hex, 64 hex characters decode
// to 32 bytes, and 44 Base64 characters do too. Anything else is empty.
QByteArray DecodificaChiave(const QByteArray& testo, int lunghezza) {
    if (testo.size() == lunghezza) return testo;
    const QByteArray pulito = testo.trimmed();
    if (pulito.size() == 2 * lunghezza && isHex(pulito)) return QByteArray::fromHex(pulito);
    const auto base64 = QByteArray::fromBase64Encoding(pulito, QByteArray::AbortOnBase64DecodingErrors);
    if (base64 && base64.decoded.size() == lunghezza) return base64.decoded;
    return {};
}

QByteArray FirmaFile(const QString& path, const QByteArray& segreta) {
    // An empty result means libsodium failed, the secret key has the wrong size, or the file could
    // not be read.
    if (!Pronta() || segreta.size() != crypto_sign_SECRETKEYBYTES) return {};
    crypto_sign_state stato;
    crypto_sign_init(&stato);
    return Leggi(path, stato) ? Firma(stato, segreta) : QByteArray();
}

QByteArray FirmaDati(const QByteArray& dati, const QByteArray& segreta) {
    if (!Pronta() || segreta.size() != crypto_sign_SECRETKEYBYTES) return {};
    crypto_sign_state stato;
    crypto_sign_init(&stato);
    crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(dati.constData()),
                       static_cast<unsigned long long>(dati.size()));
    return Firma(stato, segreta);
}

bool VerificaFirmaFile(const QString& path, const QByteArray& firma, const QByteArray& pubblica) {
    if (!Pronta()) return false;
    crypto_sign_state stato;
    crypto_sign_init(&stato);
    return Leggi(path, stato) && VerificaFirma(stato, firma, pubblica);
}

bool VerificaFirmaDati(const QByteArray& dati, const QByteArray& firma, const QByteArray& pubblica) {
    if (!Pronta()) return false;
    crypto_sign_state stato;
    crypto_sign_init(&stato);
    crypto_sign_update(&stato, reinterpret_cast<const unsigned char*>(dati.constData()),
                       static_cast<unsigned long long>(dati.size()));
    return VerificaFirma(stato, firma, pubblica);
}

struct TImprontaInArrivo::Stato {
    // The context can be null; Ricomincia then marks the state broken.
    EVP_MD_CTX* Sha256 = EVP_MD_CTX_new();
    crypto_sign_state Firma{};
    // Once set, Aggiungi stops feeding the state, Sha256Hex is empty and VerificaFirma is false,
    // until Ricomincia.
    bool Rotto = false;
};

TImprontaInArrivo::TImprontaInArrivo(bool conFirma) : S(new Stato), FConFirma(conFirma) { Ricomincia(); }

TImprontaInArrivo::~TImprontaInArrivo() {
    EVP_MD_CTX_free(S->Sha256);
    delete S;
}

void TImprontaInArrivo::Ricomincia() {
    // FByte counts every byte given since the last restart, even while the state is broken.
    FByte = 0;
    S->Rotto = !Pronta() || !S->Sha256 || EVP_DigestInit_ex(S->Sha256, EVP_sha256(), nullptr) != 1;
    crypto_sign_init(&S->Firma);
}

void TImprontaInArrivo::Aggiungi(const char* dati, qint64 lunghezza) {
    FByte += lunghezza;
    if (S->Rotto) return;
    S->Rotto = EVP_DigestUpdate(S->Sha256, dati, size_t(lunghezza)) != 1;
    if (FConFirma)
        crypto_sign_update(&S->Firma, reinterpret_cast<const unsigned char*>(dati), static_cast<unsigned long long>(lunghezza));
}

QByteArray TImprontaInArrivo::Sha256Hex() const {
    if (S->Rotto) return {};
    // A copy is finished so the running hash can keep taking bytes.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> copia(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int lunghezza = 0;
    if (!copia || EVP_MD_CTX_copy_ex(copia.get(), S->Sha256) != 1 || EVP_DigestFinal_ex(copia.get(), hash, &lunghezza) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(hash), int(lunghezza)).toHex();
}

bool TImprontaInArrivo::VerificaFirma(const QByteArray& firma, const QByteArray& pubblica) const {
    if (S->Rotto || !FConFirma) return false;
    // The state is copied because finishing the check consumes it. The :: calls the file's helper,
    // not this member.
    crypto_sign_state copia = S->Firma;
    return ::VerificaFirma(copia, firma, pubblica);
}
