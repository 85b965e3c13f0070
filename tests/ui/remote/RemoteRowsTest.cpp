// Remote pictures into list rows and version texts into labels, against the
// real server on 127.0.0.1.
#include "support/ServerProcess.h"
#include "support/TempHome.h"
#include "ui/controls/UiText.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/remote/RemoteRows.h"
#include "ui/list/UiList.h"

#include <QBuffer>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Encodes an 8x6 image of one colour as PNG bytes in memory, to be served as a remote picture.
QByteArray Png(QColor color) {
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// A list with a row template that holds one picture. Rows copy the template, and the picture to
// fill is named by the template's control.
struct RowsWithPictures {
    TScrollBox scroll;
    TuiList list;
    TRectangle* ex = new TRectangle;
    TImage* imgApp = new TImage(ex);
    // ex is freed through this owner.
    std::unique_ptr<TRectangle> exOwner{ex};

    RowsWithPictures() {
        ex->setObjectName("exApp");
        imgApp->setObjectName("imgApp");
        list.SetScroll(&scroll);
    }
    // FindObj maps the template's picture to the matching copy inside the given row.
    TImage* Picture(TuiListNode* n) { return qobject_cast<TImage*>(n->FindObj(imgApp)); }
};

TEST(GetImageThread, PutsTheDownloadedPictureIntoTheRowsCopy) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    server.Write("appimages/mondrix.png", Png(Qt::red));
    RowsWithPictures f;
    TuiListNode* a = f.list.Add(f.ex);
    // Two rows share the template, but only row b is given an address.
    TuiListNode* b = f.list.Add(f.ex);
    GetImageThread(b, f.imgApp, server.BaseUrl() + "/appimages/mondrix.png");
    // The download runs in the background, so the test polls for up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Picture(b)->Bitmap().isNull(); }, 10000));
    EXPECT_EQ(f.Picture(b)->Bitmap().size(), QSize(8, 6));
    EXPECT_EQ(f.Picture(b)->Bitmap().pixelColor(1, 1), QColor(Qt::red));
    // Row a and the template's own picture stay empty, so the picture reaches only the requested
    // row's copy.
    EXPECT_TRUE(f.Picture(a)->Bitmap().isNull());
    EXPECT_TRUE(f.imgApp->Bitmap().isNull());
}

// Without a fallback, a failed download clears the row's earlier blue picture. With a fallback
// image, that image is shown instead.
TEST(GetImageThread, AFailedDownloadLeavesTheCallersPictureOrNothing) {
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    RowsWithPictures f;
    TuiListNode* row = f.list.Add(f.ex);
    QImage before(4, 4, QImage::Format_ARGB32);
    before.fill(Qt::blue);
    f.Picture(row)->SetBitmap(before);
    GetImageThread(row, f.imgApp, server.BaseUrl() + "/appimages/missing.png");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Picture(row)->Bitmap().isNull(); }, 10000));

    QImage own(3, 3, QImage::Format_ARGB32);
    own.fill(Qt::green);
    GetImageThread(row, f.imgApp, server.BaseUrl() + "/appimages/missing.png", &own);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.Picture(row)->Bitmap().isNull(); }, 10000));
    EXPECT_EQ(f.Picture(row)->Bitmap().pixelColor(0, 0), QColor(Qt::green));
}

// A null row, a null template or a blank address each start nothing, and the short wait gives any
// stray work time to show up.
TEST(GetImageThread, NothingWithoutRowTemplateOrAddress) {
    RowsWithPictures f;
    TuiListNode* row = f.list.Add(f.ex);
    GetImageThread(nullptr, f.imgApp, "http://127.0.0.1:1/x.png");
    GetImageThread(row, nullptr, "http://127.0.0.1:1/x.png");
    GetImageThread(row, f.imgApp, "   ");
    QTest::qWait(50);
    EXPECT_TRUE(f.Picture(row)->Bitmap().isNull());
}

TEST(GetImageThread, ARowFreedBeforeThePictureArrivesIsLeftAlone) {
    // The server holds each reply for 300 ms, so the rows are cleared before the picture arrives.
    ServerProcess server({"--delay", "300"});
    ASSERT_TRUE(server.isRunning());
    server.Write("appimages/late.png", Png(Qt::red));
    RowsWithPictures f;
    TuiListNode* row = f.list.Add(f.ex);
    GetImageThread(row, f.imgApp, server.BaseUrl() + "/appimages/late.png");
    f.list.ClearNodes();
    // Waits past the delay so the late reply is handled; the test passes if nothing crashes and
    // the list stays empty.
    QTest::qWait(800);
    EXPECT_EQ(f.list.Count(), 0);
}

// The number 2105 from the version file is shown as "21.05" after the prefix given by the caller.
TEST(GetLastVersionAppThrd, WritesPrefixAndVersionIntoTheLabel) {
    TempHome home;
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    server.UseAsUpdateServer();
    server.Write("quorvane/mondrix.ver", "Mondrix|2105|01062021\r\n");
    TuiText kitLabel;
    kitLabel.SetText("prima");
    QLabel qtLabel("prima");
    GetLastVersionAppThrd(&kitLabel, "Mondrix.exe", "Versione ");
    // The same call fills a kit label and a plain QLabel.
    GetLastVersionAppThrd(&qtLabel, "Mondrix.exe", "v. ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return kitLabel.Text() != "prima" && qtLabel.text() != "prima"; }, 10000));
    EXPECT_EQ(kitLabel.Text(), "Versione 21.05");
    EXPECT_EQ(qtLabel.text(), "v. 21.05");
}

TEST(GetLastVersionAppThrd, AMissingVersionFileKeepsTheLabel) {
    TempHome home;
    ServerProcess server;
    ASSERT_TRUE(server.isRunning());
    server.UseAsUpdateServer();
    server.Write("quorvane/mondrix.ver", "Mondrix|2105|01062021\r\n");
    TuiText missing, blank, marker;
    missing.SetText("prima");
    blank.SetText("prima");
    GetLastVersionAppThrd(&missing, "Assente.exe", "v. ");
    GetLastVersionAppThrd(&blank, "  ", "v. ");
    GetLastVersionAppThrd(nullptr, "Mondrix.exe", "v. ");
    // A lookup started after them that does arrive shows they have all run.
    GetLastVersionAppThrd(&marker, "Mondrix.exe", "v. ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marker.Text().isEmpty(); }, 10000));
    // The extra 200 ms gives any late write to the other labels time to appear before they are
    // checked.
    QTest::qWait(200);
    EXPECT_EQ(missing.Text(), "prima");
    EXPECT_EQ(blank.Text(), "prima");
}

} // namespace
