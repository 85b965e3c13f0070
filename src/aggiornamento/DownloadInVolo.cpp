#include "aggiornamento/DownloadInVolo.h"

#include "aggiornamento/ItemDownload.h"

#include <mutex>
#include <set>

namespace {

// Never destroyed: a task may still be removing its item while the program
// ends, after static objects have gone.
std::mutex& gGuardia = *new std::mutex;
// An item stays alive while its task runs, and its task removes it before it ends.
std::set<TItemDownload*>& gInVolo = *new std::set<TItemDownload*>;

}  // namespace

void DownloadIniziato(const std::shared_ptr<TItemDownload>& item) {
    const std::lock_guard lock(gGuardia);
    gInVolo.insert(item.get());
}

void DownloadFinito(const TItemDownload* item) {
    const std::lock_guard lock(gGuardia);
    gInVolo.erase(const_cast<TItemDownload*>(item));
}

int DownloadInVolo() {
    const std::lock_guard lock(gGuardia);
    return static_cast<int>(gInVolo.size());
}

void AnnullaDownloadInVolo() {
    const std::lock_guard lock(gGuardia);
    for (TItemDownload* item : gInVolo) item->AnnullaDownload();
}
