#include "net/DownloadInVolo.h"

#include "net/ItemDownload.h"

#include <mutex>
#include <set>

namespace {

std::mutex gGuardia;
// An item stays alive while its task runs, and its task removes it before it ends.
// Never destroyed: a task still ending while the program exits may yet remove its item.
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
