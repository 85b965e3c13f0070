/*
 * Builds a QMessageBox for the requested kind and relabels its standard buttons through the
 * translator. It shows the box modal and on top, then maps the clicked standard button to the mr
 * answer codes. MostraMsgBoxSistema runs this on the GUI thread through EseguiInGui, and
 * InstallaMsgBoxSistema registers it as MsgBox's hook.
 */
#include "ui/system/MsgBoxSistema.h"

#include "common/Log.h"
#include "common/ThreadGui.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

int Mostra(const QString& caption, const QString& testo, int kind) {
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(testo);
    switch (kind) {
        case 0:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        // Kinds with no buttons set leave the choice of button to QMessageBox.
        case 2: box.setIcon(QMessageBox::Information); break;
        case 3: box.setIcon(QMessageBox::Critical); break;
        case 4:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        default: box.setIcon(QMessageBox::Warning); break;
    }
    // The interface's language, whatever translations Qt has loaded.
    const std::pair<QMessageBox::StandardButton, const char*> testi[] = {
        {QMessageBox::Yes, QT_TRANSLATE_NOOP("MsgBoxSistema", "Sì")},
        {QMessageBox::No, QT_TRANSLATE_NOOP("MsgBoxSistema", "No")},
        {QMessageBox::Cancel, QT_TRANSLATE_NOOP("MsgBoxSistema", "Annulla")},
        {QMessageBox::Ok, QT_TRANSLATE_NOOP("MsgBoxSistema", "OK")}};
    // box.button gives null for buttons the box lacks, so only the present ones are relabelled.
    // For example, kind 0 relabels Yes and No.
    for (const auto& [tasto, nome] : testi)
        if (QAbstractButton* b = box.button(tasto)) b->setText(QCoreApplication::translate("MsgBoxSistema", nome));
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
    // Closing without a button leaves clickedButton null, whose standard button is NoButton, so
    // the default case is taken.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Yes: return mrYes;
        case QMessageBox::No: return mrNo;
        case QMessageBox::Cancel: return mrCancel;
        case QMessageBox::Ok: return mrOk;
        default:
            // Closed without a button: what Escape means for the box.
            return kind == 0 ? mrNo : kind == 4 ? mrCancel : mrOk;
    }
}

}  // namespace

int MostraMsgBoxSistema(const QString& caption, const QString& testo, int kind) {
    // The lambda overwrites this value with the box's answer.
    int risposta = mrOk;
    EseguiInGui([&] { risposta = Mostra(caption, testo, kind); });
    return risposta;
}

void InstallaMsgBoxSistema() { ImpostaMsgBoxHook(MostraMsgBoxSistema); }
