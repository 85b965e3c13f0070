#pragma once
// The Content-Type a served file goes out with, from its extension. Web views
// and browsers act on it: an HTML page sent as a byte stream is a download,
// not a page.
#include <QString>
#include <string>

std::string TipoContenuto(const QString& fileName);
