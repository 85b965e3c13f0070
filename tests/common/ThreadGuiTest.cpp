// The hand-off of a step from a task to the GUI thread.
#include "common/ThreadGui.h"
#include "support/TempHome.h"
#include "support/TestoLog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs `task` on a thread of its own while the GUI thread serves its events.
void SuUnTask(const std::function<void()>& task) {
    std::atomic<bool> finito{false};
    std::thread t([&] {
        task();
        finito = true;
    });
    while (!finito) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    t.join();
}

}  // namespace

TEST(EseguiInGui, TheTaskWaitsUntilTheGuiThreadHasRunTheStep) {
    QThread* const gui = QThread::currentThread();
    // Plain data written on both sides of the hand-off: the race checker
    // must see the hand-off order them.
    QString testo;
    std::vector<int> numeri;
    QThread* dove = nullptr;
    QString vistoDalTask;
    std::vector<int> numeriVistiDalTask;
    SuUnTask([&] {
        testo = QStringLiteral("dal task");
        numeri = {1, 2, 3};
        EseguiInGui([&] {
            dove = QThread::currentThread();
            testo += QStringLiteral(", dalla GUI");
            numeri.push_back(4);
        });
        vistoDalTask = testo;
        numeriVistiDalTask = numeri;
    });
    EXPECT_EQ(dove, gui);
    EXPECT_EQ(vistoDalTask, QStringLiteral("dal task, dalla GUI"));
    EXPECT_EQ(numeriVistiDalTask, (std::vector<int>{1, 2, 3, 4}));

    bool subito = false;
    EseguiInGui([&] { subito = QThread::currentThread() == gui; });
    EXPECT_TRUE(subito) << "on the GUI thread the step runs in place";
}

TEST(EseguiInGui, AStepThatThrowsIsLoggedAndTheTaskGoesOn) {
    TempHome home;
    bool tornato = false;
    SuUnTask([&] {
        EseguiInGui([] { throw std::runtime_error("guasto"); });
        tornato = true;
    });
    EXPECT_TRUE(tornato);
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("EseguiInGui"))) << TestoLog().toStdString();
}
