#include "net/GetLastVersionApp.h"

#include "net/ThreadRete.h"
#include "net/VersioneApp.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>

namespace {

struct TRichiesta {
    QString NomeApp;
    QString CustomCode;
    TOnGetVersionApp CallBack;
};

QMutex gMutex;
QList<TRichiesta> gInAttesa;

// The lookups asked for so far, on one task: their requests go out together.
void AvviaInAttesa() {
    QList<TRichiesta> gruppo;
    {
        const QMutexLocker lock(&gMutex);
        gruppo.swap(gInAttesa);
    }
    if (gruppo.isEmpty()) return;
    AvviaInRete([gruppo] {
        QStringList nomi;
        for (const TRichiesta& r : gruppo) nomi << r.NomeApp;
        const QList<TEsitoVersione> esiti = LeggiVersioniApp(nomi);
        // One hand-off for the whole group: the GUI thread is woken once, not
        // once per lookup; each callback still runs as a step of its own there.
        EseguiInGui([&] {
            for (qsizetype i = 0; i < gruppo.size(); ++i) {
                const TRichiesta& r = gruppo[i];
                const TVersioneApp& v = esiti[i].Versione;
                if (r.CallBack)
                    EseguiInGui([&] { r.CallBack(r.NomeApp, v.NomeFile, v.Versione, v.intVersione, v.Data, r.CustomCode); });
            }
        });
    });
}

}  // namespace

void GetLastVersionAppThr(const QString& NomeApp, const QString& CustomCode, const TOnGetVersionApp& CallBack) {
    bool primo = false;
    {
        const QMutexLocker lock(&gMutex);
        primo = gInAttesa.isEmpty();
        gInAttesa << TRichiesta{NomeApp, CustomCode, CallBack};
    }
    if (!primo) return;
    // Lookups asked for before the event loop turns again (a page's list of
    // applications) form one group.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, AvviaInAttesa, Qt::QueuedConnection);
    else
        AvviaInAttesa();
}
