#pragma once
// The blocking hand-off of a step to the GUI thread: a background task waits
// until the GUI thread has run the step. On the GUI thread (or without an
// application object) the step runs in place. The GUI thread must not be
// waiting for the calling task meanwhile.
#include <functional>

void Synchronize(const std::function<void()>& step);
bool IsGuiThread();
