#pragma once
// The start-up steps that settle the process before any window exists.
#include <QString>
#include <QStringList>

// Context of the process: home folder, names, version, settings file, log period, log cleanup.
void ImpostaContestoProcesso(const QString& percorsoEseguibile);

// [LOG] WeekLog, switched on for good when this month's log has grown past 10 MiB.
bool LeggiLogSettimanale();

// The first parameter of a start that must not wait for the guard: the
// program started by its own update, while the old one is still ending.
inline const QString kNoIstanza = QStringLiteral("NOISTANZACONTROL");

// True when this process must end because another instance runs. Only a start
// with no parameter, or with "NOISTANZACONTROL" first, takes the guard.
bool ControlloIstanza(const QStringList& parametri);
