// The alignment routine and anchors of the toolkit layer.
#include "ui/kit/Animator.h"
#include "ui/kit/Cloner.h"
#include "ui/kit/Control.h"
#include "ui/kit/Layout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the alignment table: a test name, the child's alignment and margins, and its expected
// geometry.
struct AlignCase {
    const char* name;
    TAlignLayout align;
    QMargins margins;
    QRect expected;  // in a 200 x 100 parent with padding 10 all round, child 40 x 30
};

class AlignTable : public ::testing::TestWithParam<AlignCase> {};

// The parent's inner area is 180 x 80 at (10, 10), and the child's margins are set before its
// alignment.
TEST_P(AlignTable, PlacesTheChildInsideThePadding) {
    const AlignCase& c = GetParam();
    TLayout parent;
    parent.resize(200, 100);
    parent.SetPadding(QMargins(10, 10, 10, 10));
    auto* child = new TLayout(&parent);
    child->resize(40, 30);
    child->SetMargins(c.margins);
    child->SetAlign(c.align);
    EXPECT_EQ(child->geometry(), c.expected) << c.name;
}

// Worked rows: bottom y = 100 - 10 - 30 = 60; right x = 200 - 10 - 40 = 150; center x = (180 - 40)
// / 2 + 10 = 80 and y = (80 - 30) / 2 + 10 = 35; client with margins 5, 6, 7, 8 is 180 - 12 = 168
// by 80 - 14 = 66 at (15, 16); contents fills the whole 200 x 100 regardless of padding.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AlignTable,
    ::testing::Values(AlignCase{"top", alTop, {}, QRect(10, 10, 180, 30)},
                      AlignCase{"bottom", alBottom, {}, QRect(10, 60, 180, 30)},
                      AlignCase{"left", alLeft, {}, QRect(10, 10, 40, 80)},
                      AlignCase{"right", alRight, {}, QRect(150, 10, 40, 80)},
                      AlignCase{"client", alClient, {}, QRect(10, 10, 180, 80)},
                      AlignCase{"client with margins", alClient, QMargins(5, 6, 7, 8), QRect(15, 16, 168, 66)},
                      AlignCase{"center", alCenter, {}, QRect(80, 35, 40, 30)},
                      AlignCase{"contents ignores padding", alContents, {}, QRect(0, 0, 200, 100)},
                      AlignCase{"top with margins", alTop, QMargins(2, 3, 4, 5), QRect(12, 13, 174, 30)}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test parameter names may hold only letters, digits and underscores, so "client with
        // margins" becomes client_with_margins; the unsigned cast keeps isalnum defined for bytes
        // above 127.
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Align, StripsAreTakenInChildOrderAndClientGetsTheRest) {
    TLayout parent;
    parent.resize(300, 200);
    auto* top = new TLayout(&parent);
    top->resize(10, 40);
    top->SetAlign(alTop);
    auto* left = new TLayout(&parent);
    left->resize(50, 10);
    left->SetAlign(alLeft);
    auto* bottom = new TLayout(&parent);
    bottom->resize(10, 20);
    bottom->SetAlign(alBottom);
    auto* client = new TLayout(&parent);
    client->SetAlign(alClient);
    EXPECT_EQ(top->geometry(), QRect(0, 0, 300, 40));
    EXPECT_EQ(bottom->geometry(), QRect(0, 180, 300, 20));
    // Left gets 200 - 40 - 20 = 140 of height, between the top and bottom strips, and client the
    // remaining 300 - 50 = 250 by 140 at (50, 40).
    EXPECT_EQ(left->geometry(), QRect(0, 40, 50, 140));
    EXPECT_EQ(client->geometry(), QRect(50, 40, 250, 140));
    // Hiding an aligned child gives its strip back.
    top->hide();
    // With top hidden its 40 rows come back: client now runs from 0 to 180, stopping at bottom's
    // 20 pixel strip.
    EXPECT_EQ(client->geometry(), QRect(50, 0, 250, 180));
}

TEST(Align, PlainQtChildrenAlignThroughTheFreeFunctions) {
    TLayout parent;
    parent.resize(200, 100);
    auto* label = new QLabel("x", &parent);
    // QLabel is not a toolkit control, so margins and alignment reach it through the free
    // functions; 200 - 8 by 100 - 8 gives 192 x 92 at (4, 4).
    SetMarginsOf(label, QMargins(4, 4, 4, 4));
    SetAlignOf(label, alClient);
    EXPECT_EQ(label->geometry(), QRect(4, 4, 192, 92));
}

struct AnchorCase {
    const char* name;
    TAnchors anchors;
    QRect expected;  // child at (20, 20, 50, 30) in 200 x 100 grown to 260 x 140
};

class AnchorTable : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTable, FollowsTheParentsResize) {
    const AnchorCase& c = GetParam();
    TLayout parent;
    parent.resize(200, 100);
    parent.show();  // hidden widgets get no resize events
    auto* child = new TLayout(&parent);
    child->setGeometry(20, 20, 50, 30);
    child->SetAnchors(c.anchors);
    // The parent grows by 60 x 40: right-bottom moves to (80, 60); left-right widens to 50 + 60 =
    // 110; all four also grow to 30 + 40 = 70 high; no anchors shifts by half the growth, to (50,
    // 40).
    parent.resize(260, 140);
    EXPECT_EQ(child->geometry(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTable,
    ::testing::Values(AnchorCase{"left top stays", AnchorsLeftTop, QRect(20, 20, 50, 30)},
                      AnchorCase{"right bottom moves", TAnchors(akRight | akBottom), QRect(80, 60, 50, 30)},
                      AnchorCase{"left right stretches", TAnchors(akLeft | akRight | akTop), QRect(20, 20, 110, 30)},
                      AnchorCase{"all four stretch", TAnchors(akLeft | akRight | akTop | akBottom), QRect(20, 20, 110, 70)},
                      AnchorCase{"none keeps centre", TAnchors(), QRect(50, 40, 50, 30)}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Anchors, ACopyResizedWhileHiddenMovesItsChildrenWhenShown) {
    TLayout card;
    card.resize(300, 100);
    auto* tag = new TLayout(&card);
    tag->setObjectName("rTag");
    tag->setGeometry(240, 10, 50, 20);
    tag->SetAnchors(TAnchors(akTop | akRight));
    // The copy is resized while still hidden; once shown, the right-anchored tag follows the 100
    // pixel widening to 240 + 100 = 340.
    std::unique_ptr<QWidget> copy(CloneControl(&card));
    copy->resize(400, 100);
    copy->show();
    EXPECT_EQ(copy->findChild<QWidget*>("rTag")->geometry(), QRect(340, 10, 50, 20));
}

TEST(Animator, AnimatesNamedPropertiesAndStopsAtTheEnd) {
    TLayout w;
    w.setGeometry(0, 0, 100, 50);
    // A 5 second animation is started and stopped at once; the checks expect the stop to leave the
    // property at its target, 80.
    AnimateFloat(&w, "Position.X", 80, 5.0, atOut, itSinusoidal);
    EXPECT_TRUE(IsAnimating(&w, "Position.X"));
    EXPECT_EQ(AnimationTarget(&w, "Position.X").toReal(), 80);
    StopPropertyAnimation(&w, "Position.X");
    EXPECT_FALSE(IsAnimating(&w, "Position.X"));
    EXPECT_EQ(w.x(), 80);

    bool finished = false;
    // A short animation whose callback ends the wait below; the loop gives up after 2000 ms so a
    // missing finish fails instead of hanging.
    AnimateFloat(&w, "Height", 120, 0.05, atIn, itLinear, [&] { finished = true; });
    QElapsedTimer t;
    t.start();
    while (!finished && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(finished);
    EXPECT_EQ(w.height(), 120);
}

TEST(Animator, PlainWidgetsGetOpacityAndColourPathsReachProperties) {
    QLabel label;
    // With zero duration the opacity reads back as 0.25 at once through GetPathValue.
    AnimateFloat(&label, "Opacity", 0.25, 0);
    EXPECT_DOUBLE_EQ(GetPathValue(&label, "Opacity").toReal(), 0.25);
    TLayout holder;
    // A property path that does not exist is reported as false.
    EXPECT_FALSE(SetPathValue(&holder, "No.Such", 1));
}

TEST(Animator, EasingsMapToCurves) {
    EXPECT_EQ(KitEasing(atIn, itLinear).type(), QEasingCurve::Linear);
    EXPECT_EQ(KitEasing(atOut, itSinusoidal).type(), QEasingCurve::OutSine);
    EXPECT_EQ(KitEasing(atInOut, itSinusoidal).type(), QEasingCurve::InOutSine);
    EXPECT_EQ(KitEasing(atIn, itQuadratic).type(), QEasingCurve::InQuad);
}

} // namespace
