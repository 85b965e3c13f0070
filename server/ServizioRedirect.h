#pragma once
// "--redirect FROM TO": GET FROM answers 302 with Location TO (a path or a
// full address, e.g. from https to http for the clients' refusal tests).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

using TRedirect = QPair<QString, QString>;

// Takes every "--redirect FROM TO" out of the arguments; false when one lacks its values.
bool EstraiRedirect(QStringList& arguments, QList<TRedirect>& redirect);

// Answers a request that a redirect names (true), ahead of every route; none
// when there are no redirects.
std::function<bool(const httplib::Request&, httplib::Response&)> GestoreRedirect(const QList<TRedirect>& redirect);
