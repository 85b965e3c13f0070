// The remote log: one text line over TCP to the server's log port.
#include "net/ws/WsClient.h"

#include "common/Impostazioni.h"

#include <QCoreApplication>
#include <QTcpSocket>

void TwsClient::VLog(const QString& msg) {
    // Nothing is sent with remote logging off, during shutdown, or before a server IP is known.
    if (!RemoteLOG || QCoreApplication::closingDown()) return;
    const QString ip = RemoteIP();
    if (ip.isEmpty()) return;
    // The port comes from [WSCLIENT] PortaLog (5500 by default); each step waits at most 500 ms,
    // and a failed connect silently drops the line.
    const int porta = IniInt(QStringLiteral("WSCLIENT"), QStringLiteral("PortaLog"), 5500);
    QTcpSocket socket;
    socket.connectToHost(ip, quint16(porta));
    if (!socket.waitForConnected(500)) return;
    socket.write(msg.toUtf8() + "\r\n");
    socket.waitForBytesWritten(500);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState) socket.waitForDisconnected(500);
}
