#pragma once
// The version lookup on a background task, its result handed to the GUI thread.
#include <QDate>
#include <QString>
#include <functional>

// NomeApp and CustomCode are the caller's, passed through; the rest is the lookup's.
using TOnGetVersionApp = std::function<void(const QString& NomeApp, const QString& NomeFileApp,
                                            const QString& VersionApp, int intVersionApp,
                                            const QDate& ReleaseDate, const QString& CustomCode)>;

// Starts the lookup and returns at once. The callback runs on the GUI thread
// whatever the outcome (a failed lookup gives 0, ".", an empty name and the
// null date); callbacks of many lookups run one at a time, in the order the
// lookups finish. The callback's object must outlive the task. Lookups asked
// for before the event loop turns again run together (net/VersioneApp.h).
void GetLastVersionAppThr(const QString& NomeApp, const QString& CustomCode, const TOnGetVersionApp& CallBack);
