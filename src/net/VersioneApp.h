#pragma once
// The latest version of an application, from its version file on the update
// server ("/quorvane/<name>.ver", one line "Archive|digits|ddmmyyyy").
#include <QDate>
#include <QString>

// The date value 1.0 (31/12/1899): what an unreadable release date gives.
QDate DataNulla();

// The update server's base address ([SERVER] UpdateServer); empty: not configured.
QString IndirizzoUpdateServer();
// The address of a published file (an archive or a version file) on the update
// server: "<server>/quorvane/<nomeFile>"; empty when no server is configured.
QString IndirizzoFileAggiornamento(const QString& nomeFile);

// "Mondrix.exe" -> "mondrix.ver", after NomeProdottoVer.
QString NomeFileVer(const QString& nomeApp);

// Field i of a version file's text: between the i-th and the (i+1)-th "|";
// the last runs to the end, line end included; empty when there are too few.
QString CampoVersione(const QString& testo, int indice);

// "2105" -> "21.05", "5" -> ".5", "" -> ".".
QString FormattaVersione(const QString& cifre);

// The value of a text of decimal digits and nothing else; 0 otherwise.
int InteroVersione(const QString& testo);

// Day, month and year from characters 1-2, 3-4 and 5-8; DataNulla() when they are no date.
QDate DataVersione(const QString& campo);

struct TVersioneApp {
    QString NomeFile;
    QString Versione;
    int intVersione = 0;
    QDate Data = DataNulla();
};

// The fields of a version file's text.
TVersioneApp InterpretaVersione(const QString& testo);

// The full lookup on the calling thread; true when the server answered 200
// with a text that is not empty.
// `status`, when given, receives the lookup's HTTP status (0 without a reply).
bool LeggiVersioneApp(const QString& nomeApp, QString& nomeFile, QString& versione, int& intVersione, QDate& data,
                      int* status = nullptr);

// FormattaVersione of field 1, or empty when field 1 is; the name is taken as given.
QString LeggiVersioneTesto(const QString& nomeApp);
