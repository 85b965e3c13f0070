#include "support/CertificatoTest.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Deleter that calls the given OpenSSL free function, so the key and the certificate are freed on
// every early return of the constructor.
template <typename T, void (*Libera)(T*)>
struct Liberatore {
    void operator()(T* p) const { Libera(p); }
};
using PKey = std::unique_ptr<EVP_PKEY, Liberatore<EVP_PKEY, EVP_PKEY_free>>;
using Cert = std::unique_ptr<X509, Liberatore<X509, X509_free>>;

bool AggiungiEstensione(X509* cert, int nid, const char* valore) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject, as a self-signed one must be. X509_add_ext
    // stores a copy of the extension, so the local one is freed either way.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valore);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// Succeeds only when the writer returned 1 and the file closed without error. fclose runs even
// after a failed write, so the handle is not leaked.
bool ScriviPem(const QString& fileName, const std::function<int(FILE*)>& scrivi) {
    FILE* f = std::fopen(fileName.toLocal8Bit().constData(), "w");
    if (!f) return false;
    const bool ok = scrivi(f) == 1;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

CertificatoTest::CertificatoTest() {
    if (!FDir.isValid()) return;
    PKey key(EVP_EC_gen("P-256"));
    Cert cert(X509_new());
    if (!key || !cert) return;
    // Version value 2 means X.509 v3, the version that can carry the extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour ago, so small clock differences do no harm, until a week ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7 * 24 * 3600);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    // The public key must be set before the extensions, because the "hash" subject key identifier
    // is computed from it.
    X509_set_pubkey(cert.get(), key.get());
    // Clients match the address against the alternative names, not the common name.
    if (!AggiungiEstensione(cert.get(), NID_subject_alt_name, "IP:127.0.0.1") ||
        !AggiungiEstensione(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !AggiungiEstensione(cert.get(), NID_subject_key_identifier, "hash"))
        return;
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return;
    // The private key is written without encryption (null cipher), so the server can read it
    // without a passphrase.
    FValido = ScriviPem(FileCertificato(), [&](FILE* f) { return PEM_write_X509(f, cert.get()); }) &&
              ScriviPem(FileChiave(), [&](FILE* f) {
                  return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
              });
}

QString CertificatoTest::FileCertificato() const { return FDir.filePath(QStringLiteral("certificato.pem")); }

QString CertificatoTest::FileChiave() const { return FDir.filePath(QStringLiteral("chiave.pem")); }

QStringList CertificatoTest::ArgomentiServer() const {
    return {QStringLiteral("--tls-cert"), FileCertificato(), QStringLiteral("--tls-key"), FileChiave()};
}
