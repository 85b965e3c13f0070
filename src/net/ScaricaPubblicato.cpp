#include "net/ScaricaPubblicato.h"

#include "net/HttpClient.h"
#include "net/VerificaPubblicazione.h"

#include <QFile>

TScarico ScaricaPubblicato(THttpClient& client, const QString& url, const QString& staging, QString* errore) {
    const auto fallito = [&](TScarico esito, const QString& perche) {
        QFile::remove(staging);
        if (errore) *errore = perche;
        return esito;
    };
    TVerificaPubblicazione verifica;
    if (!verifica.Prepara(url, true)) return fallito(TScarico::Rifiutato, verifica.Errore());
    QFile::remove(staging);
    {
        QFile out(staging);
        if (!client.Get(url, out) || client.StatusCode() != 200)
            return fallito(TScarico::NonRicevuto, client.ErrorText());
    }
    if (!verifica.VerificaFile(staging)) return fallito(TScarico::Rifiutato, verifica.Errore());
    return TScarico::Ricevuto;
}
