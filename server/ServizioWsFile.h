#pragma once
// The web-service file and picture requests: GetFile, PutFile, GetImage,
// PutImage, DeleteImage, under Archivio/<app>/files and Archivio/<app>/images.
// A copy whose CRC the client already holds is answered "NOTMODIFIED", a
// missing one "NOTFOUND"; names that would leave their folder are refused, and
// so are puts and deletes of a session that is no configured user's.
#include <QJsonObject>
#include <QString>

namespace httplib {
struct Response;
}
struct TStatoWs;

// False when Request is none of these.
bool RispondiFileWs(TStatoWs& stato, const QString& app, const QString& request, const QJsonObject& json,
                    bool puoScrivere, httplib::Response& res);
