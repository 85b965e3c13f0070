#pragma once
// The data records that clients post to the collection endpoints: which path
// takes which record, its fields, and the checks that an incoming post must
// pass before it is stored.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// One kind of record: where it is posted and how it is stored.
struct TTipoRecord {
    const char* Percorso;      // request path
    const char* Tabella;       // table of the store
    QStringList Colonne;       // one column per field, in record order
    qint32 (*Chiave)();        // key of its keycall
};

const TTipoRecord& RecordFatturaElettronica();
const TTipoRecord& RecordVuroStore();

// A post that passed every check: its fields, in order.
struct TRecordRicevuto {
    const TTipoRecord* Tipo = nullptr;
    QStringList Campi;
};

// Reads a form-URL-encoded body "data=...&keycall=...". Without a value the
// reason of the refusal is in `errore`.
std::optional<TRecordRicevuto> LeggiRecord(const TTipoRecord& tipo, const QByteArray& corpo, QString* errore);
