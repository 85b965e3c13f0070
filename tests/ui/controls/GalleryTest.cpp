// The gallery as a user sees it: both pages of the window, the two-column
// grid, the horizontal strip, and each of the other controls on its own,
// saved under build/screenshots/ for looking at by eye.
#include "support/Screenshot.h"
#include "ui/controls/RDSScroll.h"
#include "ui/controls/UiVideo.h"
#include "ui/controls/WsNotify.h"
#include "ui/gallery/KitGallery.h"
#include "ui/list/UiList.h"
#include "ui/list/UiListNode.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(KitGallery, ShowsEveryKindOfListFilled) {
    ApplyKitFont();
    TKitGallery gallery;
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    QTest::qWait(100);
    EXPECT_EQ(gallery.Strip()->Count(), 6);
    EXPECT_EQ(gallery.Grid()->Count(), 7);
    EXPECT_EQ(gallery.Tree()->Count(), 3);
    EXPECT_EQ(gallery.Tree()->Items(0)->ChildCount(), 3);
    SalvaScreenshot(&gallery, "kit-gallery");
    SalvaScreenshot(gallery.GridSection(), "kit-grid-two-columns");
    SalvaScreenshot(gallery.StripSection(), "kit-strip-horizontal");
}

TEST(KitGallery, SecondPageShowsEveryOtherControl) {
    ApplyKitFont();
    TKitGallery gallery;
    gallery.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    gallery.ShowPage(1);
    EXPECT_TRUE(gallery.MorePage()->isVisible());
    // Rows came from the notifications, with the values written into their controls.
    ASSERT_EQ(gallery.Orders()->Count(), 3);
    EXPECT_EQ(gallery.Orders()->Items(2)->GetsValoreName("leQuantita"), "2");
    EXPECT_EQ(gallery.RecordGrid()->Rows()->Count(), 4);
    gallery.Video()->Play();
    (void)QTest::qWaitFor([&] { return gallery.Video()->FramesShown() > 3 || !gallery.Video()->ErrorText().isEmpty(); }, 5000);
    EXPECT_TRUE(gallery.Video()->ErrorText().isEmpty()) << gallery.Video()->ErrorText().toStdString();
    QTest::qWait(300);
    SalvaScreenshot(&gallery, "kit-gallery-other-controls");
    QStringList names;
    for (QWidget* w : gallery.MoreControls()) {
        ASSERT_FALSE(w->objectName().isEmpty());
        EXPECT_FALSE(names.contains(w->objectName())) << w->objectName().toStdString();
        names << w->objectName();
        SalvaScreenshot(w, "kit-control-" + w->objectName());
    }
}
