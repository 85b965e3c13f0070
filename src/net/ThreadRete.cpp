#include "net/ThreadRete.h"

#include "common/AvviaInPool.h"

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

void AvviaInRete(std::function<void()> lavoro) { AvviaInPool(PoolRete(), std::move(lavoro)); }
