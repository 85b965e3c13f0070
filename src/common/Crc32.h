#pragma once
// CRC-32 (the zlib polynomial) as eight lower-case hexadecimal digits: the
// web-service transfers name a file's version by it.
#include <QByteArray>
#include <QString>

QString Crc32Testo(const QByteArray& bytes);
