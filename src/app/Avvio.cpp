/*
 * Settles the process context before any window exists: home folder, executable path, version and
 * name, the settings file beside the executable, and whether logs rotate weekly.
 * ImpostaContestoProcesso must run first, because LeggiLogSettimanale reads the settings file it
 * opens and ControlloIstanza reads the executable path it stores in Contesto(). The weekly-log
 * choice is saved in the settings, so the log's size is checked only until the key exists.
 */
#include "app/Avvio.h"

#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "common/Log.h"
#include "common/Percorsi.h"
#include "common/VersioneFile.h"
#include "common/platform/Platform.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

// 10 × 1024 × 1024 bytes; a monthly log larger than this turns weekly logs on.
constexpr qint64 kLimiteLogMensile = 10'485'760;

// The build's own version as "%d.%.2d", for executables without a version resource.
QString VersioneDellaBuild() {
    // Parts that are missing read as 0. For example, "3.7.1" gives "3.07" and "3" gives "3.00".
    const QStringList parti = QStringLiteral(QUORVANE_VERSION).split(u'.');
    const int major = parti.value(0).toInt();
    const int minor = parti.value(1).toInt();
    return QString::asprintf("%d.%.2d", major, minor);
}

}  // namespace

void ImpostaContestoProcesso(const QString& percorsoEseguibile) {
    TContesto& c = Contesto();
    QString percorso = percorsoEseguibile;
    // The home folder is taken before the empty-path fallback below, which builds its path inside
    // that folder.
    c.DirectoryHome = IncludiSeparatore(QFileInfo(percorso).absolutePath());
    if (percorso.isEmpty()) percorso = c.DirectoryHome + QCoreApplication::applicationName() + QStringLiteral(".exe");
    c.PercorsoEseguibile = percorso;
    c.VersioneEseguibile = VersioneFile(percorso, 2);
    // An executable with no readable version shows the build's version instead.
    if (c.VersioneEseguibile.isEmpty()) c.VersioneEseguibile = VersioneDellaBuild();
    c.NomeEseguibile = NomeSenzaExe(QFileInfo(percorso).fileName());
    const QFileInfo exe(percorso);
    // The settings file is the executable's name without ".exe" plus ".ini", beside it. It must be
    // set before LeggiLogSettimanale reads from it.
    ImpostaFileIni(exe.absolutePath() + u'/' + c.NomeEseguibile + QStringLiteral(".ini"));
    c.isLogSettimanale = LeggiLogSettimanale();
    PuliziaLog({}, 8, {});
}

bool LeggiLogSettimanale() {
    const QString section = QStringLiteral("LOG");
    const QString key = QStringLiteral("WeekLog");
    // A key that exists wins whatever its value, so a false stored there keeps monthly logs even
    // when the log is large.
    if (IniApplicazione().KeyExists(section, key)) return IniBool(section, key, false);
    const QFileInfo mese(CartellaLog() + NomeFileLog(QDate::currentDate(), false));
    if (mese.isFile() && mese.size() > kLimiteLogMensile) {
        // Storing true makes later starts take the branch above without measuring the log again.
        IniBool(section, key, true, false, true);
        return true;
    }
    return false;
}

bool ControlloIstanza(const QStringList& parametri) {
    // The skip flag is honoured whether it comes first or second.
    const bool noControllo = parametri.value(0) == kNoIstanza || parametri.value(1) == kNoIstanza;
    // Any other first parameter never ends the process, and the guard is not taken.
    if (!parametri.isEmpty() && parametri.first() != kNoIstanza) return false;
    const QString nome = QFileInfo(Contesto().PercorsoEseguibile).fileName();
    std::string perche;
    const platform::InstanceGuard guardia = platform::AcquireInstanceGuard(nome.toStdString(), &perche);
    // Without a safe place for the guard this start is not refused: it says why and runs.
    if (guardia == platform::InstanceGuard::Unavailable) {
        Log(QStringLiteral("Controllo di istanza unica non disponibile: ") + QString::fromLocal8Bit(perche));
        return false;
    }
    // The process ends only when another process holds the guard and no skip flag was given. For
    // example, [] gives true and ["NOISTANZACONTROL"] gives false.
    return guardia == platform::InstanceGuard::HeldElsewhere && !noControllo;
}
