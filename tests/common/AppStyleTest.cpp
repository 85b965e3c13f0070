/*
 * Checks how the brand follows from the program's file name and how ImpostaAppStyle fills a
 * TAppStyle for it: colours, resources, the setup file and a home page read from Quorvane.ini in a
 * temporary home. It also checks that product names are rewritten only for Zelma.
 */
#include "common/AppStyle.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(AppStyle, BrandComesFromTheStartOfTheFileName) {
    const struct { const char* name; TAppStyleName brand; } cases[] = {
        {"zelmabc.exe", TAppStyleName::Zelma}, {"ZelMabc.exe", TAppStyleName::Zelma},
        {"abczelm.exe", TAppStyleName::Aurem}, {"Quorvane.exe", TAppStyleName::Aurem},
        {"Quorvane", TAppStyleName::Aurem},
    };
    // Only a name that starts with "zelma", in any case, picks Zelma. "zelm" elsewhere in the
    // name, or any other name with or without extension, gives Aurem.
    for (const auto& c : cases) EXPECT_EQ(BrandDaNomeFile(c.name), c.brand) << c.name;
}

TEST(AppStyle, BrandRecordsAndWebSitesFromSettings) {
    TempHome home;
    // Each brand takes its home page from its own key in [SERVER].
    home.Write("Quorvane.ini", "[SERVER]\nHomePageAurem=http://127.0.0.1:1/a\nHomePageZelma=http://127.0.0.1:1/z\n");
    TAppStyle s;
    ImpostaAppStyle(s, TAppStyleName::Zelma);
    EXPECT_EQ(s.ColorePrimario, 0xFFFFFFFFu);
    EXPECT_EQ(s.ColoreScritte, 0xFF353535u);
    EXPECT_EQ(s.RisorsaAutoAggiornamento, "AutoAggiornamentoZelma");
    EXPECT_EQ(s.SetupFile, "indexsetupzelma.dse");
    EXPECT_EQ(s.HomePageUrl, "http://127.0.0.1:1/z");
    EXPECT_TRUE(s.isUtilizzaOmbre);
    ImpostaAppStyle(s, TAppStyleName::Castrel);  // never chosen: falls back to the default brand
    EXPECT_EQ(s.StyleName, TAppStyleName::Aurem);
    EXPECT_EQ(s.ColorePrimario, 0xFF1B405Du);
    EXPECT_EQ(s.CaptionApplication, "Quorvane - Aggiornamento pacchetti software BRELLICOR");
    EXPECT_EQ(s.HomePageUrl, "http://127.0.0.1:1/a");
    // Aurem has no self-update resource and no shadows.
    EXPECT_TRUE(s.RisorsaAutoAggiornamento.isEmpty());
    EXPECT_FALSE(s.isUtilizzaOmbre);
}

TEST(AppStyle, ProductNamesRewrittenOnlyForTheSecondBrand) {
    QString t = QStringLiteral("MONDRIX e mondrel con korva, Sorvane ed EBRANO");
    NomeProdottoBrand(t, TAppStyleName::Aurem);
    EXPECT_EQ(t, "MONDRIX e mondrel con korva, Sorvane ed EBRANO");
    NomeProdottoBrand(t, TAppStyleName::Zelma);
    EXPECT_EQ(t, "Tarvex e Norvale con Tarvixo, Quillon ed Pellaro");
}
