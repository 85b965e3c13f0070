#include "net/GetLastVersionApp.h"

#include "net/ThreadRete.h"
#include "net/VersioneApp.h"


void GetLastVersionAppThr(const QString& NomeApp, const QString& CustomCode, const TOnGetVersionApp& CallBack) {
    AvviaInRete([NomeApp, CustomCode, CallBack] {
        QString nomeFile, versione;
        int intVersione = 0;
        QDate data;
        LeggiVersioneApp(NomeApp, nomeFile, versione, intVersione, data);
        if (CallBack)
            EseguiInGui([&] { CallBack(NomeApp, nomeFile, versione, intVersione, data, CustomCode); });
    });
}
