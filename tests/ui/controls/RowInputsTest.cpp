// Taps on the kit's input controls inside bound-list rows, with real mouse
// and key events through the window: the row's tap event names the control,
// then a framed drop-down opens and a labelled edit turns into an edit that
// takes the keys; values written by name reach the controls.
#include "support/Screenshot.h"
#include "ui/controls/UiLabEdit.h"
#include "ui/controls/UiText.h"
#include "ui/controls/WsCB.h"
#include "ui/controls/UiCB.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"
#include "ui/list/UiListNode.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Fixture with a scroll box, a hidden rectangle template holding a text, a labelled integer edit
// and a framed drop-down with three coded items, and a bound list that adds two rows built from
// that template. Each row has its own copies of the controls, found by object name. Every tap the
// list reports is journalled in taps.
class RowInputs : public ::testing::Test {
protected:
    void SetUp() override {
        form.setObjectName("fmOrdini");
        form.resize(380, 320);
        auto* box = new TScrollBox(&form);
        box->setGeometry(10, 10, 360, 300);
        auto* ex = new TRectangle(&form);
        ex->setObjectName("exOrdine");
        ex->resize(340, 90);
        ex->SetFill(0xFFFFFFFF);
        ex->SetRadius(12);
        auto* name = new TuiText(ex);
        name->setObjectName("txArticolo");
        name->setGeometry(14, 6, 300, 22);
        auto* qty = new TuiLabEdit(ex);
        qty->setObjectName("leQuantita");
        qty->setGeometry(14, 30, 120, 50);
        qty->SetCaption("Quantità");
        qty->SetDataType(leInteger);
        auto* iva = new TwsCB(ex);
        iva->setObjectName("cbIva");
        iva->setGeometry(150, 36, 176, 42);
        // Unsorted, the items stay in the order added (codes 22, 10, 4), so model row 2 of the
        // popup is the "IVA 4%" item that the drop-down test picks.
        iva->SetSorted(false);
        iva->Add("IVA 22%", "22");
        iva->Add("IVA 10%", "10");
        iva->Add("IVA 4%", "4");
        // Only the rows built from the template are shown, never the template itself.
        ex->hide();
        list.SetScroll(box);
        list.GridSize = 8;
        list.NewNodeModel(ex);
        list.BeginUpdate();
        // Row 0 is "Carta termica" and row 1 is "Lettore"; both start with quantity "2" and code
        // "10". Values are written by control name after each Add, between BeginUpdate and
        // EndUpdate.
        for (const char* a : {"Carta termica", "Lettore"}) {
            TuiListNode* n = list.Add(ex);
            n->SetsValoreName("txArticolo", a);
            n->SetsValoreName("leQuantita", "2");
            n->SetsValoreName("cbIva", "10");
            rows << n;
        }
        list.EndUpdate();
        // Each entry is the tapped row's article text, a slash and the control's object name, e.g.
        // "Lettore/cbIva"; a null node gives "/" followed by the name.
        list.OnNodeTap = [this](QObject*, TuiListNode* n, const QString& objName, QObject*, const QPointF&) {
            taps << (n ? n->GetsValoreName("txArticolo") : QString()) + "/" + objName;
        };
        form.show();
        // An assertion in SetUp stops the test when the window is never exposed, so no test runs
        // against an unshown form.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The window is activated and given a moment so that focus and the synthetic key events
        // later reach it.
        form.activateWindow();
        QTest::qWait(50);
    }

    // The point is mapped from the control's coordinates into the form and pressed and released on
    // the form's QWindow, so the tap passes through the window's normal dispatch instead of going
    // straight to the control.
    void TapOn(QWidget* w, QPoint offset) {
        const QPoint p = w->mapTo(&form, offset);
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    }

    // Declared before list, the form is destroyed after it, since members are destroyed in reverse
    // order.
    TControl form;
    TuiList list;
    QList<TuiListNode*> rows;
    QStringList taps;
};

TEST_F(RowInputs, ValuesWrittenByNameReachTheControls) {
    // Row 1's own copies of the edit and the drop-down, not the hidden template's.
    auto* qty = qobject_cast<TuiLabEdit*>(rows[1]->FindObj("leQuantita"));
    auto* iva = qobject_cast<TwsCB*>(rows[1]->FindObj("cbIva"));
    ASSERT_TRUE(qty && iva);
    EXPECT_EQ(qty->Text(), "2");
    // Code "10" set by name selects the item whose description is "IVA 10%".
    EXPECT_EQ(iva->Codice(), "10");
    EXPECT_EQ(iva->Descr(), "IVA 10%");
    EXPECT_EQ(rows[1]->GetsValoreName("leQuantita"), "2");
    SalvaScreenshot(&form, "kit-rows-with-inputs");
}

TEST_F(RowInputs, ATapOnTheFramedDropDownNamesItThenOpensIt) {
    auto* iva = qobject_cast<TwsCB*>(rows[1]->FindObj("cbIva"));
    ASSERT_NE(iva, nullptr);
    // The point (40, 20) lies inside the 176x42 drop-down. The tap must first be reported by the
    // list, and only then does the popup open.
    TapOn(iva, QPoint(40, 20));
    EXPECT_EQ(taps, QStringList({"Lettore/cbIva"}));
    // The popup is reached through the framed control's inner drop-down and then its QComboBox.
    QAbstractItemView* popup = iva->CB()->ComboBox()->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
    // Choosing in the list that opened changes the row's value.
    QTest::qWait(500);  // the popup ignores a release right after it opened
    // Row 2 of the model is the "IVA 4%" item, so the value afterwards is code "4".
    const QRect second = popup->visualRect(popup->model()->index(2, 0));
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 2000));
    EXPECT_EQ(iva->Codice(), "4");
    // The other row's drop-down is untouched.
    EXPECT_EQ(qobject_cast<TwsCB*>(rows[0]->FindObj("cbIva"))->Codice(), "10");
}

TEST_F(RowInputs, ATapOnTheLabelledEditStartsTheEditAndTheKeysGoToIt) {
    auto* qty = qobject_cast<TuiLabEdit*>(rows[0]->FindObj("leQuantita"));
    ASSERT_NE(qty, nullptr);
    // The point (30, 35) lies inside the 120x50 labelled edit of the first row.
    TapOn(qty, QPoint(30, 35));
    EXPECT_EQ(taps, QStringList({"Carta termica/leQuantita"}));
    // The tap puts the control into editing and moves keyboard focus to its inner line edit, so
    // the keys typed below go there.
    ASSERT_TRUE(qty->IsEditing());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, qty->Editor()->Edit());
    SalvaScreenshot(&form, "kit-rows-labelled-edit-editing");
    QTest::keyClicks(focus, "15");
    // Return ends the edit, and the typed "15" is then readable by name from the row.
    QTest::keyClick(focus, Qt::Key_Return);
    EXPECT_FALSE(qty->IsEditing());
    EXPECT_EQ(rows[0]->GetsValoreName("leQuantita"), "15");
    // The next tap elsewhere finds the row again, not the edit.
    TapOn(rows[1]->FindObj("txArticolo"), QPoint(5, 5));
    // A tap that lands after an edit is still reported by the list with the row and control names.
    EXPECT_EQ(taps.last(), "Lettore/txArticolo");
}

// A framed drop-down places its inner drop-down inside its frame, and that inner one reports the
// framed control as its input owner. A drop-down on its own is its own input owner.
TEST(RowInputsStandIn, AnInnerDropDownOfAFramedOneStandsForIt) {
    TwsCB framed;
    auto* frame = framed.Frame();
    ASSERT_EQ(framed.CB()->parentWidget(), frame);
    EXPECT_EQ(framed.CB()->InputOwner(), &framed);
    TuiCB alone;
    EXPECT_EQ(alone.InputOwner(), &alone);
}

} // namespace
