#pragma once
// The one hand-off of a step to the GUI thread: a background task waits until
// the GUI thread has run the step. On the GUI thread itself, or with no
// application object (tools, some tests), the step runs in place. A step that
// throws neither ends the program nor leaves the task waiting.
#include <functional>

void EseguiInGui(const std::function<void()>& passo);
bool isThreadGui();
