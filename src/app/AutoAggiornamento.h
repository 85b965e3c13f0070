#pragma once
// The program's own update: at a plain start the update server is asked for
// a newer version of this executable; when there is one it is made from a
// patch of the running one (when the server has it) or downloaded into its "~"
// staging file, and put in place by the network layer's placement (the
// running executable kept as ".old"), and the new executable is started.
#include "net/ScaricaPubblicato.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class THttpClient;

// File names of one run, all in the home folder.
struct TFileAutoAggiornamento {
    QString ExeNew;   // the executable's own file name
    QString ExeOld;   // the same with ".old" as extension
    QString Staging;  // the archive as it arrives: "~" and the name with ".zip" as extension
    QString Patch;    // or the patch from the running version: "~" and the name with ".zstpatch"
    QString Pronto;   // and the executable made from it: "~" and the name
};
TFileAutoAggiornamento FileAutoAggiornamento(const QString& nomeFileEseguibile);

// What the main window shows of a run; every call comes on the GUI thread.
class IVistaAutoAggiornamento {
public:
    virtual ~IVistaAutoAggiornamento() = default;
    // A newer version is being fetched: the page gives way to the panel.
    virtual void MostraAutoAggiornamento(const QString& versioneAttuale, const QString& versioneNuova) = 0;
    virtual void ProgressoAutoAggiornamento(int percentuale) = 0;
    // The run is over (whatever its outcome): the panel goes and the window closes.
    virtual void FineAutoAggiornamento() = 0;
};

class TAutoAggiornamento : public QObject {
    Q_OBJECT
public:
    explicit TAutoAggiornamento(IVistaAutoAggiornamento& vista, QObject* parent = nullptr);

    // Removes the ".old" left by the previous update and, on a start without
    // parameters only, starts the check after `AttesaControllo` ms.
    void AggiornaQuorvane(const QStringList& parametri);

    int AttesaControllo = 1000;

    // A newer version is being fetched and put in place: the window waits for it before it goes.
    bool InCorso() const { return FInCorso; }

signals:
    // The check ended; `aggiornato` when a new executable was put in place.
    void ControlloTerminato(bool aggiornato);

private:
    // The run, on a pool thread. The object (and the window showing it) may go
    // meanwhile: it is reached only through `io`, on the GUI thread.
    static void Controlla(const QPointer<TAutoAggiornamento>& io);
    static TScarico Scarica(THttpClient& client, const QString& url, const QString& staging);
    static bool Posa(const TFileAutoAggiornamento& file, int intVersione, bool daPatch);

    IVistaAutoAggiornamento& FVista;
    bool FInCorso = false;
};
