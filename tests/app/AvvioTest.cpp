/*
 * Tests the start-up helpers, each against its own temporary home folder. They cover finding the
 * maker's applications beside the program and choosing weekly logs by the size of the current log.
 * They also check the process context taken from the executable's path, the data module settling
 * brand, customer code and the browser setting, and the pictures built into the program.
 */
#include "app/Avvio.h"
#include "app/DataModule.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "common/Log.h"
#include "support/PeFixture.h"
#include "support/TempHome.h"
#include "ui/kit/ResourcePicture.h"

#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

TEST(Avvio, ApplicationsPresentOnlyForTheMakersExecutables) {
    // The cases show that case does not matter in the extension of a counted name, while `.dll`,
    // `.exe.bak`, unrelated executables and `xPERVO.exe` on its own never count.
    const struct { QStringList files; bool present; } cases[] = {
        {{"Quorvane.exe", "notepad.exe", "other.EXE"}, false},
        {{"Quorvane.exe", "druxabc.exe"}, true},
        {{"Quorvane.exe", "druxabc.dll", "drux.exe.bak"}, false},
        {{"Quorvane.exe", "LUSTRANEpos.Exe"}, true},
        {{"Quorvane.exe", "kwil.exe"}, true},
        {{"xPERVO.exe"}, false},
    };
    for (const auto& c : cases) {
        TempHome home;
        for (const QString& f : c.files) home.Write(f, "MZ");
        EXPECT_EQ(TDBs::CercaAppPresenti(), c.present) << c.files.join(",").toStdString();
    }
    TempHome own("ZelmaUpd.exe");  // the program itself never counts
    own.Write("ZelmaUpd.exe", "MZ");
    EXPECT_FALSE(TDBs::CercaAppPresenti());
}

TEST(Avvio, WeeklyLogsOnlyPastTenMebibytes) {
    // 10'485'760 bytes, exactly ten mebibytes, is not enough, and one byte more turns weekly logs
    // on and stores "1". Any stored value is kept as it is, whatever the size.
    const struct { qint64 size; const char* stored; bool weekly; const char* after; } cases[] = {
        {10'485'760, nullptr, false, nullptr},
        {10'485'761, nullptr, true, "1"},
        {10'485'761, "0", false, "0"},  // a stored choice is never overruled
        {0, "1", true, "1"},
    };
    for (const auto& c : cases) {
        TempHome home;
        if (c.stored) home.Write("Quorvane.ini", QByteArray("[LOG]\r\nWeekLog=") + c.stored + "\r\n");
        QFile f(CartellaLog() + NomeFileLog(QDate::currentDate(), false));
        home.Write("LogQuorvane/" + NomeFileLog(QDate::currentDate(), false), {});
        // Grows the empty log just written to the case's size without writing its content.
        ASSERT_TRUE(f.resize(c.size));
        EXPECT_EQ(LeggiLogSettimanale(), c.weekly) << c.size;
        // An empty expectation means the setting must not have been written at all.
        EXPECT_EQ(IniApplicazione().ReadString("LOG", "WeekLog"), c.after ? std::optional<QString>(c.after) : std::nullopt);
    }
}

TEST(Avvio, ProcessContextFromTheExecutablePath) {
    TempHome home;
    const QString exe = home.File("Quorvane.exe");
    // The home folder is taken as the executable's folder, the name drops the extension, and the
    // settings file sits beside it.
    ImpostaContestoProcesso(exe);
    const TContesto& c = Contesto();
    EXPECT_EQ(c.DirectoryHome, home.Path());
    EXPECT_EQ(c.PercorsoEseguibile, exe);
    EXPECT_EQ(c.NomeEseguibile, "Quorvane");
    EXPECT_EQ(IniApplicazione().FileName(), home.File("Quorvane.ini"));
    EXPECT_FALSE(c.VersioneEseguibile.isEmpty());  // no resource: the build's own version
    EXPECT_FALSE(c.isLogSettimanale);

    ASSERT_TRUE(ScriviPe(exe, "21.5.3.7"));  // a version resource wins over the build's version
    ImpostaContestoProcesso(exe);
    EXPECT_EQ(Contesto().VersioneEseguibile, "21.05");
}

TEST(Avvio, DataModuleSettlesBrandFlagsAndCustomerCode) {
    TempHome home("ZELMAupdate.exe");
    // The code is stored with spaces around it, so the expected "C0042" shows that it is trimmed.
    home.Write("ZELMAupdate.ini", "[CONFIG]\r\nCodiceCliente= C0042 \r\n");
    TDBs dbs;
    const TContesto& c = Contesto();
    EXPECT_EQ(DBs, &dbs);
    EXPECT_EQ(c.AppStyle.StyleName, TAppStyleName::Zelma);
    EXPECT_EQ(c.CodiceCliente, "C0042");
    EXPECT_TRUE(c.isBrowser);
    // With a settings file present, the browser choice is written back as "1", unlike the next
    // test.
    EXPECT_EQ(IniApplicazione().ReadString("CONFIG", "Browser"), std::optional<QString>("1"));
}

TEST(Avvio, BrowserSettingNotWrittenWithoutASettingsFile) {
    TempHome home;
    TDBs dbs;
    EXPECT_TRUE(Contesto().isBrowser);
    EXPECT_FALSE(IniApplicazione().Exists());
}

TEST(Avvio, BrandPicturesAreCompiledIn) {
    for (const char* name : {"LogoQuorvaneMenu", "LogoZelmoorMenu", "SfondoBlu", "SfondoBianco", "AutoAggiornamentoZelma"}) {
        QPixmap p;
        EXPECT_TRUE(LoadResourcePicture(name, p)) << name;
        EXPECT_FALSE(p.isNull()) << name;
    }
    QPixmap kept(3, 3);
    EXPECT_FALSE(LoadResourcePicture("Mancante", kept));
    // A failed load leaves the given pixmap as it was, here 3×3.
    EXPECT_EQ(kept.size(), QSize(3, 3));
}
