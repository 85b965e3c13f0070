#pragma once
// The publication index (net/IndicePubblicazione.h) of the server a published
// file comes from, read fresh before the file and judged: signed by the
// maker's key, not expired (a day of clock skew allowed), and with a serial
// no lower than the highest this home folder has seen from that server. The
// highest serial of each server is remembered in the home folder
// ("upgidx.dat", one "<scheme://host:port> <serial>" a line); once a server
// has shown an index, it must show one from then on.
#include "common/Esito.h"
#include "net/HttpGetText.h"
#include "pubblicazione/IndicePubblicazione.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The index of the server of `url`, checked with the public key `chiave`;
// none when the server publishes no index and has never shown one. A
// Rifiutato error (with the index reply's status) when no file of that server
// is to be trusted now.
TEsito<std::optional<TIndicePubblicazione>> IndiceDelServer(const QString& url, const QByteArray& chiave,
                                                            const TLeggiBytes& leggi = HttpGetBytes);
// The address of the index of the server of `url`; empty when `url` is no address.
QString IndirizzoIndice(const QString& url);

// "http://h:1/quorvane/A%20B.zip" -> "quorvane/A B.zip": the path an index lists the file under.
QString PercorsoPubblicato(const QString& url);

// The highest serial remembered for the server of `url`; 0: none seen.
qint64 SerialeVisto(const QString& url);
