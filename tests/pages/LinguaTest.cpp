// The interface in English: the language setting, the translation compiled
// into the program, and the texts of the real pages in the real main window.
#include "FinestraOfferta.h"
#include "app/Lingua.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "common/Log.h"
#include "pages/CampoDati.h"
#include "pages/FmAggiornamenti.h"
#include "pages/FmRaccoltaDatiFE.h"
#include "pages/FmSetup.h"
#include "pages/FmStore.h"
#include "support/Screenshot.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window of a customer whose settings ask for English.
class Inglese : public ::testing::Test, public FinestraOfferta {
protected:
    void SetUp() override {
        // Prepara writes the settings file first, so LinguaImpostata below finds Lingua=en in it.
        ASSERT_TRUE(Prepara("Lingua=en\r\nCodiceCliente=ABC123\r\n"));
        // Every message box is answered OK and its text is kept, so the data page's check message
        // can be compared.
        ImpostaMsgBoxHook([this](const QString&, const QString& text, int) {
            messaggi << text;
            return int(mrOk);
        });
        // The translation is loaded before Apri builds the window, and the checks below expect the
        // window's texts in English.
        lingua = std::make_unique<TLingua>(LinguaImpostata());
        ASSERT_TRUE(Apri());
    }

    void TearDown() override {
        // The hook is cleared first because its lambda captures this; the window then goes while
        // the translation still exists, and FinestraOfferta's destructor frees the rest.
        ImpostaMsgBoxHook({});
        frm.reset();
        lingua.reset();
    }

    template <class T>
    T* Pagina() const {
        // Null when the page shown is of another type.
        return qobject_cast<T*>(frm->SwipeMenu->CurrentFrame());
    }

    std::unique_ptr<TLingua> lingua;
    QStringList messaggi;
};

TEST_F(Inglese, TheMainPagesSpeakEnglishWhileServerTextsStayAsTheyAre) {
    EXPECT_EQ(lingua->Codice(), "en");
    EXPECT_EQ(frm->btTabAggiornamenti->Didascalia()->Text(), "Updates");
    EXPECT_EQ(frm->btImpostaPassword->Testo()->Text(), "Set password");

    auto* aggiornamenti = Pagina<TfmAggiornamenti>();
    ASSERT_NE(aggiornamenti, nullptr);
    TuiListNode* scheda = aggiornamenti->uiList->Nodes().value(0);
    ASSERT_NE(scheda, nullptr);
    EXPECT_EQ(aggiornamenti->txLeTueApp->Text(), "Your applications");
    EXPECT_EQ(aggiornamenti->txBtnAggiornaTutto->Text(), "Update all");
    EXPECT_EQ(scheda->GetsValoreName("txAppVersion"), "version 21.04");
    EXPECT_EQ(scheda->GetsValoreName("txAppLastVersion"), "Version 21.05 available");
    EXPECT_EQ(scheda->GetsValoreName("btSalta"), "Skip this version");
    SalvaScreenshot(frm.get(), "inglese-aggiornamenti");

    // The point (12, 20) of the menu area opens the popup menu.
    Clic(frm->layMasterMenu, QPoint(12, 20));
    ASSERT_TRUE(frm->popMenu->IsOpen());
    QTest::qWait(300);
    SalvaScreenshot(frm.get(), "inglese-menu");
    frm->popMenu->ClosePopup();

    Clic(frm->btTabSetup);
    auto* setup = Pagina<TfmSetup>();
    ASSERT_NE(setup, nullptr);
    // Waits up to 20 s for the server's catalogue to fill the list, then lets the page settle
    // before its texts are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->ulSetup->Count() > 0; }, 20000));
    QTest::qWait(600);
    EXPECT_EQ(setup->txInfoSetup->Text(), "Applications available to install");
    SalvaScreenshot(frm.get(), "inglese-setup");

    Clic(frm->btTabStore);
    auto* store = Pagina<TfmStore>();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->uiList->Count() > 0; }, 20000));
    QTest::qWait(600);
    EXPECT_EQ(store->labCategorie->Text(), "CATEGORIES");
    // The catalogue's own texts are shown as the maker wrote them.
    TuiListNode* riga = store->uiList->Nodes().value(0);
    // The application's name is expected exactly once across the two title fields, untranslated.
    EXPECT_EQ(riga->GetsValoreName("txTitolo") + riga->GetsValoreName("txTitoloRowFull"), "Mondrix");
    SalvaScreenshot(frm.get(), "inglese-store");

    // A question of the message overlay answers with English buttons.
    TMsgFrame domanda(frm.get());
    // An mtQuestion box; its OK button must read YES, and a NO button must exist.
    ASSERT_TRUE(domanda.Msg(frm->layPage, mtQuestion, QStringLiteral("?"), QStringLiteral("PROVA")));
    QTest::qWait(600);
    auto* pannello = frm->findChild<TfmMsg*>();
    ASSERT_NE(pannello, nullptr);
    EXPECT_EQ(pannello->BOk->findChild<TText*>()->Text(), "YES");
    EXPECT_NE(pannello->findChild<TRectangle*>("btNO"), nullptr);
    SalvaScreenshot(frm.get(), "inglese-domanda");
}

TEST_F(Inglese, TheDataPageAsksForItsFieldsInEnglish) {
    // With the form empty, sending fails on its first field, and the hooked message uses that
    // field's English label.
    Clic(frm->layMasterMenu, QPoint(12, 20));
    Clic(frm->btDatiFatturaElettronica);
    QTest::qWait(600);
    auto* fe = qobject_cast<TfmRaccoltaDatiFE*>(frm->wsFrame->Frame());
    ASSERT_NE(fe, nullptr);
    EXPECT_EQ(fe->eRagioneSociale->Etichetta(), "Business or company name");
    SalvaScreenshot(frm.get(), "inglese-dati-fattura");
    Clic(fe->btInvia);
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_EQ(messaggi.first(), "Please check the field Business or company name");
}

// Which language a setting gives; with the translation gone the texts are Italian again.
TEST(Lingua, TheSettingChoosesTheTranslationAndItalianIsTheSource) {
    // Each row holds the setting, the code TLingua reports, and what tr gives for the Updates tab
    // while it lives: en_GB narrows to en, and de falls back to it.
    const struct {
        const char* impostata;
        const char* codice;
        const char* tab;
    } casi[] = {
        {"en", "en", "Updates"},
        {"en_GB", "en", "Updates"},
        {"it", "it", "Aggiornamenti"},
        {"de", "it", "Aggiornamenti"},  // no German translation: the source language stays
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.impostata);
        {
            // The inner block bounds the translation's lifetime; once it ends, tr returns the
            // Italian source text again.
            const TLingua lingua(QString::fromLatin1(c.impostata));
            EXPECT_EQ(lingua.Codice(), c.codice);
            EXPECT_EQ(TMainFrm::tr("Aggiornamenti"), c.tab);
        }
        EXPECT_EQ(TMainFrm::tr("Aggiornamenti"), "Aggiornamenti");
    }
}

}  // namespace
