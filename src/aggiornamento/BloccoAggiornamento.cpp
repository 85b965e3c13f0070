/*
 * Shares one process-wide lock state among every TBloccoAggiornamento: the first holder opens the
 * file exclusively, later ones only count, and the last to go releases it.
 */
#include "aggiornamento/BloccoAggiornamento.h"

#include "common/Contesto.h"
#include "common/platform/Platform.h"

#include <QMutex>

namespace {

struct TStatoBlocco {
    QMutex Mutex;
    int Runs = 0;
    std::intptr_t Handle = -1;
};

TStatoBlocco& Stato() {
    static TStatoBlocco s;
    return s;
}

}  // namespace

QString FileBloccoAggiornamento() { return Contesto().DirectoryHome + QStringLiteral("upglock.dat"); }

TBloccoAggiornamento::TBloccoAggiornamento() {
    TStatoBlocco& s = Stato();
    const QMutexLocker lock(&s.Mutex);
    // Only a run that finds no holder in this process opens the file.
    if (s.Runs == 0) s.Handle = platform::HoldExclusive(FileBloccoAggiornamento().toStdString());
    // When the first open fails, Runs stays 0 and Handle stays -1, so the next constructor tries
    // the file again.
    if (s.Handle == -1) return;
    ++s.Runs;
    FPreso = true;
}

TBloccoAggiornamento::~TBloccoAggiornamento() {
    if (!FPreso) return;
    TStatoBlocco& s = Stato();
    const QMutexLocker lock(&s.Mutex);
    // A run that never took the lock returned above, so the count drops only for real holders.
    if (--s.Runs > 0) return;
    platform::ReleaseExclusive(s.Handle);
    s.Handle = -1;
}
