#pragma once
// What the maker publishes about a file, and the check of a received file
// against it before anything is placed:
// - the publication index at the server's root (net/IndiceServer.h): with a
//   key configured it is read first; when the server publishes one, a file is
//   accepted only when its size and SHA-256 are those of the index's entry
//   for its path, whatever else is published beside it.
// - "<file>.sig": the detached Ed25519 signature of the file's bytes by the
//   key of [SERVER] ChiavePubblica, for servers without an index.
// - "<file>.sha256": its SHA-256 as sha256sum writes it, for archives. It is
//   not signed: it catches a transfer that went wrong (a body cut or damaged
//   on the way, resumed pieces that do not fit together). Where a signature
//   is published it covers the file itself, so a forged hash can get a good
//   file refused but never a bad one accepted.
// A configured key makes signatures required; [SERVER] RequireSignature=0
// relaxes that for servers that never showed an index (a signature is then
// checked whenever one is published). Without a key, servers that publish
// neither keep working.
#include "net/HttpGetText.h"

#include <QByteArray>
#include <QString>

#include <memory>

class TImprontaInArrivo;

struct TIndicePubblicazione;

// Whether a file without a valid signature is refused: [SERVER]
// RequireSignature, by default on when a key is configured.
bool isFirmaObbligatoria();
// [SERVER] ChiavePubblica (base64 or hex), decoded; empty when none or unreadable.
QByteArray ChiavePubblicaAggiornamenti();
// Logs the rule in force (called at each start).
void LogRegolaFirme();

// What guards a file where the server publishes no index.
enum class TControllo {
    Firma,       // its own ".sig" (version files, archives, patches, setup files)
    SoloIndice,  // nothing: catalogues and pictures were never signed one by one
};

class TVerificaPubblicazione {
public:
    // Fetches what is published about `url` (the index, or what lies beside
    // the file), before the file itself, so that a file bound to be refused
    // is not even downloaded (but for one the index does not list: it is
    // asked for, so that a file the server lacks stays a 404, and whatever
    // arrives is refused). `conHash` also reads its ".sha256" where the
    // server has no index. False: the file is to be refused (see Errore).
    // `leggi` reads what is published beside the file.
    bool Prepara(const QString& url, bool conHash, TControllo controllo = TControllo::Firma,
                 const TLeggiBytes& leggi = HttpGetBytes);
    // The file's bytes as they are written to it, front to back, after
    // Prepara; InArrivoDaCapo when it is written again from its start.
    // VerificaFile then checks what went by instead of reading the file.
    void InArrivoDaCapo();
    void InArrivo(const char* dati, qint64 lunghezza);
    // The received file, or bytes, against what Prepara found.
    bool VerificaFile(const QString& path);
    bool VerificaDati(const QByteArray& dati);

    QString Errore() const { return FErrore; }
    // Prepara found a hash the file must have.
    bool HaHash() const { return !FHash.isEmpty(); }

private:
    bool Rifiuta(const QString& perche);
    QString ErroreHash() const;
    bool PreparaFirma(const QString& url, bool obbligatoria);
    bool PreparaHash(const QString& url);
    bool PreparaDaIndice(const QString& url, bool conHash, const TIndicePubblicazione& indice);

    TLeggiBytes FLeggi;
    QByteArray FChiave;
    QByteArray FFirma;       // empty: none published (or no key to check it with)
    QByteArray FHash;        // lower-case hex; empty: none published
    qint64 FDimensione = -1;     // from the index; -1: not known
    bool FHashDaIndice = false;  // FHash is the index's
    bool FNonElencato = false;   // the server has an index that does not list the file
    QString FErrore;
    std::shared_ptr<TImprontaInArrivo> FInArrivo;  // made at the first byte that goes by
};
