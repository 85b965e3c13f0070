#pragma once
// Every download in flight, from its start to the end of its placement and
// of its end event: the main window's close guard waits for all of them.
// Safe from any thread.
#include <memory>

class TItemDownload;

void DownloadIniziato(const std::shared_ptr<TItemDownload>& item);
void DownloadFinito(const TItemDownload* item);
int DownloadInVolo();
// Transfers stop at their next block; a placement already under way finishes.
void AnnullaDownloadInVolo();
