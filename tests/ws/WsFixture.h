#pragma once
// A temporary home, a quorvane-server that speaks the web-service protocol
// for the app "QVTEST", and clients pointed at it.
#include "net/ws/WsClient.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <memory>

inline std::shared_ptr<TwsClient> NuovoClient(const QString& indirizzo, bool https = false) {
    auto client = TwsClient::Crea();
    client->CodeApp = QStringLiteral("QVTEST");
    client->AppVersion = QStringLiteral("26.12");
    client->Https = https;
    client->Debug = true;
    client->SetRemoteIPOrKeyCode(indirizzo);
    return client;
}

inline QString IndirizzoDi(const ServerProcess& server) { return QStringLiteral("127.0.0.1:%1").arg(server.Port()); }

inline QStringList ArgomentiWs(const QStringList& altri = {}) {
    return QStringList{QStringLiteral("--ws-app"), QStringLiteral("QVTEST")} + altri;
}

// The same with one user, "mario" (password "Segreta.1", "Mario Rossi"),
// listed in a file as the server takes its secrets.
inline QStringList ArgomentiConUtente(const QStringList& altri = {}) {
    static QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("utenti"));
    QFile utenti(file);
    if (utenti.open(QIODevice::WriteOnly)) utenti.write("mario:Segreta.1:Mario Rossi\n");
    return ArgomentiWs(QStringList{QStringLiteral("--ws-users"), file} + altri);
}

// A client that logs in as that user: only users may put and delete files.
inline std::shared_ptr<TwsClient> NuovoClientUtente(const QString& indirizzo) {
    auto client = NuovoClient(indirizzo);
    client->UserLogin = true;
    client->UserName = QStringLiteral("mario");
    client->SetPassword(QStringLiteral("Segreta.1"), true);
    return client;
}

// One delivered reply of an Asyn call.
struct TRisposta {
    QString SubPath, Resp, SubCode, ErrorCode, ErrorMsg;
    bool Error = false;
    bool SulThreadGui = false;
};

// Collects the replies of Asyn calls; Attendi spins the GUI thread's events.
class Raccoglitore {
public:
    TAsynCallEvent Evento() {
        return [this](const QString& subPath, const QString& resp, const QString& subCode, bool error,
                      const QString& errorCode, const QString& errorMsg) {
            Risposte.push_back({subPath, resp, subCode, errorCode, errorMsg, error,
                                QThread::currentThread() == QCoreApplication::instance()->thread()});
        };
    }
    bool Attendi(size_t quante, int ms = 30000) {
        return QTest::qWaitFor([&] { return Risposte.size() >= quante; }, ms);
    }
    std::vector<TRisposta> Risposte;
};
