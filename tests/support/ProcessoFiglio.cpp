/*
 * Holds the platform-independent parts of ProcessoFiglio: waiting by polling Raccogli, reading the
 * capture files kept in the object's temporary folder, and a run-to-the-end helper. Starting,
 * reaping and signalling are in the platform files.
 */
#include "support/ProcessoFiglio.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

QByteArray LeggiFile(const QString& percorso) {
    QFile f(percorso);
    // A missing file gives an empty array, for instance when capture was off.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

bool ProcessoFiglio::AttendiFine(int millisecondi) {
    // A child that was never started returns false at once; otherwise Raccogli is polled every 5
    // ms until it notes the end or the deadline passes.
    if (FPid <= 0) return false;
    const QDeadlineTimer limite(millisecondi);
    while (!Raccogli()) {
        if (limite.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

QByteArray ProcessoFiglio::Uscita() const { return LeggiFile(FFile.filePath(QStringLiteral("uscita"))); }

QByteArray ProcessoFiglio::Errori() const { return LeggiFile(FFile.filePath(QStringLiteral("errori"))); }

int ProcessoFiglio::Esegui(const QString& programma, const QStringList& argomenti, const QString& cartella,
                           int millisecondi) {
    ProcessoFiglio p;
    Opzioni opzioni;
    opzioni.cartella = cartella;
    if (!p.Avvia(programma, argomenti, opzioni) || !p.AttendiFine(millisecondi)) return -1;
    // On a timeout the child is still running when p goes out of scope, and p's destructor ends
    // it.
    return p.UscitaNormale() ? p.CodiceUscita() : -1;
}
