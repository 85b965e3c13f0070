#include "TipoContenuto.h"

#include <QFileInfo>

namespace {

struct TipoPerEstensione {
    const char* estensione;
    const char* tipo;
};

constexpr TipoPerEstensione kTipi[] = {
    {"html", "text/html"},
    {"htm", "text/html"},
    {"css", "text/css"},
    {"js", "text/javascript"},
    {"json", "application/json"},
    {"svg", "image/svg+xml"},
    {"png", "image/png"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},
    {"webp", "image/webp"},
    {"ico", "image/x-icon"},
    {"txt", "text/plain"},
    {"ver", "text/plain"},
    {"zip", "application/zip"},
    {"apk", "application/vnd.android.package-archive"},
    {"exe", "application/vnd.microsoft.portable-executable"},
};

}  // namespace

// No charset is claimed: a page names its own, and version files are 8-bit
// text in the maker's code page.
std::string TipoContenuto(const QString& fileName) {
    const QString estensione = QFileInfo(fileName).suffix().toLower();
    for (const TipoPerEstensione& t : kTipi)
        if (estensione == QLatin1String(t.estensione)) return t.tipo;
    // Anything else is offered as bytes to save, never as something to show or run.
    return "application/octet-stream";
}
