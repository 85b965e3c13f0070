#include "net/ThreadRete.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

QThreadPool& PoolRete() {
    // Never destroyed: a task may still be waiting on a socket when the program ends.
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(128);
        return p;
    }();
    return *pool;
}

void EseguiInGui(const std::function<void()>& passo) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        passo();
        return;
    }
    QMetaObject::invokeMethod(app, passo, Qt::BlockingQueuedConnection);
}
