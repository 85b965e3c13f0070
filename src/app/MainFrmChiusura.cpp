// Closing the main window: while downloads are in flight their transfers are
// cancelled, the placements already under way finish (they are short), a
// notice says so, and tmChiudi asks again until none is left. Never a half
// placement: there is no limit on the wait.
#include "aggiornamento/DownloadInVolo.h"
#include "app/MainFrm.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/BloccoDietro.h"
#include "ui/kit/Layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

void TMainFrm::closeEvent(QCloseEvent* e) {
    // While the program puts its own new executable in place the window stays;
    // the update closes it itself once the executable is in place (or back).
    if (AutoAggiornamento && AutoAggiornamento->InCorso()) {
        e->ignore();
        return;
    }
    if (DownloadInVolo() == 0) {
        e->accept();
        return;
    }
    e->ignore();
    AnnullaDownloadInVolo();
    if (!tmChiudi.isActive()) {
        SwipeMenuFrameStartEndWait(true, tr("Chiusura: attendo la fine degli aggiornamenti in corso . . ."));
        tmChiudi.start();
    }
}

void TMainFrm::tmChiudiTimer() {
    tmChiudi.stop();
    ++tmChiudiTag;
    close();
}

// The hardware back key reaches the swipe menu, unless it was meant for an
// overlay or the pages lie under one.
void TMainFrm::keyReleaseEvent(QKeyEvent* e) {
    const bool coperta = IsDentroOverlay(QApplication::focusWidget()) || !layPage->isEnabled();
    int key = e->key() == Qt::Key_Back && !coperta ? TSwipeMenu::TastoIndietro : 0;
    if (key && !SwipeMenu->FormKeyUp(key)) {
        e->accept();
        return;
    }
    TControl::keyReleaseEvent(e);
}
