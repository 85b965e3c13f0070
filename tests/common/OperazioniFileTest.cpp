/*
 * Tests the file helpers against real files in a temporary home: copying, checking whether a file
 * is in use, writing desktop launchers, installing fonts, and querying services. Each test builds
 * its own files through TempHome, calls one helper, then checks both its return value and what it
 * left on disk. The in-use test also holds files open with flock and runs a copied program through
 * ProcessoFiglio. The font test points XDG_DATA_HOME into the temporary home through ScopedEnv, so
 * the user's own font folder is never touched.
 */
#include "common/Collegamento.h"
#include "common/InfoSistema.h"
#include "common/InstallaFont.h"
#include "common/OperazioniFile.h"
#include "support/ProcessoFiglio.h"
#include "support/ScopedEnv.h"
#include "support/TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

TEST(CopiaFile, CopiesAndNeverLeavesAHalfDestination) {
    const struct {
        const char* caso;
        bool origine, destinazione, nonSovrascrivere;
        bool esito;
        const char* contenuto;  // of the destination afterwards
    } casi[] = {
        {"nuova", true, false, false, true, "origine"},
        {"sovrascrive", true, true, false, true, "origine"},
        {"non sovrascrive", true, true, true, false, "vecchio"},
        {"nuova, non sovrascrive", true, false, true, true, "origine"},
        {"origine mancante", false, true, false, false, "vecchio"},
    };
    for (const auto& c : casi) {
        TempHome home;
        if (c.origine) home.Write("o.bin", "origine");
        if (c.destinazione) home.Write("sub/d.bin", "vecchio");
        // Write already creates sub when the destination exists; mkpath makes sure sub also exists
        // in the cases where no destination was written beforehand.
        QDir().mkpath(home.File("sub"));
        EXPECT_EQ(CopiaFile(home.File("o.bin"), home.File("sub/d.bin"), c.nonSovrascrivere), c.esito) << c.caso;
        EXPECT_EQ(home.Read("sub/d.bin"), c.contenuto) << c.caso;
        // Every row expects a non-empty content, so exactly one file, the destination, must remain
        // in sub, hidden ones counted. A temporary file left behind by a copy would make the count
        // 2.
        EXPECT_EQ(QDir(home.File("sub")).entryList(QDir::Files | QDir::Hidden).size(), *c.contenuto ? 1 : 0) << c.caso;
    }
}

TEST(CopiaFile, KeepsPermissionsAndRefusesFolders) {
    TempHome home;
    home.Write("prog", "#!/bin/sh\n");
    QFile::setPermissions(home.File("prog"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The copy keeps the owner's execute bit; with nonSovrascrivere set, a destination that does
    // not exist yet is still written.
    ASSERT_TRUE(CopiaFile(home.File("prog"), home.File("copia"), true));
    EXPECT_TRUE(QFileInfo(home.File("copia")).isExecutable());
    QDir().mkpath(home.File("cartella"));
    EXPECT_FALSE(CopiaFile(home.File("cartella"), home.File("copia2"), false));
    EXPECT_FALSE(QFile::exists(home.File("copia2")));
}

TEST(isFileInUso, MissingLockedAndRunningFilesAreInUse) {
    TempHome home;
    home.Write("libero.dat", "x");
    EXPECT_FALSE(isFileInUso(home.File("libero.dat")));
    EXPECT_TRUE(isFileInUso(home.File("manca.dat")));
    // A folder counts as in use, the same as a missing file.
    EXPECT_TRUE(isFileInUso(home.Path()));
    home.Write("sola-lettura.dat", "x");
    // With only read permissions the file cannot be written, so it is reported as in use.
    QFile::setPermissions(home.File("sola-lettura.dat"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_TRUE(isFileInUso(home.File("sola-lettura.dat")));
    // Held exclusively through another open file.
    home.Write("bloccato.dat", "x");
    // The exclusive flock goes through a second descriptor, so isFileInUso sees it from outside;
    // after close the same file is free again.
    const int fd = open(home.File("bloccato.dat").toUtf8().constData(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(isFileInUso(home.File("bloccato.dat")));
    close(fd);
    EXPECT_FALSE(isFileInUso(home.File("bloccato.dat")));
    // A running program, as the previous instance during a self-update.
    ASSERT_TRUE(QFile::copy("/bin/sleep", home.File("programma")));
    ProcessoFiglio p;
    ASSERT_TRUE(p.Avvia(home.File("programma"), {"30"}));
    EXPECT_TRUE(isFileInUso(home.File("programma")));
    // The process must be killed and waited for before the check, or the executable would still be
    // mapped and would read as in use.
    p.Uccidi();
    ASSERT_TRUE(p.AttendiFine());
    EXPECT_FALSE(isFileInUso(home.File("programma")));
}

TEST(CreaCollegamento, WritesALauncherNamedAfterTheTarget) {
    TempHome home;
    QDir().mkpath(home.File("Desktop"));
    home.Write("Desktop/Gestionale.desktop", "vecchio");
    QString file = "invariato";
    // The target is passed already quoted because of the space. The launcher is named after the
    // executable without its extension, and it overwrites the old Gestionale.desktop.
    ASSERT_TRUE(CreaCollegamento("\"/opt/App Uno/Gestionale.exe\"", home.File("Desktop"), "", file,
                                 {"NOISTANZACONTROL", "a \"b\" $c 100%"}));
    EXPECT_EQ(file, home.File("Desktop/Gestionale.desktop"));
    const QString testo = QString::fromUtf8(home.Read("Desktop/Gestionale.desktop"));
    // Each argument is put in double quotes. An inner quote is written as two backslashes and a
    // quote, and a dollar sign gets two backslashes in front. A percent sign is doubled. Path is
    // the target's folder.
    EXPECT_EQ(testo, "[Desktop Entry]\nType=Application\nVersion=1.0\nName=Gestionale\n"
                     "Exec=\"/opt/App Uno/Gestionale.exe\" \"NOISTANZACONTROL\" \"a \\\\\"b\\\\\" \\\\$c 100%%\"\n"
                     "Path=/opt/App Uno\nTerminal=false\n");
    EXPECT_TRUE(QFileInfo(file).isExecutable());
}

TEST(CreaCollegamento, NoFolderSavesNothing) {
    QString file = "invariato";
    // With an empty folder nothing is written, and the output path keeps its previous value.
    EXPECT_FALSE(CreaCollegamento("/opt/a.exe", "", "/opt", file));
    EXPECT_EQ(file, "invariato");
}

TEST(InstallaFont, CopiesOnceIntoTheUserFonts) {
    TempHome home;
    ScopedEnv data("XDG_DATA_HOME", home.File("dati").toUtf8());
    home.Write("scaricati/Carattere.ttf", "font");
    EXPECT_FALSE(InstallaFont(home.File("scaricati/manca.ttf")));
    EXPECT_TRUE(InstallaFont(home.File("scaricati/Carattere.ttf")));
    EXPECT_EQ(home.Read("dati/fonts/Carattere.ttf"), "font");
    home.Write("scaricati/Carattere.ttf", "altro font");
    // A font already in the fonts folder is not replaced: the second install fails and the first
    // bytes stay.
    EXPECT_FALSE(InstallaFont(home.File("scaricati/Carattere.ttf")));
    EXPECT_EQ(home.Read("dati/fonts/Carattere.ttf"), "font");
}

TEST(StatoServizio, UnknownServicesAndOtherMachinesGiveZero) {
    EXPECT_EQ(StatoServizio("", "quorvane-servizio-inesistente"), 0);
    // A service name that looks like an option gives 0, the same as an unknown name.
    EXPECT_EQ(StatoServizio("", "--help"), 0);
    EXPECT_EQ(StatoServizio("server-remoto", "ssh"), 0);
    EXPECT_FALSE(isWindows64());
}
