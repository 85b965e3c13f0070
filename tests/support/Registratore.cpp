/*
 * Writes a shell script that records its working folder and arguments, and reads that record back
 * once it appears. The script writes to a .tmp file and renames it, so the reader only sees a
 * complete file.
 */
#include "support/Registratore.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

void ScriviRegistratore(const TempHome& home, const QString& nome, const QString& out) {
    home.Write(nome, ("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + out + ".tmp'\n"
                      "mv '" + out + ".tmp' '" + out + "'\n").toUtf8());
    QFile::setPermissions(home.File(nome), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList AttendiRegistrazione(const QString& out, int timeoutMs) {
    QDeadlineTimer limite(timeoutMs);
    while (!QFile::exists(out) && !limite.hasExpired()) QThread::msleep(20);
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return {"<nessuna esecuzione>"};
    QString s = QString::fromUtf8(f.readAll());
    // Drops the final newline, so split gives no empty last item.
    s.chop(1);
    return s.split(u'\n');
}
