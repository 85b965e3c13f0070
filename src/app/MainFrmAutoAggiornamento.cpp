// The main window's side of the program's own update: the panel over the
// whole window, then the window closes.
#include "app/MainFrm.h"

#include "app/AutoAggiornamento.h"
#include "app/PannelloAutoAggiornamento.h"
#include "ui/kit/Layout.h"

void TMainFrm::MostraAutoAggiornamento(const QString& versioneAttuale, const QString& versioneNuova) {
    layPage->hide();
    rLoadingAggiornamento->ImpostaVersioni(versioneAttuale, versioneNuova);
    rLoadingAggiornamento->ImpostaProgresso(-1);
    rLoadingAggiornamento->setGeometry(rect());
    rLoadingAggiornamento->show();
    rLoadingAggiornamento->raise();
}

void TMainFrm::ProgressoAutoAggiornamento(int percentuale) { rLoadingAggiornamento->ImpostaProgresso(percentuale); }

void TMainFrm::FineAutoAggiornamento() {
    rLoadingAggiornamento->ImpostaProgresso(100);
    rLoadingAggiornamento->hide();
    rLoadingAggiornamento->lower();
    close();
}
