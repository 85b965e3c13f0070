/*
 * Instantiates the RegistraClassePagina template once for each of eight page classes, the input
 * dialog among them, so that every registration runs from this single call; a class is registered
 * only if it has a line here.
 */
#include "pages/RegistraPagine.h"

#include "pages/FmAggiornamenti.h"
#include "pages/FmCronologia.h"
#include "pages/FmNote.h"
#include "pages/FmRaccoltaDatiFE.h"
#include "pages/FmRaccoltaDatiVuro.h"
#include "pages/FmSetup.h"
#include "pages/FmStore.h"
#include "ui/dialoghi/FmMsgDialogInput.h"
#include "ui/frame/FrameMenuData.h"

void RegistraPagine() {
    RegistraClassePagina<TfmAggiornamenti>();
    RegistraClassePagina<TfmSetup>();
    RegistraClassePagina<TfmStore>();
    RegistraClassePagina<TfmMsgDialogInput>();
    RegistraClassePagina<TfmRaccoltaDatiFE>();
    RegistraClassePagina<TfmRaccoltaDatiVuro>();
    RegistraClassePagina<TfmNote>();
    RegistraClassePagina<TfmCronologia>();
}
