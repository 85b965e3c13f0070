#pragma once
// Where network work runs; it reaches the GUI thread through EseguiInGui.
#include "common/ThreadGui.h"

#include <functional>

class QThreadPool;

// The pool of network tasks. They wait on sockets, not on the CPU, so the
// pool is sized for many lookups at once rather than for the core count.
QThreadPool& PoolRete();

// Starts a task on the network pool.
void AvviaInRete(std::function<void()> lavoro);
