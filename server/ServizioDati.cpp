/*
 * Wires each record kind to a POST handler that parses, checks and stores the record, and opens
 * the store the options name. PreparaServizioDati runs before RegistraServizioDati: it loads the
 * key settings and opens the TArchivioDati. Each handler holds that store by reference, so it must
 * outlive the server. Each record route also gets a 64 KiB body allowance in TLimitiCorpo.
 */
#include "ServizioDati.h"

#include "ArchivioDati.h"
#include "LimitiCorpo.h"
#include "RecordDati.h"
#include "common/Impostazioni.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <QUrl>
#include <cstdio>
#include <httplib.h>

namespace {

// A record is a few hundred bytes; this leaves room for long addresses and names.
constexpr std::size_t kMassimoRecord = 64 * 1024;

// `motivo` goes back to the client: what was wrong with its record. `dettaglio`
// (the store's own error) only to the log.
void Rifiuta(httplib::Response& res, int status, const QString& motivo, const QString& dettaglio = {}) {
    // Reason and detail both go to stderr, joined by ": " only when there is a detail.
    std::fprintf(stderr, "quorvane-server: record refused: %s%s%s\n", qPrintable(motivo), dettaglio.isEmpty() ? "" : ": ",
                 qPrintable(dettaglio));
    res.status = status;
    res.set_content("REFUSED: " + motivo.toStdString(), "text/plain; charset=utf-8");
}

void Registra(httplib::Server& server, TLimitiCorpo& limiti, TArchivioDati& archivio, const TTipoRecord& tipo) {
    limiti.Consenti("POST", tipo.Percorso, kMassimoRecord);
    // The lambda captures archivio and tipo by reference: tipo is a function-local static, and
    // archivio is the caller's store.
    server.Post(tipo.Percorso, [&archivio, &tipo](const httplib::Request& req, httplib::Response& res) {
        QString errore;
        const auto record = LeggiRecord(tipo, QByteArray::fromStdString(req.body), &errore);
        // A parse or check failure is the client's error: 400, with the reason from LeggiRecord.
        if (!record) return Rifiuta(res, 400, errore);
        // A store failure is the server's error: 500 with a fixed reason; the store's own message
        // is only logged.
        if (!archivio.Salva(*record, &errore)) return Rifiuta(res, 500, QStringLiteral("not stored"), errore);
        // The status stays at the default 200, and the body is exactly "ACCEPT".
        res.set_content("ACCEPT", "text/plain");
    });
}

}  // namespace

QList<QCommandLineOption> OpzioniServizioDati() {
    return {
        {QStringLiteral("data"), QStringLiteral("Data folder of the received records (default: the user's data folder)."),
         QStringLiteral("dir")},
        {QStringLiteral("database"),
         QStringLiteral("Store of the received records: an SQLite file, or postgresql://user@host:port/dbname "
                        "(the password in PGPASSWORD or PGPASSFILE)."),
         QStringLiteral("spec")},
        {QStringLiteral("settings"), QStringLiteral("Settings file with the keys of the records (SCRAMBLER section)."),
         QStringLiteral("file")},
    };
}

QString CartellaDati(const QCommandLineParser& opzioni) {
    const QString cartella = opzioni.value(QStringLiteral("data"));
    // AppDataLocation is derived from the application and organization names set on the Qt
    // application.
    return cartella.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : cartella;
}

std::unique_ptr<TArchivioDati> PreparaServizioDati(const QCommandLineParser& opzioni, QString* errore) {
    // The settings file is set first, ahead of preparing the store and of any keycall check.
    if (opzioni.isSet(QStringLiteral("settings"))) ImpostaFileIni(opzioni.value(QStringLiteral("settings")));
    QString database = opzioni.value(QStringLiteral("database"));
    // Without --database, the default store goes in the data folder.
    if (database.isEmpty()) database = DatabasePredefinito(CartellaDati(opzioni));
    if (!QUrl(database).password().isEmpty()) {
        *errore = QStringLiteral("a password in --database shows in every user's process list: give it in "
                                 "PGPASSWORD or a password file (PGPASSFILE) instead");
        return nullptr;
    }
    auto archivio = std::make_unique<TArchivioDati>(database);
    if (!archivio->Prepara(errore)) return nullptr;
    return archivio;
}

void RegistraServizioDati(httplib::Server& server, TLimitiCorpo& limiti, TArchivioDati& archivio) {
    Registra(server, limiti, archivio, RecordFatturaElettronica());
    Registra(server, limiti, archivio, RecordVuroStore());
}
