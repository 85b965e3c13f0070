#include "ServizioDati.h"

#include "ArchivioDati.h"
#include "RecordDati.h"
#include "common/Impostazioni.h"

#include <QCommandLineParser>
#include <QStandardPaths>
#include <cstdio>
#include <httplib.h>

namespace {

void Rifiuta(httplib::Response& res, int status, const QString& motivo) {
    std::fprintf(stderr, "quorvane-server: record refused: %s\n", qPrintable(motivo));
    res.status = status;
    res.set_content("REFUSED: " + motivo.toStdString(), "text/plain; charset=utf-8");
}

void Registra(httplib::Server& server, TArchivioDati& archivio, const TTipoRecord& tipo) {
    server.Post(tipo.Percorso, [&archivio, &tipo](const httplib::Request& req, httplib::Response& res) {
        QString errore;
        const auto record = LeggiRecord(tipo, QByteArray::fromStdString(req.body), &errore);
        if (!record) return Rifiuta(res, 400, errore);
        if (!archivio.Salva(*record, &errore)) return Rifiuta(res, 500, QStringLiteral("not stored: ") + errore);
        res.set_content("ACCEPT", "text/plain");
    });
}

}  // namespace

QList<QCommandLineOption> OpzioniServizioDati() {
    return {
        {QStringLiteral("data"), QStringLiteral("Data folder of the received records (default: the user's data folder)."),
         QStringLiteral("dir")},
        {QStringLiteral("database"),
         QStringLiteral("Store of the received records: an SQLite file, or postgresql://user@host:port/dbname."),
         QStringLiteral("spec")},
        {QStringLiteral("settings"), QStringLiteral("Settings file with the keys of the records (SCRAMBLER section)."),
         QStringLiteral("file")},
    };
}

std::unique_ptr<TArchivioDati> PreparaServizioDati(const QCommandLineParser& opzioni, QString* errore) {
    if (opzioni.isSet(QStringLiteral("settings"))) ImpostaFileIni(opzioni.value(QStringLiteral("settings")));
    QString database = opzioni.value(QStringLiteral("database"));
    if (database.isEmpty()) {
        QString cartella = opzioni.value(QStringLiteral("data"));
        if (cartella.isEmpty()) cartella = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        database = DatabasePredefinito(cartella);
    }
    auto archivio = std::make_unique<TArchivioDati>(database);
    if (!archivio->Prepara(errore)) return nullptr;
    return archivio;
}

void RegistraServizioDati(httplib::Server& server, TArchivioDati& archivio) {
    Registra(server, archivio, RecordFatturaElettronica());
    Registra(server, archivio, RecordVuroStore());
}
