#include "common/PatchBinario.h"

#include "common/platform/Platform.h"

// The stable-output setting of the decoder is only declared for static users;
// the shared library takes it all the same.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <memory>

namespace {

// Matches reach back over the whole old file from anywhere in the new one, so
// the window covers both; 2^31 is the largest window a 64-bit decoder takes.
constexpr int kFinestraMassima = 31;
constexpr qint64 kBloccoPatch = 1 << 20;
// Both files are mapped, and what the decoder touches of them stays resident
// until let go. The patch goes to the decoder in small pieces (a piece of a
// patch between close versions still makes a few MiB), and every
// kRilascio bytes of result the pages of both are let go: the files keep
// them, and the decoder reads back the few it needs again.
constexpr size_t kPezzoPatch = 512;
constexpr size_t kRilascio = size_t(8) << 20;

// Raised inside this file only: the public calls give it back as their error.
struct TFallito {
    TErrore Errore;
};

// The patch, or what it is applied to, is not what it should be.
[[noreturn]] void Fallisci(const QString& perche) { throw TFallito{Errore(TTipoErrore::Dati, perche)}; }
// A file that cannot be opened, read, mapped or written.
[[noreturn]] void FileFallito(const QFileDevice& file) {
    throw TFallito{Errore(TTipoErrore::File, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()))};
}

void VerificaPasso(size_t esito, const char* passo) {
    if (ZSTD_isError(esito)) Fallisci(QStringLiteral("%1: %2").arg(QLatin1String(passo), QLatin1String(ZSTD_getErrorName(esito))));
}

// The whole file as read-only memory; an empty file gives no pointer.
class TMappa {
public:
    explicit TMappa(const QString& path) : FFile(path) {
        if (!FFile.open(QIODevice::ReadOnly)) FileFallito(FFile);
        if (FFile.size() > 0 && !(FDati = FFile.map(0, FFile.size())))
            FileFallito(FFile);
    }
    const uchar* Dati() const { return FDati; }
    size_t Dimensione() const { return static_cast<size_t>(FFile.size()); }

private:
    QFile FFile;
    uchar* FDati = nullptr;
};

int FinestraPer(qint64 byte) {
    int log = ZSTD_WINDOWLOG_MIN;
    while (log <= kFinestraMassima && (qint64(1) << log) < byte) ++log;
    return log;
}

void Crea(const QString& vecchio, const QString& nuovo, const QString& patch) {
    const TMappa riferimento(vecchio);
    QFile origine(nuovo);
    if (!origine.open(QIODevice::ReadOnly)) FileFallito(origine);
    const int finestra = FinestraPer(qint64(riferimento.Dimensione()) + origine.size());
    if (finestra > kFinestraMassima) Fallisci(QStringLiteral("file troppo grandi per una patch"));

    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> cctx(ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!cctx) Fallisci(QStringLiteral("memoria esaurita"));
    VerificaPasso(ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_compressionLevel, ZSTD_CLEVEL_DEFAULT), "livello");
    VerificaPasso(ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_windowLog, finestra), "finestra");
    // Long-distance matching finds the old file's runs however far back they lie.
    VerificaPasso(ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_enableLongDistanceMatching, 1), "distanza");
    // The frame's checksum tells a patch applied to another file.
    VerificaPasso(ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_checksumFlag, 1), "checksum");
    VerificaPasso(ZSTD_CCtx_setPledgedSrcSize(cctx.get(), static_cast<unsigned long long>(origine.size())), "dimensione");
    VerificaPasso(ZSTD_CCtx_refPrefix(cctx.get(), riferimento.Dati(), riferimento.Dimensione()), "riferimento");

    QSaveFile uscita(patch);
    if (!uscita.open(QIODevice::WriteOnly)) FileFallito(uscita);
    QByteArray dentro(kBloccoPatch, Qt::Uninitialized);
    QByteArray fuori(static_cast<qsizetype>(ZSTD_CStreamOutSize()), Qt::Uninitialized);
    for (;;) {
        const qint64 letti = origine.read(dentro.data(), dentro.size());
        if (letti < 0) FileFallito(origine);
        const ZSTD_EndDirective modo = origine.atEnd() || letti == 0 ? ZSTD_e_end : ZSTD_e_continue;
        ZSTD_inBuffer in{dentro.constData(), static_cast<size_t>(letti), 0};
        size_t resto = 0;
        do {
            ZSTD_outBuffer out{fuori.data(), static_cast<size_t>(fuori.size()), 0};
            resto = ZSTD_compressStream2(cctx.get(), &out, &in, modo);
            VerificaPasso(resto, "compressione");
            if (uscita.write(fuori.constData(), qint64(out.pos)) != qint64(out.pos))
                FileFallito(uscita);
        } while (modo == ZSTD_e_end ? resto != 0 : in.pos < in.size);
        if (modo == ZSTD_e_end) break;
    }
    if (!uscita.commit()) FileFallito(uscita);
}

// The size the frame declares; the file is made that large and mapped, so the
// decoder writes straight into it and keeps no window of its own.
qint64 DimensioneDichiarata(QFile& patch) {
    const QByteArray testa = patch.peek(ZSTD_FRAMEHEADERSIZE_MAX);
    const unsigned long long dimensione = ZSTD_getFrameContentSize(testa.constData(), size_t(testa.size()));
    if (dimensione == ZSTD_CONTENTSIZE_ERROR || dimensione == ZSTD_CONTENTSIZE_UNKNOWN ||
        dimensione > (1ULL << kFinestraMassima))
        Fallisci(QStringLiteral("patch non valida"));
    return qint64(dimensione);
}

void Applica(const QString& riferimento, const QString& patch, QFile& uscita) {
    const TMappa prefisso(riferimento);
    QFile origine(patch);
    if (!origine.open(QIODevice::ReadOnly)) FileFallito(origine);
    const qint64 dimensione = DimensioneDichiarata(origine);

    if (!uscita.open(QIODevice::ReadWrite | QIODevice::Truncate) || !uscita.resize(dimensione))
        FileFallito(uscita);
    uchar vuoto = 0;
    uchar* dati = dimensione > 0 ? uscita.map(0, dimensione) : &vuoto;
    if (!dati) FileFallito(uscita);

    const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> dctx(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!dctx) Fallisci(QStringLiteral("memoria esaurita"));
    VerificaPasso(ZSTD_DCtx_setParameter(dctx.get(), ZSTD_d_windowLogMax, kFinestraMassima), "finestra");
    VerificaPasso(ZSTD_DCtx_setParameter(dctx.get(), ZSTD_d_stableOutBuffer, 1), "uscita");
    VerificaPasso(ZSTD_DCtx_refPrefix(dctx.get(), prefisso.Dati(), prefisso.Dimensione()), "riferimento");

    ZSTD_outBuffer out{dati, size_t(dimensione), 0};
    size_t rilasciato = 0;
    QByteArray dentro(kBloccoPatch, Qt::Uninitialized);
    bool finito = false;
    while (!finito) {
        const qint64 letti = origine.read(dentro.data(), dentro.size());
        if (letti < 0) FileFallito(origine);
        if (letti == 0) Fallisci(QStringLiteral("patch troncata"));
        size_t usati = 0;
        while (usati < size_t(letti) && !finito) {
            ZSTD_inBuffer in{dentro.constData() + usati, std::min(kPezzoPatch, size_t(letti) - usati), 0};
            while (in.pos < in.size && !finito) {
                const size_t esito = ZSTD_decompressStream(dctx.get(), &out, &in);
                VerificaPasso(esito, "patch danneggiata");
                finito = esito == 0;
            }
            usati += in.pos;
            if (out.pos - rilasciato >= kRilascio) {
                platform::ReleaseMappedPages(dati, out.pos);
                platform::ReleaseMappedPages(prefisso.Dati(), prefisso.Dimensione());
                rilasciato = out.pos;
            }
        }
        // One frame and nothing after it.
        if (finito && (usati < size_t(letti) || !origine.atEnd())) Fallisci(QStringLiteral("dati oltre la fine della patch"));
    }
    if (out.pos != out.size) Fallisci(QStringLiteral("patch incompleta"));
    if (dimensione > 0) uscita.unmap(dati);
    uscita.close();
    if (uscita.error() != QFileDevice::NoError) FileFallito(uscita);
}

}  // namespace

TEsito<void> CreaPatch(const QString& vecchio, const QString& nuovo, const QString& patch) {
    try {
        Crea(vecchio, nuovo, patch);
        return {};
    } catch (const TFallito& e) {
        return e.Errore;
    }
}

TEsito<void> ApplicaPatch(const QString& riferimento, const QString& patch, const QString& uscita) {
    QFile file(uscita);
    try {
        Applica(riferimento, patch, file);
        return {};
    } catch (const TFallito& e) {
        file.close();
        file.remove();
        return e.Errore;
    }
}
