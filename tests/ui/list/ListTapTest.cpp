// Tap routing with real mouse events through the window system (offscreen).
#include "ListFixture.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// What the last OnNodeTap call received, and how many calls there were.
struct TapRecord {
    int taps = 0;
    TuiListNode* node = nullptr;
    QString objName;
    QObject* obj = nullptr;
};

// A shown window with rows of a card template: a name text, a button with its
// own click handler and a check box.
class TapTest : public ::testing::Test {
protected:
    // Children are added before registering and adding rows, so every row's copy holds the button
    // and the check box; the window must be exposed before real mouse events can reach it.
    void SetUp() override {
        f.form->resize(440, 340);
        auto* button = new TuiBtn(f.exA);
        button->setObjectName("btAction");
        button->setGeometry(60, 10, 30, 30);
        auto* check = new QCheckBox(f.exA);
        check->setObjectName("ckOption");
        check->setGeometry(20, 30, 20, 18);
        f.exA->resize(100, 60);
        f.list->GridSize = 10;
        f.list->NewNodeModel(f.exA);
        f.list->BeginUpdate();
        for (int i = 0; i < 3; ++i) rows << f.list->Add(f.exA);
        f.list->EndUpdate();
        f.list->OnNodeTap = [this](QObject*, TuiListNode* n, const QString& name, QObject* o, const QPointF&) {
            ++rec.taps;
            rec.node = n;
            rec.objName = name;
            rec.obj = o;
        };
        f.form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.form.get()));
    }

    // Events are sent to the window handle so they go through the window system's routing.
    QWindow* Win() { return f.form->windowHandle(); }
    // A point of a row's child control in window coordinates.
    QPoint At(TuiListNode* n, const QString& child, QPoint offset = QPoint(3, 3)) {
        // Callers pass names the template holds; FindObj gives nullptr for others.
        QWidget* w = n->FindObj(child);
        return w->mapTo(f.form.get(), offset);
    }
    // Press and release at one point, with no move in between.
    void TapAt(QPoint p) {
        QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
    }

    ListFixture f;
    QList<TuiListNode*> rows;
    TapRecord rec;
};

// A tap on a child names that child and passes the row's copy of it; LastNodeTap keeps the row.
TEST_F(TapTest, TapOnARowChildNamesTheChild) {
    TapAt(At(rows[1], "txName"));
    EXPECT_EQ(rec.taps, 1);
    EXPECT_EQ(rec.node, rows[1]);
    EXPECT_EQ(rec.objName, "txName");
    EXPECT_EQ(rec.obj, rows[1]->FindObj("txName"));
    EXPECT_EQ(f.list->LastNodeTap(), rows[1]);
}

TEST_F(TapTest, TapOnTheRowBackgroundNamesTheRow) {
    // (95,55) lies clear of the button, the check box and the name text, so the row's own template
    // name "exA" is reported.
    TapAt(rows[0]->MainObj()->mapTo(f.form.get(), QPoint(95, 55)));
    EXPECT_EQ(rec.taps, 1);
    EXPECT_EQ(rec.node, rows[0]);
    EXPECT_EQ(rec.objName, "exA");
}

TEST_F(TapTest, TapOnEmptySpaceHasNoRow) {
    // A point below the three rows still gives one tap, with no row, object or name.
    TapAt(QPoint(200, 300));
    EXPECT_EQ(rec.taps, 1);
    EXPECT_EQ(rec.node, nullptr);
    EXPECT_EQ(rec.obj, nullptr);
    EXPECT_TRUE(rec.objName.isEmpty());
}

// Movement between press and release, and the taps expected.
struct SlopCase {
    const char* name;
    QPoint move;
    int taps;
};

class SlopTest : public TapTest, public ::testing::WithParamInterface<SlopCase> {};

// The move is sent in two steps, half then full; the table shows 9 pixels still tap while 10
// across or down do not.
TEST_P(SlopTest, APressThatMovesTooFarIsNoTap) {
    const QPoint down = At(rows[0], "txName");
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, down);
    QTest::mouseMove(Win(), down + GetParam().move / 2);
    QTest::mouseMove(Win(), down + GetParam().move);
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, down + GetParam().move);
    EXPECT_EQ(rec.taps, GetParam().taps) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Moves, SlopTest,
                         ::testing::Values(SlopCase{"still", QPoint(0, 0), 1},
                                           SlopCase{"nine across", QPoint(9, 0), 1},
                                           SlopCase{"ten across", QPoint(10, 0), 0},
                                           SlopCase{"ten down", QPoint(0, 10), 0}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // The case names hold only letters and spaces, so replacing spaces is
                             // enough.
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

// A press held 1.5 s gives no tap even with no long-tap handler set, and the next short press taps
// again.
TEST_F(TapTest, APressHeldPastTheLongTapTimeGivesNoTapEvenWithoutHandler) {
    const QPoint p = At(rows[0], "txName");
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::qWait(1500);
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(rec.taps, 0);
    // The next short press is a tap again.
    TapAt(p);
    EXPECT_EQ(rec.taps, 1);
}

// The long-tap handler gets the pressed row and control and runs with scrolling disabled;
// scrolling is enabled again after release and no tap follows.
TEST_F(TapTest, LongTapHandlerGetsTheRowAndControlOfThePress) {
    TuiListNode* longNode = nullptr;
    QString longName;
    f.list->OnNodeLongTap = [&](QObject*, TuiListNode* n, const QString& name, QObject*, const QPointF&) {
        longNode = n;
        longName = name;
        EXPECT_FALSE(f.scroll->ScrollEnabled());
    };
    const QPoint p = At(rows[2], "txName");
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
    // 800 ms on the timer; a loaded machine may take longer to get there.
    QTest::qWaitFor([&] { return longNode != nullptr; }, 5000);
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(longNode, rows[2]);
    EXPECT_EQ(longName, "txName");
    EXPECT_EQ(rec.taps, 0);
    EXPECT_TRUE(f.scroll->ScrollEnabled());
}

// A hold first reaches OnNodeLongTap with the scroll box as sender, once per press; a second hold
// soon after comes with another sender, and neither gives a tap.
TEST_F(TapTest, ThePlatformsLongTapGestureReachesTheListOncePerPress) {
    QList<QObject*> senders;
    TuiListNode* longNode = nullptr;
    f.list->OnNodeLongTap = [&](QObject* sender, TuiListNode* n, const QString&, QObject*, const QPointF&) {
        senders << sender;
        longNode = n;
    };
    const QPoint p = At(rows[1], "txName");
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::qWait(1000);
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
    // The gesture (the platform's hold time) comes before the list's own 800 ms timer.
    ASSERT_EQ(senders.size(), 1);
    EXPECT_EQ(senders[0], f.scroll);
    EXPECT_EQ(longNode, rows[1]);
    EXPECT_EQ(rec.taps, 0);

    // A second hold within two seconds of the first gesture is left to the timer.
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::qWait(1000);
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(senders.size(), 2);
    EXPECT_NE(senders[1], f.scroll);
    EXPECT_EQ(rec.taps, 0);
}

// A child with its own OnClick gets the click, with itself as sender, and OnNodeTap is not called.
TEST_F(TapTest, AChildWithItsOwnClickHandlerTakesTheTap) {
    int clicks = 0;
    QObject* clicked = nullptr;
    auto* button = qobject_cast<TuiBtn*>(rows[1]->FindObj("btAction"));
    ASSERT_TRUE(button);
    button->OnClick = [&](QObject* s) { ++clicks; clicked = s; };
    TapAt(At(rows[1], "btAction", QPoint(15, 15)));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, button);
    EXPECT_EQ(rec.taps, 0);
}

// The row's tap runs before the check box toggles: it is unchecked inside the handler and checked
// afterwards.
TEST_F(TapTest, ACheckBoxInARowIsToggledAfterTheRowsTap) {
    auto* check = qobject_cast<QCheckBox*>(rows[0]->FindObj("ckOption"));
    ASSERT_TRUE(check);
    bool checkedDuringTap = true;
    f.list->OnNodeTap = [&](QObject*, TuiListNode*, const QString& name, QObject*, const QPointF&) {
        ++rec.taps;
        rec.objName = name;
        checkedDuringTap = check->isChecked();
    };
    TapAt(At(rows[0], "ckOption", QPoint(8, 8)));
    EXPECT_EQ(rec.taps, 1);
    EXPECT_EQ(rec.objName, "ckOption");
    EXPECT_FALSE(checkedDuringTap);
    EXPECT_TRUE(check->isChecked());
}

// Clearing the list from inside the tap handler: the handler runs once and the list is empty
// afterwards.
TEST_F(TapTest, ClearingTheListInsideTheTapStopsTheInputHandling) {
    f.list->OnNodeTap = [&](QObject*, TuiListNode*, const QString&, QObject*, const QPointF&) {
        ++rec.taps;
        f.list->ClearNodes();
    };
    TapAt(At(rows[0], "ckOption", QPoint(8, 8)));
    EXPECT_EQ(rec.taps, 1);
    EXPECT_EQ(f.list->Count(), 0);
}

// OnNodeSelect fires on the press, before any release, with the pressed row and control.
TEST_F(TapTest, MouseDownSelectsThePressedRowControl) {
    TuiListNode* selectNode = nullptr;
    QString selectName;
    f.list->OnNodeSelect = [&](QObject*, TuiListNode* n, const QString& name, QObject*, const QPointF&) {
        selectNode = n;
        selectName = name;
    };
    const QPoint p = At(rows[2], "txName");
    QTest::mousePress(Win(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(selectNode, rows[2]);
    EXPECT_EQ(selectName, "txName");
    QTest::mouseRelease(Win(), Qt::LeftButton, Qt::NoModifier, p);
}

} // namespace
