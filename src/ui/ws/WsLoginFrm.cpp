/*
 * Builds a modal login dialog with name and password fields, an eye button that reveals the
 * password, a remember check box, and confirm and cancel buttons. The constructor restores the
 * saved name from the settings section. When the saved autoload flag is on, it also restores the
 * password from the keychain, and it turns auto-login on only if both name and password come back
 * non-empty. An event filter on the two fields moves focus from the name to the password, and
 * Enter in the password field runs the confirm handler. Confirming checks both fields and saves
 * the name. It then either stores the password in the keychain with autoload on, or deletes it
 * with autoload off, before accepting.
 */
#include "ui/ws/WsLoginFrm.h"

#include "common/Impostazioni.h"
#include "common/Log.h"
#include "ui/ws/PasswordKeychain.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Settings section read by the constructor and written by btConfermaClick for the user, autoload
// and pwd keys.
const QString kSezione = QStringLiteral("wsLogin");
}

// The same key is used to read, save and delete the keychain entry, so all three reach one entry;
// the header declares it so code outside the dialog can address it too.
QString ChiavePasswordLogin() { return QStringLiteral("wsLogin/pwd"); }

TwsLoginFrm::TwsLoginFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("wsLoginFrm"));
    setWindowTitle(tr("User login"));
    setModal(true);
    // The rules keyed on #txTitolo, #btConferma and #btAnnulla depend on the object names set
    // below; renaming one of those widgets loses its styling.
    setStyleSheet(QStringLiteral(
        "QDialog { background: #F4F8FB; }"
        "QLabel { color: #183F5C; font-size: 12px; font-weight: bold; }"
        "QLabel#txTitolo { font-size: 18px; color: #0E5A8A; }"
        "QLineEdit { background: white; border: 1px solid #B8CCD8; border-radius: 12px; padding: 4px 10px;"
        " font-size: 14px; color: #183F5C; }"
        "QPushButton { min-width: 110px; min-height: 30px; border-radius: 15px; font-weight: bold;"
        " border: 1.5px solid #0E5A8A; }"
        "QPushButton#btConferma { background: #0E5A8A; color: white; }"
        "QPushButton#btAnnulla { background: white; color: #0E5A8A; }"
        "QToolButton { border: none; border-radius: 13px; padding: 3px; }"
        "QToolButton:checked { background: #D3E4EF; }"));

    txTitolo = new QLabel(tr("LOGIN UTENTE"), this);
    txTitolo->setObjectName(QStringLiteral("txTitolo"));
    txTitolo->setAlignment(Qt::AlignCenter);
    auto* txUser = new QLabel(tr("NOME UTENTE"), this);
    etUser = new QLineEdit(this);
    etUser->setObjectName(QStringLiteral("etUser"));
    auto* txPassword = new QLabel(tr("PASSWORD"), this);
    etPassword = new QLineEdit(this);
    etPassword->setObjectName(QStringLiteral("etPassword"));
    etPassword->setEchoMode(QLineEdit::Password);
    btOcchio = new QToolButton(this);
    btOcchio->setObjectName(QStringLiteral("btOcchio"));
    btOcchio->setIcon(QIcon(QStringLiteral(":/immagini/MostraPassword.svg")));
    btOcchio->setIconSize(QSize(20, 20));
    btOcchio->setCheckable(true);
    btOcchio->setCursor(Qt::PointingHandCursor);
    // Tab focus only, so clicking the eye leaves keyboard focus in the password field.
    btOcchio->setFocusPolicy(Qt::TabFocus);
    btOcchio->setAccessibleName(tr("Mostra password"));
    txUser->setBuddy(etUser);
    txPassword->setBuddy(etPassword);
    etUser->setAccessibleName(txUser->text());
    etPassword->setAccessibleName(txPassword->text());
    // The checked state alone decides the echo mode: checked shows the text, unchecked masks it
    // again.
    connect(btOcchio, &QToolButton::toggled, this,
            [this](bool visibile) { etPassword->setEchoMode(visibile ? QLineEdit::Normal : QLineEdit::Password); });
    cbRicordami = new QCheckBox(tr("ricordami"), this);
    cbRicordami->setObjectName(QStringLiteral("cbRicordami"));
    btConferma = new QPushButton(tr("CONFERMA"), this);
    btConferma->setObjectName(QStringLiteral("btConferma"));
    // Neither button becomes the dialog's default on focus; Enter in the fields is consumed by
    // eventFilter instead.
    btConferma->setAutoDefault(false);
    btAnnulla = new QPushButton(tr("ANNULLA"), this);
    btAnnulla->setObjectName(QStringLiteral("btAnnulla"));
    btAnnulla->setAutoDefault(false);
    connect(btConferma, &QPushButton::clicked, this, &TwsLoginFrm::btConfermaClick);
    // Cancel closes with Rejected and leaves the settings and keychain untouched.
    connect(btAnnulla, &QPushButton::clicked, this, &QDialog::reject);

    auto* griglia = new QGridLayout;
    griglia->addWidget(txUser, 0, 0, 1, 2);
    griglia->addWidget(etUser, 1, 0, 1, 2);
    griglia->addWidget(txPassword, 2, 0, 1, 2);
    // Row 3 splits between the password field and the eye; every other row spans both columns.
    griglia->addWidget(etPassword, 3, 0);
    griglia->addWidget(btOcchio, 3, 1);
    griglia->addWidget(cbRicordami, 4, 0, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(btAnnulla);
    pulsanti->addWidget(btConferma);
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(24, 18, 24, 18);
    principale->setSpacing(12);
    principale->addWidget(txTitolo);
    principale->addLayout(griglia);
    principale->addLayout(pulsanti);
    setFixedWidth(360);

    // eventFilter only sees events from the two fields installed here.
    etUser->installEventFilter(this);
    etPassword->installEventFilter(this);

    // A password left in clear by an older settings file is dropped, never used.
    if (!IniStr(kSezione, QStringLiteral("pwd"), {}).isEmpty()) {
        // This call has the same argument pattern as the writes in btConfermaClick, here with an
        // empty value.
        IniStr(kSezione, QStringLiteral("pwd"), {}, false, true);
        Log(QStringLiteral("wsLogin: password in chiaro tolta dal file delle impostazioni"));
    }
    // The name comes back whether or not autoload is on; the password only when it is.
    etUser->setText(IniStr(kSezione, QStringLiteral("user"), {}));
    const bool autoload = IniBool(kSezione, QStringLiteral("autoload"), false);
    // A missing keychain entry gives an empty optional, which leaves the field empty.
    if (autoload) etPassword->setText(LeggiPasswordKeychain(ChiavePasswordLogin()).value_or(QString()));
    cbRicordami->setChecked(autoload);
    // Example: autoload true, saved name "  ", password in keychain: User() trims the name to
    // empty, so auto-login stays off.
    FAutoLogin = autoload && !User().isEmpty() && !Password().isEmpty();
}

// Trimmed, so a name of only spaces counts as empty in every check, and the saved name carries no
// outer spaces.
QString TwsLoginFrm::User() const { return etUser->text().trimmed(); }
// Not trimmed, so outer spaces stay part of the stored password; the emptiness checks trim their
// own copy.
QString TwsLoginFrm::Password() const { return etPassword->text(); }
void TwsLoginFrm::SvuotaPassword() { etPassword->clear(); }

bool TwsLoginFrm::eventFilter(QObject* watched, QEvent* e) {
    // Tab out of a non-empty name lands on the password. Focus moves by mouse or Shift+Tab, which
    // use other reasons, are left alone.
    if (watched == etUser && e->type() == QEvent::FocusOut && !User().isEmpty() && !etPassword->hasFocus() &&
        static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason)
        etPassword->setFocus();
    if (e->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent*>(e)->key();
        // Return and keypad Enter are swallowed on both fields even when they trigger nothing, for
        // example on an empty name.
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            if (watched == etUser && !User().isEmpty()) etPassword->setFocus();
            // A password of only spaces does not submit; btConfermaClick repeats both checks
            // anyway.
            if (watched == etPassword && !Password().trimmed().isEmpty()) btConfermaClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TwsLoginFrm::btConfermaClick() {
    // An empty name sends focus back to its field and saves nothing.
    if (User().isEmpty()) return etUser->setFocus();
    // Checked trimmed, but saved below exactly as typed.
    if (Password().trimmed().isEmpty()) return etPassword->setFocus();
    IniStr(kSezione, QStringLiteral("user"), User(), false, true);
    // Unchecking also deletes any password stored by an earlier confirm, so the next start
    // restores only the name.
    if (cbRicordami->isChecked()) {
        IniBool(kSezione, QStringLiteral("autoload"), true, false, true);
        SalvaPasswordKeychain(ChiavePasswordLogin(), Password());
    } else {
        IniBool(kSezione, QStringLiteral("autoload"), false, false, true);
        CancellaPasswordKeychain(ChiavePasswordLogin());
    }
    // accept() comes after all writes, so a caller that sees Accepted finds the settings and
    // keychain already updated.
    accept();
}
