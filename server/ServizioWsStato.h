#pragma once
// What the web-service side keeps in memory: sessions, the long-poll
// channels of application requests, and the configured users and directory.
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <mutex>

struct TSessioneWs {
    QString App;
    QString User;
    QString Descr;
};

struct TUtenteWs {
    QString Password;
    QString Descr;
    QDateTime UltimoLogin;
};

struct TCanaleWs {
    qint64 Numero = 0;
    QString Corpo;   // the last request that changed it
};

struct TStatoWs {
    QString Root;                         // files and pictures live under Root/ws/<app>/
    QStringList App;                      // upper case
    QMap<QString, TUtenteWs> Utenti;
    QMap<QString, QStringList> Directory; // code -> {remote, local}
    int VuoteDaDare = 0;                  // test fault: empty replies still to give
    QString RichiestaSenzaSessione;       // test fault: always "session expired"

    std::mutex Mutex;
    std::condition_variable Cambio;
    QHash<QString, TSessioneWs> Sessioni;
    QHash<QString, TCanaleWs> Canali;     // "<app>/<request>"
};
