/*
 * Drives the overlay host through a fixture that puts it, hidden, over a filled client rectangle
 * in a 1000 x 800 window, then creates pages by class name and shows, taps, saves and closes them.
 * Each test checks the host's visibility, its background, the ID and string parameters it keeps,
 * and the strings its OnFrameEvent handler reports, joined with '|'. Diario() is read as the
 * ordered log of page lifecycle steps, which the fixture empties once setup is done. Deleted pages
 * are checked through QPointer after posted deferred deletes are flushed.
 */
#include "PagineProva.h"
#include "support/TempHome.h"
#include "ui/frame/AniIndicator.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Effects.h"
#include "ui/kit/Image.h"
#include "ui/kit/Text.h"
#include "support/Screenshot.h"

#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A 1000 x 800 window with some content and an overlay host over it, hidden.
struct HostFixture : ::testing::Test {
    TempHome home;
    TLayout form;
    TRectangle* contenuto = new TRectangle(&form);
    TwsFrame* host = new TwsFrame(&form);
    QStringList events;

    HostFixture() {
        // Called first, before any test creates a page by class name.
        RegistraPagineProva();
        // Animations stay off so geometry and visibility are final as soon as each call returns;
        // the destructor turns them back on so later tests start with them enabled.
        SetAnimationsEnabled(false);
        form.resize(1000, 800);
        contenuto->SetAlign(alClient);
        contenuto->SetFill(0xFF2B5D84);
        host->SetAlign(alClient);
        host->hide();
        // Records each event as type|code|frame type|string data; a background tap with no code or
        // data reads as "BACK||TfmProvaDialogo|".
        host->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs& e) {
            events << e.EventType + "|" + e.EventCode + "|" + e.FrameType + "|" + e.StData;
        };
        // The window must be shown for clicks sent to its window handle to arrive.
        form.show();
        // Cleared last, so setup leaves no entries and each test's log holds only the steps of its
        // own pages.
        Diario().clear();
    }
    ~HostFixture() override { SetAnimationsEnabled(true); }
};

TEST_F(HostFixture, ShowsAPageAtEightyPercentOverTheDimmedBackground) {
    host->FrameSizePerc = 80;
    host->BkClickGoBack = true;
    // The false argument creates the page without showing it, as the next check confirms.
    QWidget* page = host->CreateFrame("TfmProvaDialogo", false);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(host->ShowFrame(nullptr, nullptr, nullptr, 2, 0, "C0DE"), page);
    EXPECT_TRUE(host->isVisible());
    // 80 percent of 1000 x 800 is 800 x 640, centred at x = (1000 - 800) / 2 = 100 and y = (800 -
    // 640) / 2 = 80.
    EXPECT_EQ(page->geometry(), QRect(100, 80, 800, 640));
    EXPECT_TRUE(host->Background()->isVisible());
    EXPECT_EQ(host->ID1, 2);
    EXPECT_EQ(host->StData1, "C0DE");
    EXPECT_TRUE(host->FrameShow());
    EXPECT_EQ(host->GetFrameType(), "TfmProvaDialogo");
    SalvaScreenshot(&form, "overlay_80");

    // A tap on the page does nothing; a tap on the dimmed background goes back.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 400));
    // (500, 400) lies inside the page, which spans 100..900 by 80..720, so the tap raised no
    // event.
    EXPECT_TRUE(events.isEmpty());
    QPointer<QWidget> guard(page);
    // (40, 40) is on the dimmed background outside the page, and BkClickGoBack is set, so this tap
    // goes back.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(events, QStringList({"BACK||TfmProvaDialogo|"}));
    EXPECT_FALSE(host->isVisible());  // hidden again, as before the page was shown
    EXPECT_FALSE(host->Background()->isVisible());
    EXPECT_FALSE(host->FrameShow());
    EXPECT_EQ(Diario(), QStringList({"TfmProvaDialogo:Init", "TfmProvaDialogo:Activate", "TfmProvaDialogo:Release"}));
    // Flushes the pending deleteLater requests so the guard can show the released page was
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(HostFixture, ABackgroundTapWithoutBkClickGoBackDoesNothing) {
    host->FrameSizePerc = 80;
    // With the default show argument the page is shown at once, as FrameShow confirms below.
    host->CreateFrame("TfmProvaDialogo");
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(host->FrameShow());
}

TEST_F(HostFixture, ParametersReplaceOnlyWithValuesAndAPageIsReused) {
    int obj = 0;
    QWidget* page = host->CreateFrame("TfmProvaUno", false, &obj, nullptr, nullptr, 1, 7, "uno", "due");
    // Zero and an empty string leave ID1 and StData1 as they were, while 9 and "tre" replace ID2
    // and StData2; the null object leaves ItemObj at &obj.
    host->ShowFrame(nullptr, nullptr, nullptr, 0, 9, {}, "tre");
    EXPECT_EQ(host->ItemObj, &obj);
    EXPECT_EQ(host->ID1, 1);
    EXPECT_EQ(host->ID2, 9);
    EXPECT_EQ(host->StData1, "uno");
    EXPECT_EQ(host->StData2, "tre");
    EXPECT_EQ(host->CreateFrame("TfmProvaUno", false), page);  // the same page, same parameters
    EXPECT_EQ(host->StData1, "uno");
    // Reusing the page means Init ran once for both calls.
    EXPECT_EQ(Diario().count("TfmProvaUno:Init"), 1);

    // A class that cannot be made leaves nothing behind.
    EXPECT_EQ(host->CreateFrame("TfmInesistente"), nullptr);
    // The failed create leaves no frame type; setting one by name makes isFrame true again.
    EXPECT_FALSE(host->isFrame());
    host->SetFrameType("TfmProvaUno");
    EXPECT_TRUE(host->isFrame());
}

TEST_F(HostFixture, AnOverlayOpenedFromAnotherOverlaysEventStaysOpen) {
    QPointer<QWidget> primo = host->CreateFrame("TfmProvaUno");
    host->OnFrameEvent = [this](QObject*, const TwsFrameEventArgs& e) {
        events << e.EventType + "|" + e.FrameType;
        // Opens a second page from inside the first page's CLOSE event, while the host is still
        // delivering it.
        if (e.EventType == "CLOSE") host->CreateFrame("TfmProvaDue", true, nullptr, nullptr, nullptr, 5);
    };
    host->Save("OK", nullptr, "testo", nullptr, {}, 0, 0, "CLOSE");
    EXPECT_EQ(events, QStringList({"CLOSE|TfmProvaUno"}));
    EXPECT_EQ(host->GetFrameType(), "TfmProvaDue");
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(host->Frame()->isVisible());
    EXPECT_EQ(host->ID1, 5);
    // After the nested open the host is out of its event state and the first page is released, not
    // the new one.
    EXPECT_FALSE(host->InFrameEvent());
    EXPECT_TRUE(Diario().contains("TfmProvaUno:Release"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primo.isNull());

    // The second one closes as usual.
    host->GoBack();
    EXPECT_EQ(events.last(), "BACK|TfmProvaDue");
    EXPECT_FALSE(host->isVisible());
}

TEST_F(HostFixture, AFailingHandlerIsSwallowedAndThePageStillCloses) {
    host->CreateFrame("TfmProvaUno");
    // Every event now throws, and GoBack must still finish closing the page.
    host->OnFrameEvent = [](QObject*, const TwsFrameEventArgs&) { throw std::runtime_error("handler"); };
    EXPECT_NO_THROW(host->GoBack());
    EXPECT_FALSE(host->FrameShow());
    EXPECT_FALSE(host->isVisible());
}

TEST_F(HostFixture, TheWaitingSpinnerKeepsTheBackgroundUntilItStops) {
    host->FrameSizePerc = 80;
    host->CreateFrame("TfmProvaDialogo");
    host->WaitStart("Invio dei dati in corso . . .");
    EXPECT_TRUE(host->InWaiting());
    // Spinner and message are looked up as children of the host, the message by its object name.
    auto* spinner = host->findChild<TAniIndicator*>();
    auto* text = host->findChild<TText*>("wsFrameWaitText");
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(spinner->Running());
    EXPECT_EQ(text->Text(), "Invio dei dati in corso . . .");
    EXPECT_EQ(QFontInfo(text->font()).pixelSize(), 16);  // the design's size, as every other text of the kit
    EXPECT_TRUE(spinner->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Centred horizontally in the 1000 pixel wide window, within one pixel.
    EXPECT_NEAR(spinner->geometry().center().x(), 500, 1);
    EXPECT_LT(spinner->geometry().bottom(), text->geometry().center().y() - 20);  // above the message
    // Animations run for 150 ms only so the screenshot is taken with the spinner animating, then
    // are switched off again.
    SetAnimationsEnabled(true);
    QTest::qWait(150);
    SalvaScreenshot(&form, "overlay_attesa");
    SetAnimationsEnabled(false);

    host->Close();  // a running wait keeps host and background
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(host->Background()->isVisible());
    // Stopping the wait is what hides the background and removes the spinner.
    host->WaitStop();
    EXPECT_FALSE(host->InWaiting());
    EXPECT_FALSE(host->Background()->isVisible());
    EXPECT_EQ(host->findChild<TAniIndicator*>(), nullptr);
}

TEST_F(HostFixture, SettingTheTypeWithFrameShowShowsThePage) {
    // With no frame type set yet, FrameShow alone does not show the host.
    host->SetFrameShow(true);
    EXPECT_FALSE(host->isVisible());
    host->SetFrameType("TfmProvaDue");
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->GetFrameType(), "TfmProvaDue");
    // HideFrame returns the page it hid, and the log's last entry is that page's Deactivate step.
    QWidget* hidden = host->HideFrame();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(Diario().last(), "TfmProvaDue:Deactivate");
}

}  // namespace
