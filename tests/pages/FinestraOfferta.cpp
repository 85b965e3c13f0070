/*
 * Sets up a temporary home folder and a local server, then opens the real main window on them for
 * the page tests. Prepara must run before Apri. It writes two program files stamped with version
 * numbers and the settings file, publishes a newer build of one of them and both catalogues on the
 * server, and points the update, catalogue and data settings at that server. Apri then waits until
 * the Updates page lists exactly one card. The destructor frees the window, the data module and
 * the server before the folder, and waits for network threads in between.
 */
#include "FinestraOfferta.h"

#include "common/Contesto.h"
#include "net/ThreadRete.h"
#include "pages/FmAggiornamenti.h"
#include "pages/RegistraPagine.h"
#include "support/PeFixture.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/list/UiList.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThreadPool>

namespace {

// Setup catalogue served as dse/indexsetup.dse: one application with two downloadable packages,
// which the Setup page lists.
const char* const kSetup = R"({"Setup":[{"codeApp":"MDX","name":"Mondrix","description":"Mondrix - Contabilita",
  "filenameApp":"Mondrix.exe","DownloadSetup":[{"codeSetup":"PKG","name":"Mondrix base","description":"Il pacchetto"},
  {"codeSetup":"ARC","name":"Archivi","description":"Dati di esempio"}]}]})";
// Store catalogue served as dse/apps.dse with a single free application, so the Store list gets
// one row.
const char* const kStore = R"({"Distribution":"PROVA","App":[
 {"codeapp":"MX","name":"Mondrix","description":"Cassa e magazzino","categoriesst":"RETAIL","isFree":1}]})";

}  // namespace

FinestraOfferta::~FinestraOfferta() {
    // Torn down in reverse order of creation: window, data module, server.
    frm.reset();
    dati.reset();
    server.reset();
    // The start's update check reads the settings file that goes next;
    // its steps on the GUI thread must still run meanwhile.
    for (QDeadlineTimer limite(30000); PoolRete().activeThreadCount() > 0 && !limite.hasExpired();) QTest::qWait(10);
    home.reset();
}

bool FinestraOfferta::Prepara(const QByteArray& config) {
    home = std::make_unique<TempHome>();
    // Any false return leaves whatever was already made to the destructor, which resets each
    // member whether it was set or not.
    if (!ScriviPe(home->File("KwilGest.exe"), "7.2.0.0") || !ScriviPe(home->File("Mondrix.exe"), "21.4.0.0", "Mondrix"))
        return false;
    home->Write("Quorvane.ini", "[CONFIG]\r\n" + config);
    server = std::make_unique<ServerProcess>();
    if (!server->isRunning()) return false;
    const QString pubblicato = server->Root() + QStringLiteral("exe/Mondrix.exe");
    if (!ScriviPe(pubblicato, "21.5.0.0", "Mondrix") || !server->Publish({pubblicato})) return false;
    server->Write("dse/indexsetup.dse", kSetup);
    server->Write("dse/apps.dse", kStore);
    server->UseAsUpdateServer();
    server->UseAsCatalogServer();
    server->UseAsDataServer();
    return true;
}

bool FinestraOfferta::Apri() {
    RegistraPagine();
    dati = std::make_unique<TDBs>();
    frm = std::make_unique<TMainFrm>();
    frm->resize(1000, 740);
    frm->show();
    if (!QTest::qWaitForWindowExposed(frm.get())) return false;
    frm->activateWindow();
    if (!QTest::qWaitForWindowActive(frm.get())) return false;
    TfmAggiornamenti* pagina = Aggiornamenti();
    if (!pagina || !QTest::qWaitFor([&] { return pagina->uiList->Count() == 1; }, 20000)) return false;
    QTest::qWait(400);  // the card settles
    return true;
}

void FinestraOfferta::Premi(int tasto, Qt::KeyboardModifiers mod) const {
    QWidget* f = QApplication::focusWidget();
    // With no widget focused, the key goes to the main window itself.
    QTest::keyClick(f ? f : frm.get(), Qt::Key(tasto), mod);
    QTest::qWait(30);
}

void FinestraOfferta::Clic(QWidget* w, QPoint local) const {
    // The click goes through the window handle at w's point mapped into frame coordinates, so
    // whatever widget lies on top there receives it, as with a real mouse.
    QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), local));
}

TfmAggiornamenti* FinestraOfferta::Aggiornamenti() const {
    // Null when the swipe menu currently shows a page of another type.
    return qobject_cast<TfmAggiornamenti*>(frm->SwipeMenu->CurrentFrame());
}
