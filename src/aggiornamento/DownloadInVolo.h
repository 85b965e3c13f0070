#pragma once
// Every download in flight, from its start to the end of its placement and
// of its end event: the main window's close guard waits for all of them.
// Safe from any thread.
#include <functional>
#include <memory>

class TItemDownload;

void DownloadIniziato(const std::shared_ptr<TItemDownload>& item);
void DownloadFinito(const TItemDownload* item);
int DownloadInVolo();
// Transfers stop at their next block; a placement already under way finishes.
void AnnullaDownloadInVolo();

// A run of the update service that is no page's download (a file of the
// Setup page's install): in flight for as long as the object lives;
// `annulla` is called when the window asks the runs in flight to stop.
class TAggiornamentoInVolo {
public:
    explicit TAggiornamentoInVolo(std::function<void()> annulla);
    ~TAggiornamentoInVolo();
    TAggiornamentoInVolo(const TAggiornamentoInVolo&) = delete;
    TAggiornamentoInVolo& operator=(const TAggiornamentoInVolo&) = delete;
};
