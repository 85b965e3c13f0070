#pragma once
// The web-service protocol of the clients' application servers: server
// information, login (device or user), device identifier, session check and
// close, echo, application requests with long polls, file and picture
// transfers and the directory of customer codes. Sessions expire when
// unused, and only configured users may put and delete files. Requests are JSON texts in
// the Windows code page, POSTed to "/<app code>/<request>"; replies are
// UTF-8. Every reply to bad input is a JSON error with "SuccessStatus"
// false, "CodeError" and "ErrorMessage" (status 200: the clients repeat
// requests answered with an error status).
#include <QCommandLineOption>
#include <QList>
#include <memory>

namespace httplib {
class Server;
}
class QCommandLineParser;
class TLimitiCorpo;
struct TStatoWs;

// --ws-app CODE (repeatable; NONE serves requests without the app part),
// --ws-users FILE (the users; also the QUORVANE_WS_USERS environment
// variable), --ws-directory CODE=REMOTE,LOCAL, --ws-session-timeout SECONDS,
// --ws-poll-timeout SECONDS, and the test faults --ws-empty N,
// --ws-session-invalid REQUEST.
QList<QCommandLineOption> OpzioniServizioWs();
// The service the options describe, keeping files and pictures under
// `archivio`. None when no app code is given, or (and why in `errore`) when
// its users cannot be read or a password was given on the command line.
std::shared_ptr<TStatoWs> PreparaServizioWs(const QCommandLineParser& opzioni, const QString& archivio,
                                             QString* errore);
void RegistraServizioWs(httplib::Server& server, TLimitiCorpo& limiti, const std::shared_ptr<TStatoWs>& stato);
