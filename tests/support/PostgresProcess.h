#pragma once
// A throw-away PostgreSQL server for the life of the object: its own cluster
// in a temporary folder, listening only on a socket in that folder. Under
// root the cluster belongs to the "postgres" account (the server refuses to
// run as root). Without a password every connection is trusted; with one,
// the account "postgres" must give it (PGPASSWORD, for instance).
#include "support/ProcessoFiglio.h"

#include <QString>
#include <QTemporaryDir>

class PostgresProcess {
public:
    explicit PostgresProcess(const QString& password = {});
    ~PostgresProcess();

    // The folder of initdb and postgres; empty when PostgreSQL is not installed.
    static QString BinFolder();

    bool isRunning() const { return FRunning; }
    QString Error() const { return FError; }
    // "postgresql://postgres@/quorvane?host=<socket folder>&port=N", for --database.
    QString Url() const;
    QString SocketFolder() const { return FDir.path(); }
    int Port() const { return kPort; }

private:
    bool Run(const QString& program, const QStringList& arguments, int timeoutMs);
    QStringList AsOwner(const QString& program, const QStringList& arguments, QString* executable) const;

    static constexpr int kPort = 55432;
    QTemporaryDir FDir;
    ProcessoFiglio FServer;
    bool FRunning = false;
    QString FError;
};
