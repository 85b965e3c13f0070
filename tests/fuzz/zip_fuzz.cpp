// Any archive unpacked by EstraiZip into a folder of its own: no crash,
// nothing written outside that folder, no link created inside it.
#include "common/EstraiZip.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr auto kTutto = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Each folder from the base down to the target holds only the next one, so
// an entry that climbs out of the target shows up in one of them.
void SoloIlProssimo(const QString& cartella, const QString& prossimo) {
    if (QDir(cartella).entryList(kTutto) != QStringList{prossimo}) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
    static QTemporaryDir base;
    static const QString esterna = base.filePath(QStringLiteral("a"));
    static const QString mezzo = esterna + QStringLiteral("/b");
    static const QString destinazione = mezzo + QStringLiteral("/destinazione");
    QDir(destinazione).removeRecursively();
    if (!QDir().mkpath(destinazione)) return 0;

    const QString archivio = destinazione + QStringLiteral("/archivio.zip");
    {
        QFile f(archivio);
        if (!f.open(QIODevice::WriteOnly)) return 0;
        f.write(reinterpret_cast<const char*>(dati), qsizetype(n));
    }
    // Refused or not, the checks below must hold.
    (void)EstraiZip(archivio, true);
    SoloIlProssimo(base.path(), QStringLiteral("a"));
    SoloIlProssimo(esterna, QStringLiteral("b"));
    SoloIlProssimo(mezzo, QStringLiteral("destinazione"));
    if (QFileInfo::exists(archivio)) abort();  // deleted also after a failure
    for (QDirIterator it(destinazione, kTutto, QDirIterator::Subdirectories); it.hasNext();)
        if (QFileInfo(it.next()).isSymLink()) abort();
    return 0;
}
