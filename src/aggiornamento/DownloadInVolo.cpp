#include "aggiornamento/DownloadInVolo.h"

#include "aggiornamento/ItemDownload.h"

#include <map>
#include <mutex>

namespace {

// Never destroyed: a task may still be removing its run while the program
// ends, after static objects have gone.
std::mutex& gGuardia = *new std::mutex;
// A run stays registered while its task runs, and its task removes it before it ends.
std::map<const void*, std::function<void()>>& gInVolo = *new std::map<const void*, std::function<void()>>;

void Registra(const void* chiave, std::function<void()> annulla) {
    const std::lock_guard lock(gGuardia);
    gInVolo[chiave] = std::move(annulla);
}

void Togli(const void* chiave) {
    const std::lock_guard lock(gGuardia);
    gInVolo.erase(chiave);
}

}  // namespace

void DownloadIniziato(const std::shared_ptr<TItemDownload>& item) {
    TItemDownload* download = item.get();
    Registra(download, [download] { download->AnnullaDownload(); });
}

void DownloadFinito(const TItemDownload* item) { Togli(item); }

int DownloadInVolo() {
    const std::lock_guard lock(gGuardia);
    return static_cast<int>(gInVolo.size());
}

void AnnullaDownloadInVolo() {
    const std::lock_guard lock(gGuardia);
    for (const auto& [chiave, annulla] : gInVolo) annulla();
}

TAggiornamentoInVolo::TAggiornamentoInVolo(std::function<void()> annulla) { Registra(this, std::move(annulla)); }

TAggiornamentoInVolo::~TAggiornamentoInVolo() { Togli(this); }
