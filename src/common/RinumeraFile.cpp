#include "common/RinumeraFile.h"

#include "common/Log.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool Esiste(const QString& percorso) {
    const QFileInfo fi(percorso);
    return fi.exists() || fi.isSymLink();
}

QFileInfoList FileCorrispondenti(const QString& percorso) {
    const QFileInfo fi(percorso);
    const QString nome = fi.fileName();
    if (nome.contains(u'*') || nome.contains(u'?'))
        return QDir(fi.absolutePath())
            .entryInfoList({nome}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    // Regular files only: folders and system files (devices, sockets) are left alone.
    if (fi.isFile()) return {fi};
    return {};
}

QString Motivo() { return QStringLiteral(" non riuscita: ") + TestoErroreSistema(); }

}  // namespace

QString NomeCopiaNumerata(const QString& file, int numero) {
    const qsizetype barra = std::max(file.lastIndexOf(u'/'), file.lastIndexOf(u'\\'));
    const qsizetype punto = file.lastIndexOf(u'.');
    // A leading dot (a hidden file on Linux) is part of the name, not an extension.
    const QString base = punto > barra + 1 ? file.left(punto) : file;
    return base + u'.' + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

bool RinumeraFile(const QString& percorso, int copie) {
    copie = std::max(copie, 1);
    bool esito = true;
    for (const QFileInfo& fi : FileCorrispondenti(percorso)) {
        const QString file = fi.filePath();
        const QString ultima = NomeCopiaNumerata(file, copie);
        if (Esiste(ultima) && !platform::RemoveFile(ultima.toStdString())) {
            Log(QStringLiteral("Cancellazione file ") + ultima + QStringLiteral(" nel processo di rinumerazione di ") +
                file + Motivo());
            esito = false;
        }
        for (int n = copie; n >= 2; --n) {
            const QString da = NomeCopiaNumerata(file, n - 1), a = NomeCopiaNumerata(file, n);
            if (Esiste(da) && !platform::RenameFile(da.toStdString(), a.toStdString())) {
                Log(QStringLiteral("Rinomina file ") + da + QStringLiteral(" in ") + a +
                    QStringLiteral(" nel processo di rinumerazione di ") + file + Motivo());
                esito = false;
            }
        }
        const QString prima = NomeCopiaNumerata(file, 1);
        if (!platform::RenameFile(file.toStdString(), prima.toStdString())) {
            Log(QStringLiteral("Rinomina file ") + file + QStringLiteral(" in ") + prima +
                QStringLiteral(" nel processo di rinumerazione di ") + file + Motivo());
            esito = false;
        }
    }
    return esito;
}
