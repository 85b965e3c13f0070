/*
 * Writes one top-level entry of a ZIP archive while the archive's bytes are still arriving. It
 * parses the local headers in order on a worker thread and checks the size and CRC-32 that each
 * header gives. The caller's thread hands bytes to Aggiungi, and a restart of the transfer to
 * DaCapo. Both are queued under a mutex as TPezzo items, and the caller blocks while 16 MiB are
 * waiting. Esegui drains the queue into TLettoreVoce. Giro numbers each pass over the archive, and
 * Sazio lets Aggiungi drop bytes the reader no longer wants. Completa must come after the last
 * byte: it waits for the thread to go idle and checks the entry against the archive's directory.
 * The destructor removes the output unless Completa returned true.
 */
#include "common/EstrazioneInArrivo.h"

#include "common/EstraiZip.h"

#include <QFile>
#include <QtEndian>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <zlib.h>

namespace {

// Bytes waiting for the thread at most: a transfer faster than the
// unpacking waits for it rather than filling the memory.
constexpr qint64 kMassimoInCoda = 16 * 1024 * 1024;
// This is the fixed part of a local file header, before the name and extra field.
constexpr qsizetype kIntestazioneLocale = 30;
constexpr quint32 kFirmaLocale = 0x04034b50;
// A size of all ones in a local header means the real size is in a ZIP64 extra field.
constexpr quint32 kDimensioneZip64 = 0xffffffff;
// This is the size of the output block for inflate, which is held on the stack.
constexpr int kBloccoUscita = 256 * 1024;

// Reads the archive front to back and writes the entry out; runs on the thread.
class TLettoreVoce {
public:
    TLettoreVoce(const QString& nome, const QString& destinazione) : Nome(nome), Uscita(destinazione) {}
    ~TLettoreVoce() { ChiudiInflate(); }

    // Abbandona removes any partial output and sets Abbandonata. The phase is then reset so the
    // next bytes are read as the archive's first header.
    void DaCapo() {
        Abbandona();
        Buffer.clear();
        Fase = TFase::Intestazione;
    }

    // False once nothing more is wanted from the archive.
    bool Leggi(const char* dati, qint64 lunghezza) {
        // A chunk can span several headers and data blocks, so each phase reports how many bytes
        // it took and the loop goes on with the rest. Once the phase is Finita or Abbandonata, the
        // remaining bytes are ignored.
        while (lunghezza > 0 && Fase != TFase::Finita && Fase != TFase::Abbandonata) {
            qint64 usati = 0;
            switch (Fase) {
            case TFase::Intestazione: usati = Accumula(dati, lunghezza, kIntestazioneLocale, [this] { Intestazione(); }); break;
            // The name and extra field are gathered together so the extra bytes are consumed. Only
            // the name is read from them.
            case TFase::Nome: usati = Accumula(dati, lunghezza, LunghezzaNome + LunghezzaExtra, [this] { NomeLetto(); }); break;
            // Skips the compressed data of an entry that is not wanted; Restanti comes from the
            // header's compressed size.
            case TFase::Salta:
                usati = qMin(lunghezza, Restanti);
                Restanti -= usati;
                if (Restanti == 0) Fase = TFase::Intestazione;
                break;
            case TFase::Dati: usati = Dati(dati, lunghezza); break;
            default: break;
            }
            dati += usati;
            lunghezza -= usati;
        }
        // A false result makes Esegui record this pass in Sazio.
        return Fase != TFase::Finita && Fase != TFase::Abbandonata;
    }

    // Nothing of the entry is kept: the file is closed first, as Windows
    // removes no file that is still open.
    void Abbandona() {
        ChiudiInflate();
        Uscita.close();
        QFile::remove(Uscita.fileName());
        Fase = TFase::Abbandonata;
    }

    bool isFinita() const { return Fase == TFase::Finita; }
    quint32 Crc() const { return CrcAtteso; }
    qint64 Dimensione() const { return DimensioneAttesa; }

private:
    enum class TFase { Intestazione, Nome, Salta, Dati, Finita, Abbandonata };

    // Gathers `servono` bytes in Buffer, then calls `pronto` with them.
    template <typename F>
    qint64 Accumula(const char* dati, qint64 lunghezza, qsizetype servono, F pronto) {
        // It takes only what is still missing. With servono 30, 12 bytes already buffered and a
        // 100-byte chunk, it uses 18, calls pronto and leaves 82 bytes for the next phase. The
        // buffer is cleared only after pronto has read it.
        const qint64 usati = qMin<qint64>(lunghezza, servono - Buffer.size());
        Buffer.append(dati, qsizetype(usati));
        if (Buffer.size() == servono) {
            pronto();
            Buffer.clear();
        }
        return usati;
    }

    quint16 U16(qsizetype at) const { return qFromLittleEndian<quint16>(Buffer.constData() + at); }
    quint32 U32(qsizetype at) const { return qFromLittleEndian<quint32>(Buffer.constData() + at); }

    // The offsets are those of the ZIP local header: flags 6, method 8, CRC 14, compressed size
    // 18, uncompressed size 22, name length 26, extra length 28. All fields are little-endian.
    void Intestazione() {
        const quint16 flag = U16(6);
        Metodo = U16(8);
        CrcAtteso = U32(14);
        const quint32 compressa = U32(18);
        const quint32 dimensione = U32(22);
        LunghezzaNome = U16(26);
        LunghezzaExtra = U16(28);
        // Past the entries (the directory), an encrypted entry, or sizes this
        // header does not give: left to the reading of the whole archive.
        if (U32(0) != kFirmaLocale || (flag & 0x9) != 0 || compressa == kDimensioneZip64 || dimensione == kDimensioneZip64) {
            Fase = TFase::Abbandonata;
            return;
        }
        Restanti = compressa;
        DimensioneAttesa = dimensione;
        Fase = TFase::Nome;
    }

    void NomeLetto() {
        const QString nome = QString::fromUtf8(Buffer.left(LunghezzaNome));
        // Only a name without any separator can match, compared without case.
        const bool cercata = !nome.contains(u'/') && !nome.contains(u'\\') && nome.compare(Nome, Qt::CaseInsensitive) == 0;
        if (!cercata) {
            // An entry with no data goes straight on to the next header.
            Fase = Restanti > 0 ? TFase::Salta : TFase::Intestazione;
            return;
        }
        // Only stored (0) and deflated entries are written. A wanted entry in any other method
        // ends the reading, and Completa then returns false.
        if ((Metodo != Z_DEFLATED && Metodo != 0) || !Uscita.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            Fase = TFase::Abbandonata;
            return;
        }
        Z = {};
        if (Metodo == Z_DEFLATED) {
            // Negative window bits make zlib read raw deflate data with no zlib header, the form
            // ZIP stores.
            if (inflateInit2(&Z, -MAX_WBITS) != Z_OK) {
                Fase = TFase::Abbandonata;
                return;
            }
            InflateAttivo = true;
        }
        CrcScritto = crc32(0, nullptr, 0);
        Scritti = 0;
        // Stored data has no stream end to wait for, so it counts as ended from the start.
        FineFlusso = Metodo == 0;
        Fase = TFase::Dati;
        // An empty entry is closed at once; Chiudi then checks a size of 0 and the empty CRC.
        if (Restanti == 0) Chiudi();
    }

    bool Scrivi(const char* dati, qint64 lunghezza) {
        // The CRC and the count cover the uncompressed bytes, to be matched against the header's
        // CRC and uncompressed size.
        CrcScritto = crc32_z(CrcScritto, reinterpret_cast<const Bytef*>(dati), size_t(lunghezza));
        Scritti += lunghezza;
        return Uscita.write(dati, lunghezza) == lunghezza;
    }

    qint64 Dati(const char* dati, qint64 lunghezza) {
        // It never takes more than the entry's remaining compressed bytes.
        const qint64 usati = qMin(lunghezza, Restanti);
        Restanti -= usati;
        bool ok = true;
        if (Metodo == 0) {
            ok = Scrivi(dati, usati);
        } else {
            Z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati));
            Z.avail_in = uInt(usati);
            char blocco[kBloccoUscita];
            // Each turn writes what inflate produced, kBloccoUscita minus avail_out. The loop ends
            // when the input is used up, the stream ends, or a step fails.
            while (ok && Z.avail_in > 0 && !FineFlusso) {
                Z.next_out = reinterpret_cast<Bytef*>(blocco);
                Z.avail_out = kBloccoUscita;
                const int esito = inflate(&Z, Z_NO_FLUSH);
                ok = (esito == Z_OK || esito == Z_STREAM_END) && Scrivi(blocco, kBloccoUscita - qint64(Z.avail_out));
                FineFlusso = esito == Z_STREAM_END;
            }
        }
        if (!ok) {
            Abbandona();
        } else if (Restanti == 0) {
            Chiudi();
        }
        return usati;
    }

    void Chiudi() {
        ChiudiInflate();
        // The file is kept only if the stream ended, and the count, the CRC and the flush all
        // agree. A header giving 1000 bytes against 999 written sends it to Abbandona, which
        // removes it.
        const bool intera = FineFlusso && Scritti == DimensioneAttesa && CrcScritto == CrcAtteso && Uscita.flush();
        Uscita.close();
        if (intera)
            Fase = TFase::Finita;
        else
            Abbandona();
    }

    void ChiudiInflate() {
        // The flag ensures inflateEnd runs at most once per inflateInit2.
        if (InflateAttivo) inflateEnd(&Z);
        InflateAttivo = false;
    }

    const QString Nome;
    QFile Uscita;
    TFase Fase = TFase::Intestazione;
    QByteArray Buffer;
    quint16 Metodo = 0;
    quint16 LunghezzaNome = 0;
    quint16 LunghezzaExtra = 0;
    qint64 Restanti = 0;
    quint32 CrcAtteso = 0;
    qint64 DimensioneAttesa = 0;
    z_stream Z{};
    bool InflateAttivo = false;
    bool FineFlusso = false;
    quint32 CrcScritto = 0;
    qint64 Scritti = 0;
};

struct TPezzo {
    // A DaCapo item carries no data and tells the thread to restart the reader.
    bool DaCapo = false;
    QByteArray Dati;
    int Giro = 0;  // which pass over the archive it belongs to
};

}  // namespace

struct TEstrazioneInArrivo::Stato {
    Stato(const QString& nome, const QString& destinazione) : Nome(nome), Destinazione(destinazione), Lettore(nome, destinazione) {}

    const QString Nome;
    const QString Destinazione;
    TLettoreVoce Lettore;  // only the thread touches it while it runs
    std::mutex M;
    std::condition_variable Cambiato;
    std::deque<TPezzo> Coda;
    qint64 InCoda = 0;
    // This is true while the thread works on an item outside the lock. Completa waits for an empty
    // queue and for this to be false.
    bool Occupato = false;
    bool Fermo = false;
    // This holds Completa's result; the destructor keeps the output only when it is true.
    bool Tenuta = false;
    std::atomic<int> Giro{0};    // passes over the archive so far (DaCapo starts one)
    std::atomic<int> Sazio{-1};  // the pass in which the reader wanted no more bytes
    std::thread Thread;

    // The lock is released while the reader works, so Accoda can keep adding items. InCoda drops
    // only after an item is processed, so the 16 MiB bound counts the item in progress.
    void Esegui() {
        std::unique_lock<std::mutex> l(M);
        for (;;) {
            Cambiato.wait(l, [this] { return Fermo || !Coda.empty(); });
            if (Fermo) return;
            TPezzo pezzo = std::move(Coda.front());
            Coda.pop_front();
            Occupato = true;
            l.unlock();
            if (pezzo.DaCapo)
                Lettore.DaCapo();
            else if (!Lettore.Leggi(pezzo.Dati.constData(), pezzo.Dati.size()))
                Sazio = pezzo.Giro;
            l.lock();
            InCoda -= pezzo.Dati.size();
            Occupato = false;
            // This wakes both Accoda, waiting for room, and Completa, waiting for the thread to be
            // idle.
            Cambiato.notify_all();
        }
    }

    void Accoda(TPezzo pezzo) {
        std::unique_lock<std::mutex> l(M);
        // An item is accepted whenever the total is below the bound, however big the item is. With
        // 15 MiB waiting, a 4 MiB item makes 19 MiB, and the next item then waits.
        Cambiato.wait(l, [this] { return InCoda < kMassimoInCoda; });
        InCoda += pezzo.Dati.size();
        Coda.push_back(std::move(pezzo));
        Cambiato.notify_all();
    }
};

TEstrazioneInArrivo::TEstrazioneInArrivo(const QString& nomeVoce, const QString& destinazione)
    : S(std::make_unique<Stato>(nomeVoce, destinazione)) {
    // The old destination is removed first so a file left from before is never mistaken for this
    // entry.
    QFile::remove(destinazione);
    // The thread holds a raw pointer to Stato. This holds because the destructor joins the thread
    // before S is destroyed.
    S->Thread = std::thread([s = S.get()] { s->Esegui(); });
}

TEstrazioneInArrivo::~TEstrazioneInArrivo() {
    {
        const std::lock_guard<std::mutex> l(S->M);
        // Esegui returns as soon as it sees Fermo, so items still queued are dropped.
        S->Fermo = true;
        S->Cambiato.notify_all();
    }
    S->Thread.join();
    if (!S->Tenuta) S->Lettore.Abbandona();
}

// Raising Giro means an earlier Sazio no longer matches. For example, Sazio 0 after pass 0, then
// DaCapo makes Giro 1, and Aggiungi queues bytes again.
void TEstrazioneInArrivo::DaCapo() { S->Accoda({true, {}, ++S->Giro}); }

void TEstrazioneInArrivo::Aggiungi(const char* dati, qint64 lunghezza) {
    const int giro = S->Giro;
    // Bytes of a pass the reader has finished with are dropped without being copied.
    if (S->Sazio == giro || lunghezza <= 0) return;
    S->Accoda({false, QByteArray(dati, qsizetype(lunghezza)), giro});
}

bool TEstrazioneInArrivo::Completa(const QString& archivio) {
    {
        std::unique_lock<std::mutex> l(S->M);
        // Waiting for an idle thread means the reader can then be used from this thread without
        // the lock.
        S->Cambiato.wait(l, [this] { return S->Coda.empty() && !S->Occupato; });
    }
    quint32 crc = 0;
    qint64 dimensione = -1;
    // The local header's CRC and size, which the written bytes already matched, are checked
    // against the archive's directory.
    S->Tenuta = S->Lettore.isFinita() && DescriviVoceZip(archivio, S->Nome, crc, dimensione) && crc == S->Lettore.Crc() &&
                dimensione == S->Lettore.Dimensione();
    // The thread is idle: the reader can be reached from here.
    if (!S->Tenuta) S->Lettore.Abbandona();
    return S->Tenuta;
}
