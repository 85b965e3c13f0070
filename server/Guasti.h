#pragma once
// Faults the server can be told to simulate, for the tests of the clients.
#include <QString>
#include <cstdint>

struct TGuasti {
    std::uint64_t ByteAlSecondo = 0;  // throttle the body; 0: full speed
    std::int64_t TagliaDopo = -1;     // close the connection after this many body bytes; -1: never
    bool TagliaSoloIntero = false;    // the cut spares range requests, so that a resume can complete
    int RitardoMs = 0;                // wait before answering
    int StatusForzato = 0;            // answer every request with this status; 0: normal answers
    QString SoloSuffisso;             // faults apply only to paths ending so; empty: to all
    bool Chunked = false;             // bodies without Content-Length, as chunked transfer

    bool Applica(const QString& path) const {
        return SoloSuffisso.isEmpty() || path.endsWith(SoloSuffisso, Qt::CaseInsensitive);
    }
};
