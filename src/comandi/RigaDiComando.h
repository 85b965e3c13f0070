#pragma once
// What an administrator asks of the program from a command line, read from
// its arguments, and the exit codes a script can act on.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

enum class TModoComando { Aiuto, Elenco, Aggiorna, AggiornaTutto, Errato };

struct TComando {
    TModoComando Modo = TModoComando::Errato;
    bool Json = false;         // --list --json
    QStringList Nomi;          // --update NAME...
    QString FilePassword;      // --password-file FILE
    QString Errore;            // what is wrong with the arguments
};

// Exit codes.
enum TUscita : int {
    uscFatto = 0,         // everything asked was done
    uscFalliti = 1,       // something failed (the rest may be done)
    uscErrato = 2,        // bad arguments: nothing was done
    uscNienteDaFare = 3,  // every application was already up to date
    uscAccessoNegato = 4, // the access password was wrong or missing
};

// A start for the command line: an argument in the "--" form. Any other start opens the window.
bool isRigaDiComando(const QStringList& argomenti);

// `argomenti` without the program's name.
TComando LeggiComando(const QStringList& argomenti);

// The command line's texts, translated as the interface's (RigaDiComando::tr).
class RigaDiComando {
    Q_DECLARE_TR_FUNCTIONS(RigaDiComando)
};

// The usage text, in the interface's language.
QString TestoUso();
