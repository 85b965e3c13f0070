#include "common/RinumeraFile.h"

#include "common/Log.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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

QString Numero(int numero) { return QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0')); }

// The name without its extension; a leading dot (a hidden file on Linux) is
// part of the name, not an extension.
QString SenzaEstensione(const QString& nome) {
    const qsizetype punto = nome.lastIndexOf(u'.');
    return punto > 0 ? nome.left(punto) : nome;
}

bool isSoloCifre(QStringView testo) {
    return !testo.isEmpty() && std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); });
}

// Copies used to replace the extension with the number (Dati.FDB -> Dati.001),
// which Dati.FDB and Dati.exe shared.
QString NomeCopiaVecchio(const QFileInfo& file, int numero) {
    return file.dir().filePath(SenzaEstensione(file.fileName()) + u'.' + Numero(numero));
}

// Another entry of the folder whose copies had the same old names ("Dati.exe"
// or "Dati" beside "Dati.FDB"); the old copies themselves do not count.
bool haNomeCondiviso(const QFileInfo& file) {
    const QString base = SenzaEstensione(file.fileName());
    const QStringList voci = file.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& voce : voci) {
        if (voce.compare(file.fileName(), Qt::CaseInsensitive) == 0) continue;
        if (voce.compare(base, Qt::CaseInsensitive) == 0) return true;
        if (voce.size() > base.size() && voce.startsWith(base, Qt::CaseInsensitive) && voce.at(base.size()) == u'.' &&
            !isSoloCifre(QStringView(voce).mid(base.size() + 1)))
            return true;
    }
    return false;
}

// Old copies become the file's copies under the new names when they can only
// be its own: nothing else in the folder shares its base name and it has no
// copies under the new names yet. Best effort: an old copy that cannot be
// renamed stays where it is.
void AdottaCopieVecchie(const QFileInfo& file, int copie) {
    const QString percorso = file.filePath();
    if (SenzaEstensione(file.fileName()) == file.fileName()) return;  // no extension: the names did not change
    for (int n = 1; n <= copie; ++n)
        if (Esiste(NomeCopiaNumerata(percorso, n))) return;
    bool nessuna = true;
    for (int n = 1; n <= copie && nessuna; ++n) nessuna = !Esiste(NomeCopiaVecchio(file, n));
    if (nessuna || haNomeCondiviso(file)) return;
    for (int n = 1; n <= copie; ++n) {
        const QString da = NomeCopiaVecchio(file, n), a = NomeCopiaNumerata(percorso, n);
        if (Esiste(da) && !platform::RenameFile(da.toStdString(), a.toStdString()))
            Log(QStringLiteral("Rinomina file ") + da + QStringLiteral(" in ") + a +
                QStringLiteral(" nel processo di rinumerazione di ") + percorso + Motivo());
    }
}

}  // namespace

QString NomeCopiaNumerata(const QString& file, int numero) { return file + u'.' + Numero(numero); }

bool RinumeraFile(const QString& percorso, int copie) {
    copie = std::max(copie, 1);
    bool esito = true;
    for (const QFileInfo& fi : FileCorrispondenti(percorso)) {
        const QString file = fi.filePath();
        AdottaCopieVecchie(fi, copie);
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
