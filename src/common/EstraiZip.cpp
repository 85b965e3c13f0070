/*
 * Unpacks ZIP archives with libzip into a folder and refuses any archive with an entry whose name
 * or link target would leave that folder. Estrai makes two passes over the entries: the first
 * checks every name before anything is written, and the second makes folders and writes each file
 * through a temporary file that is moved into place. Failures inside are thrown as
 * ErroreEstrazione. EstraiZip, EstraiVoceZip and DescriviVoceZip catch it and return a TErrore or
 * false instead. TrovaVoce finds one top-level file entry, comparing names without case, for the
 * two single-entry calls.
 */
#include "common/EstraiZip.h"

#include "common/Percorsi.h"
#include "common/Log.h"
#include "common/platform/ArchivePath.h"
#include "common/platform/Platform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>

#include <zip.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Raised inside this file only: the public calls turn it into their TErrore.
struct ErroreEstrazione {
    TTipoErrore tipo;
    QString testo;
};

// The archive cannot be read as one, or its names are not acceptable.
[[noreturn]] void Illeggibile(const QString& testo) { throw ErroreEstrazione{TTipoErrore::Dati, testo}; }
// A file or folder of this machine cannot be made.
[[noreturn]] void NonScritto(const QString& testo) { throw ErroreEstrazione{TTipoErrore::File, testo}; }

using Archivio = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// Compares the path with links resolved by QFileInfo against the target's canonical path. It is
// only called on paths that exist, whose canonical form is not empty.
bool DentroCartella(const QString& radiceCanonica, const QString& percorso) {
    return isSottoCartella(radiceCanonica, QFileInfo(percorso).canonicalFilePath());
}

// Makes the folders of `parti` below `radice` one by one; an existing one
// (perhaps a link) must resolve inside the target.
QString CreaCartelle(const QString& radice, const QString& radiceCanonica, const QStringList& parti) {
    // Builds the path one level at a time, so each level can be checked before the next is made.
    // For parti {"a","b"} it checks or makes radice/a, then radice/a/b, and returns the last one.
    // Empty parti return radice unchanged.
    QString percorso = radice;
    for (const QString& p : parti) {
        percorso += u'/' + p;
        const QFileInfo fi(percorso);
        if (fi.exists()) {
            if (!DentroCartella(radiceCanonica, percorso))
                Illeggibile(QStringLiteral("la cartella ") + p + QStringLiteral(" porta fuori dalla destinazione"));
            if (!fi.isDir()) NonScritto(percorso + QStringLiteral(" non è una cartella"));
        } else if (fi.isSymLink() || !QDir().mkdir(percorso)) {
            NonScritto(QStringLiteral("impossibile creare la cartella ") + percorso);
        }
    }
    return percorso;
}

QString ErroreZip(zip_t* za) { return QString::fromUtf8(zip_error_strerror(zip_get_error(za))); }

// Up to `limite` bytes of entry `i`; nullopt when it cannot be read.
std::optional<QByteArray> LeggiVoce(zip_t* za, zip_uint64_t i, qsizetype limite) {
    // The buffer is sized to the limit up front and filled in a loop, because zip_fread can return
    // fewer bytes than asked. It is then cut to what was read, and anything past the limit is
    // never read.
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> voce(zip_fopen_index(za, i, 0), &zip_fclose);
    if (!voce) return std::nullopt;
    QByteArray dati(limite, '\0');
    qsizetype letti = 0;
    while (letti < limite) {
        const zip_int64_t n = zip_fread(voce.get(), dati.data() + letti, static_cast<zip_uint64_t>(limite - letti));
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        letti += static_cast<qsizetype>(n);
    }
    dati.truncate(letti);
    return dati;
}

// Whether a link entry at `parti` points at a place inside the target; its
// content is the link's destination.
bool CollegamentoDentro(zip_t* za, zip_uint64_t i, const std::vector<std::string>& parti) {
    // A link whose target cannot be read counts as leaving the folder, so the whole archive is
    // refused.
    const auto destinazione = LeggiVoce(za, i, 4096);
    return destinazione && platform::ArchiveLinkStaysInside(parti, destinazione->toStdString());
}

// The Unix mode an entry made on Unix carries in its upper 16 bits: a fact of
// the archive, read the same on every system (Windows has no S_ISLNK).
constexpr zip_uint32_t kTipoVoce = 0170000;
// The masks are the Unix file-type bits and the symbolic-link type. For example, attributes
// 0xA1FF0000 shift to 0120777, and masking gives 0120000, so the entry is a link.
constexpr zip_uint32_t kVoceCollegamento = 0120000;

bool isCollegamento(zip_t* za, zip_uint64_t i) {
    zip_uint8_t os = 0;
    zip_uint32_t attributi = 0;
    // An entry made on another system, or one whose attributes cannot be read, never counts as a
    // link.
    if (zip_file_get_external_attributes(za, i, 0, &os, &attributi) != 0 || os != ZIP_OPSYS_UNIX) return false;
    return ((attributi >> 16) & kTipoVoce) == kVoceCollegamento;
}

bool isEseguibile(zip_t* za, zip_uint64_t i) {
    zip_uint8_t os = 0;
    zip_uint32_t attributi = 0;
    if (zip_file_get_external_attributes(za, i, 0, &os, &attributi) != 0 || os != ZIP_OPSYS_UNIX) return false;
    // Any execute bit counts. Mode 0100755 gives 0755 & 0111 = 0111, so the entry is executable;
    // 0644 gives 0, so it is not.
    return ((attributi >> 16) & 0111) != 0;
}

// Writes entry `i` next to `destinazione` and moves it into place only when complete,
// so a failed entry leaves the file that was there untouched.
void EstraiVoce(zip_t* za, zip_uint64_t i, const QString& destinazione) {
    // The stat is used only for the modification time. zip_stat_init clears st.valid, so if
    // zip_stat_index fails, that time is simply not applied.
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(za, i, 0, &st);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> voce(zip_fopen_index(za, i, 0), &zip_fclose);
    if (!voce) Illeggibile(destinazione + QStringLiteral(": ") + ErroreZip(za));
    QString staging;
    {
        // The temporary file sits in the destination's own folder with a random suffix, so the
        // final move does not leave that folder. Any throw before setAutoRemove(false) lets the
        // QTemporaryFile destructor delete the partial file.
        QTemporaryFile tmp(destinazione + QStringLiteral(".XXXXXX"));
        if (!tmp.open()) NonScritto(QStringLiteral("impossibile scrivere ") + destinazione);
        char buf[64 * 1024];
        for (;;) {
            const zip_int64_t n = zip_fread(voce.get(), buf, sizeof buf);
            if (n < 0)
                Illeggibile(destinazione + QStringLiteral(": ") +
                            QString::fromUtf8(zip_error_strerror(zip_file_get_error(voce.get()))));
            if (n == 0) break;
            if (tmp.write(buf, n) != n) NonScritto(QStringLiteral("impossibile scrivere ") + destinazione);
        }
        // The base permissions are 0644. An executable entry gets execute for everyone, which
        // gives 0755.
        QFileDevice::Permissions permessi = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        if (isEseguibile(za, i))
            permessi |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
        tmp.setPermissions(permessi);
        if (st.valid & ZIP_STAT_MTIME) tmp.setFileTime(QDateTime::fromSecsSinceEpoch(st.mtime), QFileDevice::FileModificationTime);
        if (!tmp.flush()) NonScritto(QStringLiteral("impossibile scrivere ") + destinazione);
        staging = tmp.fileName();
        // Auto-removal is turned off so the complete file survives the end of this scope and can
        // be moved.
        tmp.setAutoRemove(false);
    }
    // Moved only once the temporary file object has gone: Windows refuses to
    // move a file that anything still holds open (a sharing violation).
    if (!platform::MoveReplacing(staging.toStdString(), destinazione.toStdString())) {
        const QString errore = TestoErroreSistema();
        // The staging file is deleted so a failed move leaves no temporary beside the destination.
        QFile::remove(staging);
        NonScritto(QStringLiteral("impossibile scrivere ") + destinazione + QStringLiteral(": ") + errore);
    }
}

Archivio Apri(const QString& archivio) {
    int codice = 0;
    // The archive opens read-only, and ZIP_CHECKCONS asks libzip to check the archive's
    // consistency at open. zip_discard releases it without writing anything back.
    Archivio za(zip_open(archivio.toStdString().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &codice), &zip_discard);
    if (!za) {
        // zip_open gives only an error code, so the code is wrapped in a zip_error_t to get its
        // text.
        zip_error_t e;
        zip_error_init_with_code(&e, codice);
        const QString testo = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        Illeggibile(testo);
    }
    return za;
}

bool StessoNome(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

void Estrai(const QString& archivio, const QString& cartella, const QString& tranne) {
    const Archivio za = Apri(archivio);
    const zip_int64_t voci = zip_get_num_entries(za.get(), 0);
    // Every name is checked before anything is written.
    std::vector<std::vector<std::string>> percorsi;
    for (zip_int64_t i = 0; i < voci; ++i) {
        // ZIP_FL_ENC_GUESS has libzip guess the name's encoding and return it as UTF-8.
        const char* nome = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!nome) Illeggibile(ErroreZip(za.get()));
        const auto parti = platform::ArchiveEntryParts(nome);
        // The link check runs only for Unix link entries. A name rejected by ArchiveEntryParts, or
        // a link whose target leaves the folder, refuses the whole archive.
        const bool fuori = !parti || (isCollegamento(za.get(), static_cast<zip_uint64_t>(i)) &&
                                      !CollegamentoDentro(za.get(), static_cast<zip_uint64_t>(i), *parti));
        if (fuori) Illeggibile(QStringLiteral("la voce \"") + QString::fromUtf8(nome) +
                               QStringLiteral("\" finirebbe fuori dalla cartella: archivio rifiutato"));
        // percorsi holds one entry per archive index, so the second pass can look up each entry's
        // split name by its index.
        percorsi.push_back(*parti);
    }
    const QString radiceCanonica = QFileInfo(cartella).canonicalFilePath();
    for (zip_int64_t i = 0; i < voci; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const QString nome = QString::fromUtf8(zip_get_name(za.get(), indice, ZIP_FL_ENC_GUESS));
        QStringList parti;
        for (const auto& p : percorsi[static_cast<std::size_t>(i)]) parti << QString::fromStdString(p);
        // Only a top-level entry is skipped. With tranne "app.exe", the entry "APP.EXE" is left
        // out, but "bin/app.exe" is still extracted.
        if (!tranne.isEmpty() && parti.size() == 1 && StessoNome(parti.first(), tranne)) continue;
        // Links pass the first check but are only logged, never created.
        if (isCollegamento(za.get(), indice)) {
            Log(QStringLiteral("EstraiZip: collegamento ") + nome + QStringLiteral(" non creato"));
            continue;
        }
        // A name ending in a separator is a folder entry, so all its parts are folders.
        if (nome.endsWith(u'/') || nome.endsWith(u'\\')) {
            CreaCartelle(cartella, radiceCanonica, parti);
            continue;
        }
        // The last part is the file and the rest are its folders. For "a/b/c.txt", CreaCartelle
        // makes a and a/b, and c.txt is written into a/b.
        const QString file = parti.takeLast();
        const QString dove = CreaCartelle(cartella, radiceCanonica, parti);
        EstraiVoce(za.get(), indice, dove + u'/' + file);
    }
}

}  // namespace

TEsito<void> EstraiZip(const QString& archivio, bool cancellaArchivio, const QString& tranne) {
    const QFileInfo fi(archivio);
    if (!fi.exists()) return {};
    std::optional<ErroreEstrazione> errore;
    try {
        // The target folder is the one that holds the archive.
        Estrai(fi.absoluteFilePath(), fi.absolutePath(), tranne);
    } catch (const ErroreEstrazione& e) {
        errore = e;
    }
    // The archive is deleted before the result is returned, whether extraction succeeded or
    // failed.
    if (cancellaArchivio) QFile::remove(archivio);
    if (errore)
        return Errore(errore->tipo, QStringLiteral("Estrazione di ") + archivio + QStringLiteral(" non riuscita: ") + errore->testo);
    return {};
}

namespace {

// The top-level file entry `nome` (compared without case), not a link.
std::optional<zip_uint64_t> TrovaVoce(zip_t* za, const QString& nome) {
    // When two top-level names differ only in case, the first in index order wins.
    const zip_int64_t voci = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < voci; ++i) {
        const auto indice = static_cast<zip_uint64_t>(i);
        const char* n = zip_get_name(za, indice, ZIP_FL_ENC_GUESS);
        if (!n) Illeggibile(ErroreZip(za));
        const QString testo = QString::fromUtf8(n);
        const auto parti = platform::ArchiveEntryParts(n);
        const bool cartella = testo.endsWith(u'/') || testo.endsWith(u'\\');
        if (parti && parti->size() == 1 && !cartella && !isCollegamento(za, indice) &&
            StessoNome(QString::fromStdString(parti->front()), nome))
            return indice;
    }
    return std::nullopt;
}

}  // namespace

// crc and dimensione are written only when the result is true. Both the CRC and the size must be
// marked valid by libzip. A failure to open the archive or read a name also ends in false.
bool DescriviVoceZip(const QString& archivio, const QString& nome, quint32& crc, qint64& dimensione) {
    try {
        const Archivio za = Apri(archivio);
        const auto indice = TrovaVoce(za.get(), nome);
        zip_stat_t st;
        if (!indice || zip_stat_index(za.get(), *indice, 0, &st) != 0 || (st.valid & (ZIP_STAT_CRC | ZIP_STAT_SIZE)) != (ZIP_STAT_CRC | ZIP_STAT_SIZE))
            return false;
        crc = st.crc;
        dimensione = qint64(st.size);
        return true;
    } catch (const ErroreEstrazione&) {
        return false;
    }
}

TEsito<void> EstraiVoceZip(const QString& archivio, const QString& nome, const QString& destinazione) {
    try {
        const Archivio za = Apri(archivio);
        const auto indice = TrovaVoce(za.get(), nome);
        if (!indice) return Errore(TTipoErrore::Dati, QStringLiteral("L'archivio non contiene %1").arg(nome));
        // EstraiVoce writes through a temporary file, so on failure any file already at
        // destinazione is left as it was.
        EstraiVoce(za.get(), *indice, destinazione);
        return {};
    } catch (const ErroreEstrazione& e) {
        return Errore(e.tipo, QStringLiteral("Estrazione di ") + nome + QStringLiteral(" da ") + archivio +
                                  QStringLiteral(" non riuscita: ") + e.testo);
    }
}
