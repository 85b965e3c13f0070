/*
 * Free functions that split a server address into host or customer code and port, pair a main port
 * with its plain-http port, build the service's base URL and find this machine's IPv4 address;
 * they share no state.
 */
#include "net/ws/WsIndirizzo.h"

#include <QHostAddress>
#include <QNetworkInterface>

namespace {
const QString kPortaPredefinita = QStringLiteral("3055");
}

TIndirizzoWs LeggiIndirizzoWs(const QString& remoteIPOrKeyCode) {
    TIndirizzoWs risultato;
    const QString testo = remoteIPOrKeyCode.trimmed();
    // The last colon splits off the port: "ABC123:4000" gives KeyCode "ABC123" and port "4000",
    // while "host" or "host:" gets 3055.
    const qsizetype duePunti = testo.lastIndexOf(u':');
    const QString prima = duePunti < 0 ? testo : testo.left(duePunti);
    const QString porta = duePunti < 0 ? QString() : testo.mid(duePunti + 1).trimmed();
    risultato.Porta = porta.isEmpty() ? kPortaPredefinita : porta;
    if (prima.size() == 6)
        risultato.KeyCode = prima;
    else
        risultato.Host = prima;
    return risultato;
}

QString PortaAlternativa(const QString& porta) {
    bool ok = false;
    const int p = porta.toInt(&ok);
    // Non-numbers and ports up to 3054 have no pair; from 6099 up the difference is not positive,
    // so those give empty too.
    if (!ok || p <= 3054) return {};
    const int alternativa = 6099 - p;
    return alternativa > 0 ? QString::number(alternativa) : QString();
}

QString BaseUrlWs(const QString& host, const QString& porta, bool https, const QString& codeApp) {
    QString url = (https ? QStringLiteral("https://") : QStringLiteral("http://")) + host + u':' + porta + u'/';
    if (codeApp.compare(QStringLiteral("NONE"), Qt::CaseInsensitive) != 0) url += codeApp.toLower() + u'/';
    return url;
}

QString IndirizzoMacchina() {
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) return a.toString();
    return {};
}
