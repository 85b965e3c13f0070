/*
 * The data module builds the process-wide setup list and application catalog when it is
 * constructed, fills several Contesto() flags and the style, and frees both objects when it is
 * destroyed. The global DBs points to the live instance. The static helpers forward to shared
 * routines, so they can be called without an instance.
 */
#include "app/DataModule.h"

#include "catalog/ItemApps.h"
#include "catalog/ListSetup.h"
#include "common/Contesto.h"
#include "common/InfoSistema.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "ui/kit/ResourcePicture.h"

#include <QDir>

// The constructor sets this and the destructor clears it, but only while it still points to that
// object.
TDBs* DBs = nullptr;

namespace {

const char* const kPrefissiApp[] = {"ZELMA", "KWIL", "PERVO", "DRUX", "LUSTRANE"};

}  // namespace

TDBs::TDBs(QObject* parent) : QObject(parent) {
    DBs = this;
    DataModuleCreate();
}

TDBs::~TDBs() {
    DataModuleDestroy();
    if (DBs == this) DBs = nullptr;
}

void TDBs::DataModuleCreate() {
    TContesto& c = Contesto();
    // The old objects are deleted before new ones are made, so calling this again replaces them
    // without keeping two.
    delete ListSetup;
    ListSetup = new TListSetup();
    delete ItemApps;
    ItemApps = new TItemApps;
    c.isAppPresenti = CercaAppPresenti();
    // With no settings file, the browser flag is true. Otherwise [CONFIG] Browser is read,
    // defaulting to true.
    c.isBrowser = IniApplicazione().Exists() ? IniBool(QStringLiteral("CONFIG"), QStringLiteral("Browser"), true, true, false)
                                              : true;
    ImpostaAppStyle(c.AppStyle, BrandDaNomeFile(QFileInfo(c.PercorsoEseguibile).fileName()));
    c.CodiceCliente = IniStr(QStringLiteral("CONFIG"), QStringLiteral("CodiceCliente"), {}).trimmed();
}

void TDBs::DataModuleDestroy() {
    delete ListSetup;
    ListSetup = nullptr;
    delete ItemApps;
    ItemApps = nullptr;
}

bool TDBs::CercaAppPresenti() {
    const TContesto& c = Contesto();
    const QString proprio = c.NomeEseguibile + QStringLiteral(".exe");
    // Hidden and system files are listed too.
    const QFileInfoList files = QDir(c.DirectoryHome).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& f : files) {
        const QString nome = f.fileName();
        if (!nome.toUpper().endsWith(QLatin1String(".EXE"))) continue;
        // The program's own executable is skipped, so it never counts as a sibling application.
        if (nome.compare(proprio, Qt::CaseInsensitive) == 0) continue;
        // The prefixes are matched case-insensitively, and the first match ends the scan with
        // true.
        for (const char* prefisso : kPrefissiApp)
            if (nome.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive)) return true;
    }
    return false;
}

bool TDBs::isSpazioDiscoBasso() { return ::isSpazioDiscoBasso(); }

bool TDBs::CaricaRisorsaImmagine(const QString& resourceName, QPixmap& bitmap) {
    return LoadResourcePicture(resourceName, bitmap);
}
