/*
 * Checks a published file against what its server publishes about it. Prepara reads the configured
 * key and then either the server's index or the file's own ".sig" and ".sha256", and fills the
 * fields that VerificaFile and VerificaDati later compare with. InArrivo can feed it the bytes
 * during the download so the final check need not read the file again. Every refusal goes through
 * Rifiuta, which keeps the reason for Errore. Prepara must come first, and it resets every field,
 * so one object can be prepared again.
 */
#include "net/VerificaPubblicazione.h"

#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "common/Log.h"
#include "net/HttpGetText.h"
#include "net/IndiceServer.h"
#include "pubblicazione/NomiPubblicazione.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace {

// The first message is for a file an index does not list. The second is for a size, or an
// index-given hash, that differs from the index.
const QString kNonElencato = QStringLiteral("File non elencato nell'indice della pubblicazione");
const QString kDiversoDallIndice = QStringLiteral("Il file ricevuto non corrisponde all'indice della pubblicazione");

// These are the lengths a decoded Ed25519 public key and signature must have; DecodificaChiave is
// given them to check.
constexpr int kByteChiave = 32;
constexpr int kByteFirma = 64;

// What a server answers for a file it does not have.
bool isAssente(int status) { return status == 404 || status == 410; }

}  // namespace

// The default follows whether the configured key decodes, so an unreadable key leaves signatures
// optional unless RequireSignature says otherwise.
bool isFirmaObbligatoria() {
    return IniBool(QStringLiteral("SERVER"), QStringLiteral("RequireSignature"), !ChiavePubblicaAggiornamenti().isEmpty());
}

QByteArray ChiavePubblicaAggiornamenti() {
    return DecodificaChiave(IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), {}).toLatin1(), kByteChiave);
}

// Both values are read once, so the four branches cover every combination of key present and
// signature required.
void LogRegolaFirme() {
    const bool chiave = !ChiavePubblicaAggiornamenti().isEmpty();
    const bool obbligatoria = isFirmaObbligatoria();
    if (chiave && obbligatoria)
        Log(QStringLiteral("Firme richieste: la chiave di [SERVER] ChiavePubblica firma ogni file pubblicato"));
    else if (chiave)
        Log(QStringLiteral("Firme non richieste ([SERVER] RequireSignature=0): un file senza firma è accettato dai server "
                           "che non hanno mai pubblicato un indice firmato"));
    else if (obbligatoria)
        Log(QStringLiteral("Firme richieste ma nessuna chiave valida in [SERVER] ChiavePubblica: ogni file pubblicato sarà rifiutato"));
    else
        Log(QStringLiteral("Nessuna chiave in [SERVER] ChiavePubblica: i file pubblicati non sono verificati"));
}

bool TVerificaPubblicazione::Rifiuta(const QString& perche) {
    FErrore = perche;
    return false;
}

// The order of steps is: reset, then read the key. Without a key only the hash can be checked.
// With a key, the index decides. An index read that fails refuses the file. A present index goes
// to PreparaDaIndice. An absent index makes SoloIndice files pass unchecked, and the others read
// their signature and then their hash.
bool TVerificaPubblicazione::Prepara(const QString& url, bool conHash, TControllo controllo, const TLeggiBytes& leggi) {
    FLeggi = leggi;
    FInArrivo.reset();
    FFirma.clear();
    FHash.clear();
    FDimensione = -1;
    FHashDaIndice = false;
    FNonElencato = false;
    FErrore.clear();
    const bool obbligatoria = isFirmaObbligatoria();
    FChiave = ChiavePubblicaAggiornamenti();
    // Without a key nothing can be verified, so the file is refused only when signatures are
    // required and `controllo` asks for one.
    if (FChiave.isEmpty()) {
        if (obbligatoria && controllo == TControllo::Firma)
            return Rifiuta(QStringLiteral("Firma richiesta ma nessuna chiave pubblica valida in [SERVER] ChiavePubblica"));
        return !conHash || PreparaHash(url);
    }
    const TEsito<std::optional<TIndicePubblicazione>> indice = IndiceDelServer(url, FChiave, FLeggi);
    if (!indice) return Rifiuta(indice.error().Testo);
    if (*indice) return PreparaDaIndice(url, conHash, **indice);
    if (controllo == TControllo::SoloIndice) return true;
    return PreparaFirma(url, obbligatoria) && (!conHash || PreparaHash(url));
}

// A 200 reply must decode to exactly 64 bytes. A 404 or 410 is accepted unless signatures are
// required. Any other status refuses, because it cannot tell signed from unsigned.
bool TVerificaPubblicazione::PreparaFirma(const QString& url, bool obbligatoria) {
    int status = 0;
    const QByteArray testo = FLeggi(NomeFirma(url), &status);
    if (status == 200) {
        FFirma = DecodificaChiave(testo, kByteFirma);
        if (FFirma.isEmpty()) return Rifiuta(QStringLiteral("Firma pubblicata illeggibile"));
    } else if (isAssente(status)) {
        if (obbligatoria) return Rifiuta(QStringLiteral("File non firmato"));
    } else {
        // Neither a signature nor a clear "none": whether the file is signed cannot be known.
        return Rifiuta(QStringLiteral("Firma non leggibile (HTTP %1)").arg(status));
    }
    return true;
}

// A missing hash file leaves FHash empty and is accepted. Any status other than 200, 404 or 410
// refuses.
bool TVerificaPubblicazione::PreparaHash(const QString& url) {
    int status = 0;
    const QByteArray testo = FLeggi(NomeHash(url), &status);
    if (status == 200) {
        FHash = HashDaRiga(testo);
        if (FHash.isEmpty()) return Rifiuta(QStringLiteral("Hash pubblicato illeggibile"));
    } else if (!isAssente(status)) {
        return Rifiuta(QStringLiteral("Hash non leggibile (HTTP %1)").arg(status));
    }
    return true;
}

// When the index lists the file, its entry alone sets the hash and size, and FFirma stays empty.
bool TVerificaPubblicazione::PreparaDaIndice(const QString& url, bool conHash, const TIndicePubblicazione& indice) {
    const QString percorso = PercorsoPubblicato(url);
    const auto voce = indice.Voci.constFind(percorso);
    if (voce != indice.Voci.cend()) {
        FHash = voce->Sha256;
        FDimensione = voce->Dimensione;
        FHashDaIndice = true;
        return true;
    }
    // A file that is not itself published (a patched executable) is described
    // by its listed hash file.
    const auto hash = indice.Voci.constFind(NomeHash(percorso));
    if (!conHash || hash == indice.Voci.cend()) {
        // Asked for all the same, so that a file the server does not have stays a 404; any body is refused.
        FNonElencato = true;
        return true;
    }
    // The hash file must itself match its own index entry, in byte count and in SHA-256, before
    // its line is trusted as the file's hash.
    int status = 0;
    const QByteArray testo = FLeggi(NomeHash(url), &status);
    if (status != 200) return Rifiuta(QStringLiteral("Hash non leggibile (HTTP %1)").arg(status));
    if (testo.size() != hash->Dimensione || QCryptographicHash::hash(testo, QCryptographicHash::Sha256).toHex() != hash->Sha256)
        return Rifiuta(QStringLiteral("Hash pubblicato diverso da quello dell'indice"));
    FHash = HashDaRiga(testo);
    if (FHash.isEmpty()) return Rifiuta(QStringLiteral("Hash pubblicato illeggibile"));
    return true;
}

QString TVerificaPubblicazione::ErroreHash() const {
    return FHashDaIndice ? kDiversoDallIndice : QStringLiteral("Il file ricevuto non corrisponde al suo hash");
}

void TVerificaPubblicazione::InArrivoDaCapo() {
    if (FInArrivo) FInArrivo->Ricomincia();
}

// With nothing to compare, no digest is built. The running digest is made at the first byte, and
// it also collects for the signature when one was published.
void TVerificaPubblicazione::InArrivo(const char* dati, qint64 lunghezza) {
    if (FHash.isEmpty() && FFirma.isEmpty()) return;
    if (!FInArrivo) FInArrivo = std::make_shared<TImprontaInArrivo>(!FFirma.isEmpty());
    FInArrivo->Aggiungi(dati, lunghezza);
}

// Checks run in this order: unlisted, then size, then hash, then signature. Example: with 500
// bytes gone by but a 1000-byte file, inArrivo is false and the file is read from disk.
bool TVerificaPubblicazione::VerificaFile(const QString& path) {
    if (FNonElencato) return Rifiuta(kNonElencato);
    const qint64 dimensione = QFileInfo(path).size();
    if (FDimensione >= 0 && dimensione != FDimensione) return Rifiuta(kDiversoDallIndice);
    // What went by stands for the file only when all of the file went by.
    const bool inArrivo = FInArrivo && FInArrivo->Byte() == dimensione;
    if (!FHash.isEmpty() && (inArrivo ? FInArrivo->Sha256Hex() : HashSha256File(path)) != FHash) return Rifiuta(ErroreHash());
    if (!FFirma.isEmpty() &&
        !(inArrivo ? FInArrivo->VerificaFirma(FFirma, FChiave) : VerificaFirmaFile(path, FFirma, FChiave)))
        return Rifiuta(QStringLiteral("Firma non valida"));
    return true;
}

// These are the same checks as VerificaFile, in the same order, on bytes held in memory.
bool TVerificaPubblicazione::VerificaDati(const QByteArray& dati) {
    if (FNonElencato) return Rifiuta(kNonElencato);
    if (FDimensione >= 0 && dati.size() != FDimensione) return Rifiuta(kDiversoDallIndice);
    if (!FHash.isEmpty() && QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex() != FHash)
        return Rifiuta(ErroreHash());
    if (!FFirma.isEmpty() && !VerificaFirmaDati(dati, FFirma, FChiave)) return Rifiuta(QStringLiteral("Firma non valida"));
    return true;
}
