#pragma once
// The web-service protocol of the clients' application servers: server
// information, login (device or user), device identifier, session check and
// close, echo, application requests with long polls, file and picture
// transfers and the directory of customer codes. Requests are JSON texts in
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
struct TStatoWs;

// --ws-app CODE (repeatable; NONE serves requests without the app part),
// --ws-user NAME:PASSWORD[:DESCRIPTION], --ws-directory CODE=REMOTE,LOCAL,
// and the test faults --ws-empty N, --ws-session-invalid REQUEST.
QList<QCommandLineOption> OpzioniServizioWs();
// Nothing is registered when no app code is given.
std::shared_ptr<TStatoWs> RegistraServizioWs(httplib::Server& server, const QCommandLineParser& opzioni,
                                              const QString& root);
