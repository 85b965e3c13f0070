// The catalogue fetched from the real server on 127.0.0.1 by the brand's file name.
#include "catalog/CaricaApps.h"
#include "catalog/ItemApps.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "net/HttpRequest.h"
#include "support/ProcessoFiglio.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test starts with a fresh temporary home, a running local server whose base URL, with a
// trailing slash, is stored as the catalogue server, the Aurem style so the default brand's file
// is read, and a new empty global catalogue that CaricaApps fills.
class CaricaAppsTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<TempHome>();
        server = std::make_unique<ServerProcess>();
        ASSERT_TRUE(server->isRunning());
        IniStr("SERVER", "CatalogServer", server->BaseUrl() + "/", true, true);
        ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Aurem);
        ItemApps = new TItemApps;
    }
    // Torn down in reverse: the catalogue is deleted and its pointer cleared first, then the
    // server stopped, then the home removed.
    void TearDown() override {
        delete ItemApps;
        ItemApps = nullptr;
        server.reset();
        home.reset();
    }
    // Application names in catalogue order, the form each test compares against.
    QStringList Nomi() const {
        QStringList n;
        for (const TItemApp* a : ItemApps->App) n << a->name();
        return n;
    }
    std::unique_ptr<TempHome> home;
    std::unique_ptr<ServerProcess> server;
};

TEST_F(CaricaAppsTest, EachBrandReadsItsOwnFileAsAnsiText) {
    // "Caffè" in the single-byte Windows code page.
    server->Write("dse/apps.dse", QByteArray(R"({"App":[{"codeapp":"A","name":"Caff)") + char(0xE8) + R"("}]})");
    server->Write("dse/appszelma.dse", R"({"App":[{"codeapp":"Z","name":"Tarvex"}]})");
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({QStringLiteral("Caffè")}));

    // Switching to the Zelma style makes the next load read appszelma.dse instead.
    ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Zelma);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"Tarvex"}));  // replaced, not appended
}

TEST_F(CaricaAppsTest, AnUnreachableServerLeavesTheCatalogueAsItWas) {
    ItemApps->AddApp()->Setname("prima");
    // Nothing listens on port 1, so the request fails; an empty address is tried next, and either
    // way the list keeps its one entry.
    IniStr("SERVER", "CatalogServer", "http://127.0.0.1:1", true, true);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"prima"}));
    IniStr("SERVER", "CatalogServer", "", true, true);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"prima"}));
}

}  // namespace

// With the maker's key, the catalogue and the store's pictures count only as
// the signed index lists them; without it they are taken as they come.
TEST_F(CaricaAppsTest, WithAKeyTheCatalogueAndItsPicturesMustMatchTheSignedIndex) {
    QTemporaryDir chiavi;
    const QString chiave = chiavi.filePath(QStringLiteral("maker.key"));
    // The server program's keygen subcommand writes the key pair; the public half is read later
    // from the same path with .pub added.
    ASSERT_EQ(ProcessoFiglio::Esegui(ServerProcess::Executable(), {QStringLiteral("keygen"), QStringLiteral("--out"), chiave}), 0);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    // A 4×4 picture, so its size later tells the signed original from the 8×8 replacement.
    QImage(4, 4, QImage::Format_RGB32).save(&png, "PNG");
    server->Write("dse/apps.dse", R"({"App":[{"codeapp":"A","name":"Firmata"}]})");
    server->Write("appimages/firmata.png", png.data());
    // Signs an index of the two files under the server root with the private key.
    ASSERT_EQ(ProcessoFiglio::Esegui(ServerProcess::Executable(),
                                     {QStringLiteral("sign"), QStringLiteral("--key"), chiave, QStringLiteral("--root"), server->Root(),
                                      server->Root() + "dse/apps.dse", server->Root() + "appimages/firmata.png"}),
              0);
    QFile pub(chiave + QStringLiteral(".pub"));
    ASSERT_TRUE(pub.open(QIODevice::ReadOnly));
    // Storing the public key in the settings is what turns checking on.
    IniStr("SERVER", "ChiavePubblica", QString::fromLatin1(pub.readAll().trimmed()), true, true);
    const QString immagine = server->BaseUrl() + "/appimages/firmata.png";

    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"Firmata"}));
    QImage letta;
    EXPECT_TRUE(HttpGetBitmap(&letta, immagine, {}, 5000));
    EXPECT_EQ(letta.size(), QSize(4, 4));

    // Someone on the way serves other bytes under the same names.
    server->Write("dse/apps.dse", R"({"App":[{"codeapp":"B","name":"Altra"}]})");
    QImage(8, 8, QImage::Format_RGB32).save(server->Root() + "appimages/firmata.png", "PNG");
    CaricaApps();
    // The rejected download leaves the catalogue loaded before.
    EXPECT_EQ(Nomi(), QStringList({"Firmata"}));  // kept as it was
    EXPECT_FALSE(HttpGetBitmap(&letta, immagine, {}, 5000));
    const QString log = TestoLog();
    EXPECT_TRUE(log.contains("apps.dse rifiutato: Il file ricevuto non corrisponde all'indice della pubblicazione")) << log.toStdString();
    EXPECT_TRUE(log.contains("firmata.png rifiutato: Il file ricevuto non corrisponde all'indice della pubblicazione"));

    // Without a key nothing is checked.
    IniStr("SERVER", "ChiavePubblica", "", true, true);
    // With the key cleared the replaced files are taken as they come, so the second catalogue and
    // the 8×8 picture load.
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"Altra"}));
    EXPECT_TRUE(HttpGetBitmap(&letta, immagine, {}, 5000));
}
