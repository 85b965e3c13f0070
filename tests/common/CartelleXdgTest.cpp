// The POSIX backend's user folders: from XDG, as a Linux desktop keeps them.
#include "common/CartelleSistema.h"
#include "support/ScopedEnv.h"
#include "support/TempHome.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(CartelleSistema, DesktopAndFontsFollowTheUserFolders) {
    TempHome home;
    ScopedEnv h("HOME", home.File("utente").toUtf8());
    ScopedEnv config("XDG_CONFIG_HOME", {}, true);
    ScopedEnv desktop("XDG_DESKTOP_DIR", {}, true);
    ScopedEnv data("XDG_DATA_HOME", {}, true);
    EXPECT_EQ(CartellaDesktop(), "");  // no desktop folder at all
    QDir().mkpath(home.File("utente/Desktop"));
    EXPECT_EQ(CartellaDesktop(), home.File("utente/Desktop"));
    home.Write("utente/.config/user-dirs.dirs", "# xdg\nXDG_DESKTOP_DIR=\"$HOME/Scrivania\"\n");
    QDir().mkpath(home.File("utente/Scrivania"));
    EXPECT_EQ(CartellaDesktop(), home.File("utente/Scrivania"));
    EXPECT_EQ(CartellaFont(), home.File("utente/.local/share/fonts"));
    ScopedEnv data2("XDG_DATA_HOME", home.File("dati").toUtf8());
    EXPECT_EQ(CartellaFont(), home.File("dati/fonts"));
}
