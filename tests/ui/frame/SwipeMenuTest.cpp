/*
 * Tests for the swipe menu in a 900x700 layout whose page area sits under a 60-pixel top margin.
 * They cover pages made by class name once and reused, history and going back, waits ended by
 * going back, unknown classes, freeing a page, the home page and list nodes, edge drawers and the
 * back key. The fixture turns animations off, so every geometry is final at once, and clears the
 * journal after setup.
 */
#include "PagineProva.h"
#include "common/Log.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"
#include "ui/frame/FrameMenuData.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Layout.h"
#include "support/Screenshot.h"

#include <QTest>
#include "ui/list/UiList.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A window with a page layout under a 60-high bar, and its swipe menu.
struct SwipeFixture : ::testing::Test {
    TempHome home;
    TLayout form;
    TLayout* layPage = new TLayout(&form);
    TSwipeMenu* swipe = nullptr;

    SwipeFixture() {
        RegistraPagineProva();
        // Without animations, drawer and page moves finish inside each call; the destructor turns
        // them back on.
        SetAnimationsEnabled(false);
        form.resize(900, 700);
        layPage->SetMargins(QMargins(0, 60, 0, 0));
        layPage->SetAlign(alClient);
        swipe = new TSwipeMenu(&form);
        // Pages are placed inside this layout, filling its rectangle.
        swipe->layPage = layPage;
        form.show();
        Diario().clear();
    }
    ~SwipeFixture() override { SetAnimationsEnabled(true); }
};

// The first visit inits and activates a page. A switch deactivates the old page before activating
// the new one. A return reuses the same instance without a second Init, giving three history
// entries but only two pages.
TEST_F(SwipeFixture, PagesAreMadeOnceAndSwitchedWithHistory) {
    QStringList changes;
    swipe->OnFrameChange = [&](QObject*, const QString& from, const QString& to, QWidget*, QWidget*) {
        changes << from + "->" + to;
    };
    QWidget* uno = swipe->ShowFrame("TfmProvaUno", true);
    ASSERT_NE(uno, nullptr);
    EXPECT_EQ(uno->parentWidget(), layPage);
    EXPECT_EQ(uno->geometry(), layPage->rect());
    QWidget* due = swipe->ShowFrame("TfmProvaDue", true);
    EXPECT_TRUE(uno->isHidden());
    EXPECT_EQ(uno->parentWidget(), nullptr);  // detached, kept alive
    EXPECT_TRUE(due->isVisible());
    // Back to the first: the same page, which kept its state.
    EXPECT_EQ(swipe->ShowFrame("TfmProvaUno", true), uno);
    EXPECT_EQ(Diario(), QStringList({"TfmProvaUno:Init", "TfmProvaUno:Activate", "TfmProvaDue:Init",
                                     "TfmProvaUno:Deactivate", "TfmProvaDue:Activate", "TfmProvaDue:Deactivate",
                                     "TfmProvaUno:Activate"}));
    EXPECT_EQ(changes, QStringList({"->TfmProvaUno", "TfmProvaUno->TfmProvaDue", "TfmProvaDue->TfmProvaUno"}));
    EXPECT_EQ(swipe->History(), QStringList({"TfmProvaUno", "TfmProvaDue", "TfmProvaUno"}));
    EXPECT_EQ(swipe->FrameCount(), 2);

    // The current page again: nothing changes, no history entry.
    Diario().clear();
    // Showing the page that is already current is a no-op: no journal entry, no history entry, no
    // change event.
    EXPECT_EQ(swipe->ShowFrame("TfmProvaUno", true), uno);
    EXPECT_TRUE(Diario().isEmpty());
    EXPECT_EQ(swipe->History().size(), 3);
    EXPECT_EQ(changes.size(), 3);
}

// GoBack needs at least two history entries. With a wait running, it first ends the wait with code
// GOBACK while the waiting page is still current, then goes back and marks the move as coming from
// back.
TEST_F(SwipeFixture, GoBackNeedsTwoEntriesAndEndsAWaitFirst) {
    EXPECT_FALSE(swipe->GoBack());
    QWidget* uno = swipe->ShowFrame("TfmProvaUno", true);
    EXPECT_FALSE(swipe->GoBack());
    EXPECT_EQ(swipe->CurrentFrame(), uno);
    EXPECT_EQ(swipe->History(), QStringList({"TfmProvaUno"}));

    QWidget* due = swipe->ShowFrame("TfmProvaDue", true);
    QStringList waits;
    swipe->OnFrameStartEndWait = [&](QObject*, const QString& title, bool start, const QString& msg, const QString&,
                                      const QString& code, int, int, QWidget*) {
        // Each entry is title|start flag (1 or 0)|message|code|current title at the time of the
        // call.
        waits << QString("%1|%2|%3|%4|%5").arg(title).arg(start).arg(msg, code, swipe->CurrentTitle());
    };
    swipe->StartWait(due, "Caricamento");
    EXPECT_TRUE(swipe->InWaiting());
    EXPECT_TRUE(swipe->GoBack());
    EXPECT_FALSE(swipe->InWaiting());
    // The wait ends while the page that waited is still the current one.
    EXPECT_EQ(waits, QStringList({"TfmProvaDue|1|Caricamento||TfmProvaDue", "TfmProvaDue|0||GOBACK|TfmProvaDue"}));
    EXPECT_EQ(swipe->CurrentFrame(), uno);
    EXPECT_TRUE(swipe->isFromBack());
    EXPECT_EQ(swipe->History(), QStringList({"TfmProvaUno"}));

    // A frame that is not one of the menu's pages raises nothing.
    QWidget estraneo;
    swipe->StartWait(&estraneo, "x");
    EXPECT_EQ(waits.size(), 2);
}

// An unknown class and a class that is no page each return null, log one line containing "except",
// and leave page, history and page count unchanged.
TEST_F(SwipeFixture, AMissingPageClassLeavesTheCurrentPage) {
    QWidget* uno = swipe->ShowFrame("TfmProvaUno", true);
    EXPECT_EQ(swipe->ShowFrame("TfmInesistente", true), nullptr);
    EXPECT_EQ(swipe->ShowFrame("QWidget", true), nullptr);  // a class, but no page
    EXPECT_EQ(swipe->CurrentFrame(), uno);
    EXPECT_TRUE(uno->isVisible());
    EXPECT_EQ(swipe->History(), QStringList({"TfmProvaUno"}));
    EXPECT_EQ(swipe->FrameCount(), 1);
    EXPECT_EQ(TestoLog().count("except"), 2);
}

// Freeing the current page leaves no current page, drops its history entry and logs Release. The
// widget is only deleted once the posted DeferredDelete events are sent.
TEST_F(SwipeFixture, FreeFrameReleasesThePageAndItsHistoryEntry) {
    swipe->ShowFrame("TfmProvaUno", true);
    QPointer<QWidget> due = swipe->ShowFrame("TfmProvaDue", true);
    swipe->FreeFrame("TfmProvaDue");
    EXPECT_EQ(swipe->CurrentFrame(), nullptr);
    EXPECT_EQ(swipe->History(), QStringList({"TfmProvaUno"}));
    EXPECT_TRUE(Diario().contains("TfmProvaDue:Release"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(due.isNull());
    // Made again on the next visit.
    EXPECT_NE(swipe->ShowFrame("TfmProvaDue"), nullptr);
    EXPECT_EQ(Diario().count("TfmProvaDue:Init"), 2);
}

// GoHome fails before HomeFrame is set and when it names an unknown class.
TEST_F(SwipeFixture, GoHomeAndAddNode) {
    EXPECT_FALSE(swipe->GoHome());
    swipe->HomeFrame = "TfmProvaDue";
    EXPECT_TRUE(swipe->GoHome());
    EXPECT_EQ(swipe->CurrentTitle(), "TfmProvaDue");
    swipe->HomeFrame = "TfmInesistente";
    EXPECT_FALSE(swipe->GoHome());

    TScrollBox scroll(&form);
    scroll.setGeometry(0, 0, 300, 300);
    TuiList list;
    list.SetScroll(&scroll);
    Diario().clear();
    // The page is built inside the list's scroll content. Only its own Init and Activate are
    // logged: the current page is neither deactivated nor hidden.
    TuiListNode* node = swipe->AddNode(&list, "TfmProvaUno");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->MainObj()->parentWidget(), scroll.Content());
    // The previous page is left as it was, and the new one is activated.
    EXPECT_EQ(Diario(), QStringList({"TfmProvaUno:Init", "TfmProvaUno:Activate"}));
    EXPECT_TRUE(swipe->GetFrame("TfmProvaDue")->isVisible());
}

TEST_F(SwipeFixture, DrawerOnEachEdgeSlidesTheContentAndClosesByTapOrBackKey) {
    swipe->ShowFrame("TfmProvaUno", true);
    const struct {
        TSwipeMenuPosition position;
        QRect drawer;
        QPoint content;
        QRect catcher;
    } cases[] = {
        {TSwipeMenuPosition::Left, QRect(0, 0, 300, 700), QPoint(300, 60), QRect(300, 0, 600, 700)},
        {TSwipeMenuPosition::Right, QRect(600, 0, 300, 700), QPoint(-300, 60), QRect(0, 0, 600, 700)},
        {TSwipeMenuPosition::Top, QRect(0, 0, 900, 200), QPoint(0, 200), QRect(0, 200, 900, 500)},
        {TSwipeMenuPosition::Bottom, QRect(0, 440, 900, 200), QPoint(0, -200), QRect(0, 0, 900, 440)},
    };
    // The drawer is resized to 300x200, and each edge uses the size across its direction: width
    // 300 for left and right, height 200 for top and bottom. For Left the drawer spans x 0..300
    // and the page moves to (300, 60), and the click catcher covers x 300..900.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.position));
        swipe->MenuPosition = c.position;
        swipe->resize(300, 200);
        QStringList shown;
        swipe->OnMenuShowHide = [&](TSwipeMenu*, bool on) { shown << (on ? "open" : "closed"); };
        Diario().clear();
        swipe->SetShowMenu(true);
        EXPECT_EQ(swipe->geometry(), c.drawer);
        EXPECT_TRUE(swipe->isVisible());
        EXPECT_EQ(layPage->pos(), c.content);
        EXPECT_TRUE(swipe->ClickCatcher()->isVisible());
        EXPECT_EQ(swipe->ClickCatcher()->geometry(), c.catcher);

        // A tap outside the drawer closes it.
        const QPoint outside = swipe->ClickCatcher()->geometry().center();
        // A click at the catcher's centre, sent through the window, closes the drawer and puts the
        // page back at (0, 60), 900x640.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
        EXPECT_FALSE(swipe->ShowMenu());
        EXPECT_FALSE(swipe->ClickCatcher()->isVisible());
        EXPECT_EQ(layPage->geometry(), QRect(0, 60, 900, 640));  // home, and aligned as before
        EXPECT_EQ(Diario(), QStringList({"TfmProvaUno:MenuOpened", "TfmProvaUno:MenuClosed"}));
        EXPECT_EQ(shown, QStringList({"open", "closed"}));
    }
}

// With the drawer open, the back key only closes it, consumes the key by setting it to 0 and
// returns false. With it closed, the key goes back a page. With one page left it returns true and
// keeps the key, and other keys return false.
TEST_F(SwipeFixture, TheBackKeyClosesAnOpenDrawerOnly) {
    swipe->ShowFrame("TfmProvaUno", true);
    swipe->ShowFrame("TfmProvaDue", true);
    swipe->SetShowMenu(true);
    int key = TSwipeMenu::TastoIndietro;
    EXPECT_FALSE(swipe->FormKeyUp(key));
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(swipe->ShowMenu());
    EXPECT_EQ(swipe->CurrentTitle(), "TfmProvaDue");

    // Drawer closed: the page goes back; with nothing left to go back to, the caller may act.
    key = TSwipeMenu::TastoIndietro;
    EXPECT_FALSE(swipe->FormKeyUp(key));
    EXPECT_EQ(key, 0);
    EXPECT_EQ(swipe->CurrentTitle(), "TfmProvaUno");
    key = TSwipeMenu::TastoIndietro;
    EXPECT_TRUE(swipe->FormKeyUp(key));
    EXPECT_EQ(key, TSwipeMenu::TastoIndietro);
    int other = Qt::Key_A;
    EXPECT_FALSE(swipe->FormKeyUp(other));
}

// A resize of the page layout closes an open drawer.
TEST_F(SwipeFixture, AResizeOfTheContentClosesTheDrawer) {
    swipe->ShowFrame("TfmProvaUno", true);
    swipe->SetShowMenu(true);
    layPage->resize(800, 640);
    EXPECT_FALSE(swipe->ShowMenu());
}

}  // namespace
