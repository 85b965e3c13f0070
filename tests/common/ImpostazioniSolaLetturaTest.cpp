// A settings file nobody may write to (POSIX: a mode or a read-only mount).
#include "common/Impostazioni.h"
#include "common/IniFile.h"
#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Makes a file read-only for everybody for the life of the object: as root,
// whom file modes do not stop, by a read-only bind mount of the file over itself.
class SolaLettura {
public:
    explicit SolaLettura(const QString& file) : FFile(file.toLocal8Bit()) {
        if (geteuid() != 0) {
            FValido = QFile::setPermissions(file, QFile::ReadOwner);
            return;
        }
        FMontato = mount(FFile.constData(), FFile.constData(), nullptr, MS_BIND, nullptr) == 0;
        FValido = FMontato &&
                  mount(nullptr, FFile.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~SolaLettura() {
        if (FMontato) umount2(FFile.constData(), MNT_DETACH);
    }
    bool isValido() const { return FValido; }

private:
    QByteArray FFile;
    bool FMontato = false;
    bool FValido = false;
};

class SettingsReadOnly : public ::testing::Test {
protected:
    TempHome home;
    QString ini() const { return home.File(QStringLiteral("Quorvane.ini")); }
};

}  // namespace

TEST_F(SettingsReadOnly, ReadOnlyFileGivesDefaultsAndStaysIntact) {
    home.Write("Quorvane.ini", "[CONFIG]\r\nA=1\r\n");
    SolaLettura solaLettura(ini());
    if (!solaLettura.isValido()) GTEST_SKIP() << "root without the right to mount: the file cannot be made read-only";
    ASSERT_FALSE(QFile(ini()).open(QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_EQ(IniStr("CONFIG", "A", "0"), "1");
    EXPECT_EQ(IniStr("CONFIG", "New", "d", true), "d");
    EXPECT_EQ(home.Read("Quorvane.ini"), QByteArray("[CONFIG]\r\nA=1\r\n"));
}

