#pragma once
// What the web-service side keeps in memory: sessions, the long-poll
// channels of application requests, and the configured users and directory.
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>

using TOrologioWs = std::chrono::steady_clock;

struct TSessioneWs {
    QString App;
    QString User;
    QString Descr;
    bool Utente = false;            // a configured user, not a device: may put and delete files
    TOrologioWs::time_point Ultima; // the last request that used it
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
    QString Archivio;                     // files and pictures live under Archivio/<app>/, outside the served folder
    QStringList App;                      // upper case
    QMap<QString, TUtenteWs> Utenti;
    QMap<QString, QStringList> Directory; // code -> {remote, local}
    std::chrono::seconds DurataSessione{1800};  // a session unused this long has expired
    std::chrono::seconds AttesaMassima{60};     // the longest a long poll is held
    int VuoteDaDare = 0;                  // test fault: empty replies still to give
    QString RichiestaSenzaSessione;       // test fault: always "session expired"

    std::mutex Mutex;
    std::condition_variable Cambio;       // a channel changed or a session closed
    QHash<QString, TSessioneWs> Sessioni;
    QHash<QString, TCanaleWs> Canali;     // "<app>/<request>"
};
