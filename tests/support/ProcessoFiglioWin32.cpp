// The Windows side of ProcessoFiglio. A Windows program runs in a QProcess.
// A Linux program (the reference server of the Linux build, reached from the
// tests under Wine) is started by Wine itself, detached, with no handle to
// wait on or to end it: a shell runs it, ends it once the lease file is gone,
// and writes its exit code into a file. Paths in its arguments are turned
// into the Linux paths they stand for.
#include "support/ProcessoFiglio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <windows.h>

namespace {

// Wine's own export: the Linux path of a Windows one (nullptr outside Wine).
QString PercorsoLinux(const QString& percorso) {
    using Converti = char* (*)(const wchar_t*);
    static const auto converti =
        reinterpret_cast<Converti>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
    if (!converti) return percorso;
    const std::wstring w = QDir::toNativeSeparators(percorso).toStdWString();
    char* unix = converti(w.c_str());
    if (!unix) return percorso;
    const QString risultato = QString::fromUtf8(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return risultato;
}

bool PercorsoWindows(const QString& testo) {
    return testo.size() > 2 && testo[0].isLetter() && testo[1] == u':' && (testo[2] == u'/' || testo[2] == u'\\');
}

// Runs "$@" in $1 with its input, output and errors from and to $4 $5 $6, for
// as long as the lease file $2 exists; then writes the exit code to $3.
const char* const kGuscio =
    "cd \"$1\" || exit 1; lease=$2; fine=$3; ingresso=$4; uscita=$5; errori=$6; shift 6\n"
    "\"$@\" <\"$ingresso\" >\"$uscita\" 2>\"$errori\" &\n"
    "figlio=$!\n"
    "while [ -e \"$lease\" ] && kill -0 \"$figlio\" 2>/dev/null; do sleep 0.1; done\n"
    "kill \"$figlio\" 2>/dev/null; wait \"$figlio\"; echo $? >\"$fine.tmp\"; mv \"$fine.tmp\" \"$fine\"\n";

}  // namespace

ProcessoFiglio::~ProcessoFiglio() {
    if (FPid > 0 && !FFinito) {
        Uccidi();
        AttendiFine(5000);
    }
    delete FProcesso;
}

bool ProcessoFiglio::Avvia(const QString& programma, const QStringList& argomenti, const Opzioni& opzioni) {
    if (FPid > 0 && !FFinito) return false;
    FPid = -1;
    FFinito = FUscitaNormale = false;
    FCodice = -1;
    delete FProcesso;
    FProcesso = nullptr;
    FFine.clear();

    QString eseguibile = programma;
    if (!eseguibile.contains(u'/') && !eseguibile.contains(u'\\')) {
        // A Windows program on the PATH, else the Linux tool of that name (mount, zip...).
        eseguibile = QStandardPaths::findExecutable(programma);
        for (const char* cartella : {"Z:/usr/bin/", "Z:/bin/"})
            if (eseguibile.isEmpty() && QFileInfo::exists(QLatin1String(cartella) + programma))
                eseguibile = QLatin1String(cartella) + programma;
        if (eseguibile.isEmpty()) return false;
    } else if (!eseguibile.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && QFileInfo::exists(eseguibile + QStringLiteral(".exe"))) {
        // A test program named as on Linux.
        eseguibile += QStringLiteral(".exe");
    }
    const QString ingresso = FFile.filePath(QStringLiteral("ingresso"));
    const QString uscita = FFile.filePath(QStringLiteral("uscita"));
    const QString errori = FFile.filePath(QStringLiteral("errori"));
    QFile f(ingresso);
    if (!f.open(QIODevice::WriteOnly) || f.write(opzioni.ingresso) != opzioni.ingresso.size()) return false;
    f.close();
    const QString cartella = opzioni.cartella.isEmpty() ? QDir::currentPath() : opzioni.cartella;

    if (eseguibile.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        FProcesso = new QProcess;
        FProcesso->setProgram(eseguibile);
        FProcesso->setArguments(argomenti);
        FProcesso->setWorkingDirectory(cartella);
        if (!opzioni.ambiente.isEmpty()) FProcesso->setProcessEnvironment(opzioni.ambiente);
        FProcesso->setStandardInputFile(ingresso);
        FProcesso->setStandardOutputFile(opzioni.catturaUscita ? uscita : QProcess::nullDevice());
        if (opzioni.catturaErrori) FProcesso->setStandardErrorFile(errori);
        else FProcesso->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcesso->start();
        if (!FProcesso->waitForStarted(30000)) return false;
        FPid = FProcesso->processId();
        return true;
    }

    // A Linux program: the lease lives as long as this object wants it to run.
    const QString lease = FFile.filePath(QStringLiteral("lease"));
    FFine = FFile.filePath(QStringLiteral("fine"));
    QFile::remove(FFine);
    QFile l(lease);
    if (!l.open(QIODevice::WriteOnly)) return false;
    l.close();
    QStringList argv{QStringLiteral("-c"), QString::fromLatin1(kGuscio), QStringLiteral("sh"), PercorsoLinux(cartella),
                     PercorsoLinux(lease), PercorsoLinux(FFine), PercorsoLinux(ingresso),
                     opzioni.catturaUscita ? PercorsoLinux(uscita) : QStringLiteral("/dev/null"),
                     opzioni.catturaErrori ? PercorsoLinux(errori) : QStringLiteral("/dev/stderr"),
                     PercorsoWindows(eseguibile) ? PercorsoLinux(eseguibile) : eseguibile};
    for (const QString& a : argomenti) argv << (PercorsoWindows(a) ? PercorsoLinux(a) : a);
    if (!QProcess::startDetached(QStringLiteral("Z:\\bin\\sh"), argv, cartella)) return false;
    FPid = 1;
    return true;
}

bool ProcessoFiglio::Raccogli() {
    if (FPid <= 0) return false;
    if (FFinito) return true;
    if (FProcesso) {
        if (FProcesso->state() != QProcess::NotRunning && !FProcesso->waitForFinished(0)) return false;
        FFinito = true;
        FUscitaNormale = FProcesso->exitStatus() == QProcess::NormalExit;
        FCodice = FUscitaNormale ? FProcesso->exitCode() : -1;
        return true;
    }
    QFile fine(FFine);
    if (!fine.open(QIODevice::ReadOnly)) return false;
    FFinito = true;
    bool ok = false;
    FCodice = fine.readAll().trimmed().toInt(&ok);
    // A shell reports a program ended by a signal as 128 + the signal.
    FUscitaNormale = ok && FCodice < 128;
    if (!FUscitaNormale) FCodice = -1;
    return true;
}

bool ProcessoFiglio::InEsecuzione() { return FPid > 0 && !Raccogli(); }

// Windows has no signals: any of them ends the program.
void ProcessoFiglio::Termina(int) {
    if (FPid <= 0 || FFinito) return;
    if (FProcesso) FProcesso->kill();
    else QFile::remove(FFile.filePath(QStringLiteral("lease")));
}

void ProcessoFiglio::Uccidi() { Termina(0); }
