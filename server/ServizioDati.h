#pragma once
// The data-collection endpoints: the e-invoicing company record and the
// new-store record. A post whose keycall matches its record is stored and
// answered exactly "ACCEPT"; anything else is refused with a reason.
#include <QCommandLineOption>
#include <QList>
#include <memory>

namespace httplib {
class Server;
}
class QCommandLineParser;
class TArchivioDati;
class TLimitiCorpo;

// --data DIR, --database SPEC and --settings FILE (the clients' settings
// file, whose SCRAMBLER section holds the keys when they are not the built-in ones).
QList<QCommandLineOption> OpzioniServizioDati();
// Where the server keeps what it receives: --data, or the user's data folder.
QString CartellaDati(const QCommandLineParser& opzioni);
// Takes the keys and opens the store the options name, ready for records;
// none (and a reason) when it cannot be used, or when --database carries a password.
std::unique_ptr<TArchivioDati> PreparaServizioDati(const QCommandLineParser& opzioni, QString* errore);
void RegistraServizioDati(httplib::Server& server, TLimitiCorpo& limiti, TArchivioDati& archivio);
