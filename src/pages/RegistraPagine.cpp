#include "pages/RegistraPagine.h"

#include "pages/FmAggiornamenti.h"
#include "pages/FmSetup.h"
#include "ui/frame/FrameMenuData.h"

void RegistraPagine() {
    RegistraClassePagina<TfmAggiornamenti>();
    RegistraClassePagina<TfmSetup>();
}
