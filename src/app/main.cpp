// Start-up: the context of the process first, then the guard against a second
// instance, then the GUI.
#include "app/Avvio.h"
#include "app/DataModule.h"
#include "app/Lingua.h"
#include "app/MainFrm.h"
#include "comandi/AvvioRigaDiComando.h"
#include "comandi/RigaDiComando.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "common/platform/Platform.h"
#include "net/VerificaPubblicazione.h"
#include "pages/RegistraPagine.h"
#include "ui/dialoghi/SelDirFrm.h"

#include "ui/system/MsgBoxSistema.h"

#include <QApplication>

namespace {

QStringList Parametri(int argc, char** argv) {
    QStringList list;
    for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
    return list;
}

}  // namespace

int main(int argc, char** argv) {
    QString percorso = QString::fromStdString(platform::ExecutablePath());
    ImpostaContestoProcesso(percorso);

    // No Direct2D canvas to switch off here; the setting is still kept, and
    // creates the settings file on the first run.
    IniBool(QStringLiteral("CONFIG"), QStringLiteral("FMXFast"), true, true, false);

    // An administrator's command line runs without a window (and without a display).
    if (isRigaDiComando(Parametri(argc, argv))) return EseguiRigaDiComando(argc, argv);
    if (ControlloIstanza(Parametri(argc, argv))) return 0;
    Log(QStringLiteral("Avvio ") + Contesto().NomeEseguibile + QStringLiteral(" versione ") + Contesto().VersioneEseguibile);
    LogRegolaFirme();

    QApplication app(argc, argv);
    const TLingua lingua(LinguaImpostata());
    InstallaMsgBoxSistema();
    RegistraPagine();
    int result = 0;
    {
        TDBs dataModule;
        TMainFrm finestra;
        // Made with the window, as the shell has always done; installs make their own.
        TSelDirFrm SelDirFrm(&finestra);
        finestra.show();
        result = app.exec();
    }
    return result;
}
