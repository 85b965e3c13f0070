#include "ui/kit/GuiThread.h"

#include <QCoreApplication>
#include <QThread>

namespace {
void RunGuarded(const std::function<void()>& step) {
    // A failing step must not end the program nor leave the task waiting.
    try {
        step();
    } catch (...) {
    }
}
} // namespace

bool IsGuiThread() {
    auto* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void Synchronize(const std::function<void()>& step) {
    if (!step) return;
    if (IsGuiThread()) return RunGuarded(step);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&step] { RunGuarded(step); }, Qt::BlockingQueuedConnection);
}
