/*
 * Builds a shortcut's name and place from the target's path and hands the actual writing to the
 * platform layer.
 */
#include "common/Collegamento.h"

#include "common/Percorsi.h"
#include "common/platform/Platform.h"

#include <QFileInfo>

bool CreaCollegamento(QString destinazione, const QString& cartella, const QString& cartellaLavoro,
                      QString& fileCollegamento, const QStringList& argomenti) {
    // Quotes are removed before the path is split into folder and name, so "\"C:\\x\\a.exe\""
    // parses like the unquoted path.
    destinazione.remove(u'"');
    if (cartella.isEmpty()) return false;
    const QFileInfo target(destinazione);
    const QString lavoro = cartellaLavoro.isEmpty() ? target.path() : cartellaLavoro;
    const QString nome = target.fileName();
    // Requiring punto > 0 keeps a name that only starts with a dot whole. "app.tar.exe" becomes
    // "app.tar" plus the extension.
    const qsizetype punto = nome.lastIndexOf(u'.');
    const QString link = IncludiSeparatore(cartella) + (punto > 0 ? nome.left(punto) : nome) +
                         QString::fromStdString(platform::ShortcutExtension());
    std::vector<std::string> args;
    for (const QString& a : argomenti) args.push_back(a.toStdString());
    if (!platform::CreateShortcut(destinazione.toStdString(), args, lavoro.toStdString(), link.toStdString()))
        return false;
    // The output is set only after the platform reports success.
    fileCollegamento = link;
    return true;
}
