// Styled controls: self-sizing texts and layouts, the switch, the tap
// feedback, the edit's display and the button's click.
#include "support/Screenshot.h"
#include "ui/controls/TapFeedback.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/controls/UiLay.h"
#include "ui/controls/UiText.h"
#include "ui/controls/WsCheck.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Layout.h"
#include "ui/kit/Shapes.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Animations end at once, so that the results can be read right away.
struct NoAnimations {
    NoAnimations() { SetAnimationsEnabled(false); }
    // Restores animations when the scope ends, also when an ASSERT returns early, so later tests
    // in the same process run with animations on.
    ~NoAnimations() { SetAnimationsEnabled(true); }
};

// One row of the empty-text table. The expected height is the larger of margin and minimum: margin
// 30 with minimum 20 gives 30, margin 6 with minimum 20 gives 20.
struct EmptyTextCase {
    const char* name;
    qreal margin, minHeight;
    int expected;
};

class EmptyTextHeight : public ::testing::TestWithParam<EmptyTextCase> {};

TEST_P(EmptyTextHeight, TakesTheMarginOrTheMinimum) {
    TuiText t;
    // The starting height of 50 must be replaced. Margin and minimum are set before auto-adapt is
    // turned on, so adapting on an empty text yields the expected value.
    t.resize(200, 50);
    t.SetHeightMargin(GetParam().margin);
    t.SetMinHeight(GetParam().minHeight);
    t.SetAutoAdaptHeight(true);
    EXPECT_EQ(t.height(), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyTextHeight,
                         ::testing::Values(EmptyTextCase{"margin", 6, 0, 6}, EmptyTextCase{"minimum wins", 6, 20, 20},
                                           EmptyTextCase{"margin wins", 30, 20, 30}, EmptyTextCase{"nothing", 0, 0, 0}),
                         [](const auto& info) {
                             // gtest parameter names may hold only letters, digits and
                             // underscores, so spaces become underscores: "minimum wins" becomes
                             // "minimum_wins".
                             std::string n = info.param.name;
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(UiText, GrowsWithWrappedTextAndRespectsTheMaximum) {
    TuiText t;
    t.resize(120, 10);
    t.SetWordWrap(true);
    t.SetAutoAdaptHeight(true);
    t.SetText("una riga");
    // Height of one wrapped line at width 120. The long text below must take more than twice this.
    const int one = t.height();
    EXPECT_GT(one, 0);
    t.SetText("molte parole che non stanno in una sola riga di centoventi punti di larghezza");
    EXPECT_GT(t.height(), 2 * one);
    t.SetMaxHeight(one + 3);
    // AdaptHeight(true) is called so that the new maximum takes effect. The height must be exactly
    // the cap, one line plus 3.
    t.AdaptHeight(true);
    EXPECT_EQ(t.height(), one + 3);
}

TEST(UiText, LinkedTextFollowsBelowWithItsMarginUnlessEmpty) {
    NoAnimations still;
    TLayout holder;
    holder.resize(300, 400);
    auto* first = new TuiText(&holder);
    first->setGeometry(0, 10, 200, 20);
    first->SetWordWrap(true);
    auto* second = new TuiText(&holder);
    second->setGeometry(0, 40, 200, 20);
    second->SetText("sotto");
    // second is linked below first. When first's height changes, second moves to first's top plus
    // its height plus the margin: 10 + 50 + 8 = 68.
    first->SetRelativeText(second);
    first->SetRelativeMargin(8);
    first->SetHeight(50);
    EXPECT_EQ(second->y(), 10 + 50 + 8);
    // An empty linked text gets no margin, so it moves to 10 + 70 = 80.
    second->SetText(QString());
    first->SetHeight(70);
    EXPECT_EQ(second->y(), 10 + 70);
}

TEST(UiText, AGrowingTextMakesThePanelAboveItFollow) {
    NoAnimations still;
    // Four kinds of container above the text. pannello is the container placed in the window;
    // padre is the text's direct parent.
    enum Sopra { PannelloCheSiAdatta, PannelloSemplice, LayoutDentroPannello, SoloLayout };
    const struct { const char* name; Sopra sopra; } cases[] = {
        {"parent: a kit panel that adapts", PannelloCheSiAdatta},
        {"parent: a plain kit panel", PannelloSemplice},
        {"parent's parent: a plain kit panel", LayoutDentroPannello},
        {"parent: a plain layout", SoloLayout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLayout window;
        window.resize(400, 600);
        QWidget* pannello = nullptr;
        QWidget* padre = nullptr;
        // pannello and padre are the same widget except in LayoutDentroPannello, where a plain
        // TLayout at y 10 sits between them.
        if (c.sopra == SoloLayout) {
            pannello = padre = new TLayout(&window);
        } else {
            auto* lay = new TuiLay(&window);
            lay->SetAutoAdaptHeight(c.sopra == PannelloCheSiAdatta);
            pannello = padre = lay;
            if (c.sopra == LayoutDentroPannello) {
                padre = new TLayout(lay);
                padre->setGeometry(0, 10, 200, 40);
            }
        }
        pannello->setGeometry(0, 0, 200, 60);
        auto* testo = new TuiText(padre);
        testo->setGeometry(0, 5, 120, 20);
        testo->SetWordWrap(true);
        // The one-line text set next fixes the starting heights that the growth is measured from.
        testo->SetAutoSizeParent(true);
        testo->SetAutoAdaptHeight(true);
        testo->SetText("una riga");
        const int pannelloPrima = pannello->height(), padrePrima = padre->height(), testoPrima = testo->height();

        testo->SetText("molte parole che non stanno in una sola riga di centoventi punti di larghezza");
        const int crescita = testo->height() - testoPrima;
        // Checks that wrapping really added lines; without growth the equalities below could hold
        // even if the containers never reacted.
        ASSERT_GT(crescita, 20);
        switch (c.sopra) {
        case PannelloCheSiAdatta:
        case PannelloSemplice:
            // A kit panel, whether adapting or not, must end exactly at the text's bottom.
            // geometry().bottom() is top + height - 1, hence the + 1.
            EXPECT_EQ(pannello->height(), testo->geometry().bottom() + 1);
            break;
        case LayoutDentroPannello:
            // The layout in between grows by the text's growth, and the panel then fits around
            // that layout.
            EXPECT_EQ(padre->height(), padrePrima + crescita);
            EXPECT_EQ(pannello->height(), padre->geometry().bottom() + 1);
            break;
        case SoloLayout:
            // A plain layout does not fit to the text; it just grows by the same amount.
            EXPECT_EQ(pannello->height(), pannelloPrima + crescita);
            break;
        }
    }
}

TEST(UiText, AnimatedHeightReportsItsTargetAndRaisesBeginAndEnd) {
    TuiText t;
    t.resize(100, 20);
    t.SetAnimationEffect(true);
    int begins = 0, ends = 0;
    t.OnAdaptHeightBegin = [&](QObject*) { ++begins; };
    t.OnAdaptHeightEnd = [&](QObject*) { ++ends; };
    // With the animation effect on, HeightText reports the target 80 at once, while height() stays
    // below it until the transition ends. OnAdaptHeightBegin fires once, when the change starts.
    t.SetHeight(80);
    EXPECT_EQ(t.HeightText(), 80);
    EXPECT_LT(t.height(), 80);
    EXPECT_EQ(begins, 1);
    // 600 ms is expected to outlast the height animation; after it the end callback must have run
    // exactly once.
    QTest::qWait(600);
    EXPECT_EQ(t.height(), 80);
    EXPECT_EQ(ends, 1);
}

TEST(UiLay, AdaptsToItsChildrenWithinTheLimits) {
    TuiLay lay;
    lay.resize(200, 10);
    auto* child = new TLayout(&lay);
    // The child reaches y 20 + 280 = 300, and with the bottom margin of 5 the fitted height is
    // 305. AdaptHeight(false) returns this value, and the checks that follow read height() only
    // after auto-adapt or AdaptHeight(true).
    child->setGeometry(0, 20, 50, 280);
    lay.SetBottomMargin(5);
    EXPECT_EQ(lay.AdaptHeight(false), 305);
    // The maximum of 100 caps the 305, and turning auto-adapt on applies it at once.
    lay.SetMaxHeight(100);
    lay.SetAutoAdaptHeight(true);
    EXPECT_EQ(lay.height(), 100);
    // A maximum of 0 lifts the cap. The minimum of 400 then wins over the content's 305.
    lay.SetMaxHeight(0);
    lay.SetMinHeight(400);
    lay.AdaptHeight(true);
    EXPECT_EQ(lay.height(), 400);
}

TEST(UiLay, ClientAlignedChildrenCountOnlyWithAMinimumHeight) {
    TuiLay lay;
    lay.resize(200, 50);
    auto* filler = new TuiLay(&lay);
    // The client-aligned filler is left out while it has no minimum, so only the text counts: 10 +
    // 30 = 40.
    filler->SetAlign(alClient);
    auto* text = new TuiText(&lay);
    text->setGeometry(0, 10, 100, 30);
    EXPECT_EQ(lay.AdaptHeight(false), 40);
    // With a minimum of 90 the filler counts, and 90 beats the text's 40.
    filler->SetMinHeight(90);
    EXPECT_EQ(lay.AdaptHeight(false), 90);
}

TEST(UiLay, ShapeNamesRoundTrip) {
    // Every shape turns into its name and back into itself. An unknown name falls back to sNone.
    for (TRectShape s : {sNone, sRectangle, sRoundedRectangle, sCurvedRectangle, sElongatedHexagon, sLeafRectangle})
        EXPECT_EQ(TuiLay::SetStShape(TuiLay::GetStShape(s)), s);
    EXPECT_EQ(TuiLay::SetStShape("nothing"), sNone);
}

// ---- the switch ----

TEST(WsCheck, SettingTheSameValueRaisesNoChangeButReappliesTheLook) {
    NoAnimations still;
    TwsCheck sw;
    int changes = 0;
    sw.OnChange = [&](QObject*) { ++changes; };
    // The first change raises OnChange once and moves the knob to x = 40 - 1 - knob width. This
    // leaves one pixel at the right, as x = 1 leaves at the left when unchecked.
    sw.SetChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sw.Knob()->x(), 40 - 1 - sw.Knob()->width());
    EXPECT_EQ(sw.Track()->FillColor(), sw.ColorChecked());
    // Someone paints the knob; setting the same value puts the look back.
    sw.Knob()->SetFill(0xFF000000);
    // Setting the same value raises no OnChange, yet the knob's fill goes back to white over the
    // black set above.
    sw.SetChecked(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sw.Knob()->FillColor(), QColor(Qt::white));
    // The unchecked look is a white track, with the unchecked colour as the track's stroke and as
    // the knob's fill.
    sw.SetChecked(false);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(sw.Knob()->x(), 1);
    EXPECT_EQ(sw.Track()->FillColor(), QColor(Qt::white));
    EXPECT_EQ(sw.Track()->StrokeColor(), sw.ColorUnChecked());
    EXPECT_EQ(sw.Knob()->FillColor(), sw.ColorUnChecked());
}

TEST(WsCheck, ClicksOnTrackOrCaptionToggleButNotOnTheSubCaption) {
    NoAnimations still;
    TwsCheck sw;
    sw.resize(260, 48);
    sw.SetCaption("Fatturazione elettronica");
    sw.SetSubCaption("Invia le fatture al Sistema di Interscambio");
    sw.show();
    // Mouse clicks need an exposed window. ASSERT ends the test instead of clicking a widget that
    // is not shown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sw));
    // (20,10) falls on the track and (60,6) on the caption line, and both toggle. (60,40) falls on
    // the sub-caption line below and must leave the state as it was.
    QTest::mouseClick(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_TRUE(sw.isChecked());
    QTest::mouseClick(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(60, 6));
    EXPECT_FALSE(sw.isChecked());
    QTest::mouseClick(&sw, Qt::LeftButton, Qt::NoModifier, QPoint(60, 40));
    EXPECT_FALSE(sw.isChecked());
    SalvaScreenshot(&sw, "kit-wscheck");
}

TEST(WsCheck, KnobGlidesOverAFifthOfASecond) {
    // No NoAnimations here. The knob's Position.X animation must be running right after the change
    // and be over within 300 ms.
    TwsCheck sw;
    sw.SetChecked(true);
    EXPECT_TRUE(IsAnimating(sw.Knob(), "Position.X"));
    QTest::qWait(300);
    EXPECT_FALSE(IsAnimating(sw.Knob(), "Position.X"));
    EXPECT_EQ(sw.Knob()->x(), 40 - 1 - sw.Knob()->width());
}

// ---- tap feedback ----

TEST(TapFeedback, ColourZeroOnARectangleOnlyFadesIn) {
    TRectangle r;
    r.SetFill(0xFF112233);
    // Colour 0 means no flash. The opacity drops to about 0.6 and fades back to 1 with the fill
    // untouched, and no effect stack remains afterwards.
    TapFeedback(&r, 0, 0.6);
    EXPECT_NEAR(OpacityOf(&r), 0.6, 0.05);
    EXPECT_EQ(r.Fill(), 0xFF112233u);
    QTest::qWait(550);
    EXPECT_DOUBLE_EQ(OpacityOf(&r), 1.0);
    EXPECT_EQ(StackOf(&r), nullptr);
}

TEST(TapFeedback, FlashesTheColourAndReturnsToTheOwnOne) {
    TuiLay lay;
    lay.SetColor(0xFF112233);
    TRectangle rect;
    rect.SetFill(0xFF445566);
    TText text;
    text.SetFontColor(KitColor(0xFF778899));
    // One flash colour serves three kinds of control: the panel's Color, the rectangle's Fill and
    // the text's FontColor each take it at once.
    TapFeedback(&lay, 0xFFFF0000, 0.6);
    TapFeedback(&rect, 0xFFFF0000, 0.6);
    TapFeedback(&text, 0xFFFF0000, 0.6);
    EXPECT_EQ(lay.Color(), 0xFFFF0000u);
    EXPECT_EQ(rect.Fill(), 0xFFFF0000u);
    EXPECT_EQ(text.FontColor(), KitColor(0xFFFF0000));
    // A second press during the flash does not leave the flash colour behind.
    TapFeedback(&rect, 0xFF00FF00, 0.6);
    // 750 ms outlasts the flash. Each control must then show the colour it had before the first
    // press, including the rectangle that was pressed twice.
    QTest::qWait(750);
    EXPECT_EQ(lay.Color(), 0xFF112233u);
    EXPECT_EQ(rect.Fill(), 0xFF445566u);
    EXPECT_EQ(text.FontColor(), KitColor(0xFF778899));
}

// A null control must just return. The test passes as long as nothing crashes.
TEST(TapFeedback, NoControlIsNothing) { TapFeedback(nullptr, 0xFFFF0000, 0.6); }

// ---- edit ----

struct DisplayCase {
    // decimals -1 keeps the type's default. For currency that means two places, so "1234.5" shows
    // as "1.234,50", while 3 turns "2" into "2,000".
    const char* name;
    TEditDataType type;
    int decimals;
    const char* entered;
    const char* shown;
};

class EditDisplay : public ::testing::TestWithParam<DisplayCase> {};

// DisplayText is static, so the formatting is checked without a widget. Output groups thousands
// with a dot and uses a comma for decimals.
TEST_P(EditDisplay, ShowsTheEnteredTextFormattedWithoutFocus) {
    const DisplayCase& c = GetParam();
    EXPECT_EQ(TuiEdit::DisplayText(c.entered, c.type, c.decimals), QString::fromUtf8(c.shown)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Types, EditDisplay,
    ::testing::Values(DisplayCase{"string", edtString, -1, "abc", "abc"},
                      DisplayCase{"integer", edtInteger, -1, "42", "42"},
                      DisplayCase{"integer not a number", edtInteger, -1, "4x", "0"},
                      DisplayCase{"float", edtFloat, -1, "1234.5", "1.234,5"},
                      DisplayCase{"float comma", edtFloat, -1, "0,125", "0,125"},
                      DisplayCase{"currency default decimals", edtCurrency, -1, "1234.5", "1.234,50"},
                      DisplayCase{"currency three decimals", edtCurrency, 3, "2", "2,000"},
                      DisplayCase{"time", edtTime, -1, "8.30", "08:30"},
                      DisplayCase{"percentage", edtPercentage, -1, "12.5", "12,5 %"}),
    [](const auto& info) {
        // Same space-to-underscore naming as the height cases.
        std::string n = info.param.name;
        for (char& ch : n) if (ch == ' ') ch = '_';
        return n;
    });

TEST(UiEdit, WithoutFocusEveryTypedFieldIsRightAligned) {
    // Only plain strings stay left-aligned. Dates are right-aligned too, but keep the text as
    // typed instead of being reformatted.
    const struct { TEditDataType type; const char* entered; bool right; } cases[] = {
        {edtString, "Mario", false}, {edtInteger, "42", true},   {edtFloat, "1.5", true},
        {edtCurrency, "2", true},    {edtTime, "8.30", true},    {edtPercentage, "12", true},
        {edtDate, "15/12/2026", true},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE prints the enum's numeric value, which names the failing case.
        SCOPED_TRACE(c.type);
        TuiEdit edit;
        edit.SetDataType(c.type);
        edit.SetText(c.entered);
        EXPECT_EQ(bool(edit.Edit()->alignment() & Qt::AlignRight), c.right);
        if (c.type == edtDate) EXPECT_EQ(edit.Edit()->text(), "15/12/2026");  // shown as entered
    }
}

TEST(UiEdit, FocusBringsBackTheEnteredTextAndItsAlignment) {
    QWidget window;
    auto* edit = new TuiEdit(&window);
    edit->SetCaption("Importo");
    edit->SetDataType(edtCurrency);
    edit->SetText("1234.5");
    window.show();
    window.activateWindow();
    // Focus works only in an active window. Otherwise the focus change that brings back the raw
    // text would never arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The only field of an active window takes the focus by itself: let it go first.
    edit->Edit()->clearFocus();
    // The short waits let the focus events be delivered before the text is read.
    QTest::qWait(20);
    EXPECT_EQ(edit->Edit()->text(), "1.234,50");
    EXPECT_TRUE(edit->Edit()->alignment() & Qt::AlignRight);
    edit->Edit()->setFocus();
    QTest::qWait(20);
    // With focus, the raw entry comes back left-aligned. Text and ValueF give the entered value,
    // not the formatted one.
    EXPECT_EQ(edit->Edit()->text(), "1234.5");
    EXPECT_TRUE(edit->Edit()->alignment() & Qt::AlignLeft);
    EXPECT_EQ(edit->Text(), "1234.5");
    EXPECT_DOUBLE_EQ(edit->ValueF(), 1234.5);
}

// ---- button ----

TEST(UiBtn, ClickRunsTheHandlerOrTheActionAndSetsTheModalResult) {
    QWidget form;
    auto* ok = new TuiBtn(&form);
    ok->SetBtnKind(bkOk);
    // bkOk sets both modal result 1 and the caption "OK".
    EXPECT_EQ(ok->ModalResult(), 1);
    EXPECT_EQ(ok->Text(), "OK");
    int clicks = 0, actions = 0;
    ok->Action = [&](QObject*) { ++actions; };
    // With only Action set, Click runs it and writes the modal result into the parent's
    // ModalResult property.
    ok->Click();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(form.property("ModalResult").toInt(), 1);
    ok->OnClick = [&](QObject*) { ++clicks; };
    // Once OnClick is set it takes over, and Action is not run again.
    ok->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(actions, 1);
    // A disabled button ignores Click, so the handler count stays at 1.
    ok->setEnabled(false);
    ok->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(UiBtn, PressedLookFlashesBrightnessAndGoesAway) {
    TuiBtn b;
    // A click adds a contrast effect of 0.9 as the pressed look. After 750 ms the whole effect
    // stack is gone.
    b.Click();
    ASSERT_TRUE(StackOf(&b));
    EXPECT_TRUE(StackOf(&b)->HasContrast());
    EXPECT_NEAR(StackOf(&b)->Contrast(), 0.9, 1e-9);
    QTest::qWait(750);
    EXPECT_EQ(StackOf(&b), nullptr);
}

} // namespace
