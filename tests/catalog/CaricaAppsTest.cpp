// The catalogue fetched from the real server on 127.0.0.1 by the brand's file name.
#include "catalog/CaricaApps.h"
#include "catalog/ItemApps.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "support/ServerProcess.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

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
    void TearDown() override {
        delete ItemApps;
        ItemApps = nullptr;
        server.reset();
        home.reset();
    }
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

    ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Zelma);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"Tarvex"}));  // replaced, not appended
}

TEST_F(CaricaAppsTest, AnUnreachableServerLeavesTheCatalogueAsItWas) {
    ItemApps->AddApp()->Setname("prima");
    IniStr("SERVER", "CatalogServer", "http://127.0.0.1:1", true, true);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"prima"}));
    IniStr("SERVER", "CatalogServer", "", true, true);
    CaricaApps();
    EXPECT_EQ(Nomi(), QStringList({"prima"}));
}

}  // namespace
