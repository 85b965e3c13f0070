#pragma once
// The signed publication index at the root of a publishing folder
// (net/IndicePubblicazione.h), kept by publish and sign: each run takes its
// files' entries afresh, drops the entries of files that are gone, grows the
// serial, sets a new expiry and signs it. Files are written before the index,
// which replaces the old one in one step.
#include <QByteArray>
#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

struct TFileIndice {
    QString Percorso;  // the file, under the root
    QString Versione;  // the version it carries ("2105"); empty: none
};

// "--expiry-days N", shared by the commands that sign the index.
QCommandLineOption OpzioneScadenza();
// Its value (30 when not given); 0 when it is not a whole number of days from 1 up.
int GiorniScadenza(const QCommandLineParser& p);

// The root's index file.
QString FileIndice(const QString& root);

// Whether AggiornaIndice can take `file` with `segreta`: checked before
// anything is published, so that a run bound to fail changes nothing.
bool IndiceAggiornabile(const QString& root, const QStringList& file, const QByteArray& segreta, QString* errore);

// Rewrites the index of `root` with `file` signed by `segreta` (a key file's
// secret key), expiring in `giorni` days. False, with the reason in
// `errore`, when a file is not under the root or cannot be read, or the
// index there is signed by another key or unreadable.
bool AggiornaIndice(const QString& root, const QList<TFileIndice>& file, const QByteArray& segreta, int giorni,
                    QString* errore);

// "quorvane-server renew --root DIR --key KEYFILE [--expiry-days N]": the
// same index with a new expiry and serial, nothing else published.
int RinnovaIndice(const QStringList& arguments);
