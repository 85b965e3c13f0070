#pragma once
// A web-service reply: the JSON object, compact, in UTF-8.
#include <QJsonDocument>
#include <QJsonObject>
#include <httplib.h>

inline constexpr auto kTipoJson = "application/json; charset=utf-8";

inline void Rispondi(httplib::Response& res, const QJsonObject& json) {
    res.set_content(QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString(), kTipoJson);
}
