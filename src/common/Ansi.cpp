#include "common/Ansi.h"

#include "common/platform/CodePage1252.h"

QByteArray ToAnsi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) out.append(platform::Cp1252FromUtf16(ch.unicode()));
    return out;
}

QString FromAnsi(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) out.append(QChar(platform::Cp1252ToUtf16(static_cast<unsigned char>(b))));
    return out;
}
