#pragma once
// The web-service file and picture requests: GetFile, PutFile, GetImage,
// PutImage, DeleteImage, under Root/ws/<app>/files and Root/ws/<app>/images.
// A copy whose CRC the client already holds is answered "NOTMODIFIED", a
// missing one "NOTFOUND"; names that would leave their folder are refused.
#include <QJsonObject>
#include <QString>

namespace httplib {
struct Response;
}
struct TStatoWs;

// False when Request is none of these.
bool RispondiFileWs(TStatoWs& stato, const QString& app, const QString& request, const QJsonObject& json,
                    httplib::Response& res);
