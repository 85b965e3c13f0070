/*
 * Converts between QString and windows-1252 bytes through the platform's code-page functions.
 */
#include "common/Ansi.h"

#include "common/platform/CodePage1252.h"

QByteArray ToAnsi(const QString& text) {
    // QChar and char16_t are both 16-bit UTF-16 units, so the string's data is viewed in place,
    // and its length is counted in units.
    const std::string bytes =
        platform::Utf16ToCp1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString FromAnsi(const QByteArray& bytes) {
    const std::u16string text = platform::Cp1252ToUtf16(std::string_view(bytes.constData(), bytes.size()));
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
