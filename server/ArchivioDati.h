#pragma once
// The store of the accepted data records: an SQLite file, or a PostgreSQL
// database for a maker whose records outgrow one machine. Each record is
// written in one transaction, so a failure never leaves half of it behind.
// Safe to call from the server's worker threads.
#include <QMutex>
#include <QString>
#include <memory>

struct TRecordRicevuto;

class TArchivioDati {
public:
    // `database`: a file name (SQLite) or "postgresql://[user@]host[:port]/dbname"
    // ("host" and "port" query items may name a socket folder and its port; the
    // password comes from PGPASSWORD or the password file, as for any PostgreSQL client).
    explicit TArchivioDati(QString database);
    ~TArchivioDati();

    // Connects once and creates the tables that are missing.
    bool Prepara(QString* errore);
    bool Salva(const TRecordRicevuto& record, QString* errore);

    bool isPostgres() const;
    const QString& Database() const { return FDatabase; }

private:
    template <class F>
    bool ConConnessione(F&& lavoro, QString* errore);

    QString FDatabase;
    QMutex FLock;
    quint64 FConnessioni = 0;
};

// Records are kept in the data folder unless --database names another store.
QString DatabasePredefinito(const QString& cartellaDati);
