// The window without a mouse: the real main window and its pages driven by
// keys sent to the focused widget, and what accessibility tools read of them.
#include "FinestraOfferta.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "pages/CampoDati.h"
#include "ui/controls/WsCheck.h"
#include "pages/FmAggiornamenti.h"
#include "pages/FmRaccoltaDatiFE.h"
#include "pages/FmSetup.h"
#include "support/AnelloFocus.h"
#include "support/Screenshot.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Accessibile {
    QAccessible::Role ruolo;
    QString nome;
    QAccessible::State stato;
};

// Returns an empty Accessibile (NoRole, empty name, default state) when Qt has no accessible
// interface for the widget, so a role or name expectation fails instead of a null interface being
// used.
Accessibile LeggiAccessibile(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    if (!i) return {QAccessible::NoRole, {}, {}};
    return {i->role(), i->text(QAccessible::Name), i->state()};
}

// The main window of a customer with a code.
class Tastiera : public ::testing::Test, public FinestraOfferta {
protected:
    // A fatal assertion here ends SetUp, and gtest then skips the test body, so no test runs
    // against a window that failed to open; pagina stays null until the last step succeeds.
    void SetUp() override {
        ASSERT_TRUE(Prepara("CodiceCliente=ABC123\r\n"));
        ASSERT_TRUE(Apri());
        pagina = Aggiornamenti();
    }

    // Tab until `w` has the focus; false when it never comes.
    bool TabFino(const QWidget* w) const {
        // The focus is checked before each press, so no key is sent when `w` already has it; the
        // 80-press bound ends the loop when `w` is outside the tab chain instead of cycling
        // through it forever.
        for (int i = 0; i < 80 && QApplication::focusWidget() != w; ++i) Premi(Qt::Key_Tab);
        return QApplication::focusWidget() == w;
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    // The updates page shown when the window opens, set by SetUp; the tests reach its list and its
    // buttons through it.
    TfmAggiornamenti* pagina = nullptr;
};

TEST_F(Tastiera, TheTopBarTellsWhatItsControlsAreAndTheArrowsAndEnterWorkThem) {
    // Each row pairs a control with the role and name a screen reader must announce; every control
    // listed must also report itself as focusable.
    const struct {
        QWidget* w;
        QAccessible::Role ruolo;
        const char* nome;
    } casi[] = {
        {frm->layMasterMenu, QAccessible::Button, "Menu"},
        {frm->btTabAggiornamenti, QAccessible::PageTab, "Aggiornamenti"},
        {frm->btTabSetup, QAccessible::PageTab, "Setup"},
        {frm->btTabStore, QAccessible::PageTab, "Store"},
        {frm->btImpostaPassword, QAccessible::MenuItem, "Imposta password"},
        {pagina->btAggiornaTutto, QAccessible::Button, "Aggiorna tutto"},
    };
    for (const auto& c : casi) {
        // Labels each failing expectation with the control's name, so one loop covers all six
        // controls without hiding which one failed.
        SCOPED_TRACE(c.nome);
        const Accessibile a = LeggiAccessibile(c.w);
        EXPECT_EQ(a.ruolo, c.ruolo);
        EXPECT_EQ(a.nome, c.nome);
        EXPECT_TRUE(a.stato.focusable);
    }
    // The selected state marks the current tab: the updates page is open at start, so only its tab
    // is selected.
    EXPECT_TRUE(LeggiAccessibile(frm->btTabAggiornamenti).stato.selected);
    EXPECT_FALSE(LeggiAccessibile(frm->btTabSetup).stato.selected);

    // The tabs: the arrows walk along them, Enter opens the page.
    ASSERT_TRUE(TabFino(frm->btTabAggiornamenti));
    // An arrow key moves the focus to the next tab but does not switch the page; only Return or
    // Space opens it.
    Premi(Qt::Key_Right);
    EXPECT_EQ(Focus(), frm->btTabSetup);
    SalvaScreenshot(frm.get(), "tastiera-scheda");
    Premi(Qt::Key_Return);
    // The page change is not immediate, so the test polls up to 5 s for the current frame to
    // become the setup page before checking the tab's selected state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<TfmSetup*>(frm->SwipeMenu->CurrentFrame()); }, 5000));
    EXPECT_TRUE(LeggiAccessibile(frm->btTabSetup).stato.selected);
    Premi(Qt::Key_Left);
    EXPECT_EQ(Focus(), frm->btTabAggiornamenti);
    // Space opens a tab just as Return does, taking the window back to the page kept by SetUp.
    Premi(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frm->SwipeMenu->CurrentFrame() == pagina; }, 5000));

    // The menu: Enter opens it on its first entry, the arrows move, Esc shuts it and gives the focus back.
    Premi(Qt::Key_Tab, Qt::ShiftModifier);
    // Shift+Tab from the first tab lands on the menu button, so the menu comes just before the
    // tabs in the tab chain.
    ASSERT_EQ(Focus(), frm->layMasterMenu);
    // Key_Enter, the keypad key, opens the menu too, and the focus goes straight to its first
    // entry.
    Premi(Qt::Key_Enter);
    ASSERT_TRUE(frm->popMenu->IsOpen());
    EXPECT_EQ(Focus(), frm->btDatiFatturaElettronica);
    // Each Down press moves one entry down, in the order the menu lists them.
    Premi(Qt::Key_Down);
    EXPECT_EQ(Focus(), frm->btRaccoltaDatiVuroStore);
    Premi(Qt::Key_Down);
    EXPECT_EQ(Focus(), frm->btCronologia);
    Premi(Qt::Key_Down);
    EXPECT_EQ(Focus(), frm->btImpostaPassword);
    // Gives the open menu time to be painted before the screenshot is taken.
    QTest::qWait(300);
    SalvaScreenshot(frm.get(), "tastiera-menu");
    // Esc both closes the menu and hands the focus back to the button that opened it.
    Premi(Qt::Key_Escape);
    EXPECT_FALSE(frm->popMenu->IsOpen());
    EXPECT_EQ(Focus(), frm->layMasterMenu);
}

TEST_F(Tastiera, EnterOnACardDownloadsAsATapDoes) {
    // The first card of the updates list; the check below stops the test when the list has no
    // card.
    TuiListNode* scheda = pagina->uiList->Nodes().value(0);
    ASSERT_NE(scheda, nullptr);
    QWidget* scarica = scheda->FindObj("btAppdownload");
    ASSERT_NE(scarica, nullptr);
    const Accessibile a = LeggiAccessibile(scarica);
    EXPECT_EQ(a.ruolo, QAccessible::Button);
    // The button's name carries the version on offer (21.05), while the card's own text names the
    // installed one (21.04).
    EXPECT_EQ(a.nome, "Disponibile versione 21.05");
    // The texts of the card read as such.
    const Accessibile versione = LeggiAccessibile(scheda->FindObj("txAppVersion"));
    EXPECT_EQ(versione.ruolo, QAccessible::StaticText);
    EXPECT_EQ(versione.nome, "versione 21.04");

    ASSERT_TRUE(TabFino(scarica));
    SalvaScreenshot(frm.get(), "tastiera-scheda-aggiornamento");
    Premi(Qt::Key_Return);
    // The download is done when the card's version text reads 21.05; the 60 s limit leaves room
    // for the download itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda->GetsValoreName("txAppVersion") == "versione 21.05"; }, 60000));
}

TEST_F(Tastiera, SpaceSkipsTheOfferAndOffersItAgain) {
    TuiListNode* scheda = pagina->uiList->Nodes().value(0);
    ASSERT_NE(scheda, nullptr);
    QWidget* salta = scheda->FindObj("btSalta");
    ASSERT_NE(salta, nullptr);
    EXPECT_EQ(LeggiAccessibile(salta).ruolo, QAccessible::Button);
    EXPECT_EQ(LeggiAccessibile(salta).nome, "Salta questa versione");
    ASSERT_TRUE(TabFino(salta));
    Premi(Qt::Key_Space);
    // After the skip the download button is hidden, yet the focus stays on the same button, whose
    // name now tells the opposite action.
    EXPECT_FALSE(scheda->FindObj("btAppdownload")->isVisible());
    EXPECT_EQ(Focus(), salta);
    EXPECT_EQ(LeggiAccessibile(salta).nome, "Offri di nuovo");
    // More than 20 ring points means the focus ring is drawn; the tests read 0 as no ring.
    EXPECT_GT(PuntiDellAnello(salta), 20);
    QTest::qWait(400);  // the press's feedback fades
    SalvaScreenshot(frm.get(), "tastiera-versione-saltata");
    Premi(Qt::Key_Space);
    // A second Space undoes the skip: the download comes back and the name returns to its first
    // text.
    EXPECT_TRUE(scheda->FindObj("btAppdownload")->isVisible());
    EXPECT_EQ(LeggiAccessibile(salta).nome, "Salta questa versione");
}

TEST_F(Tastiera, TheFocusRingShowsAfterKeysAndNotAfterTaps) {
    // A tap on a card's download hides the control it pressed; wherever the
    // focus goes then, it shows no ring.
    TuiListNode* scheda = pagina->uiList->Nodes().value(0);
    ASSERT_NE(scheda, nullptr);
    // A mouse click, not a key, so the focus that follows must show no ring.
    Clic(scheda->FindObj("btAppdownload"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheda->GetsValoreName("txAppVersion") == "versione 21.05"; }, 60000));
    // Lets the focus settle after the card changes, before the focused widget is read.
    QTest::qWait(100);
    ASSERT_NE(Focus(), nullptr);
    // The object name in the message shows which widget ended up with the focus.
    EXPECT_EQ(PuntiDellAnello(Focus()), 0) << Focus()->objectName().toStdString();
    SalvaScreenshot(frm.get(), "tastiera-dopo-tocco");

    // The keyboard brings it back, a tap elsewhere takes it off the same control.
    ASSERT_TRUE(TabFino(frm->btTabSetup));
    EXPECT_GT(PuntiDellAnello(frm->btTabSetup), 20);
    // Clicking a spot of the page at (12, 12) leaves the focus on the tab but takes the ring off
    // it.
    Clic(pagina, QPoint(12, 12));
    ASSERT_EQ(Focus(), frm->btTabSetup);
    EXPECT_EQ(PuntiDellAnello(frm->btTabSetup), 0);
    // The next key press puts the ring back, now on the control it moved to.
    Premi(Qt::Key_Right);
    EXPECT_EQ(Focus(), frm->btTabStore);
    EXPECT_GT(PuntiDellAnello(frm->btTabStore), 20);
}

TEST_F(Tastiera, TheSetupRowsOpenWithEnterAndTheirPackagesTakeTheFocus) {
    // Switches the page directly, without keys, since only the rows of the setup page are under
    // test.
    frm->TabClick(frm->btTabSetup);
    auto* setup = qobject_cast<TfmSetup*>(frm->SwipeMenu->CurrentFrame());
    ASSERT_NE(setup, nullptr);
    // The application's row and its two packages, shut.
    ASSERT_TRUE(QTest::qWaitFor([&] { return setup->ulSetup->Count() == 3; }, 20000));
    QTest::qWait(600);
    TuiListNode* pacchetto = setup->ulSetup->Nodes().value(1);
    // The package rows stay hidden until their application's row is opened.
    ASSERT_FALSE(pacchetto->Visible());
    QWidget* riga = setup->ulSetup->Nodes().value(0)->MainObj();
    // Only the first 21 characters are compared, because the row's name goes on past the
    // application's name.
    EXPECT_EQ(LeggiAccessibile(riga).nome.left(21), "Mondrix - Contabilita");
    ASSERT_TRUE(TabFino(riga));
    Premi(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pacchetto->Visible(); }, 5000));
    QTest::qWait(600);
    // Down from an opened row enters its first package and lands on its install button.
    Premi(Qt::Key_Down);
    ASSERT_NE(Focus(), nullptr);
    EXPECT_EQ(Focus()->objectName(), "btDownloadSetup");
    EXPECT_EQ(LeggiAccessibile(Focus()).nome, "Installa");
    SalvaScreenshot(frm.get(), "tastiera-setup");
}

TEST_F(Tastiera, DialogsTakeTheFocusAndEscClosesThem) {
    // The data page from the menu, without the mouse: its first field takes the focus.
    ASSERT_TRUE(TabFino(frm->layMasterMenu));
    // Return opens the menu on its first entry, the e-invoice data; the second Return opens that
    // page as an overlay.
    Premi(Qt::Key_Return);
    ASSERT_EQ(Focus(), frm->btDatiFatturaElettronica);
    Premi(Qt::Key_Return);
    QTest::qWait(600);
    auto* fe = qobject_cast<TfmRaccoltaDatiFE*>(frm->wsFrame->Frame());
    ASSERT_NE(fe, nullptr);
    ASSERT_TRUE(frm->isOverlayAperto());
    // The focus goes to the inner line edit of the first field, not to the field's container.
    EXPECT_EQ(Focus(), fe->eRagioneSociale->Edit);
    const Accessibile campo = LeggiAccessibile(fe->eRagioneSociale->Edit);
    EXPECT_EQ(campo.ruolo, QAccessible::EditableText);
    EXPECT_EQ(campo.nome, "Denominazione attività o ragione sociale");
    // Types into whatever has the focus, so the field's own Testo proves the keys reached it.
    QTest::keyClicks(Focus(), "Rossi");
    EXPECT_EQ(fe->eRagioneSociale->Testo(), "Rossi");
    const Accessibile spunta = LeggiAccessibile(fe->ckSocioUnico);
    EXPECT_EQ(spunta.ruolo, QAccessible::CheckBox);
    EXPECT_EQ(spunta.nome, "Socio unico");
    EXPECT_FALSE(spunta.stato.checked);
    ASSERT_TRUE(TabFino(fe->ckSocioUnico));
    Premi(Qt::Key_Space);
    // Space ticks the checkbox, read back through its accessible checked state.
    EXPECT_TRUE(LeggiAccessibile(fe->ckSocioUnico).stato.checked);
    SalvaScreenshot(frm.get(), "tastiera-dati-fattura");
    // With data typed, Esc asks first; Enter answers yes.
    Premi(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fe->MsgFrame1->FrmList().isEmpty(); }, 5000));
    QTest::qWait(400);
    EXPECT_TRUE(frm->isOverlayAperto());
    EXPECT_EQ(Focus(), fe->MsgFrame1->FrmList().last().data());
    Premi(Qt::Key_Return);
    // Return answers yes to the confirmation, which closes the overlay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->isOverlayAperto(); }, 5000));

    // A question of the message overlay: Tab reaches its buttons, Esc answers no.
    TMsgFrame domanda;
    QString risposta;
    // Maps the result to "si", "no" or "altro", so any answer at all makes risposta non-empty, and
    // only a no matches the check below.
    domanda.OnMsgClose = [&](QObject*, const QString&, TMsgEventResult r, TMsgType, const QString&, TuiListNode*,
                             TRDSNode*) { risposta = r == meYes ? "si" : r == meNo ? "no" : "altro"; };
    ASSERT_TRUE(domanda.Msg(frm->layPage, mtQuestion, QStringLiteral("Continuare?"), QStringLiteral("PROVA")));
    QTest::qWait(600);
    // Finds the message panel by its type anywhere under the window, since the frame places it
    // itself.
    auto* pannello = frm->findChild<TfmMsg*>();
    ASSERT_NE(pannello, nullptr);
    ASSERT_TRUE(TabFino(pannello->BOk));
    EXPECT_EQ(LeggiAccessibile(pannello->BOk).nome, "SI");
    EXPECT_EQ(LeggiAccessibile(pannello->BOk).ruolo, QAccessible::Button);
    SalvaScreenshot(frm.get(), "tastiera-domanda");
    // Esc answers no, not yes, even though the focus is on the yes button.
    Premi(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !risposta.isEmpty(); }, 5000));
    EXPECT_EQ(risposta, "no");
}

}  // namespace
