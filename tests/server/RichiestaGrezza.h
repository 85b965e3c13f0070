#pragma once
// Raw HTTP on a socket to quorvane-server: requests go out exactly as written
// (paths not cleaned up, headers and bodies as an abusive client sends them).
#include <QByteArray>

struct RispostaHttp {
    int status = 0;
    QByteArray intestazioni;
    QByteArray corpo;
    bool chiusa = false;  // the server closed the connection after answering
    QByteArray Intestazione(const QByteArray& nome) const;
    qint64 ContentLength() const;  // -1 without the header
};

// Sends `richiesta` and reads until the server closes the connection (or
// stays silent for `attesaMs`).
RispostaHttp InviaHttp(int porta, const QByteArray& richiesta, int attesaMs = 5000);

// "METHOD PATH HTTP/1.1" with Host and "Connection: close", the extra header
// lines (each ending in "\r\n") and, for a POST, the body with its Content-Length.
QByteArray TestoRichiesta(const QByteArray& metodo, const QByteArray& path, const QByteArray& intestazioni = {},
                          const QByteArray& corpo = {});
