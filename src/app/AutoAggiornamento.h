#pragma once
// The program's own update: at a plain start the update server is asked for
// a newer version of this executable; when there is one the update service
// puts it in place (the running executable kept as ".old") and the new
// executable is started.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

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

    IVistaAutoAggiornamento& FVista;
    bool FInCorso = false;
};
