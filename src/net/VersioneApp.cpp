#include "net/VersioneApp.h"

#include "common/Ansi.h"
#include "common/Impostazioni.h"
#include "net/IndirizziServer.h"
#include "net/NomiProdotto.h"
#include "net/ScaricaPubblicato.h"
#include "pubblicazione/NomiPubblicazione.h"

namespace {

// The version file's text; empty when the server has none (any status but 200:
// a web server's error page is no version file), or when it fails the checks
// of a published file: a forged version file could point at any archive.
QString TestoFileVer(const QString& nomeFileVer, int* status = nullptr) {
    if (status) *status = 0;
    const QString indirizzo = IndirizzoFileAggiornamento(nomeFileVer);
    if (indirizzo.isEmpty()) return {};
    return FromAnsi(LeggiPubblicato(indirizzo, TControllo::Firma, status));
}

}  // namespace

QString IndirizzoUpdateServer() { return IndirizzoServer(QStringLiteral("UpdateServer")); }

QString IndirizzoFileAggiornamento(const QString& nomeFile) {
    const QString server = IndirizzoUpdateServer();
    return server.isEmpty() ? QString() : server + u'/' + CartellaPubblicazione() + u'/' + nomeFile;
}

QString NomeFileVer(const QString& nomeApp) { return NomeFileVersione(NomeProdottoVer(nomeApp)); }

bool LeggiVersioneApp(const QString& nomeApp, QString& nomeFile, QString& versione, int& intVersione, QDate& data,
                      int* status) {
    const QString testo = TestoFileVer(NomeFileVer(nomeApp), status);
    const TVersioneApp v = InterpretaVersione(testo);
    nomeFile = v.NomeFile;
    versione = v.Versione;
    intVersione = v.intVersione;
    data = v.Data;
    return !testo.isEmpty();
}

QString LeggiVersioneTesto(const QString& nomeApp) {
    // Unlike the full lookup, the name is not rewritten through NomeProdottoVer.
    const QString cifre = CampoVersione(TestoFileVer(NomeFileVersione(nomeApp)), 1);
    return cifre.isEmpty() ? QString() : FormattaVersione(cifre);
}
