#pragma once
// Everything the program has logged so far in the current home folder's log folder.
#include "common/Log.h"

#include <QDir>
#include <QFile>
#include <QString>

inline QString TestoLog() {
    QString all;
    for (const QFileInfo& f : QDir(CartellaLog()).entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly)) all += QString::fromLatin1(file.readAll());
    }
    return all;
}
