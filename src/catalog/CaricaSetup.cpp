#include "catalog/CaricaSetup.h"

#include "catalog/ListSetup.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "net/HttpGetText.h"
#include "net/IndirizziServer.h"

#include <exception>

bool CaricaSetup() {
    if (!ListSetup) return false;
    QString testo;
    try {
        const QString server = IndirizzoCatalogServer();
        // No catalogue server configured: nothing can ever be loaded.
        if (server.isEmpty()) return false;
        testo = HttpGetText(server + QStringLiteral("/dse/") + Contesto().AppStyle.SetupFile);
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
