#pragma once
// A child process for the tests, started with posix_spawn.
// QProcess starts children through clone(), which ThreadSanitizer's runtime
// cannot follow (it aborts in its fork handler), so every test that starts a
// program goes through this instead; it behaves the same in every build.
// On Windows (ProcessoFiglioWin32.cpp) a Windows program runs in a QProcess
// and a Linux program (the reference server, under Wine) through a shell.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class ProcessoFiglio {
public:
    struct Opzioni {
        QString cartella;                  // working folder; empty: the test's own
        QProcessEnvironment ambiente;      // empty: the test's own environment
        QByteArray ingresso;               // standard input (then end of file); else /dev/null
        bool catturaUscita = false;        // standard output kept for Uscita(); else /dev/null
        bool catturaErrori = false;        // standard error kept for Errori(); else the test's own
        bool sessioneNuova = false;        // a session of its own (signals to the test's group miss it)
        bool finisceConIlTest = false;     // sent SIGTERM when the test process dies
    };

    ProcessoFiglio() = default;
    ProcessoFiglio(const ProcessoFiglio&) = delete;
    ProcessoFiglio& operator=(const ProcessoFiglio&) = delete;
    ~ProcessoFiglio();  // a child still running is killed and reaped

    // A program without a slash is looked up in PATH.
    bool Avvia(const QString& programma, const QStringList& argomenti, const Opzioni& opzioni);
    bool Avvia(const QString& programma, const QStringList& argomenti) { return Avvia(programma, argomenti, Opzioni{}); }

    bool InEsecuzione();
    // True once it has ended within the time; false while it still runs.
    bool AttendiFine(int millisecondi = 30000);
    void Termina(int segnale);
    void Uccidi();

    // The child's process id; -1 before it started.
    qint64 Pid() const { return FPid; }
    bool UscitaNormale() const { return FFinito && FUscitaNormale; }
    int CodiceUscita() const { return FCodice; }
    // What it wrote so far (with catturaUscita / catturaErrori).
    QByteArray Uscita() const;
    QByteArray Errori() const;

    // Runs to the end (at most the time given); the exit code, or -1 when it
    // did not start, was killed by a signal or ran out of time.
    static int Esegui(const QString& programma, const QStringList& argomenti, const QString& cartella = {},
                      int millisecondi = 60000);

private:
    // Notes the end without waiting; true once it has ended.
    bool Raccogli();

    QTemporaryDir FFile;
    qint64 FPid = -1;  // the child's process id
#ifdef _WIN32
    class QProcess* FProcesso = nullptr;  // a Windows program; none for a Linux one
    QString FFine;                        // a Linux program's exit code arrives in this file
#endif
    bool FFinito = false;
    bool FUscitaNormale = false;
    int FCodice = -1;
};
