/*
 * Builds the listening server: plain HTTP when neither path is given, otherwise an HTTPS server
 * loading both files, or null when loading fails.
 */
#include "CreaServer.h"

#include <httplib.h>

std::unique_ptr<httplib::Server> CreaServer(const QString& certificato, const QString& chiave) {
    if (certificato.isEmpty() && chiave.isEmpty()) return std::make_unique<httplib::Server>();
    const QByteArray cert = certificato.toLocal8Bit();
    const QByteArray key = chiave.toLocal8Bit();
    auto server = std::make_unique<httplib::SSLServer>(cert.constData(), key.constData());
    if (!server->is_valid()) return nullptr;
    return server;
}
