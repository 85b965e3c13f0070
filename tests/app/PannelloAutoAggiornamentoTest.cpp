/*
 * Shows the self-update panel once per brand file name, each time in its own temporary home and
 * style, and checks its version labels, percentage text and arc angle before saving a screenshot.
 * The style is set back to Aurem at the end so later tests don't inherit the last brand.
 */
#include "app/PannelloAutoAggiornamento.h"
#include "common/Contesto.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(PannelloAutoAggiornamento, ShowsBothVersionsAndTheProgressInBothBrands) {
    for (const auto& [exe, shot] : {std::pair{"Quorvane.exe", "autoaggiornamento"},
                                    std::pair{"ZelmaUpdate.exe", "autoaggiornamento-zelma"}}) {
        TempHome home(exe);
        ImpostaAppStyle(Contesto().AppStyle, BrandDaNomeFile(exe));
        QWidget finestra;
        finestra.resize(900, 740);
        TPannelloAutoAggiornamento pannello(&finestra);
        pannello.setGeometry(finestra.rect());
        pannello.ImpostaVersioni("21.05", "21.06");
        EXPECT_EQ(pannello.TestoPercentuale(), "");
        pannello.ImpostaProgresso(40);
        pannello.show();
        finestra.show();
        EXPECT_EQ(pannello.TestoVersioneVecchia(), "versione 21.05");
        EXPECT_EQ(pannello.TestoVersioneNuova(), "versione 21.06");
        EXPECT_EQ(pannello.TestoPercentuale(), "40%");
        // 40% of a full turn: 0.4 × 360 = 144 degrees.
        EXPECT_DOUBLE_EQ(pannello.AngoloFinale(), 144.0);
        SalvaScreenshot(&finestra, shot);
    }
    ImpostaAppStyle(Contesto().AppStyle, TAppStyleName::Aurem);
}
