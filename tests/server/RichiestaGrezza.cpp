#include "RichiestaGrezza.h"

#include <QList>
#include <QTcpSocket>

// The header match is a case-insensitive prefix match, and the first match wins. trimmed() removes
// the '\r' that ends each line; a missing header gives an empty array.
QByteArray RispostaHttp::Intestazione(const QByteArray& nome) const {
    const QByteArray prefisso = nome.toLower() + ':';
    for (const QByteArray& line : intestazioni.split('\n'))
        if (line.toLower().startsWith(prefisso)) return line.mid(prefisso.size()).trimmed();
    return {};
}

qint64 RispostaHttp::ContentLength() const {
    const QByteArray v = Intestazione("Content-Length");
    return v.isEmpty() ? -1 : v.toLongLong();
}

RispostaHttp InviaHttp(int porta, const QByteArray& richiesta, int attesaMs) {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(porta));
    if (!socket.waitForConnected(5000)) return {};
    socket.write(richiesta);
    QByteArray all;
    while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(attesaMs)) all += socket.readAll();
    all += socket.readAll();
    RispostaHttp r;
    // The answer counts as closed when the socket left the connected state while reading.
    r.chiusa = socket.state() != QAbstractSocket::ConnectedState;
    const qsizetype end = all.indexOf("\r\n\r\n");
    r.intestazioni = all.left(end);
    r.corpo = end < 0 ? QByteArray() : all.mid(end + 4);
    // Bytes 9 to 11 of "HTTP/1.1 200 OK" hold the code. An empty answer, or a failed connection,
    // gives 0.
    r.status = all.mid(9, 3).toInt();
    return r;
}

QByteArray TestoRichiesta(const QByteArray& metodo, const QByteArray& path, const QByteArray& intestazioni,
                          const QByteArray& corpo) {
    QByteArray testo = metodo + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" + intestazioni;
    if (metodo == "POST") testo += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n";
    return testo + "\r\n" + corpo;
}
