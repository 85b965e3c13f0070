// The gallery as a user sees it: the whole window, the two-column grid and the
// horizontal strip, saved under build/screenshots/ for looking at by eye.
#include "support/Screenshot.h"
#include "ui/gallery/KitGallery.h"
#include "ui/list/UiList.h"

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
