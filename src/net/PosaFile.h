#pragma once
// Putting a received file in place in its folder.
#include <QString>

struct TPosaFile {
    QString Cartella;           // ends in a separator
    QString NomeFileLocale;     // the file being replaced, e.g. Mondrix.exe
    QString NomeFileLocaleTmp;  // the staging file holding the received bytes, e.g. ~Mondrix.zip
    QString FileLocalOld;       // where the previous file is kept, e.g. Mondrix.old
    QString FileOriginalUnzip;  // the executable's name inside the archive
    bool isFileZip = false;
};

// Moves the previous file aside to FileLocalOld, then renames the staging
// file into place or unpacks it (the archive's executable renamed to the
// local name when the two differ). When any step fails the staging file and
// a partial file are removed, the previous file is put back from FileLocalOld,
// and the reason goes to Errore. The staging file is gone in both cases.
bool PosaFile(const TPosaFile& posa, QString* errore);
