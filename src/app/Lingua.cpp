/*
 * Installs the interface's translations on the running application: first the program's own, from
 * the resources, then the toolkit's for whichever language resulted. The translators are members,
 * so they live as long as the object, and the destructor uninstalls both.
 */
#include "app/Lingua.h"

#include "common/Impostazioni.h"
#include "common/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {
const QString kCartella = QStringLiteral(":/traduzioni");
const QString kItaliano = QStringLiteral("it");
}  // namespace

// The code stays "it" unless a program translation loads.
TLingua::TLingua(const QString& lingua) : FCodice(kItaliano) {
    const QString scelta = lingua.trimmed();
    const QLocale locale = scelta.isEmpty() ? QLocale::system() : QLocale(scelta);
    // Italian is the source: no translation to look for.
    if (locale.language() != QLocale::Italian &&
        FProgramma.load(locale, QStringLiteral("quorvane"), QStringLiteral("_"), kCartella)) {
        QCoreApplication::installTranslator(&FProgramma);
        // The code is the part of the translator's language before '_', so "en_GB" gives "en".
        FCodice = FProgramma.language().section(u'_', 0, 0);
    } else if (!scelta.isEmpty() && locale.language() != QLocale::Italian) {
        Log(QStringLiteral("Lingua senza traduzione, resta l'italiano: ") + scelta);
    }
    // The toolkit's own dialogs and buttons speak the same language as the rest.
    if (FToolkit.load(QLocale(FCodice), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&FToolkit);
}

TLingua::~TLingua() {
    QCoreApplication::removeTranslator(&FToolkit);
    QCoreApplication::removeTranslator(&FProgramma);
}

QString LinguaImpostata() { return IniStr(QStringLiteral("CONFIG"), QStringLiteral("Lingua"), {}); }
