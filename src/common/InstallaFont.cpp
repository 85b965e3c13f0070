/*
 * Copies a font file into the fonts folder, creating the folder when needed, then registers the
 * font with the system by its file name alone.
 */
#include "common/InstallaFont.h"

#include "common/ErroreSistema.h"
#include "common/OperazioniFile.h"
#include "common/Percorsi.h"
#include "common/CartelleSistema.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFileInfo>

bool InstallaFont(const QString& nomeFile) {
    const QFileInfo font(nomeFile);
    const QString cartella = CartellaFont();
    if (!font.isFile() || cartella.isEmpty()) return false;
    const QString copia = IncludiSeparatore(cartella) + font.fileName();
    // An existing file of that name is never overwritten, and the copy below also refuses an
    // existing destination.
    if (QFileInfo::exists(copia)) return false;
    // The user's fonts folder on Linux may not exist yet.
    QDir().mkpath(cartella);
    if (!CopiaFile(nomeFile, copia, true)) return false;
    if (!platform::RegisterFont(font.fileName().toStdString())) throw EErroreSistema::UltimoErrore();
    return true;
}
