/*
 * Stores received records in a SQLite file or, when the database string is a postgres URL, in
 * PostgreSQL. Every operation runs through ConConnessione, which holds one mutex while it opens a
 * freshly named connection, runs the job, then closes and removes the connection. Prepara creates
 * one table per record type and must run before Salva, whose single-row insert with the UTC time
 * of receipt needs those tables.
 */
#include "ArchivioDati.h"

#include "RecordDati.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

namespace {

bool isUrlPostgres(const QString& database) {
    return database.startsWith(QLatin1String("postgresql://")) || database.startsWith(QLatin1String("postgres://"));
}

// The query items host and port override the URL's authority. url.port() gives -1 when the port is
// absent and a bad port text gives 0, and both leave the driver's default port. The path loses its
// leading slash, so "/dati" names the database "dati".
void Configura(QSqlDatabase& db, const QString& database) {
    if (!isUrlPostgres(database)) {
        db.setDatabaseName(database);
        return;
    }
    const QUrl url(database);
    const QUrlQuery query(url);
    db.setHostName(query.hasQueryItem(QStringLiteral("host")) ? query.queryItemValue(QStringLiteral("host"))
                                                               : url.host());
    const int porta = query.hasQueryItem(QStringLiteral("port")) ? query.queryItemValue(QStringLiteral("port")).toInt()
                                                                 : url.port();
    if (porta > 0) db.setPort(porta);
    db.setDatabaseName(url.path().mid(1));
    if (!url.userName().isEmpty()) db.setUserName(url.userName());
    if (!url.password().isEmpty()) db.setPassword(url.password());
}

// For a type with table t and columns a and b, this gives CREATE TABLE IF NOT EXISTS t (id ...,
// ricevuto_il TEXT NOT NULL, a TEXT NOT NULL, b TEXT NOT NULL). The names are put into the SQL
// text, not bound.
QString CreaTabella(const TTipoRecord& tipo, bool postgres) {
    QStringList colonne{postgres ? QStringLiteral("id BIGSERIAL PRIMARY KEY")
                                 : QStringLiteral("id INTEGER PRIMARY KEY AUTOINCREMENT"),
                        QStringLiteral("ricevuto_il TEXT NOT NULL")};
    for (const QString& c : tipo.Colonne) colonne << c + QStringLiteral(" TEXT NOT NULL");
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(QLatin1String(tipo.Tabella), colonne.join(u", "));
}

QString TestoErrore(const QSqlError& e) { return e.text().trimmed(); }

}  // namespace

QString DatabasePredefinito(const QString& cartellaDati) {
    return QDir(cartellaDati).absoluteFilePath(QStringLiteral("raccolta-dati.sqlite"));
}

TArchivioDati::TArchivioDati(QString database) : FDatabase(std::move(database)) {}

TArchivioDati::~TArchivioDati() = default;

bool TArchivioDati::isPostgres() const { return isUrlPostgres(FDatabase); }

// A connection belongs to the thread that opens it, and the server answers on
// many threads: each job opens its own, one job at a time.
template <class F>
bool TArchivioDati::ConConnessione(F&& lavoro, QString* errore) {
    QMutexLocker lock(&FLock);
    // A new number per job keeps connection names unique, since a second addDatabase with a name
    // already in use replaces that connection.
    const QString nome = QStringLiteral("archivio-%1").arg(++FConnessioni);
    bool ok = false;
    {
        // The inner block destroys this handle before removeDatabase, which Qt requires to drop
        // the connection without a still-in-use warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(isPostgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), nome);
        Configura(db, FDatabase);
        if (!db.isValid()) *errore = QStringLiteral("database driver not available");
        else if (!db.open()) *errore = TestoErrore(db.lastError());
        else ok = lavoro(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return ok;
}

bool TArchivioDati::Prepara(QString* errore) {
    // SQLite creates the file but not its folder, so the folder is made first.
    if (!isPostgres()) QDir().mkpath(QFileInfo(FDatabase).absolutePath());
    const bool postgres = isPostgres();
    return ConConnessione(
        [&](QSqlDatabase& db) {
            for (const TTipoRecord* tipo : {&RecordFatturaElettronica(), &RecordVuroStore()}) {
                QSqlQuery q(db);
                if (!q.exec(CreaTabella(*tipo, postgres))) {
                    *errore = TestoErrore(q.lastError());
                    return false;
                }
            }
            return true;
        },
        errore);
}

bool TArchivioDati::Salva(const TRecordRicevuto& record, QString* errore) {
    const TTipoRecord& tipo = *record.Tipo;
    return ConConnessione(
        [&](QSqlDatabase& db) {
            if (!db.transaction()) {
                *errore = TestoErrore(db.lastError());
                return false;
            }
            // One placeholder per column plus one for ricevuto_il: three columns give "?, ?, ?,
            // ?".
            QStringList segnaposto(tipo.Colonne.size() + 1, QStringLiteral("?"));
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO %1 (ricevuto_il, %2) VALUES (%3)")
                          .arg(QLatin1String(tipo.Tabella), tipo.Colonne.join(u", "), segnaposto.join(u", ")));
            q.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
            // Values are bound by position, so Campi must follow the order and count of Colonne.
            for (const QString& v : record.Campi) q.addBindValue(v);
            // Reports the query's error if it has one, otherwise the commit's, and then rolls
            // back.
            if (!q.exec() || !db.commit()) {
                *errore = TestoErrore(q.lastError().isValid() ? q.lastError() : db.lastError());
                db.rollback();
                return false;
            }
            return true;
        },
        errore);
}
