#pragma once
#include <QString>

// The file under Root that the request path names, or empty when it names
// nothing there: no "..", no escape through links, no folders.
QString FileRichiesto(const QString& root, const QString& requestPath);
