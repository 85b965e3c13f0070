#include "catalog/CaricaSetup.h"

#include "catalog/ListSetup.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "common/Ansi.h"
#include "net/ScaricaPubblicato.h"
#include "net/IndirizziServer.h"

#include <exception>

bool CaricaSetup() {
    if (!ListSetup) return false;
    QString testo;
    try {
        const QString server = IndirizzoCatalogServer();
        // No catalogue server configured: nothing can ever be loaded.
        if (server.isEmpty()) return false;
        QString errore;
        int status = 0;
        testo = FromAnsi(LeggiPubblicato(server + QStringLiteral("/dse/") + Contesto().AppStyle.SetupFile,
                                         TControllo::SoloIndice, &status, &errore));
        // A catalogue refused by its checks, or an error page instead of it, must not pass for an empty one.
        if (!errore.isEmpty() || (status != 0 && status != 200)) return false;
    } catch (...) {
        Log(QStringLiteral("CaricaSetup: lettura del catalogo non riuscita"));
        return false;
    }
    try {
        ListSetup->ImportJson(testo, true);
        return true;
    } catch (const std::exception& e) {
        Log(QStringLiteral("CaricaSetup: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Log(QStringLiteral("CaricaSetup: importazione del catalogo non riuscita"));
    }
    ListSetup->Clear();
    return false;
}
