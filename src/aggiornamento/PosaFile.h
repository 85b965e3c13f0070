#pragma once
// Putting a received file in place in its folder.
#include <QString>

// What becomes of the file being replaced once the new one is in place.
enum class TPrecedente {
    Old,            // kept under FileLocalOld
    CopieNumerate,  // kept as numbered copy 001, older copies shifted up to Copie
    Rimosso,        // moved aside under FileLocalOld while placing, then removed
};

struct TPosaFile {
    QString Cartella;           // ends in a separator
    QString NomeFileLocale;     // the file being replaced, e.g. Mondrix.exe
    QString NomeFileLocaleTmp;  // the staging file holding the received bytes, e.g. ~Mondrix.zip
    QString FileLocalOld;       // where the previous file is kept, e.g. Mondrix.old
    QString FileOriginalUnzip;  // the executable's name inside the archive
    bool isFileZip = false;
    // The archive's executable already made in the folder (from a patch): with
    // isFileZip and FileOriginalUnzip as for the archive, it is placed as the
    // archive's would be, and there is no archive to unpack.
    QString EseguibilePronto{};
    // The archive's executable is already beside its place (the staging
    // name plus ".exe"), unpacked while the archive arrived and found to be
    // the archive's own: it is not extracted again.
    bool EseguibileEstratto = false;
    TPrecedente Precedente = TPrecedente::Old;
    int Copie = 100;
};

// Moves the previous file aside (as Precedente says), then renames the
// staging file into place or unpacks it (the archive's executable renamed to
// the local name when the two differ). When the previous file cannot be moved
// aside nothing is placed. When a later step fails the partial file is
// removed and the previous file is put back. Either way the reason goes to
// Errore. The staging file is gone in every case.
bool PosaFile(const TPosaFile& posa, QString* errore);

// The staging files that a download or placement of `nomeFile` cut short
// (the program ended mid-way) may have left in `cartella`. Call it only while
// no download of that file runs.
void RimuoviResiduiPosa(const QString& cartella, const QString& nomeFile);
