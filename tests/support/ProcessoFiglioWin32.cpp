// The Windows side of ProcessoFiglio. A Windows program is started with
// CreateProcessW and waited on through its handle (QProcess's notifier thread
// was seen to post to a freed object under Wine and crash the test).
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

#include <algorithm>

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

// Runs "$@" in $1 with its input, output and errors from and to $4 $5 $6 ("-":
// the shell's own errors, never reopened, which would truncate a file), for
// as long as the lease file $2 exists and the test's process $7 lives (a
// test that crashed leaves its lease behind); then writes the exit code to $3.
const char* const kGuscio =
    "cd \"$1\" || exit 1; lease=$2; fine=$3; ingresso=$4; uscita=$5; errori=$6; test=$7; shift 7\n"
    "if [ \"$errori\" = - ]; then \"$@\" <\"$ingresso\" >\"$uscita\" &\n"
    "else \"$@\" <\"$ingresso\" >\"$uscita\" 2>\"$errori\" & fi\n"
    "figlio=$!\n"
    "while [ -e \"$lease\" ] && kill -0 \"$figlio\" 2>/dev/null && kill -0 \"$test\" 2>/dev/null; do sleep 0.1; done\n"
    "kill \"$figlio\" 2>/dev/null; wait \"$figlio\" 2>/dev/null; echo $? >\"$fine.tmp\"; mv \"$fine.tmp\" \"$fine\"\n";

// How a program ended from outside ends (the status of a console closed
// under it); any status of that severity is no normal exit.
constexpr DWORD kUcciso = 0xC000013A;
bool UscitaAnomala(DWORD codice) { return (codice & 0xC0000000u) == 0xC0000000u; }

// One argument as the C runtime reads it back from the command line.
std::wstring Virgolette(const std::wstring& a) {
    if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring::npos) return a;
    std::wstring out = L"\"";
    std::size_t barre = 0;
    for (const wchar_t c : a) {
        if (c == L'\\') {
            ++barre;
            continue;
        }
        out.append(c == L'"' ? barre * 2 + 1 : barre, L'\\');
        barre = 0;
        out += c;
    }
    out.append(barre * 2, L'\\');
    return out + L"\"";
}

// This process as Linux knows it (under Wine a Windows process is one).
QString PidLinux() {
    QFile stat(QStringLiteral("Z:/proc/self/stat"));
    return stat.open(QIODevice::ReadOnly) ? QString::fromLatin1(stat.readAll().split(' ').value(0)) : QString();
}

HANDLE Eredita(HANDLE h) {
    HANDLE copia = nullptr;
    if (h && h != INVALID_HANDLE_VALUE)
        DuplicateHandle(GetCurrentProcess(), h, GetCurrentProcess(), &copia, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return copia;
}

HANDLE ApriFile(const QString& percorso, bool scrittura) {
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    return CreateFileW(QDir::toNativeSeparators(percorso).toStdWString().c_str(), scrittura ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &sa, scrittura ? CREATE_ALWAYS : OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The process handle of a Windows program, or null.
HANDLE AvviaWindows(const QString& eseguibile, const QStringList& argomenti, const QString& cartella,
                    const ProcessoFiglio::Opzioni& opzioni, const QString& ingresso, const QString& uscita,
                    const QString& errori) {
    std::wstring riga = Virgolette(QDir::toNativeSeparators(eseguibile).toStdWString());
    for (const QString& a : argomenti) riga += L' ' + Virgolette(a.toStdWString());
    std::wstring ambiente;
    if (!opzioni.ambiente.isEmpty()) {
        QStringList voci;
        for (const QString& k : opzioni.ambiente.keys()) voci << k + u'=' + opzioni.ambiente.value(k);
        std::sort(voci.begin(), voci.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        for (const QString& v : voci) ambiente += v.toStdWString() + L'\0';
        ambiente += L'\0';
    }
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = ApriFile(ingresso, false);
    si.hStdOutput = ApriFile(opzioni.catturaUscita ? uscita : QStringLiteral("NUL"), true);
    si.hStdError = opzioni.catturaErrori ? ApriFile(errori, true) : Eredita(GetStdHandle(STD_ERROR_HANDLE));
    PROCESS_INFORMATION pi{};
    const bool ok = CreateProcessW(nullptr, riga.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW,
                                   ambiente.empty() ? nullptr : ambiente.data(),
                                   QDir::toNativeSeparators(cartella).toStdWString().c_str(), &si, &pi);
    for (HANDLE h : {si.hStdInput, si.hStdOutput, si.hStdError})
        if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!ok) return nullptr;
    CloseHandle(pi.hThread);
    return pi.hProcess;
}

}  // namespace

ProcessoFiglio::~ProcessoFiglio() {
    if (FPid > 0 && !FFinito) {
        Uccidi();
        AttendiFine(5000);
    }
    if (FProcesso) CloseHandle(FProcesso);
}

bool ProcessoFiglio::Avvia(const QString& programma, const QStringList& argomenti, const Opzioni& opzioni) {
    if (FPid > 0 && !FFinito) return false;
    FPid = -1;
    FFinito = FUscitaNormale = false;
    FCodice = -1;
    if (FProcesso) CloseHandle(FProcesso);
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
        FProcesso = AvviaWindows(eseguibile, argomenti, cartella, opzioni, ingresso, uscita, errori);
        if (!FProcesso) return false;
        FPid = GetProcessId(FProcesso);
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
                     opzioni.catturaErrori ? PercorsoLinux(errori) : QStringLiteral("-"), PidLinux(),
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
        DWORD codice = 0;
        if (WaitForSingleObject(FProcesso, 0) != WAIT_OBJECT_0 || !GetExitCodeProcess(FProcesso, &codice)) return false;
        FFinito = true;
        FUscitaNormale = !UscitaAnomala(codice);
        FCodice = FUscitaNormale ? static_cast<int>(codice) : -1;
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
    if (FProcesso) TerminateProcess(FProcesso, kUcciso);
    else QFile::remove(FFile.filePath(QStringLiteral("lease")));
}

void ProcessoFiglio::Uccidi() { Termina(0); }
