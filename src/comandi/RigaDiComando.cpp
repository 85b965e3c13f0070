/*
 * Turns the program's arguments into a TComando. Any argument starting with "--" means a
 * command-line start. LeggiComando then accepts exactly one mode flag, plus its options, and
 * reports the first problem it finds in Errore.
 */
#include "comandi/RigaDiComando.h"

#include <QCoreApplication>

namespace {

// Builds a fresh record whose Modo keeps its default Errato, so options read before the error are
// dropped.
TComando Errato(const QString& perche) {
    TComando c;
    c.Errore = perche;
    return c;
}

}  // namespace

bool isRigaDiComando(const QStringList& argomenti) {
    for (const QString& a : argomenti)
        if (a.startsWith(QLatin1String("--"))) return true;
    return false;
}

TComando LeggiComando(const QStringList& argomenti) {
    TComando c;
    int modi = 0;
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString& a = argomenti[i];
        // Each mode flag overwrites Modo and increments the counter, so "--list --update x" is
        // caught below as two modes.
        if (a == QLatin1String("--help")) {
            c.Modo = TModoComando::Aiuto;
            ++modi;
        } else if (a == QLatin1String("--list")) {
            c.Modo = TModoComando::Elenco;
            ++modi;
        } else if (a == QLatin1String("--update-all")) {
            c.Modo = TModoComando::AggiornaTutto;
            ++modi;
        } else if (a == QLatin1String("--update")) {
            c.Modo = TModoComando::Aggiorna;
            ++modi;
            while (i + 1 < argomenti.size() && !argomenti[i + 1].startsWith(QLatin1String("--"))) c.Nomi << argomenti[++i];
            if (c.Nomi.isEmpty()) return Errato(RigaDiComando::tr("--update vuole il nome di almeno un'applicazione"));
        } else if (a == QLatin1String("--json")) {
            c.Json = true;
        } else if (a == QLatin1String("--password-file")) {
            if (i + 1 >= argomenti.size() || argomenti[i + 1].startsWith(QLatin1String("--")))
                return Errato(RigaDiComando::tr("--password-file vuole il nome di un file"));
            c.FilePassword = argomenti[++i];
        } else {
            return Errato(RigaDiComando::tr("argomento sconosciuto: %1").arg(a));
        }
    }
    // The checks run in this order, so "--json" alone reports the missing mode rather than the
    // misplaced --json.
    if (modi == 0) return Errato(RigaDiComando::tr("manca --list, --update o --update-all"));
    if (modi > 1) return Errato(RigaDiComando::tr("una sola tra --list, --update, --update-all e --help"));
    // --json is accepted only with --list, so even "--help --json" is rejected.
    if (c.Json && c.Modo != TModoComando::Elenco) return Errato(RigaDiComando::tr("--json va con --list"));
    return c;
}

QString TestoUso() {
    return RigaDiComando::tr("Uso:\n"
              "  Quorvane --list [--json]          versione installata e pubblicata di ogni applicazione\n"
              "  Quorvane --update NOME...         aggiorna le applicazioni indicate\n"
              "  Quorvane --update-all             aggiorna tutte le applicazioni (tranne le versioni saltate)\n"
              "  --password-file FILE              la password di accesso, se impostata (altrimenti dallo standard input)\n"
              "Codici di uscita: 0 fatto, 1 qualcosa non riuscito, 2 argomenti errati, 3 niente da fare,\n"
              "4 password di accesso errata.\n");
}
