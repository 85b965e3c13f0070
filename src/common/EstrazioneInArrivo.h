#pragma once
// One top-level entry of a ZIP archive written out while the archive arrives,
// front to back: an update's executable is unpacked during its transfer, on
// a thread of its own. The local headers it goes by are not the archive's
// word: what it wrote counts only once Completa has found the archive's
// directory naming the same bytes.
#include <QString>

#include <memory>

class TEstrazioneInArrivo {
public:
    TEstrazioneInArrivo(const QString& nomeVoce, const QString& destinazione);
    // Stops the thread; unless Completa said yes, what was written is removed.
    ~TEstrazioneInArrivo();
    TEstrazioneInArrivo(const TEstrazioneInArrivo&) = delete;
    TEstrazioneInArrivo& operator=(const TEstrazioneInArrivo&) = delete;

    // The archive starts again from its first byte.
    void DaCapo();
    // The archive's next bytes.
    void Aggiungi(const char* dati, qint64 lunghezza);
    // Once the whole archive has gone by: true when the entry was written
    // whole to the destination and `archivio`'s directory gives it the same
    // size and CRC-32. False leaves nothing at the destination.
    bool Completa(const QString& archivio);

private:
    struct Stato;
    std::unique_ptr<Stato> S;
};
