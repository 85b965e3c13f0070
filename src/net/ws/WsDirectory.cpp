// The maker's directory: the addresses of a customer's server by its code.
#include "net/ws/WsClient.h"

#include "common/ChiaviWs.h"
#include "common/Scrambler.h"
#include "net/HttpRequest.h"
#include "net/IndirizziServer.h"

// Both outputs are cleared first, so any false return leaves them empty.
bool TwsClient::LookupServerAddress(const QString& code, QString& remoto, QString& locale) {
    remoto.clear();
    locale.clear();
    const QString server = IndirizzoServer(QStringLiteral("DirectoryServer"));
    if (code.size() != 6 || server.isEmpty()) return false;
    // The time-based request key and the scrambled code travel as "data" and "pk" lines, with a
    // 6000 ms timeout.
    const QString chiaveRichiesta = ScrambleText(
        QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyHHmmss")), ChiaveDirectoryWs(), true);
    const QString dati = ScrambleText(code + u'|', NumeroRichiestaDirectory(chiaveRichiesta), true);
    const QString reply = HttpRequestText(server + QStringLiteral("/getDKSwservice.php"),
                                          QStringLiteral("data=") + dati + QStringLiteral("\npk=") + chiaveRichiesta,
                                          6000, false);
    if (!reply.startsWith(QStringLiteral("OK"))) return false;
    // A reply such as "OK|x|a|b" gives remoto "a" and locale "b"; absent fields become empty, and
    // success needs at least one of the two.
    const QStringList campi = reply.trimmed().split(u'|');
    remoto = campi.value(2).trimmed();
    locale = campi.value(3).trimmed();
    return !remoto.isEmpty() || !locale.isEmpty();
}
