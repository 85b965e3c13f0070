/*
 * Runs the input dialog's logic. ActivateFrame reads the mode from the host frame, resets both
 * fields, sets the titles and lays the card out. btOKClick checks the answer for that mode. Chiudi
 * clears both fields, sends the result to the host frame as an event and closes the frame. Escape,
 * Enter and Alt+F8 in either field are handled in eventFilter, and cancelling in the
 * access-password mode sends EXIT instead of CLOSE.
 */
#include "ui/dialoghi/FmMsgDialogInput.h"

#include "common/Contesto.h"
#include "common/PasswordAccesso.h"
#include "common/Scrambler.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
constexpr int kLunghezzaMassima = 40;
}

void TfmMsgDialogInput::InitFrame(TSwipeMenu* swipeMenu, TwsFrame* frame) {
    SwipeMenu = swipeMenu;
    wsFrame = frame;
}

bool TfmMsgDialogInput::BackRequest() { return SwipeMenu && SwipeMenu->GoBack(); }

void TfmMsgDialogInput::ActivateFrame() {
    // Without a host frame the mode is 0, and the default branches apply.
    TipoMessaggio = wsFrame ? wsFrame->ID1 : 0;
    const bool password = TipoMessaggio == mdPasswordAccesso || TipoMessaggio == mdImpostaPassword;
    for (QLineEdit* e : {etEdit1, etEdit2}) {
        e->clear();
        e->setMaxLength(kLunghezzaMassima);
        e->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    }
    btShowPassword->setVisible(password);
    btShowPassword2->setVisible(password);
    btOK->setEnabled(true);
    txMsgErrore->hide();
    // The first label is reset on every activation because the application-name mode changes it.
    txTitoloInput1->SetText(tr("Password"));
    const QString nome = Contesto().NomeEseguibile;
    switch (TipoMessaggio) {
    case mdPasswordAccesso:
        txTitolo->SetText(tr("Password di accesso %1").arg(nome));
        break;
    case mdImpostaPassword: {
        txTitolo->SetText(tr("Imposta password di accesso %1").arg(nome));
        txTitoloInput2->SetText(tr("Ripeti password"));
        // The current password shows in both fields, to be changed or cleared.
        const QString attuale = LeggiPasswordAccesso();
        etEdit1->setText(attuale);
        etEdit2->setText(attuale);
        break;
    }
    case mdNomeApplicativo:
        txTitolo->SetText(tr("Scarica applicativo"));
        txTitoloInput1->SetText(tr("Nome applicativo"));
        break;
    default:
        break;
    }
    // The accessible names follow the labels just set for this mode.
    etEdit1->setAccessibleName(txTitoloInput1->Text());
    etEdit2->setAccessibleName(txTitoloInput2->Text());
    // Disponi runs once the mode is known, so that it can show or hide the second field.
    Disponi();
    etEdit1->setFocus();
}

void TfmMsgDialogInput::btOKClick() {
    txMsgErrore->hide();
    // Both fields are trimmed in place, so the checks below see the trimmed text.
    etEdit1->setText(etEdit1->text().trimmed());
    etEdit2->setText(etEdit2->text().trimmed());
    const QString testo = etEdit1->text();
    switch (TipoMessaggio) {
    case mdPasswordAccesso: {
        const QString memorizzata = LeggiPasswordAccesso();
        // The access password is accepted only when it is non-empty, differs from what
        // CodiceGiorno returns and equals the stored one; any other answer sends EXIT.
        if (!testo.isEmpty() && testo != CodiceGiorno() && testo == memorizzata) Accetta(testo);
        else Chiudi(QStringLiteral("EXIT"));
        break;
    }
    case mdImpostaPassword:
        // A mismatch shows the error and keeps the dialog open; matching texts, empty ones
        // included, are stored as given.
        if (testo != etEdit2->text()) {
            txMsgErrore->show();
            return;
        }
        ScriviPasswordAccesso(testo);
        Accetta(testo);
        break;
    default:
        Accetta(testo);
        break;
    }
}

void TfmMsgDialogInput::btChiudiClick() {
    Chiudi(TipoMessaggio == mdPasswordAccesso ? QStringLiteral("EXIT") : QStringLiteral("CLOSE"));
}

// Acceptance sends CLOSE with the code OK and the text as its data.
void TfmMsgDialogInput::Accetta(const QString& testo) { Chiudi(QStringLiteral("CLOSE"), QStringLiteral("OK"), testo); }

void TfmMsgDialogInput::Chiudi(const QString& eventType, const QString& eventCode, const QString& stData) {
    // The answer is not left behind in the page, which the host keeps.
    etEdit1->clear();
    etEdit2->clear();
    // Without a host frame only the fields are cleared.
    if (!wsFrame) return;
    wsFrame->FrameEvent(eventType, eventCode, nullptr, stData);
    wsFrame->Close();
}

void TfmMsgDialogInput::etEdit1Change() { txMsgErrore->hide(); }

void TfmMsgDialogInput::MostraNascondi(QLineEdit* campo) {
    // Only a password field, which shows its eye, has anything to reveal.
    if (!btShowPassword->isVisible()) return;
    campo->setEchoMode(campo->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
}

bool TfmMsgDialogInput::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (watched == etEdit1 || watched == etEdit2)) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        // Escape cancels, the same as the Cancel button.
        if (tasto == Qt::Key_Escape) {
            btChiudiClick();
            return true;
        }
        // Alt must be the only modifier, because the modifiers are compared for equality with
        // AltModifier.
        if (tasto == Qt::Key_F8 && static_cast<QKeyEvent*>(e)->modifiers() == Qt::AltModifier) {
            MostraNascondi(static_cast<QLineEdit*>(watched));
            return true;
        }
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter in the first field moves on to the second when that one is shown, and
            // otherwise confirms.
            if (watched == etEdit1 && !rEdit2->isHidden()) etEdit2->setFocus();
            else btOKClick();
            return true;
        }
    }
    return TLayout::eventFilter(watched, e);
}
