#pragma once
// Typed access to the program's settings file (the executable's path with
// ".ini"). With ForceWrite, or WriteIfMissing and the key absent, Default is
// written and returned; otherwise the stored value, or Default when it is
// absent or unreadable.
#include <QDate>
#include <QString>

class TIniFile;

// The settings file in use; set by start-up (tests point it elsewhere).
TIniFile& IniApplicazione();
void ImpostaFileIni(const QString& fileName);

QString IniStr(const QString& section, const QString& key, const QString& def,
               bool writeIfMissing = false, bool forceWrite = false);
int IniInt(const QString& section, const QString& key, int def,
           bool writeIfMissing = false, bool forceWrite = false);
bool IniBool(const QString& section, const QString& key, bool def,
             bool writeIfMissing = false, bool forceWrite = false);
QDate IniDate(const QString& section, const QString& key, const QDate& def,
              bool writeIfMissing = false, bool forceWrite = false);
