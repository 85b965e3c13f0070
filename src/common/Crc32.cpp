/*
 * Runs zlib's crc32 over the bytes and prints the result in hex.
 */
#include "common/Crc32.h"

#include <zlib.h>

QString Crc32Testo(const QByteArray& bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        // zlib takes the length as uInt, so the bytes are fed in blocks of at most 2^30. A 3 GiB
        // array takes three calls.
        const uInt n = uInt(qMin<qsizetype>(bytes.size() - offset, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.constData() + offset), n);
        offset += n;
    }
    // The field width of 8 with '0' padding keeps leading zeros, so the text is always eight
    // digits.
    return QStringLiteral("%1").arg(quint32(crc), 8, 16, QLatin1Char('0'));
}
