#pragma once
// Where a web-service client looks for its server: "host:port" or
// "CODE:port", where a six-character first part is a customer code.
#include <QString>

struct TIndirizzoWs {
    QString Host;      // empty for a customer code
    QString KeyCode;   // the customer code, empty for a host
    QString Porta;     // "3055" when none is given
};

TIndirizzoWs LeggiIndirizzoWs(const QString& remoteIPOrKeyCode);

// The plain-http port paired with a main port above 3054 (6099 - P: 3055
// gives 3044); empty when there is none, or when the pair would be no port.
QString PortaAlternativa(const QString& porta);

// "https://" or "http://" + host + ":" + port + "/" + lower-case app code +
// "/"; an app code "NONE" (any case) leaves its part out.
QString BaseUrlWs(const QString& host, const QString& porta, bool https, const QString& codeApp);

// This machine's own address on its network (the first non-loopback IPv4
// address); empty when it has none.
QString IndirizzoMacchina();
