#include "net/CertificatoCA.h"

#include "common/Impostazioni.h"
#include "common/Log.h"

#include <QFile>
#ifdef _WIN32
#include <windows.h>
#include <wincrypt.h>
#else
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#endif

namespace {

void LogFileVuoto(const QByteArray& file) {
    Log(QStringLiteral("Nessun certificato letto da ") + QFile::decodeName(file) + QStringLiteral(" ([SERVER] CertificatoCA)"));
}

#ifdef _WIN32
// The certificates of the system's root store in PEM, read once.
const QByteArray& RadiciDiSistema() {
    static const QByteArray pem = [] {
        QByteArray testo;
        HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
        if (!store) return testo;
        for (PCCERT_CONTEXT c = CertEnumCertificatesInStore(store, nullptr); c; c = CertEnumCertificatesInStore(store, c)) {
            const QByteArray der(reinterpret_cast<const char*>(c->pbCertEncoded), static_cast<qsizetype>(c->cbCertEncoded));
            testo += "-----BEGIN CERTIFICATE-----\n";
            const QByteArray b64 = der.toBase64();
            for (qsizetype i = 0; i < b64.size(); i += 64) testo += b64.mid(i, 64) + '\n';
            testo += "-----END CERTIFICATE-----\n";
        }
        CertCloseStore(store, 0);
        return testo;
    }();
    return pem;
}
#else

// Runs when libcurl has set up the system's store on the TLS context: the
// file's certificates join it instead of replacing it (as CURLOPT_CAINFO would).
CURLcode AggiungiAlContesto(CURL*, void* sslctx, void* user) {
    const auto* file = static_cast<const QByteArray*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslctx));
    BIO* bio = BIO_new_file(file->constData(), "r");
    STACK_OF(X509_INFO)* infos = bio ? PEM_X509_INFO_read_bio(bio, nullptr, nullptr, nullptr) : nullptr;
    int aggiunti = 0;
    for (int i = 0; infos && i < sk_X509_INFO_num(infos); ++i) {
        X509_INFO* info = sk_X509_INFO_value(infos, i);
        if (info->x509 && X509_STORE_add_cert(store, info->x509) == 1) ++aggiunti;
    }
    if (infos) sk_X509_INFO_pop_free(infos, X509_INFO_free);
    if (bio) BIO_free(bio);
    // A broken file leaves the system's store alone: servers with public certificates still work.
    if (aggiunti == 0) LogFileVuoto(*file);
    return CURLE_OK;
}
#endif

}  // namespace

QByteArray FileCertificatoCA() {
    return QFile::encodeName(IniStr(QStringLiteral("SERVER"), QStringLiteral("CertificatoCA"), {}).trimmed());
}

void AggiungiCertificatoCA(CURL* handle, const QByteArray& file) {
    if (file.isEmpty()) return;
#ifdef _WIN32
    // Schannel has no TLS context to add to: libcurl gets the system's roots
    // and the file's certificates as one bundle and checks the chain itself.
    QFile f(QFile::decodeName(file));
    QByteArray propri = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!propri.contains("-----BEGIN CERTIFICATE-----")) {
        LogFileVuoto(file);
        propri.clear();
    }
    QByteArray bundle = RadiciDiSistema() + '\n' + propri;
    curl_blob blob{bundle.data(), static_cast<size_t>(bundle.size()), CURL_BLOB_COPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
#else
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, AggiungiAlContesto);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &file);
#endif
}
