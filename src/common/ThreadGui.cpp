#include "common/ThreadGui.h"

#include "common/Log.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

void EseguiProtetto(const std::function<void()>& passo) {
    try {
        passo();
    } catch (...) {
        LogEccezione(QStringLiteral("EseguiInGui"));
    }
}

}  // namespace

bool isThreadGui() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The task waits on a mutex and condition of our own rather than on a blocking
// queued call: Qt's own wait synchronises inside the library, where
// ThreadSanitizer cannot see it, so every value handed across would look like
// a race and hide the real ones.
void EseguiInGui(const std::function<void()>& passo) {
    if (!passo) return;
    if (isThreadGui()) return EseguiProtetto(passo);
    std::mutex m;
    std::condition_variable cv;
    bool finito = false;
    // Fires when the queued step is let go: after it ran, or dropped unrun
    // with the application, so the task never waits for ever.
    std::shared_ptr<void> avviso(nullptr, [&](void*) {
        std::lock_guard<std::mutex> l(m);
        finito = true;
        cv.notify_one();
    });
    { std::lock_guard<std::mutex> l(m); }  // the task's writes so far, for the GUI thread
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&passo, &m, avviso = std::move(avviso)] {
            { std::lock_guard<std::mutex> l(m); }
            EseguiProtetto(passo);
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> attesa(m);
    cv.wait(attesa, [&] { return finito; });
}
