#pragma once
// The program's log files under the home folder (one a month, or a week with
// [LOG] WeekLog), one-line text files, and the logged system message box.
// Nothing here raises: a line that cannot be written is dropped.
#include <QDate>
#include <QString>
#include <functional>

// Appends a time-stamped line to the period's log file; Suffix goes before ".log".
void Log(const QString& text, const QString& suffix = {});
// Inside a catch block that lets the error go: one line saying where, and what
// the error said when it is a standard exception, so that it leaves a trace.
void LogEccezione(const QString& dove);
void ScriviLog(const QString& fileName, const QString& text, bool autoName, const QString& suffix = {});

// "dd mmm yyyy hh.nn.ss.zzz - tick - ": the prefix of every log line.
QString PrefissoLog();

void WriteLine(QString fileName, const QString& text, bool rewrite, bool lfOnly = false);
QString ReadLine(QString fileName);

// Answer codes of MsgBox, as the system gives them.
enum TMsgBoxRisposta { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
// Kinds: 0 question (Yes/No), 1 warning, 2 information, 3 error, 4 question (Yes/No/Cancel).
int MsgBox(const QString& text, int kind);
// The ui layer installs the real box; without one the default answer is given
// (Yes for questions, OK otherwise).
using TMsgBoxHook = std::function<int(const QString& caption, const QString& text, int kind)>;
void ImpostaMsgBoxHook(TMsgBoxHook hook);

// Removes old log files of Folder (default: the program's log folder), keeping `keep` periods.
void PuliziaLog(const QString& folder = {}, int keep = 8, const QString& suffix = {});
// The same as seen on the day `oggi`.
void PuliziaLogAl(const QDate& oggi, const QString& folder, int keep, const QString& suffix);

QString TestoErroreSistema();

void LogTimeInizio();
quint32 LogTime();

// The program's default log folder, ending in a separator.
QString CartellaLog();
// "AM" + yyyymm [+ "_S" + week] + suffix + ".log" for `date`.
QString NomeFileLog(const QDate& date, bool settimanale, const QString& suffix = {});
