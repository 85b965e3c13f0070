#pragma once
#include <QByteArray>
#include <QRandomGenerator>

// Bytes that no compression or pattern makes special, the same on every run.
inline QByteArray BytesCasuali(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(42);
    for (char& c : bytes) c = static_cast<char>(gen.bounded(256));
    return bytes;
}
