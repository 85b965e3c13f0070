#pragma once
// The boundaries between the steps of a download and its placement, named,
// for a watcher that needs to see them: the fault tests stop the process at
// each one in turn and check that the folder is sound wherever it stopped.
// Nobody watches in the program itself.
using TOsservatorePasso = void (*)(const char* passo);

void OsservaPassi(TOsservatorePasso osservatore);
// A step has just ended.
void PassoPosa(const char* passo);
