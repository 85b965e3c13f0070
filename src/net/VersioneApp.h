#pragma once
// The latest version of an application, from its version file on the update
// server ("/quorvane/<name>.ver", one line "Archive|digits|ddmmyyyy").
#include "pubblicazione/FileVersione.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The update server's base address ([SERVER] UpdateServer); empty: not configured.
QString IndirizzoUpdateServer();
// The address of a published file (an archive or a version file) on the update
// server: "<server>/<CartellaPubblicazione>/<nomeFile>"; empty when no server is configured.
QString IndirizzoFileAggiornamento(const QString& nomeFile);

// "Mondrix.exe" -> "mondrix.ver", after NomeProdottoVer.
QString NomeFileVer(const QString& nomeApp);

struct TEsitoVersione {
    TVersioneApp Versione;
    bool Trovata = false;  // the server answered 200 with a text that is not empty, and it passed the checks
    int Status = 0;        // the HTTP status of the version file (0 without a reply)
};

// The full lookups of many applications on the calling thread, each as if it
// were alone, in the names' order; the requests go out together (the
// servers' indexes, once each, with the version files, then the signatures
// beside them where a server has no index) over connections that serve
// more than one.
QList<TEsitoVersione> LeggiVersioniApp(const QStringList& nomiApp);

// The full lookup on the calling thread; true when the server answered 200
// with a text that is not empty.
// `status`, when given, receives the lookup's HTTP status (0 without a reply).
bool LeggiVersioneApp(const QString& nomeApp, QString& nomeFile, QString& versione, int& intVersione, QDate& data,
                      int* status = nullptr);

// FormattaVersione of field 1, or empty when field 1 is; the name is taken as given.
QString LeggiVersioneTesto(const QString& nomeApp);
