/*
 * Starts a task on a QThreadPool by wrapping the std::function in a QRunnable. Under
 * ThreadSanitizer, the release on the runnable's address before start pairs with the acquire on
 * the same address in run.
 */
#include "common/AvviaInPool.h"

#include <QRunnable>
#include <QThreadPool>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// Set on compilers that report ThreadSanitizer through __has_feature; the second test covers those
// that define __SANITIZE_THREAD__.
#define QV_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define QV_TSAN 1
#endif

#ifdef QV_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace {

class TLavoroPool final : public QRunnable {
public:
    explicit TLavoroPool(std::function<void()> lavoro) : FLavoro(std::move(lavoro)) {}
    void run() override {
#ifdef QV_TSAN
        __tsan_acquire(this);  // everything the starting thread did before the start
#endif
        FLavoro();
    }

private:
    std::function<void()> FLavoro;
};

}  // namespace

void AvviaInPool(QThreadPool& pool, std::function<void()> lavoro) {
    auto* r = new TLavoroPool(std::move(lavoro));  // deleted by the pool once run
#ifdef QV_TSAN
    // This must come before start, or the pool's thread could reach its acquire before the release
    // is recorded.
    __tsan_release(r);
#endif
    pool.start(r);
}
