// The video control with Qt Multimedia: a short clip made here plays from
// start to end with its frames shown; a file that is no video, or no file,
// gives a clear error instead.
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/controls/UiVideo.h"
#include "ui/gallery/DemoClip.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A 12-frame 160x90 clip is written into a temporary home and played in a shown control. The wait
// ends on more than two frames shown or on an error, which is checked first so that a failing
// backend shows its message.
TEST(UiVideo, PlaysAShortClipToTheEndShowingItsFrames) {
    TempHome home;
    const QString clip = home.File("palla.y4m");
    ASSERT_TRUE(WriteDemoClip(clip, 12, 160, 90));
    TuiVideo video;
    video.resize(320, 180);
    int starts = 0, ends = 0;
    QString error;
    video.OnVideoStart = [&](QObject*) { ++starts; };
    video.OnVideoEnd = [&](QObject*) { ++ends; };
    video.OnVideoError = [&](QObject*, const QString& e) { error = e; };
    video.show();
    video.SetFileNameOrUrl(clip);
    video.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return video.FramesShown() > 2 || !error.isEmpty(); }, 10000));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(starts, 1);
    // The ball is orange on a dark field.
    const QImage frame = video.Frame();
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.size(), QSize(160, 90));
    bool orange = false;
    // Row 45 is the middle of the 90-high frame; the scan stops at the first pixel in the orange
    // range.
    for (int x = 0; x < frame.width() && !orange; ++x) {
        const QColor c = frame.pixelColor(x, 45);
        orange = c.red() > 200 && c.green() > 80 && c.green() < 160 && c.blue() < 80;
    }
    EXPECT_TRUE(orange);
    SalvaScreenshot(&video, "kit-video-playing");
    // After the frames are checked, the test waits for the end, which must be raised exactly once
    // and leave the control stopped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends > 0; }, 10000));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(video.IsPlaying());
}

// Garbage bytes under a video extension give an error asynchronously after Play. Setting a missing
// file gives its error at once, as a second OnVideoError call. Playing after that never raises a
// start within 200 ms.
TEST(UiVideo, AFileThatIsNoVideoOrNoFileGivesAClearError) {
    TempHome home;
    home.Write("rotto.mp4", QByteArray("questo non e un video ").repeated(50));
    TuiVideo video;
    video.resize(320, 180);
    int starts = 0;
    QStringList errors;
    video.OnVideoStart = [&](QObject*) { ++starts; };
    video.OnVideoError = [&](QObject*, const QString& e) { errors << e; };
    video.show();
    video.SetFileNameOrUrl(home.File("rotto.mp4"));
    video.Play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 10000));
    EXPECT_FALSE(video.ErrorText().isEmpty());
    SalvaScreenshot(&video, "kit-video-error");
    video.SetFileNameOrUrl(home.File("manca.mp4"));
    EXPECT_EQ(video.ErrorText(), "file non trovato");
    EXPECT_EQ(errors.size(), 2);
    video.Play();
    QTest::qWait(200);
    EXPECT_EQ(starts, 0);
}

} // namespace
