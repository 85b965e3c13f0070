// The main window's popup menu: which entries show and work, its size when
// the remote-care entry comes or goes, and what each entry opens.
#include "app/MainFrm.h"
#include "app/PopMenu.h"
#include "common/Contesto.h"
#include "common/Esecuzione.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"

#include <QFile>

namespace {
const QString kAssistenza = QStringLiteral("Olvestra.exe");
constexpr TAlphaColor kMenuSuBianco = 0xFF1B405D;

// The remote-care program counts as present only while its file sits in the home directory, and
// the check runs at every opening and every click, so a file added or removed while the program
// runs is seen.
bool isAssistenzaPresente() { return QFile::exists(Contesto().DirectoryHome + kAssistenza); }
}  // namespace

void TMainFrm::layMasterMenuClick() {
    if (Contesto().isAppPresenti) popMenu->Popup();
}

void TMainFrm::popMenuPopup() {
    const bool assistenza = isAssistenzaPresente();
    // True when the entry's current visibility differs from what the file calls for: with the file
    // now present but the entry hidden, it gives true.
    const bool cambiata = assistenza != !btAssistenza->isHidden();
    btAssistenza->setVisible(assistenza);
    const bool codice = !Contesto().CodiceCliente.isEmpty();
    btDatiFatturaElettronica->setEnabled(codice);
    btRaccoltaDatiVuroStore->setEnabled(codice);
    // With no change the menu opens as it is, over the white backing and with the dark icon tint;
    // after a change the timer resizes it, because its height depends on how many entries show.
    if (!cambiata) {
        rMenuSfondoWhite->show();
        imgMenu->SetTintColor(KitColor(kMenuSuBianco));
    } else {
        tmResizePopMenu.start();
    }
}

void TMainFrm::tmResizePopMenuTimer() {
    tmResizePopMenu.stop();
    // The height is 48 for each visible entry plus 14 for the menu's 10 top and 4 bottom padding:
    // five entries give 254, four give 206.
    popMenu->resize(popMenu->width(), 48 * popMenu->VociVisibili() + 14);
    // Popup does nothing while the menu is open, so it must close first for the resized menu to
    // open again.
    if (popMenu->IsOpen()) popMenu->ClosePopup();
    popMenu->Popup();
}

void TMainFrm::popMenuClosePopup() {
    rMenuSfondoWhite->hide();
    imgMenu->SetTintColor(KitColor(Contesto().AppStyle.ColoreScritte));
}

void TMainFrm::btAssistenzaClick() {
    popMenu->ClosePopup();
    // Checked again because the file may have gone since the menu opened.
    if (isAssistenzaPresente()) EseguiProgramma(Contesto().DirectoryHome, kAssistenza, {}, false);
}

void TMainFrm::btImpostaPasswordClick() {
    ApriOverlay(QStringLiteral("TfmMsgDialogInput"), 100, true, 2);
}

void TMainFrm::btCronologiaClick() {
    ApriOverlay(QStringLiteral("TfmCronologia"), 85, true);
    // Only a history sheet that was really shown sets the flag, so a sheet that could not be made
    // does not make the page reload on a later overlay close.
    FCronologiaAperta = isOverlayAperto();
}

void TMainFrm::btRaccoltaDatiVuroStoreClick() {
    const QString codice = Contesto().CodiceCliente;
    if (!codice.isEmpty()) ApriOverlay(QStringLiteral("TfmRaccoltaDatiVuro"), 80, true, 0, codice);
}

void TMainFrm::btDatiFatturaElettronicaClick() {
    const QString codice = Contesto().CodiceCliente;
    // Unlike the other entries, this page is opened with background taps not going back.
    if (!codice.isEmpty()) ApriOverlay(QStringLiteral("TfmRaccoltaDatiFE"), 80, false, 0, codice);
}
