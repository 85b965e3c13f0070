#pragma once
// The envelopes of web-service requests and the reading of replies.
#include <QString>

// A session request: when Json carries no "Request": key, its first "{"
// becomes a header with the request name and the session code (lone CR line
// breaks, four-space indent). An empty text is an empty object first.
QString BustaWsCall(const QString& subPath, const QString& json, const QString& sessionCode);
// A call to a full address: the request name only, lower-case key, no session.
QString BustaWsHttpCall(const QString& subPath, const QString& json);

// 0 for an empty text, "{}", a text beginning with "<", a reply with
// "SuccessStatus" true, or an unreadable text; otherwise its "CodeError"
// (-1 when it has none). 3 and 5 mean that the session is no longer valid.
int ReplyErrorCode(const QString& text);
inline bool isSessioneNonValida(int codice) { return codice == 3 || codice == 5; }

// "<loopcall>DATA</loopcall>REST": splits off DATA; false when the reply carries none.
bool SeparaLoopData(const QString& reply, QString& loopData, QString& resto);

// "CheckCloud", "GetPublicIP" and "echo": they can reach the server before an
// address with the app code is known.
bool isRichiestaSenzaBase(const QString& subPath);
