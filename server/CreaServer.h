#pragma once
// The listening server: plain HTTP, or HTTPS when a certificate and its key
// are given (the tests' self-signed loopback certificate).
#include <QString>
#include <memory>

namespace httplib {
class Server;
}

// Null when the certificate or the key cannot be loaded.
std::unique_ptr<httplib::Server> CreaServer(const QString& certificato, const QString& chiave);
