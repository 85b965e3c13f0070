#include "net/CertificatoCA.h"

#include "common/Impostazioni.h"
#include "common/Log.h"

#include <QFile>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace {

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
    if (aggiunti == 0)
        Log(QStringLiteral("Nessun certificato letto da ") + QFile::decodeName(*file) + QStringLiteral(" ([SERVER] CertificatoCA)"));
    return CURLE_OK;
}

}  // namespace

QByteArray FileCertificatoCA() {
    return QFile::encodeName(IniStr(QStringLiteral("SERVER"), QStringLiteral("CertificatoCA"), {}).trimmed());
}

void AggiungiCertificatoCA(CURL* handle, const QByteArray& file) {
    if (file.isEmpty()) return;
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, AggiungiAlContesto);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, &file);
}
