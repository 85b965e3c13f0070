#pragma once
#include <QString>

// An address as it may be written to a log: without the user name and
// password that a server address can carry ("http://user:pass@host/...").
QString IndirizzoPerLog(const QString& url);
