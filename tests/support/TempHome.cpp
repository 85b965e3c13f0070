/*
 * Points the program's shared context and settings file at a fresh temporary folder for as long as
 * the object lives, and offers helpers to build paths in it and to write or read files there. The
 * destructor clears the settings file and the home folder again, so only one object should be
 * alive at a time.
 */
#include "support/TempHome.h"

#include "common/Contesto.h"
#include "common/Impostazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempHome::TempHome(const QString& executableName) {
    const QString exe = FDir.path() + u'/' + executableName;
    TContesto& c = Contesto();
    c.DirectoryHome = FDir.path() + u'/';
    c.PercorsoEseguibile = exe;
    c.NomeEseguibile = NomeSenzaExe(executableName);
    c.VersioneEseguibile.clear();
    c.isLogSettimanale = false;
    // Uses NomeEseguibile as set just above, so that assignment must come first.
    ImpostaFileIni(FDir.path() + u'/' + c.NomeEseguibile + QStringLiteral(".ini"));
}

TempHome::~TempHome() {
    ImpostaFileIni({});
    Contesto().DirectoryHome.clear();
}

QString TempHome::Path() const { return FDir.path() + u'/'; }

QString TempHome::File(const QString& name) const { return Path() + name; }

void TempHome::Write(const QString& name, const QByteArray& bytes) const {
    const QString p = File(name);
    // Missing subfolders are created, so a name like "a/b.txt" can be written. A failed open
    // writes nothing and reports nothing.
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

QByteArray TempHome::Read(const QString& name) const {
    QFile f(File(name));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString BuildDir() { return QStringLiteral(QV_BUILD_DIR); }
QString SourceDir() { return QStringLiteral(QV_SOURCE_DIR); }
