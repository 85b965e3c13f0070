#include "net/VerificaPubblicazione.h"

#include "common/FirmaEd25519.h"
#include "common/Impostazioni.h"
#include "net/HttpGetText.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr int kByteChiave = 32;
constexpr int kByteFirma = 64;

// What a server answers for a file it does not have.
bool isAssente(int status) { return status == 404 || status == 410; }

}  // namespace

bool isFirmaObbligatoria() { return IniBool(QStringLiteral("SERVER"), QStringLiteral("RequireSignature"), false); }

QByteArray ChiavePubblicaAggiornamenti() {
    return DecodificaChiave(IniStr(QStringLiteral("SERVER"), QStringLiteral("ChiavePubblica"), {}).toLatin1(), kByteChiave);
}

bool TVerificaPubblicazione::Rifiuta(const QString& perche) {
    FErrore = perche;
    return false;
}

bool TVerificaPubblicazione::Prepara(const QString& url, bool conHash) {
    FFirma.clear();
    FHash.clear();
    FErrore.clear();
    const bool obbligatoria = isFirmaObbligatoria();
    FChiave = ChiavePubblicaAggiornamenti();
    if (FChiave.isEmpty() && obbligatoria)
        return Rifiuta(QStringLiteral("Firma richiesta ma nessuna chiave pubblica valida in [SERVER] ChiavePubblica"));

    if (!FChiave.isEmpty()) {
        int status = 0;
        const QByteArray testo = HttpGetBytes(url + QStringLiteral(".sig"), &status);
        if (status == 200) {
            FFirma = DecodificaChiave(testo, kByteFirma);
            if (FFirma.isEmpty()) return Rifiuta(QStringLiteral("Firma pubblicata illeggibile"));
        } else if (isAssente(status)) {
            if (obbligatoria) return Rifiuta(QStringLiteral("File non firmato"));
        } else {
            // Neither a signature nor a clear "none": whether the file is signed cannot be known.
            return Rifiuta(QStringLiteral("Firma non leggibile (HTTP %1)").arg(status));
        }
    }

    if (conHash) {
        int status = 0;
        const QByteArray testo = HttpGetBytes(url + QStringLiteral(".sha256"), &status);
        if (status == 200) {
            // "<hex>  <name>": the first word is the hash.
            FHash = testo.trimmed().split(' ').value(0).toLower();
            if (FHash.size() != 64 || QByteArray::fromHex(FHash).toHex() != FHash)
                return Rifiuta(QStringLiteral("Hash pubblicato illeggibile"));
        } else if (!isAssente(status)) {
            return Rifiuta(QStringLiteral("Hash non leggibile (HTTP %1)").arg(status));
        }
    }
    return true;
}

bool TVerificaPubblicazione::VerificaFile(const QString& path) {
    if (!FHash.isEmpty() && HashSha256File(path) != FHash) return Rifiuta(QStringLiteral("Il file ricevuto non corrisponde al suo hash"));
    if (!FFirma.isEmpty() && !VerificaFirmaFile(path, FFirma, FChiave))
        return Rifiuta(QStringLiteral("Firma non valida"));
    return true;
}

bool TVerificaPubblicazione::VerificaDati(const QByteArray& dati) {
    if (!FHash.isEmpty() &&
        QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex() != FHash)
        return Rifiuta(QStringLiteral("Il file ricevuto non corrisponde al suo hash"));
    if (!FFirma.isEmpty() && !VerificaFirmaDati(dati, FFirma, FChiave)) return Rifiuta(QStringLiteral("Firma non valida"));
    return true;
}
