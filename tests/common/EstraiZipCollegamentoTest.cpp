// A folder of the target that is a link leading out of it.
#include "EstraiZipFixture.h"

TEST_F(EstraiZipTest, FolderLinkPointingOutsideIsNotFollowed) {
    TempHome fuori;
    Collega(fuori.Path(), home.File("sotto"));
    origine.Write("sotto/x.txt", "x");
    const QString zip = home.File("via-link.zip");
    Zip(origine.Path(), {zip, "sotto/x.txt"});
    EXPECT_TRUE(Rifiutato(EstraiZip(zip, false), zip));
    EXPECT_FALSE(QFile::exists(fuori.File("x.txt")));
}

