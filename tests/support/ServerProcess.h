#pragma once
// The real quorvane-server (build/bin/quorvane-server) on 127.0.0.1 with a
// free port, serving a temporary publishing folder, for the life of the
// object. Extra arguments pass test faults: "--throttle", "N", "--cut-after",
// "N", "--cut-whole-only", "--delay", "MS", "--status", "CODE", "--fault-only", ".zip", "--chunked",
// "--redirect", "FROM", "TO", "--host", "127.0.0.2" (another loopback
// address); CertificatoTest::ArgomentiServer() serves HTTPS.
#include "support/ProcessoFiglio.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ServerProcess {
public:
    explicit ServerProcess(const QStringList& extraArguments = {});
    ~ServerProcess();

    bool isRunning() const { return FPort > 0; }
    int Port() const { return FPort; }
    // "http://127.0.0.1:PORT" ("https://" when serving TLS, another host when
    // given), no trailing slash.
    QString BaseUrl() const;
    // The publishing folder, ending in a separator.
    QString Root() const;

    // Writes a file under the publishing folder (e.g. "quorvane/mondrix.ver").
    void Write(const QString& relativePath, const QByteArray& bytes) const;
    // Runs "quorvane-server publish --root <root> <args...>"; true when it succeeds.
    bool Publish(const QStringList& arguments) const;

    // Restarts with other fault arguments on the same folder (a new port).
    void Restart(const QStringList& extraArguments);

    // Points [SERVER] UpdateServer of the settings file in use at this server.
    void UseAsUpdateServer() const;
    // The same for [SERVER] CatalogServer.
    void UseAsCatalogServer() const;

    // Points [SERVER] DataServer and WebHost at this server (the data-collection endpoints).
    void UseAsDataServer() const;
    // The SQLite file of the records it accepted (unless "--database" named another store).
    QString DatabaseFile() const;
    // Where it keeps what clients send ("--data"), outside the publishing
    // folder: the records and, under "ws/<app>/", the web-service files. Ends in a separator.
    QString DataFolder() const;

    static QString Executable();

private:
    void Start(const QStringList& extraArguments);
    void Stop();

    QTemporaryDir FRoot;
    QTemporaryDir FWork;
    ProcessoFiglio FProcess;
    int FPort = 0;
    bool FHttps = false;
    QString FHost;
};
