// The console program beside Quorvane.exe: the same home folder, settings
// and log as the window's executable, for the command line only.
#include "app/Avvio.h"
#include "comandi/AvvioRigaDiComando.h"
#include "common/platform/Platform.h"

#include <QString>

#include <windows.h>

int main(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    QString percorso = QString::fromStdString(platform::ExecutablePath());
    if (percorso.endsWith(QLatin1String(".com"), Qt::CaseInsensitive)) percorso = percorso.chopped(4) + QStringLiteral(".exe");
    ImpostaContestoProcesso(percorso);
    return EseguiRigaDiComando(argc, argv);
}
