/*
 * Builds each log line from a time-and-tick prefix plus the text, with later lines indented under
 * the first. It appends the line, under one process-wide lock, to a file named by month, or also
 * by week when weekly logging is on. MsgBox logs the notice and, for kind 0, the answer, then asks
 * the installed hook or gives the default answer. PuliziaLogAl deletes old monthly and weekly
 * files, and LogTime measures milliseconds since LogTimeInizio.
 */
#include "common/Log.h"

#include "common/Ansi.h"
#include "common/Contesto.h"
#include "common/Percorsi.h"
#include "common/platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <exception>

namespace {

// Writers from several threads may share a file: one line at a time.
QMutex& LogLock() {
    static QMutex lock;
    return lock;
}

TMsgBoxHook& MsgBoxHook() {
    static TMsgBoxHook hook;
    return hook;
}

// Atomic, so setting it and reading it from different threads is defined.
std::atomic<quint32> gTickInizio{0};

QString Intestazione(const QDate& date) {
    return QStringLiteral("       -  ") + QLocale().monthName(date.month(), QLocale::LongFormat) +
           QStringLiteral("  ") + QString::number(date.year()) + QStringLiteral("  -");
}

// Continuation lines start under the first line's text.
QString Rientra(const QString& text, qsizetype width) {
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
    // Turns every line break into CRLF and pads each continuation line with `width` spaces: with a
    // 30-character prefix, "a", line break, "b" gives "a", CRLF, 30 spaces, "b".
    return text.split(kBreak).join(QStringLiteral("\r\n") + QString(width, u' '));
}

bool Aggiungi(const QString& path, const QByteArray& bytes, bool rewrite) {
    QFile f(path);
    const QIODevice::OpenMode mode = rewrite ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append;
    if (!f.open(mode)) return false;
    // True only when every byte was written.
    return f.write(bytes) == bytes.size();
}

}  // namespace

QString CartellaLog() {
    const TContesto& c = Contesto();
    return IncludiSeparatore(c.DirectoryHome + QStringLiteral("Log") + c.NomeEseguibile);
}

QString NomeFileLog(const QDate& date, bool settimanale, const QString& suffix) {
    // year*100+month gives yyyymm: a July gives the year followed by 07.
    QString name = QStringLiteral("AM") + QString::number(date.year() * 100 + date.month());
    if (settimanale) name += QStringLiteral("_S") + QString::number(date.weekNumber());
    return name + suffix + QStringLiteral(".log");
}

QString PrefissoLog() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;  // the user's: the system's unless the program chose another
    const QString data = now.toString(QStringLiteral("dd ")) + locale.monthName(now.date().month(), QLocale::ShortFormat) +
                         now.toString(QStringLiteral(" yyyy hh.mm.ss.zzz"));
    return data + QStringLiteral(" - ") + QString::number(platform::TickCount()) + QStringLiteral(" - ");
}

void LogEccezione(const QString& dove) {
    QString cosa = QStringLiteral("errore sconosciuto");
    // Outside a catch block there is no current exception, so the text stays "errore sconosciuto".
    if (const std::exception_ptr corrente = std::current_exception()) {
        try {
            std::rethrow_exception(corrente);
        } catch (const std::exception& e) {
            cosa = QString::fromLocal8Bit(e.what());
        } catch (...) {
            // Not a standard exception: only where it happened is known.
        }
    }
    Log(dove + QStringLiteral(": ") + cosa);
}

void ScriviLog(const QString& fileName, const QString& text, bool autoName, const QString& suffix) {
    try {
        const QDate today = QDate::currentDate();
        QString path;
        if (autoName) {
            const QString folder = fileName.isEmpty() ? CartellaLog() : IncludiSeparatore(fileName);
            // An explicit folder replaces the default log folder, but the file name is still the
            // period's.
            path = folder + NomeFileLog(today, Contesto().isLogSettimanale, suffix);
        } else {
            QString name = fileName;
            if (name.isEmpty()) {
                MsgBox(QStringLiteral("Nome file log mancante!"), 1);
                name = QStringLiteral("Log.txt");
            }
            path = Contesto().DirectoryHome + name;
        }
        // The prefix is taken before waiting for the lock, so its time is when the line was
        // logged, not when it was written.
        const QString prefix = PrefissoLog();
        QByteArray bytes;
        QMutexLocker lock(&LogLock());
        // Existence is checked under the lock, so only the first writer of a new auto-named file
        // adds the month header.
        if (!QFileInfo::exists(path)) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            if (autoName) bytes += ToAnsi(Intestazione(today)) + "\r\n";
        }
        bytes += ToAnsi(prefix + Rientra(text, prefix.size())) + "\r\n";
        Aggiungi(path, bytes, false);
    } catch (...) {
        // A log line that cannot be written is dropped.
    }
}

void Log(const QString& text, const QString& suffix) { ScriviLog({}, text, true, suffix); }

void WriteLine(QString fileName, const QString& text, bool rewrite, bool lfOnly) {
    if (fileName.isEmpty()) {
        MsgBox(QStringLiteral("Nome file mancante!"), 1);
        fileName = Contesto().DirectoryHome + QStringLiteral("Line.txt");
    }
    // With rewrite the file is truncated; otherwise the line is appended. A missing file and its
    // folders are created.
    const bool nuovo = rewrite || !QFileInfo::exists(fileName);
    if (nuovo) QDir().mkpath(QFileInfo(fileName).absolutePath());
    const QByteArray bytes = ToAnsi(text) + (lfOnly ? "\n" : "\r\n");
    if (!Aggiungi(fileName, bytes, nuovo)) Log(QStringLiteral("Except WriteLine ") + text);
}

QString ReadLine(QString fileName) {
    if (fileName.isEmpty()) {
        MsgBox(QStringLiteral("Nome file mancante!"), 1);
        fileName = Contesto().DirectoryHome + QStringLiteral("Line.txt");
    }
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Only the first line is read, with its trailing CR and LF removed. An unreadable file gives
    // an empty string.
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    return FromAnsi(line);
}

void ImpostaMsgBoxHook(TMsgBoxHook hook) { MsgBoxHook() = std::move(hook); }

int MsgBox(const QString& text, int kind) {
    QString caption;
    QString logged;
    switch (kind) {
        case 0: caption = QStringLiteral("Conferma..."); logged = QStringLiteral("Domanda: "); break;
        case 2: caption = QStringLiteral("Informazione"); logged = QStringLiteral("Informazione: "); break;
        case 3: caption = QStringLiteral("Errore"); logged = QStringLiteral("Errore: "); break;
        case 4: caption = QStringLiteral("Conferma..."); break;
        // Kind 1 and any unknown kind get the warning caption, but only kind 1 is logged. Kind 4
        // logs neither its text nor its answer.
        default: caption = QStringLiteral("Attenzione!"); if (kind == 1) logged = QStringLiteral("Avvertenza: "); break;
    }
    if (!logged.isEmpty()) Log(logged + text);
    const bool domanda = kind == 0 || kind == 4;
    // Without a hook the answer is mrYes for kinds 0 and 4 and mrOk otherwise. With a hook,
    // whatever it returns is passed on.
    const int answer = MsgBoxHook() ? MsgBoxHook()(caption, text, kind) : (domanda ? mrYes : mrOk);
    if (kind == 0) {
        // Both mrOk and mrYes are logged as Yes, and any other code logs nothing.
        if (answer == mrOk || answer == mrYes) Log(QStringLiteral("Risposto Sì"));
        else if (answer == mrCancel) Log(QStringLiteral("Risposto Annulla"));
        else if (answer == mrNo) Log(QStringLiteral("Risposto No"));
    }
    return answer;
}

void PuliziaLog(const QString& folder, int keep, const QString& suffix) {
    PuliziaLogAl(QDate::currentDate(), folder, keep, suffix);
}

void PuliziaLogAl(const QDate& today, const QString& folder, int keep, const QString& suffix) {
    const QString dir = folder.isEmpty() ? CartellaLog() : IncludiSeparatore(folder);
    QFile::remove(dir + QStringLiteral("AM189912.log"));
    QFile::remove(dir + QStringLiteral("AS189952.log"));

    QDate date = today;
    // The months from `keep` back to 36 months ago are candidates: with keep 8, the seven previous
    // months are kept.
    for (int i = 1; i <= 36; ++i) {
        date = today.addMonths(-i);
        if (i < keep) continue;
        const QString yyyymm = QString::number(date.year() * 100 + date.month());
        if (QFileInfo::exists(dir + QStringLiteral("AM") + yyyymm + QStringLiteral(".log")))
            QFile::remove(dir + QStringLiteral("AM") + yyyymm + suffix + QStringLiteral(".log"));
    }
    if (!Contesto().isLogSettimanale) return;

    // Weekly files go by week number alone, whatever their year and month.
    const QDir logDir(dir);
    for (int i = 1; i <= 36; ++i) {
        date = date.addDays(-7);
        if (i < keep + 1) continue;
        const QString week = QString::number(date.weekNumber());
        const QString probe = QStringLiteral("AM??????_S") + week + QStringLiteral(".log");
        if (logDir.entryList({probe}, QDir::Files).isEmpty()) continue;
        const QString pattern = QStringLiteral("AM??????_S") + week + suffix + QStringLiteral(".log");
        for (const QString& name : logDir.entryList({pattern}, QDir::Files)) {
            const QString full = dir + name;
            if (!QFile::remove(full))
                Log(QStringLiteral("Delete file ") + full + QStringLiteral(" non riuscita: ") + TestoErroreSistema());
        }
    }
}

QString TestoErroreSistema() {
    QString t = QString::fromLocal8Bit(platform::LastErrorMessage());
    t.replace(u'\r', u' ').replace(u'\n', u' ');
    while (t.contains(QStringLiteral("  "))) t.replace(QStringLiteral("  "), QStringLiteral(" "));
    while (!t.isEmpty() && (t.back() == u' ' || t.back() == u'.')) t.chop(1);
    return t;
}

void LogTimeInizio() { gTickInizio = platform::TickCount(); }

quint32 LogTime() {
    // Unsigned 32-bit subtraction, so a counter that wrapped once since the start still gives the
    // elapsed time.
    const quint32 ms = platform::TickCount() - gTickInizio;
    Log(QStringLiteral("LogTime: ") + QString::number(ms));
    return ms;
}
