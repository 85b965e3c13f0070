// Closing the main window: deferred while a downloaded file is being put in
// place, for at most eleven firings of tmChiudi (5.5 s).
#include "app/MainFrm.h"
#include "common/Contesto.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/BloccoDietro.h"
#include "ui/kit/Layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

namespace {
constexpr int kMassimoAttese = 10;
}

void TMainFrm::closeEvent(QCloseEvent* e) {
    // While the program puts its own new executable in place the window stays;
    // the update closes it itself once the executable is in place (or back).
    if (AutoAggiornamento && AutoAggiornamento->InCorso()) {
        e->ignore();
        return;
    }
    if (!Contesto().isDownloadInCorso) {
        e->accept();
        return;
    }
    e->ignore();
    showMinimized();
    tmChiudi.start();
}

void TMainFrm::tmChiudiTimer() {
    tmChiudi.stop();
    ++tmChiudiTag;
    if (tmChiudiTag > kMassimoAttese) Contesto().isDownloadInCorso = false;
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
