#pragma once
// The user-login window: name, password (shown while the eye is held),
// "ricordami". The remembered name lives in the settings file (section
// "wsLogin"), the remembered password in the system keychain.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TwsLoginFrm : public QDialog {
    Q_OBJECT
public:
    explicit TwsLoginFrm(QWidget* parent = nullptr);

    // Remembered name and password, both present, with "autoload" on.
    bool isAutoLogin() const { return FAutoLogin; }
    QString User() const;
    QString Password() const;
    void SvuotaPassword();

    QLabel* txTitolo = nullptr;
    QLineEdit* etUser = nullptr;
    QLineEdit* etPassword = nullptr;
    QToolButton* btOcchio = nullptr;
    QCheckBox* cbRicordami = nullptr;
    QPushButton* btConferma = nullptr;
    QPushButton* btAnnulla = nullptr;

    void btConfermaClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool FAutoLogin = false;
};

// The keychain entry of the remembered password.
QString ChiavePasswordLogin();
