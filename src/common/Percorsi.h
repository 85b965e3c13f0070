#pragma once
#include <QString>

// Appends a separator unless the text is empty or already ends in one: a
// backslash when the text holds a backslash anywhere, a slash otherwise.
QString IncludiSeparatore(const QString& percorso);
