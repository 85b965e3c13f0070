#pragma once
// Where network work runs and how it reaches the GUI thread.
#include <functional>

class QThreadPool;

// The pool of network tasks. They wait on sockets, not on the CPU, so the
// pool is sized for many lookups at once rather than for the core count.
QThreadPool& PoolRete();

// Runs Passo on the GUI thread and waits until it has run. On the GUI thread
// itself, or with no application object (tools, some tests), it runs in place.
void EseguiInGui(const std::function<void()>& passo);
