/*
 * Tests TMsgFrame, which opens a message panel (TfmMsg) over a page control, keeps the open panels
 * in FrmList and reports each answer through OnMsgClose with the message's code and result. The
 * fixture builds a shown, active 900x675 window holding a filled page, a line of text and a line
 * edit, and records every answer as a "code=result" string. Tests drive the panels with real
 * clicks and keys sent to the window and check duplicate codes, side-by-side messages, buttons per
 * type, a hidden control being shown, scaling in a narrow window and the fade and blur effects.
 */
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window whose content a message covers, and the answers that arrive.
struct MsgFixture : ::testing::Test {
    TempHome home;
    TLayout form;
    // Owned by form as its child; fills the window.
    TRectangle* pagina = new TRectangle(&form);
    // Declared after form, so it is destroyed before form and pagina.
    TMsgFrame msg;
    QStringList answers;

    // The window must be active for key clicks to reach the focused panel.
    MsgFixture() {
        form.resize(900, 675);
        pagina->SetAlign(alClient);
        pagina->SetFill(0xFFF4F6F9);
        auto* riga = new TText(pagina);
        riga->SetText(QStringLiteral("Kwil Gestionale   21.04  →  21.05"));
        riga->SetFontSize(16);
        riga->setGeometry(40, 40, 500, 40);
        // A field of the page, where the focus goes when the panel lets it go.
        auto* campo = new QLineEdit(pagina);
        campo->setObjectName("etRicerca");
        campo->setGeometry(40, 100, 300, 30);
        msg.Title = QStringLiteral("Quorvane");
        // A message without code records "=" followed by the result number.
        msg.OnMsgClose = [this](QObject*, const QString& code, TMsgEventResult result, TMsgType, const QString&,
                                TuiListNode*, TRDSNode*) { answers << code + "=" + QString::number(result); };
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The most recently opened panel, or nullptr when none is open.
    TfmMsg* Ultimo() const { return msg.FrmList().isEmpty() ? nullptr : msg.FrmList().last().data(); }
    // The centre of a button in window coordinates, for clicks sent to the window.
    QPoint CentroBottone(TRectangle* b) const { return b->mapTo(&form, b->rect().center()); }
    void Premi(TRectangle* b) const {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, CentroBottone(b));
    }
    // A key as the keyboard sends it: to whatever holds the window's focus.
    void Tasto(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }
};

// Msg refuses a null control and a code that is already open; once answered, the same code opens
// again.
TEST_F(MsgFixture, ACodeAlreadyOpenIsNotOpenedTwice) {
    EXPECT_FALSE(msg.Msg(nullptr, mtQuestion, "x"));
    EXPECT_TRUE(msg.Msg(pagina, mtQuestion, "Continuare?", "CONFERMA"));
    EXPECT_FALSE(msg.Msg(pagina, mtQuestion, "Continuare?", "CONFERMA"));
    EXPECT_EQ(msg.FrmList().size(), 1);
    Premi(Ultimo()->BOk);
    EXPECT_EQ(answers, QStringList({"CONFERMA=" + QString::number(meYes)}));
    EXPECT_TRUE(msg.FrmList().isEmpty());
    // Answered, the code can be used again.
    EXPECT_TRUE(msg.Msg(pagina, mtQuestion, "Continuare?", "CONFERMA"));
}

// Messages without code are not treated as duplicates; closing the second then the first reports
// meOk twice with an empty code.
TEST_F(MsgFixture, MessagesWithoutCodeOpenSideBySideAndEachIsAnswered) {
    EXPECT_TRUE(msg.Msg(pagina, mtInformation, "Primo"));
    TfmMsg* primo = Ultimo();
    EXPECT_TRUE(msg.Msg(pagina, mtInformation, "Secondo"));
    TfmMsg* secondo = Ultimo();
    EXPECT_EQ(msg.FrmList().size(), 2);
    Premi(secondo->BOk);
    Premi(primo->BOk);
    EXPECT_EQ(answers, QStringList({"=" + QString::number(meOk), "=" + QString::number(meOk)}));
}

// Each type and action is run twice, the second pass after a resize, so answers still arrive once
// the panel has been rebuilt for a new size.
TEST_F(MsgFixture, ButtonsAndKeysGiveTheirAnswers) {
    const struct {
        TMsgType type;
        const char* action;  // a key, or a button by caption
        TMsgEventResult result;
    } cases[] = {
        {mtQuestion, "SI", meYes},       {mtQuestion, "NO", meNo},         {mtQuestion, "Enter", meYes},
        {mtQuestion, "Esc", meNo},       {mtError, "Enter", meOk},         {mtError, "Esc", meOk},
        {mtWarning, "OK", meOk},         {mtInformation, "Esc", meOk},
    };
    for (const bool ridimensiona : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.action) + " on type " + std::to_string(c.type) +
                         (ridimensiona ? " after a resize" : ""));
            answers.clear();
            ASSERT_TRUE(msg.Msg(pagina, c.type, "Domanda?", "CODICE"));
            TfmMsg* panel = Ultimo();
            // The card's fade ends by taking the picture again; a resize of the window does too.
            QTest::qWait(300);
            if (ridimensiona) {
                // Alternates the width between 900 and 760 so every case really changes the size.
                form.resize(form.width() == 900 ? 760 : 900, 675);
                QTest::qWait(50);
            }
            const QString action = QString::fromLatin1(c.action);
            if (action == "Enter") Tasto(Qt::Key_Return);
            else if (action == "Esc") Tasto(Qt::Key_Escape);
            else Premi(qobject_cast<TRectangle*>(panel->findChild<TText*>(action)->parentWidget()));
            EXPECT_EQ(answers, QStringList({"CODICE=" + QString::number(c.result)}));
            if (!answers.isEmpty()) continue;
            panel->Premi(panel->BOk);  // not answered: closed, so that the next case starts alone
        }
    }
}

// A question has a filled "SI" in msg.Color to the right of an outlined 110 wide cancel button and
// shows msg.Title; an error has only an "OK" button at 30 pixels.
TEST_F(MsgFixture, QuestionsHaveFilledSiAndOutlinedNoOthersOnlyOk) {
    msg.Msg(pagina, mtQuestion, "Interrompere l'installazione in corso?", "STOPINSTALL");
    TfmMsg* q = Ultimo();
    ASSERT_NE(q->BOk, nullptr);
    ASSERT_NE(q->BAnnulla, nullptr);
    EXPECT_EQ(q->BAnnullaYesNo, nullptr);
    EXPECT_EQ(q->BOk->Fill(), msg.Color);
    EXPECT_EQ(q->BAnnulla->Fill(), 0xFFF2F2F2u);
    EXPECT_EQ(q->BAnnulla->width(), 110);
    EXPECT_GT(q->BOk->x(), q->BAnnulla->x());  // "SI" at the right end
    EXPECT_EQ(q->TitleText()->Text(), "Quorvane");

    msg.Msg(pagina, mtError, "Errore");
    TfmMsg* e = Ultimo();
    EXPECT_EQ(e->BAnnulla, nullptr);
    EXPECT_EQ(e->BOk->findChild<TText*>()->Text(), "OK");
    EXPECT_EQ(e->BOk->findChild<TText*>()->font().pixelSize(), 30);
}

// A hidden control is shown while its message is open and hidden again after the answer; one
// already visible stays visible.
TEST_F(MsgFixture, AHiddenControlIsShownWhileItsMessageIsOpen) {
    pagina->hide();
    ASSERT_TRUE(msg.Msg(pagina, mtInformation, "Installazione completata", "INSTALLED"));
    EXPECT_TRUE(pagina->isVisible());
    Premi(Ultimo()->BOk);
    EXPECT_TRUE(pagina->isHidden());
    // A visible control stays visible after its answer.
    pagina->show();
    msg.Msg(pagina, mtInformation, "x");
    Premi(Ultimo()->BOk);
    EXPECT_TRUE(pagina->isVisible());
}

TEST_F(MsgFixture, TheCardShrinksToNinetyPercentOfANarrowWindow) {
    form.resize(300, 700);
    msg.AllEffect = false;
    msg.Msg(pagina, mtWarning, "Spazio su disco insufficiente");
    TfmMsg* panel = Ultimo();
    // 270 is 90% of the 300 wide window; the height keeps the 512 to 345 ratio: 345*270/512 =
    // 181.9, rounded to 182.
    EXPECT_EQ(panel->Card()->width(), 270);
    EXPECT_EQ(panel->Card()->height(), qRound(345 * 270.0 / 512));
    EXPECT_EQ(panel->Card()->geometry().center().x(), panel->rect().center().x());
    SalvaScreenshot(&form, "messaggio_stretto");
    // Wide again: back to the design size.
    form.resize(900, 675);
    QTest::qWait(20);
    // At 900 wide, 90% would be 810, so the card returns to 512.
    EXPECT_EQ(panel->Card()->width(), 512);
}

// Without effects the card and tint are fully opaque at once, the picture has no blur stack yet is
// not empty; with effects the card starts faded and, once Softness stops animating (up to 100
// waits of 50 ms), is opaque with softness 0.2.
TEST_F(MsgFixture, WithoutEffectsThePanelShowsAtOnceUnblurred) {
    msg.AllEffect = false;
    msg.Msg(pagina, mtInformation, "x");
    TfmMsg* panel = Ultimo();
    EXPECT_DOUBLE_EQ(OpacityOf(panel->Card()), 1.0);
    EXPECT_DOUBLE_EQ(OpacityOf(panel->Tint()), 1.0);
    EXPECT_EQ(StackOf(panel->Picture()), nullptr);
    EXPECT_FALSE(panel->Picture()->IsEmpty());

    msg.AllEffect = true;
    msg.Msg(pagina, mtInformation, "y");
    panel = Ultimo();
    EXPECT_LT(OpacityOf(panel->Card()), 1.0);
    // The blur grows to 0.2 over a second while the card fades in.
    for (int i = 0; i < 100 && IsAnimating(StackOf(panel->Picture()), "Softness"); ++i) QTest::qWait(50);
    EXPECT_DOUBLE_EQ(OpacityOf(panel->Card()), 1.0);
    ASSERT_NE(StackOf(panel->Picture()), nullptr);
    EXPECT_NEAR(StackOf(panel->Picture())->Softness(), 0.2, 1e-6);
}

// Each type is left 1.1 s so the fade and blur finish before the screenshot, then Escape answers
// it, giving four answers.
TEST_F(MsgFixture, ScreenshotOfEachType) {
    const struct { TMsgType type; const char* name; const char* text; } cases[] = {
        {mtQuestion, "messaggio_domanda", "La cartella non è vuota, saranno sovrascritti tutti i file.\n\nContinuare?"},
        {mtWarning, "messaggio_avviso", "Spazio su disco insufficiente per completare l'installazione."},
        {mtInformation, "messaggio_informazione", "Installazione completata"},
        {mtError, "messaggio_errore", "Impossibile scaricare il file dal server."},
    };
    for (const auto& c : cases) {
        msg.Msg(pagina, c.type, QString::fromUtf8(c.text));
        QTest::qWait(1100);
        SalvaScreenshot(&form, c.name);
        Tasto(Qt::Key_Escape);
    }
    EXPECT_EQ(answers.size(), 4);
}

}  // namespace
