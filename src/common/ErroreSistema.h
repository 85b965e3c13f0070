#pragma once
// The error that the few raising operations (version description, font
// registration, ZIP extraction) throw to their callers.
#include <QString>
#include <stdexcept>

class EErroreSistema : public std::runtime_error {
public:
    EErroreSistema(const QString& messaggio, int codice)
        : std::runtime_error(messaggio.toStdString()), FMessaggio(messaggio), FCodice(codice) {}

    // The system's last error, worded as TestoErroreSistema() words it.
    static EErroreSistema UltimoErrore();

    const QString& Messaggio() const { return FMessaggio; }
    int Codice() const { return FCodice; }

private:
    QString FMessaggio;
    int FCodice;
};
