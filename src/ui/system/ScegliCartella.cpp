/*
 * Shows a folder-only QFileDialog over the active window. It returns the choice with native
 * separators and without a trailing separator, except at a root.
 */
#include "ui/system/ScegliCartella.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

bool ScegliCartella(const QString& titolo, QString& cartella) {
    if (!QFileInfo(cartella).isDir()) cartella.clear();
    QFileDialog dialogo(QApplication::activeWindow(), titolo, cartella);
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setWindowModality(Qt::ApplicationModal);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
    QString scelta = QDir::toNativeSeparators(QDir::cleanPath(dialogo.selectedFiles().first()));
    // The root keeps its separator: it is the whole name.
    while (scelta.size() > 1 && (scelta.endsWith(u'/') || scelta.endsWith(u'\\')) && !scelta.endsWith(u":\\"))
        scelta.chop(1);
    cartella = scelta;
    return true;
}
