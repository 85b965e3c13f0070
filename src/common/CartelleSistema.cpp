/*
 * Wraps the platform's system folders as QStrings and looks for the Firebird server's folder.
 */
#include "common/CartelleSistema.h"

#include "common/Percorsi.h"
#include "common/platform/Platform.h"

#include <QDir>
#include <QFile>

QString CartellaDesktop() { return QString::fromStdString(platform::DesktopFolder()); }

QString CartellaFont() { return QString::fromStdString(platform::FontsFolder()); }

QString CartellaProgrammi() { return QString::fromStdString(platform::ProgramsFolder()); }

namespace {

// Each entry of <programmi>/Firebird in turn, as the system lists them by name: the last one wins.
QString UltimaVoceFirebird(const QString& programmi) {
    const QString firebird = IncludiSeparatore(programmi) + QStringLiteral("Firebird");
    const QStringList voci = QDir(firebird).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                                          QDir::System,
                                                      QDir::Name | QDir::IgnoreCase);
    // Files as well as folders, hidden ones included, are listed. The order ignores case, so of
    // "Firebird_2_5" and "Firebird_3_0" the second is taken.
    return voci.isEmpty() ? QString() : IncludiSeparatore(firebird) + voci.last();
}

}  // namespace

QString CartellaFirebird() {
    const auto istanza = platform::MachineRegistryString("SOFTWARE\\Firebird Project\\Firebird Server\\Instances",
                                                         "DefaultInstance");
    return CercaFirebird(istanza ? QString::fromStdString(*istanza) : QString(), CartellaProgrammi());
}

// The registry instance is tried first, then the programs folder, then the same folder without
// "(x86)".
QString CercaFirebird(const QString& istanzaRegistro, const QString& cartellaProgrammi) {
    QString risultato = istanzaRegistro;
    if (risultato.isEmpty() && !cartellaProgrammi.isEmpty()) risultato = UltimaVoceFirebird(cartellaProgrammi);
    // A registry value that is set blocks both folder searches, even when it later fails the
    // fbserver.exe test.
    if (risultato.isEmpty() && cartellaProgrammi.contains(QStringLiteral("(x86)"))) {
        QString programmi64 = cartellaProgrammi;
        programmi64.remove(QStringLiteral("(x86)"));
        // Removing "(x86)" from "C:\Program Files (x86)" leaves a trailing blank; trimming it
        // gives "C:\Program Files".
        programmi64 = programmi64.trimmed();
        if (!programmi64.isEmpty()) risultato = UltimaVoceFirebird(programmi64);
    }
    if (risultato.isEmpty()) return {};
    const QString bin = IncludiSeparatore(IncludiSeparatore(risultato) + QStringLiteral("bin"));
    // The candidate found is accepted or rejected on this single test; the search does not go on
    // to another candidate.
    return QFile::exists(bin + QStringLiteral("fbserver.exe")) ? risultato : QString();
}
