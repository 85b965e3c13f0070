/*
 * Runs the command-line mode: it parses the arguments, answers usage errors and help at once, and
 * checks the access password when one is set. It then hands the command to EseguiComando and
 * returns its exit code.
 */
#include "comandi/AvvioRigaDiComando.h"

#include "app/Lingua.h"
#include "comandi/ComandiAmministratore.h"
#include "comandi/PasswordRiga.h"
#include "comandi/RigaDiComando.h"
#include "common/Log.h"
#include "common/PasswordAccesso.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void ScriviErrore(const QString& testo) {
    std::fputs(testo.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

int EseguiRigaDiComando(int argc, char** argv) {
    // Made first, because arguments() reads the list this object holds.
    QCoreApplication app(argc, argv);
    const TLingua lingua(LinguaImpostata());
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    const TComando comando = LeggiComando(argomenti);
    if (comando.Modo == TModoComando::Errato) {
        ScriviErrore(QStringLiteral("Quorvane: ") + comando.Errore + QStringLiteral("\n\n") + TestoUso());
        return uscErrato;
    }
    if (comando.Modo == TModoComando::Aiuto) {
        std::fputs(TestoUso().toUtf8().constData(), stdout);
        return uscFatto;
    }
    Log(QStringLiteral("Riga di comando: ") + argomenti.join(u' '));
    // Without a stored password no file is read; with one, a missing or different password ends
    // the run with uscAccessoNegato before any work.
    if (isPasswordImpostata()) {
        const std::optional<QString> data = LeggiPasswordRiga(comando.FilePassword);
        if (!data || *data != LeggiPasswordAccesso()) {
            Log(QStringLiteral("Riga di comando: password di accesso errata o mancante"));
            ScriviErrore(RigaDiComando::tr("Quorvane: password di accesso errata o mancante") + u'\n');
            return uscAccessoNegato;
        }
    }
    return EseguiComando(comando, stdout, stderr);
}
