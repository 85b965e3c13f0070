#pragma once
// The one way a task goes to a thread pool. Qt hands the task to the pool's
// thread through its own futex-based locks, which ThreadSanitizer cannot see;
// this start tells the tool about that hand-off, so a build with it reports
// only the task's real races. Elsewhere it is a plain QThreadPool::start.
#include <functional>

class QThreadPool;

void AvviaInPool(QThreadPool& pool, std::function<void()> lavoro);
