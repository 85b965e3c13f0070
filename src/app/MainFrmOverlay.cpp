// Dialog-like pages over a frozen picture of the page area, the events of
// the two frame hosts, and the waiting panel that pages ask for.
#include "app/MainFrm.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/FrameView.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QFontMetrics>
#include <QTimer>
#include <algorithm>
#include <utility>

void TMainFrm::RichiestaPassword() {
    FAccessoInAttesa = true;
    // Once the password is given the keyboard goes on from the chosen tab.
    for (TSpeedButton* tab : Tabs())
        if (tab->Tag() == 1) tab->setFocus(Qt::OtherFocusReason);
    ApriOverlay(QStringLiteral("TfmMsgDialogInput"), 100, true, 1);
    // Without its question the window would open to anyone: it goes as soon as it has been shown.
    if (!isOverlayAperto()) {
        setEnabled(false);
        QTimer::singleShot(0, this, [this] { Esci(); });
    }
}

void TMainFrm::ApriOverlay(const QString& pageClass, int sizePerc, bool bkClickGoBack, int id1,
                           const QString& stData1) {
    // The menu goes first: the keyboard then comes back to its button when the overlay goes.
    popMenu->ClosePopup();
    wsFrame->FrameSizePerc = sizePerc;
    wsFrame->BkClickGoBack = bkClickGoBack;
    // A page that cannot be made leaves the window as it is (the host has logged it).
    if (!wsFrame->CreateFrame(pageClass, false)) return;
    imgScreenShot->SetBitmap(MakeScreenshot(layPage));
    imgScreenShot->show();
    layPage->hide();
    wsFrame->raise();
    wsFrame->ShowFrame(nullptr, nullptr, nullptr, id1, 0, stData1);
}

bool TMainFrm::isOverlayAperto() const { return layPage->isHidden() && imgScreenShot->isVisible(); }

void TMainFrm::ChiudiOverlay() {
    imgScreenShot->hide();
    layPage->show();
    wsFrame->lower();
    imgSfondo->lower();
}

void TMainFrm::wsFrameFrameEvent(const TwsFrameEventArgs& e) {
    if (FAccessoInAttesa) {
        // Only the accepted password opens the window; any other way out of its question ends the program.
        if (e.EventType != QLatin1String("CLOSE") || e.EventCode != QLatin1String("OK")) {
            Esci();
            return;
        }
        FAccessoInAttesa = false;
        ChiudiOverlay();
        AvviaAutoAggiornamento();
        return;
    }
    if (e.EventType == QLatin1String("CLOSE") || e.EventType == QLatin1String("BACK")) {
        ChiudiOverlay();
        // A restore from the history may have changed files the page under it shows.
        if (std::exchange(FCronologiaAperta, false))
            if (auto* pagina = dynamic_cast<IFrameView*>(SwipeMenu->CurrentFrame())) pagina->ActivateFrame();
    }
    else if (e.EventType == QLatin1String("EXIT")) Esci();
}

void TMainFrm::Esci() {
    // Nothing in the window acts any more, also while closing waits for a file being placed.
    setEnabled(false);
    close();
}

void TMainFrm::SwipeMenuFrameEvent(const QString& eventType) {
    if (eventType == QLatin1String("MINIMIZE")) showMinimized();
}

void TMainFrm::SwipeMenuFrameStartEndWait(bool startWait, const QString& msg) {
    txPercDone->SetText({});
    txLoading->SetText(msg.isEmpty() ? tr("aggiornamento . . .") : msg);
    rLoading->SetAlign(alClient);
    aniLoading->hide();
    txLoading->SetMargins(QMargins(8, 0, 0, 0));
    AdattaRiquadroAttesa();
    rLoading->setVisible(startWait);
    if (startWait) rLoading->raise();
    else rLoading->lower();
    layPage->Realign();
    // The panel paints now, before the page's long task goes on; without
    // running other events, which could reach the page in the middle of it.
    if (startWait) rLoading->repaint();
}

// The box takes the whole message on one line where the window allows it, in
// more lines otherwise: a notice cut short says nothing.
void TMainFrm::AdattaRiquadroAttesa() {
    constexpr int kLarghezzaMinima = 210;
    constexpr int kAltezzaMinima = 50;
    const QFontMetrics metrica(txLoading->font());
    const int margini = txLoading->Margins().left() + txPercDone->width() + 12;
    const int massimo = std::max(kLarghezzaMinima, width() - 40);
    const int larghezza = std::clamp(metrica.horizontalAdvance(txLoading->Text()) + margini, kLarghezzaMinima, massimo);
    const QRect testo = metrica.boundingRect(QRect(0, 0, larghezza - margini, 10000), Qt::TextWordWrap, txLoading->Text());
    txLoading->SetWordWrap(testo.height() > metrica.height());
    rLoadingBox->resize(larghezza, std::max(kAltezzaMinima, testo.height() + 20));
}
