#pragma once
// An application's version file: one line "Archive|digits|ddmmyyyy" followed
// by CR LF, e.g. "Mondrix|2105|01062024".
#include <QDate>
#include <QString>

// The date value 1.0 (31/12/1899): what an unreadable release date gives.
QDate DataNulla();

// The version file's line for `nome` (the archive's base name), `cifre` ("2105") and `data`.
QByteArray RigaVersione(const QString& nome, const QString& cifre, const QDate& data);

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
