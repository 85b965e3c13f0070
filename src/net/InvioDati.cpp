#include "net/InvioDati.h"

#include "common/FirmaRecord.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "net/HttpRequest.h"
#include "net/IndirizziServer.h"

#include <QUrl>

namespace {
constexpr int kTimeOutInvioMs = 15000;
const QString kAccettato = QStringLiteral("ACCEPT");

bool Invia(const QString& url, const QString& corpo) {
    if (url.isEmpty()) return false;
    const QString risposta = HttpRequestText(url, corpo, kTimeOutInvioMs, false);
    Log(QStringLiteral("Server: ") + risposta);
    return risposta == kAccettato;
}
}  // namespace

QString IndirizzoDati(const char* chiaveServer, const QString& percorso, const QString& schema) {
    const QUrl server = QUrl::fromUserInput(IndirizzoServer(QLatin1String(chiaveServer)));
    if (server.host().isEmpty()) return {};
    QUrl url;
    url.setScheme(schema);
    url.setHost(server.host());
    url.setPort(server.port());
    return url.toString() + percorso;
}

bool isHttpDatiConsentito() { return IniBool(QStringLiteral("SERVER"), QStringLiteral("DatiAncheHttp"), false); }

bool InviaRecordDati(const char* chiaveServer, const QString& percorso, const QString& record, qint32 chiave) {
    const QString corpo = QStringLiteral("data=") + record + u'\r' + QStringLiteral("keycall=") +
                          KeycallRecord(record, chiave);
    if (Invia(IndirizzoDati(chiaveServer, percorso, QStringLiteral("https")), corpo)) return true;
    return isHttpDatiConsentito() && Invia(IndirizzoDati(chiaveServer, percorso, QStringLiteral("http")), corpo);
}
