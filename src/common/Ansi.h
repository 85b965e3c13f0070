#pragma once
#include <QByteArray>
#include <QString>

// The system's 8-bit code page (windows-1252 on every machine we ship to).
// Catalogue and version files arrive in it and log files are written in it.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
