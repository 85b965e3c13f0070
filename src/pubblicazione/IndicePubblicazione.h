#pragma once
// The publication index: one signed text file at the root of a publishing
// folder ("quorvane-index.txt") that lists every file the client reads
// itself, so that a file is trusted only in the state the maker last
// published it (no older signed file replayed, no file of another product
// under this name, no unsigned catalogue). It is plain text, served as is by
// any static web server:
//
//   quorvane-index 1
//   serial 1765846123
//   expires 2027-01-15T00:30:00Z
//   file <sha256 hex> <size> <version or -> <path under the root>
//   ...
//   signature <base64 Ed25519 signature of every byte above this line>
//
// Lines end with LF; paths use "/" and may hold blanks (they run to the line
// end). The serial only grows, so that an older index cannot be replayed;
// past its expiry the index is refused, so that a frozen one is noticed.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

struct TVoceIndice {
    QByteArray Sha256;  // lower-case hex
    qint64 Dimensione = 0;
    QString Versione;  // "2105"; empty when the file carries none
};

struct TIndicePubblicazione {
    qint64 Seriale = 0;
    QDateTime Scadenza;                 // UTC
    QMap<QString, TVoceIndice> Voci;    // by path under the root
};

// The index's file name at the publishing root.
QString NomeFileIndice();

// The signed text of `indice` (the secret key of FirmaEd25519.h); empty when it cannot be signed.
QByteArray ComponiIndice(const TIndicePubblicazione& indice, const QByteArray& segreta);

// Reads a signed index; with `pubblica` not empty, only when its signature is
// by that key. False, with the reason in `errore`, when it is unreadable or
// not signed by that key (expiry and serial are the reader's to judge).
bool LeggiIndice(const QByteArray& testo, const QByteArray& pubblica, TIndicePubblicazione& indice, QString* errore);

// The index entry of a published file's path: no blank ends, no "." or ".."
// step, no leading "/"; empty when the path is none of that.
QString PercorsoIndice(const QString& percorso);
