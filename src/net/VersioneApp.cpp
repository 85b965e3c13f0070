#include "net/VersioneApp.h"

#include "common/Ansi.h"
#include "common/Impostazioni.h"
#include "net/Curl.h"
#include "net/IndiceServer.h"
#include "net/IndirizziServer.h"
#include "net/NomiProdotto.h"
#include "net/ScaricaPubblicato.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QHash>

namespace {

// The version file's text; empty when the server has none (any status but 200:
// a web server's error page is no version file), or when it fails the checks
// of a published file: a forged version file could point at any archive.
QString TestoFileVer(const QString& nomeFileVer, int* status = nullptr, const TLeggiBytes& leggi = HttpGetBytes) {
    if (status) *status = 0;
    const QString indirizzo = IndirizzoFileAggiornamento(nomeFileVer);
    if (indirizzo.isEmpty()) return {};
    return FromAnsi(LeggiPubblicato(indirizzo, TControllo::Firma, status, nullptr, leggi));
}

struct TLetto {
    int Status = 0;
    QByteArray Corpo;
};

// What a group of requests read, by address; what it did not read is asked for on its own.
class TLettiInsieme {
public:
    void Leggi(TGruppoCurl& gruppo, const QStringList& indirizzi) {
        QList<TRichiestaCurl> richieste;
        for (const QString& indirizzo : indirizzi) {
            richieste << RichiestaGetBytes(indirizzo);
            richieste.back().Intestazioni << "Connection: Keep-Alive";
        }
        QList<QByteArray> corpi;
        const QList<TRispostaCurl> risposte = gruppo.Esegui(richieste, corpi);
        for (qsizetype i = 0; i < indirizzi.size(); ++i)
            Letti.insert(indirizzi[i], {risposte[i].StatusCode, risposte[i].Completata ? corpi[i] : QByteArray()});
    }

    int Status(const QString& indirizzo) const { return Letti.value(indirizzo).Status; }

    TLeggiBytes Lettore() const {
        return [this](const QString& indirizzo, int* status) {
            const auto letto = Letti.constFind(indirizzo);
            if (letto == Letti.cend()) return HttpGetBytes(indirizzo, status);
            if (status) *status = letto->Status;
            return letto->Corpo;
        };
    }

private:
    QHash<QString, TLetto> Letti;
};

}  // namespace

QString IndirizzoUpdateServer() { return IndirizzoServer(QStringLiteral("UpdateServer")); }

QString IndirizzoFileAggiornamento(const QString& nomeFile) {
    const QString server = IndirizzoUpdateServer();
    return server.isEmpty() ? QString() : server + u'/' + CartellaPubblicazione() + u'/' + nomeFile;
}

QString NomeFileVer(const QString& nomeApp) { return NomeFileVersione(NomeProdottoVer(nomeApp)); }

QList<TEsitoVersione> LeggiVersioniApp(const QStringList& nomiApp) {
    QStringList file;
    QStringList versioni;
    for (const QString& nome : nomiApp) {
        file << NomeFileVer(nome);
        const QString indirizzo = IndirizzoFileAggiornamento(file.back());
        if (!indirizzo.isEmpty() && !versioni.contains(indirizzo)) versioni << indirizzo;
    }
    TGruppoCurl gruppo;
    TLettiInsieme letti;
    // The servers' indexes, once each, with the version files: a small file
    // is judged once both are in, as fresh as if the index came first.
    QStringList daLeggere = versioni;
    const bool chiave = !ChiavePubblicaAggiornamenti().isEmpty();
    if (chiave)
        for (const QString& indirizzo : versioni)
            if (const QString indice = IndirizzoIndice(indirizzo); !indice.isEmpty() && !daLeggere.contains(indice))
                daLeggere << indice;
    letti.Leggi(gruppo, daLeggere);
    // A server without an index has each file's signature beside it.
    // Whatever else the checks want is asked for when they want it.
    QStringList firme;
    for (const QString& indirizzo : versioni) {
        const int statusIndice = letti.Status(IndirizzoIndice(indirizzo));
        if (chiave && (statusIndice == 404 || statusIndice == 410)) firme << NomeFirma(indirizzo);
    }
    if (!firme.isEmpty()) letti.Leggi(gruppo, firme);
    const TLeggiBytes lettore = letti.Lettore();
    QList<TEsitoVersione> esiti;
    for (const QString& nome : file) {
        TEsitoVersione esito;
        const QString testo = TestoFileVer(nome, &esito.Status, lettore);
        esito.Versione = InterpretaVersione(testo);
        esito.Trovata = !testo.isEmpty();
        esiti << esito;
    }
    return esiti;
}

bool LeggiVersioneApp(const QString& nomeApp, QString& nomeFile, QString& versione, int& intVersione, QDate& data,
                      int* status) {
    const TEsitoVersione esito = LeggiVersioniApp({nomeApp}).value(0);
    if (status) *status = esito.Status;
    nomeFile = esito.Versione.NomeFile;
    versione = esito.Versione.Versione;
    intVersione = esito.Versione.intVersione;
    data = esito.Versione.Data;
    return esito.Trovata;
}

QString LeggiVersioneTesto(const QString& nomeApp) {
    // Unlike the full lookup, the name is not rewritten through NomeProdottoVer.
    const QString cifre = CampoVersione(TestoFileVer(NomeFileVersione(nomeApp)), 1);
    return cifre.isEmpty() ? QString() : FormattaVersione(cifre);
}
