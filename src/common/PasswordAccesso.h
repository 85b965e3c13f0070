#pragma once
// The access password that guards the program's start: kept scrambled in
// "upgpsw.dat" in the home folder (first line: the password's UTF-8 bytes
// through CifraPassword, two upper-case hex digits a byte). No file: no password.
// The key, multiplier and addend are settings (section PASSWORD) whose
// defaults are the built-in values.
#include <QString>

QString CifraPassword(const QString& Testo);
// Empty when a pair of characters is not hexadecimal; an odd last character is ignored.
QString DecifraPassword(const QString& Hex);

QString FilePasswordAccesso();
bool isPasswordImpostata();
// The stored password, or empty when there is none or it cannot be read.
QString LeggiPasswordAccesso();
// Replaces the stored password; an empty one removes the file.
void ScriviPasswordAccesso(const QString& password);
