#pragma once
// The benchmarks' peak-memory figure: the process's VmHWM in KiB (-1 when unknown).
#include <QFile>

inline long PeakKiB() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
