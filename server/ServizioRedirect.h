#pragma once
// "--redirect FROM TO": GET FROM answers 302 with Location TO (a path or a
// full address, e.g. from https to http for the clients' refusal tests).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace httplib {
class Server;
}

using TRedirect = QPair<QString, QString>;

// Takes every "--redirect FROM TO" out of the arguments; false when one lacks its values.
bool EstraiRedirect(QStringList& arguments, QList<TRedirect>& redirect);

// Registers the redirects; they take precedence over every route.
void RegistraRedirect(httplib::Server& server, const QList<TRedirect>& redirect);
