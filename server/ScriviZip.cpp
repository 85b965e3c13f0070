/*
 * Builds the archive under a ".part" name and moves it to zipPath only after libzip has closed it
 * successfully, so zipPath never holds a half-written archive.
 */
#include "ScriviZip.h"

#include <QFile>
#include <zip.h>

bool ScriviZip(const QString& zipPath, const QString& sorgente, const QString& voce) {
    const QString partial = zipPath + QStringLiteral(".part");
    // Clears a leftover ".part" file from an earlier interrupted run.
    QFile::remove(partial);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    // Offset 0 and length -1 take the whole file; libzip reads it when the archive is closed.
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(sorgente).constData(), 0, -1);
    if (!source || zip_file_add(archive, voce.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // zip_file_add takes ownership of the source only on success, so a source that was created
        // but not added is freed here.
        if (source) zip_source_free(source);
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        QFile::remove(partial);
        return false;
    }
    // QFile::rename does not overwrite an existing file, so the old archive is removed first.
    QFile::remove(zipPath);
    return QFile::rename(partial, zipPath);
}
