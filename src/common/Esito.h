#pragma once
// The outcome of an operation that can fail: a value, or the error that
// stopped it (its kind, the HTTP status of the reply when there was one, and
// a text for the log and the user). Errors are returned, not thrown: a file
// that throws internally turns the exception into a TErrore before it returns.
#include <QString>

#include <utility>
#include <variant>

enum class TTipoErrore {
    Rete,           // no reply: connection, time-out, transport
    Http,           // a reply, but not the one asked for (Status says which)
    NonPubblicato,  // the server does not publish what was asked for
    Rifiutato,      // what arrived failed its hash, signature or index
    File,           // a file of this machine could not be read, written or moved
    Dati,           // a text or file that cannot be read as what it should be
    Annullato,      // stopped on request
};

struct TErrore {
    TTipoErrore Tipo = TTipoErrore::Dati;
    int Status = 0;  // the reply's HTTP status; 0 without a reply
    QString Testo;
};

inline TErrore Errore(TTipoErrore tipo, QString testo, int status = 0) { return {tipo, status, std::move(testo)}; }

template <class T>
class [[nodiscard]] TEsito {
public:
    TEsito(T valore) : FDato(std::in_place_index<0>, std::move(valore)) {}
    TEsito(TErrore errore) : FDato(std::in_place_index<1>, std::move(errore)) {}

    bool has_value() const { return FDato.index() == 0; }
    explicit operator bool() const { return has_value(); }
    const T& value() const { return std::get<0>(FDato); }
    T& value() { return std::get<0>(FDato); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const TErrore& error() const { return std::get<1>(FDato); }

private:
    std::variant<T, TErrore> FDato;
};

// An operation with nothing to give back but its success.
template <>
class [[nodiscard]] TEsito<void> {
public:
    TEsito() = default;
    TEsito(TErrore errore) : FErrore(std::move(errore)), FFallito(true) {}

    bool has_value() const { return !FFallito; }
    explicit operator bool() const { return has_value(); }
    const TErrore& error() const { return FErrore; }

private:
    TErrore FErrore;
    bool FFallito = false;
};
