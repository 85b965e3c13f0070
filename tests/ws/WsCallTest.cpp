// The pages' web-service component and the login window, with the password
// in a real secret service on a D-Bus session of the test's own.
#include "ServizioSegreti.h"
#include "WsFixture.h"

#include "common/Impostazioni.h"
#include "common/Log.h"
#include "support/Screenshot.h"
#include "support/TestoLog.h"
#include "ui/ws/PasswordKeychain.h"
#include "ui/ws/WsCall.h"
#include "ui/ws/WsLoginFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Every message box shown, answered OK.
struct Messaggi {
    // For as long as this object lives, every message box is recorded and answered mrOk at once,
    // so no test waits on a user.
    Messaggi() {
        ImpostaMsgBoxHook([this](const QString&, const QString& testo, int kind) {
            Testi << testo;
            Tipi << kind;
            return int(mrOk);
        });
    }
    // The destructor resets the hook to empty, because the lambda captures this and would
    // otherwise outlive the object it writes to.
    ~Messaggi() { ImpostaMsgBoxHook({}); }
    QStringList Testi;
    QList<int> Tipi;
};

// Types into the login window as a user does: click the field, type, then click.
struct Utente {
    // Ricordami is the state the checkbox must end in, Annulla picks the cancel button over
    // confirm, and a non-empty Screenshot saves an image of the filled-in window before the click.
    QString Nome, Password;
    bool Ricordami = false;
    bool Annulla = false;
    QString Screenshot;
};

// Plays the users, one a time the login window shows; counts the windows.
class Giocatore : public QObject {
public:
    // The login window runs modally inside UserLogin and blocks the test's own code, so this timer
    // polls every 50 ms for it from the modal event loop.
    explicit Giocatore(QList<Utente> utenti) : FUtenti(std::move(utenti)) {
        connect(&FTimer, &QTimer::timeout, this, [this] { Controlla(); });
        FTimer.start(50);
    }
    // The number of windows actually filled in, which the tests compare to how many rounds the
    // login took.
    int Finestre = 0;

private:
    void Controlla() {
        auto* finestra = qobject_cast<TwsLoginFrm*>(QApplication::activeModalWidget());
        // Nothing happens with no login window, with the window this object has just played, or
        // with the list used up; in that last case the window is left open.
        if (!finestra || finestra == FUltima || FUtenti.isEmpty()) return;
        // Keys go through the focus, which exists once the window is active: try again on the next tick.
        if (!finestra->isActiveWindow()) {
            finestra->activateWindow();
            return;
        }
        FUltima = finestra;
        ++Finestre;
        // takeFirst plays each user once, in the order given.
        const Utente u = FUtenti.takeFirst();
        QTest::mouseClick(finestra->etUser, Qt::LeftButton);
        // Selecting the whole name makes the typed text replace any name the window filled in from
        // the settings.
        finestra->etUser->selectAll();
        // keyClicks goes to the focus widget, which the click on the field has just set.
        QTest::keyClicks(QApplication::focusWidget(), u.Nome);
        QTest::mouseClick(finestra->etPassword, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), u.Password);
        // The checkbox is clicked only when its state differs from the wanted one, so one click
        // leaves it right.
        if (finestra->cbRicordami->isChecked() != u.Ricordami)
            QTest::mouseClick(finestra->cbRicordami, Qt::LeftButton, {}, QPoint(8, finestra->cbRicordami->height() / 2));
        if (!u.Screenshot.isEmpty()) SalvaScreenshot(finestra, u.Screenshot);
        QTest::mouseClick(u.Annulla ? finestra->btAnnulla : finestra->btConferma, Qt::LeftButton);
        // The same window may come back: a new round may use it.
        QTimer::singleShot(0, this, [this] { FUltima = nullptr; });
    }
    QList<Utente> FUtenti;
    // A QPointer turns null when the window is destroyed, so the comparison above never involves a
    // dead pointer.
    QPointer<TwsLoginFrm> FUltima;
    QTimer FTimer;
};

}  // namespace

// With no wsClient, every operation shows one warning of kind 1 naming the component by its
// objectName, and it calls nothing.
TEST(WsCallComponente, WithoutClientOnlyWarns) {
    Messaggi messaggi;
    TwsCall wsCall;
    wsCall.setObjectName(QStringLiteral("wsCall"));
    int risposte = 0;
    wsCall.OnCall = [&](auto&&...) { ++risposte; };
    // One warning is expected for each of these 18 operations, counted with std::size below.
    const std::function<void()> operazioni[] = {
        [&] { wsCall.Call(QStringLiteral("a"), QStringLiteral("{}")); },
        [&] { wsCall.Call(QStringLiteral("a"), QStringList{QStringLiteral("n")}, QVariantList{1}); },
        [&] { wsCall.LoopCall(QStringLiteral("a"), {}); },
        [&] { wsCall.CloseLoop(QStringLiteral("a")); },
        [&] { wsCall.HttpCall(QStringLiteral("a"), QStringLiteral("http://127.0.0.1:1/"), {}); },
        [&] { wsCall.GetFile(QStringLiteral("a"), {}, {}); },
        [&] { wsCall.PutFile(QStringLiteral("a"), {}); },
        [&] { wsCall.GetImage(QStringLiteral("a"), {}); },
        [&] { wsCall.PutImage(QStringLiteral("a")); },
        [&] { wsCall.PutProductImage(QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("f")); },
        [&] { wsCall.DeleteImage(QStringLiteral("a")); },
        [&] { wsCall.DeleteProductImage(QStringLiteral("p"), QStringLiteral("f")); },
        [&] { EXPECT_FALSE(wsCall.UserLogin(nullptr)); },
        [&] { wsCall.GetErrorCode(); },
        [&] { wsCall.GetErrorMsg(); },
        [&] { wsCall.GetUser(); },
        [&] { wsCall.GetUserData(); },
        [&] { wsCall.GetUserLastLogin(); },
    };
    for (const auto& operazione : operazioni) operazione();
    EXPECT_EQ(messaggi.Testi.size(), qsizetype(std::size(operazioni)));
    for (qsizetype i = 0; i < messaggi.Testi.size(); ++i) {
        EXPECT_EQ(messaggi.Testi.at(i), QStringLiteral("wsClient non assegnato: wsCall"));
        EXPECT_EQ(messaggi.Tipi.at(i), 1);
    }
    // The wait gives any queued reply time to arrive before the check that OnCall was never fired.
    QTest::qWait(200);
    EXPECT_EQ(risposte, 0);
    EXPECT_TRUE(wsCall.Loops().isEmpty());
}

// This is the component end to end: one call, then loops that are told apart by request and
// subcode.
TEST(WsCallComponente, CallsAndOneLoopPerRequest) {
    TempHome home;
    ServerProcess server(ArgomentiWs());
    ASSERT_TRUE(server.isRunning());
    TwsCall wsCall;
    wsCall.wsClient = NuovoClient(IndirizzoDi(server));
    Raccoglitore r;
    wsCall.OnCall = r.Evento();
    // The extra last argument is the subcode, which comes back in the reply event.
    wsCall.Call(QStringLiteral("Prova"), QStringList{QStringLiteral("Nome"), QStringLiteral("Anni")}, QVariantList{QStringLiteral("Ada"), 36},
                QStringLiteral("c1"));
    ASSERT_TRUE(r.Attendi(1));
    EXPECT_EQ(r.Risposte[0].SubCode, QStringLiteral("c1"));
    EXPECT_TRUE(r.Risposte[0].Resp.contains(QStringLiteral("Ada"))) << r.Risposte[0].Resp.toStdString();

    wsCall.LoopCall(QStringLiteral("Notizie"), {}, QStringLiteral("l"), 15000);
    wsCall.LoopCall(QStringLiteral("Notizie"), QStringLiteral("{}"), QStringLiteral("l"), 15000);
    wsCall.LoopCall(QStringLiteral("Notizie"), {}, QStringLiteral("altro"), 15000);
    // The second LoopCall has the same request and subcode as the first and adds no loop, even
    // with a different body; only the subcode "altro" makes a second one.
    EXPECT_EQ(wsCall.Loops().size(), 2);
    // Three replies are expected: the call's, plus the first state from each of the two loops.
    ASSERT_TRUE(r.Attendi(3));
    // With a subcode, CloseLoop closes only that loop; at 276, without one, it closes the
    // remaining loop of the request.
    wsCall.CloseLoop(QStringLiteral("Notizie"), QStringLiteral("altro"));
    ASSERT_EQ(wsCall.Loops().size(), 1);
    EXPECT_EQ(wsCall.Loops().at(0)->SubCode, QStringLiteral("l"));
    wsCall.CloseLoop(QStringLiteral("Notizie"));
    EXPECT_TRUE(wsCall.Loops().isEmpty());
}

#ifndef _WIN32
// Without a secret service the password is not kept anywhere, and the log
// says why. (Windows' credential store is always there: no such case.)
TEST(WsLoginFinestra, NoKeychainServiceKeepsNoPassword) {
    // The bus address points at a path in an empty temporary folder, so no secret service can be
    // reached; the old value is put back at the end.
    TempHome home;
    QTemporaryDir vuota;
    const QByteArray prima = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + vuota.path() + "/nessun-bus").toLocal8Bit());
    ServerProcess server(ArgomentiConUtente());
    ASSERT_TRUE(server.isRunning());
    TwsCall wsCall;
    wsCall.wsClient = NuovoClient(IndirizzoDi(server));
    {
        // The block ends the player before the checks, which stops its timer. Its only user ticks
        // "ricordami", and Ricordami is the third field.
        Giocatore giocatore({{QStringLiteral("mario"), QStringLiteral("Segreta.1"), true}});
        EXPECT_TRUE(wsCall.UserLogin(nullptr));
    }
    // The name is still written to the settings, but the password goes neither into the ini file
    // nor anywhere a later window reads it.
    EXPECT_EQ(IniStr(QStringLiteral("wsLogin"), QStringLiteral("user"), {}), QStringLiteral("mario"));
    EXPECT_FALSE(QString::fromUtf8(home.Read(QStringLiteral("Quorvane.ini"))).contains(QStringLiteral("Segreta")));
    EXPECT_TRUE(TestoLog().contains(QStringLiteral("Password non salvata nel portachiavi del sistema: ")));
    // A fresh window has no password to offer, so it cannot log in on its own.
    TwsLoginFrm dopo;
    EXPECT_FALSE(dopo.isAutoLogin());
    EXPECT_TRUE(dopo.Password().isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", prima);
}
#endif

TEST(WsLoginFinestra, RemembersThePasswordInTheKeychain) {
    // The secret service is shared by the whole process and started on first use, and the test is
    // skipped when it could not start.
    const ServizioSegreti& segreti = ServizioSegreti::DelProcesso();
    if (!segreti.isAttivo()) GTEST_SKIP() << "no secret service could start: " << segreti.Motivo().toStdString();
    TempHome home;
    ServerProcess server(ArgomentiConUtente());
    ASSERT_TRUE(server.isRunning());
    TwsCall wsCall;
    wsCall.wsClient = NuovoClient(IndirizzoDi(server));
    QStringList accessi;
    // The event gets the user's description from the server ("Mario Rossi"), not the typed name.
    wsCall.OnUserLogin = [&](const QString& user, const QString&, const QDateTime&) { accessi << user; };

    // A wrong password brings the window back; the right one logs in and is remembered.
    {
        // The fields are Nome, Password, Ricordami, Annulla and Screenshot. The first user gives a
        // wrong password and the same window comes back. The second logs in and saves a
        // screenshot.
        Giocatore giocatore({{QStringLiteral("mario"), QStringLiteral("sbagliata"), true},
                             {QStringLiteral("mario"), QStringLiteral("Segreta.1"), true, false,
                              QStringLiteral("ws-login-utente")}});
        EXPECT_TRUE(wsCall.UserLogin(nullptr));
        EXPECT_EQ(giocatore.Finestre, 2);
    }
    // The wrong password fired no login event, only the right one did.
    EXPECT_EQ(accessi, QStringList{QStringLiteral("Mario Rossi")});
    // The password is read back from the keychain, while the ini keeps only the autoload flag and
    // never the password text.
    EXPECT_EQ(LeggiPasswordKeychain(ChiavePasswordLogin()), std::optional<QString>(QStringLiteral("Segreta.1")));
    EXPECT_TRUE(IniBool(QStringLiteral("wsLogin"), QStringLiteral("autoload"), false));
    EXPECT_FALSE(QString::fromUtf8(home.Read(QStringLiteral("Quorvane.ini"))).contains(QStringLiteral("Segreta")));

    // Next time the remembered name and password log in without the window.
    {
        Giocatore giocatore({});
        // With the name and password remembered, UserLogin completes with no window, as the zero
        // count shows.
        EXPECT_TRUE(wsCall.UserLogin(nullptr));
        EXPECT_EQ(giocatore.Finestre, 0);
    }
    // Forced: the window again, and "ricordami" unticked forgets the password.
    {
        Giocatore giocatore({{QStringLiteral("mario"), QStringLiteral("Segreta.1"), false}});
        // The second argument forces the window even though a password is remembered.
        EXPECT_TRUE(wsCall.UserLogin(nullptr, true));
        EXPECT_EQ(giocatore.Finestre, 1);
    }
    // Logging in with "ricordami" unticked removes the stored password and turns autoload off.
    EXPECT_EQ(LeggiPasswordKeychain(ChiavePasswordLogin()), std::nullopt);
    EXPECT_FALSE(IniBool(QStringLiteral("wsLogin"), QStringLiteral("autoload"), true));

    // Cancel ends with the error event.
    QString codiceErrore = QStringLiteral("-");
    wsCall.OnLoginError = [&](const QString& subPath, const QString&, const QString& subCode, bool error,
                              const QString& errorCode, const QString&) {
        EXPECT_EQ(subPath, QStringLiteral("UserLogin"));
        EXPECT_EQ(subCode, QStringLiteral("mario"));
        EXPECT_TRUE(error);
        codiceErrore = errorCode;
    };
    {
        // The wrong password brings the window back, and the second user cancels it, which makes
        // UserLogin return false.
        Giocatore giocatore({{QStringLiteral("mario"), QStringLiteral("sbagliata"), false},
                             {QStringLiteral("mario"), QStringLiteral("x"), false, true}});
        EXPECT_FALSE(wsCall.UserLogin(nullptr, true));
        EXPECT_EQ(giocatore.Finestre, 2);
    }
    // The error event carries LG11, the code the server gives a wrong password, from the attempt
    // made before the cancel.
    EXPECT_EQ(codiceErrore, QStringLiteral("LG11"));
    // Three login events in all: the first round, the automatic login and the forced one; the
    // cancelled round adds none.
    EXPECT_EQ(accessi.size(), 3);
}

// Keys as the user presses them: Enter moves from the name to the password and
// confirms from there; a blank field gets the focus instead of a confirmation.
TEST(WsLoginFinestra, KeysAndBlankFields) {
    TempHome home;
    QTemporaryDir vuota;
    const QByteArray prima = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + vuota.path() + "/nessun-bus").toLocal8Bit());
    // A password stored as plain text under "pwd" before the window opens is removed from the ini
    // by the window's construction (checked at 373) and not offered as the password (374).
    IniStr(QStringLiteral("wsLogin"), QStringLiteral("pwd"), QStringLiteral("vecchia-in-chiaro"), false, true);
    TwsLoginFrm finestra;
    EXPECT_FALSE(QString::fromUtf8(home.Read(QStringLiteral("Quorvane.ini"))).contains(QStringLiteral("vecchia")));
    EXPECT_TRUE(finestra.Password().isEmpty());
    finestra.show();
    finestra.activateWindow();
    // Keys go through the focus, which exists only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&finestra));
    EXPECT_FALSE(finestra.isAutoLogin());

    // With the name blank, Confirm moves the focus to the name field and the window stays open.
    QTest::mouseClick(finestra.btConferma, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), finestra.etUser);
    EXPECT_TRUE(finestra.isVisible());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mario"));
    // Enter in the name field moves to the password; Confirm with the password still blank keeps
    // the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), finestra.etPassword);
    QTest::mouseClick(finestra.btConferma, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), finestra.etPassword);
    EXPECT_TRUE(finestra.isVisible());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    // The eye button switches the password between plain and hidden text, one state per click.
    QTest::mouseClick(finestra.btOcchio, Qt::LeftButton);
    EXPECT_EQ(finestra.etPassword->echoMode(), QLineEdit::Normal);
    SalvaScreenshot(&finestra, QStringLiteral("ws-login-password-visibile"));
    QTest::mouseClick(finestra.btOcchio, Qt::LeftButton);
    EXPECT_EQ(finestra.etPassword->echoMode(), QLineEdit::Password);

    // Enter in the filled password field accepts the dialog. The name is saved and autoload stays
    // off, since "ricordami" was never ticked.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(finestra.result(), QDialog::Accepted);
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(IniStr(QStringLiteral("wsLogin"), QStringLiteral("user"), {}), QStringLiteral("mario"));
    EXPECT_FALSE(IniBool(QStringLiteral("wsLogin"), QStringLiteral("autoload"), true));
    qputenv("DBUS_SESSION_BUS_ADDRESS", prima);
}
