/*
 * Loads the application catalogue into ItemApps in two guarded stages: read and check the
 * published file, then import it. Any failure in the first stage returns with the catalogue
 * untouched, while a failure in the second logs and empties it.
 */
#include "catalog/CaricaApps.h"

#include "catalog/ItemApps.h"
#include "common/Contesto.h"
#include "common/Log.h"
#include "common/Ansi.h"
#include "net/ScaricaPubblicato.h"
#include "net/IndirizziServer.h"

#include <exception>

void CaricaApps() {
    // With no catalogue object there is nothing to fill.
    if (!ItemApps) return;
    QString testo;
    try {
        const QString server = IndirizzoCatalogServer();
        // No catalogue server is configured, so the function returns without touching the
        // catalogue.
        if (server.isEmpty()) return;
        QString errore;
        testo = FromAnsi(LeggiPubblicato(server + QStringLiteral("/dse/") + Contesto().AppStyle.AppsFile,
                                         TControllo::SoloIndice, nullptr, &errore));
        if (!errore.isEmpty()) return;  // refused: the catalogue stays as it was
    } catch (const std::exception& e) {
        Log(QStringLiteral("CaricaApps: ") + QString::fromLocal8Bit(e.what()));
        return;
    } catch (...) {
        Log(QStringLiteral("CaricaApps: errore nella lettura del catalogo"));
        return;
    }
    try {
        ItemApps->ImportJson(testo, true);
    } catch (const std::exception& e) {
        Log(QStringLiteral("CaricaApps: ") + QString::fromLocal8Bit(e.what()));
        // A partial import is not kept; the catalogue is emptied instead.
        ItemApps->Clear();
    } catch (...) {
        Log(QStringLiteral("CaricaApps: errore nell'importazione del catalogo"));
        ItemApps->Clear();
    }
}
