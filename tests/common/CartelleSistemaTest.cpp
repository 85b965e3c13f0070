/*
 * Checks CercaFirebird, which takes a folder from the registry and a programs folder and returns
 * the Firebird folder whose bin holds fbserver.exe, or an empty string.
 */
#include "common/CartelleSistema.h"
#include "support/ScopedEnv.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

// A registry folder with the server wins. A registry folder without it gives an empty result, with
// no fallback to the programs folder. Under programs\Firebird the last entry decides, and for a "
// (x86)" programs folder the one without that suffix is searched.
TEST(CartellaFirebird, RegistryThenLastProgramsEntryThen64BitFolder) {
    const struct {
        const char* caso;
        QStringList file;  // made below the temporary folder
        const char* registro;
        const char* programmi;
        const char* atteso;  // below the temporary folder, "" for empty
    } casi[] = {
        {"voce dei programmi", {"P/Firebird/Firebird_2_5/bin/fbserver.exe"}, "", "P", "P/Firebird/Firebird_2_5"},
        {"l'ultima voce vince", {"P/Firebird/Firebird_2_5/bin/fbserver.exe", "P/Firebird/readme.txt"}, "", "P", ""},
        {"nessun server", {"P/Firebird/Firebird_3_0/bin/firebird.exe"}, "", "P", ""},
        {"registro", {"FB/bin/fbserver.exe", "P/Firebird/Altro/bin/fbserver.exe"}, "FB", "P", "FB"},
        {"registro senza server", {"FB/leggimi.txt", "P/Firebird/Altro/bin/fbserver.exe"}, "FB", "P", ""},
        {"programmi a 64 bit", {"P/Firebird/F/bin/fbserver.exe", "P (x86)/Altro/x"}, "", "P (x86)", "P/Firebird/F"},
        {"niente", {}, "", "P", ""},
    };
    // Each case gets a fresh temporary folder, and an empty registry or expected value stands for
    // an empty QString.
    for (const auto& c : casi) {
        TempHome home;
        for (const QString& f : c.file) home.Write(f, "x");
        const QString registro = *c.registro ? home.File(c.registro) : QString();
        const QString atteso = *c.atteso ? home.File(c.atteso) : QString();
        EXPECT_EQ(CercaFirebird(registro, home.File(c.programmi)), atteso) << c.caso;
    }
}
