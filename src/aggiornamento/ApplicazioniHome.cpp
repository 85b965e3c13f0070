/*
 * Lists the home folder's executables, leaving out this program's own executable.
 */
#include "aggiornamento/ApplicazioniHome.h"

#include "common/Contesto.h"

#include <QDir>

QStringList ApplicazioniHome() {
    const TContesto& c = Contesto();
    const QString sestesso = c.NomeEseguibile + QStringLiteral(".exe");
    QStringList app;
    // Hidden files are listed as well. The name compare ignores case, so "MYPROG.exe" is skipped
    // when the program's name is "myprog".
    const QStringList files = QDir(c.DirectoryHome).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& nome : files)
        if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && nome.compare(sestesso, Qt::CaseInsensitive) != 0)
            app << nome;
    return app;
}
