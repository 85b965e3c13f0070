// The input dialog inside the real main window: the access password asked at
// start, set from the popup menu, and the scrambled password file. Keys go
// through the real focus.
#include "AutoAggiornamentoLento.h"
#include "app/DataModule.h"
#include "app/MainFrm.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "common/Contesto.h"
#include "common/Impostazioni.h"
#include "common/PasswordAccesso.h"
#include "common/Scrambler.h"
#include "common/VersioneFile.h"
#include "support/AnelloFocus.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/dialoghi/FmMsgDialogInput.h"
#include "ui/frame/FrameMenuData.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Image.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/Text.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Expected files come from an independent implementation of the scrambling
// (Python, from its description) with the built-in key, multiplier and addend.
TEST(PasswordAccesso, ScramblesUtf8BytesAndReadsThemBack) {
    TempHome home;
    const struct {
        const char* chiaro;
        const char* hex;
    } casi[] = {{"abc", "A3DC4C"}, {"Perché", "92593EC5F8F417"}, {"Segreta1", "91FB1C933A38DC47"}, {"", ""}};
    for (const auto& c : casi) {
        EXPECT_EQ(CifraPassword(QString::fromUtf8(c.chiaro)), c.hex) << c.chiaro;
        EXPECT_EQ(DecifraPassword(c.hex), QString::fromUtf8(c.chiaro)) << c.chiaro;
    }
    EXPECT_EQ(DecifraPassword("a3dc4c"), "abc");     // read upper-cased
    EXPECT_EQ(DecifraPassword("A3DC4C7"), "abc");    // an odd last character is ignored
    EXPECT_EQ(DecifraPassword("A3DCZZ"), "");        // a pair that is not hexadecimal
    EXPECT_EQ(DecifraPassword("A3 C4C"), "");
}

TEST(PasswordAccesso, TheConstantsAreSettings) {
    TempHome home;
    const QString prima = CifraPassword("abc");
    IniInt("PASSWORD", "Chiave", 1234, true, true);
    EXPECT_NE(CifraPassword("abc"), prima);
    EXPECT_EQ(DecifraPassword(CifraPassword("abc")), "abc");
}

// A home folder with one of the maker's programs, the main window shown and active.
struct Finestra {
    TempHome home;
    std::unique_ptr<TDBs> dati;
    std::unique_ptr<TMainFrm> frm;

    explicit Finestra(const QString& password = {}) {
        RegistraClassePagina<TfmMsgDialogInput>();
        home.Write("drux.exe", "MZ");
        if (!password.isEmpty()) ScriviPasswordAccesso(password);
        dati = std::make_unique<TDBs>();
        frm = std::make_unique<TMainFrm>();
        // The program's own update check would outlive the window of a short test.
        frm->AutoAggiornamento->AttesaControllo = 3600000;
        frm->show();
        frm->activateWindow();
        QApplication::setActiveWindow(frm.get());
        if (!QTest::qWaitForWindowActive(frm.get())) ADD_FAILURE() << "the window never became active";
        QTest::qWait(450);  // the dialog's fade-in, animations on
    }
    ~Finestra() {
        frm.reset();
        dati.reset();
    }
    TfmMsgDialogInput* Dialogo() const { return qobject_cast<TfmMsgDialogInput*>(frm->wsFrame->Frame()); }
    void Clic(QWidget* w) const {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(frm.get(), w->rect().center()));
    }
    // Types into whatever has the focus, as a user does.
    void Scrivi(const QString& testo) const {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        // Letters outside ASCII travel as the text of the key event, as a keyboard layout sends them.
        for (const QChar c : testo) {
            if (c.unicode() < 128) QTest::keyClick(f, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Tasto(Qt::Key tasto) const {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keyClick(f, tasto);
    }
    void ApriImpostaPassword() const {
        Clic(frm->layMasterMenu);
        QTest::qWait(300);
        Clic(frm->btImpostaPassword);
        QTest::qWait(450);
    }
};

TEST(MsgDialogInput, TheAccessPasswordAtStart) {
    const struct {
        const char* caso;
        QString digitata;
        bool entra;
    } casi[] = {
        {"right, with blanks around", "  Segreta1  ", true},
        {"empty", "", false},
        {"wrong", "segreta1", false},
        {"the day's code, even when it is the password", CodiceGiorno(), false},
    };
    for (const auto& c : casi) {
        Finestra f(c.digitata == CodiceGiorno() ? CodiceGiorno() : QStringLiteral("Segreta1"));
        ASSERT_TRUE(f.frm->isOverlayAperto()) << c.caso;
        TfmMsgDialogInput* d = f.Dialogo();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txTitolo->Text(), "Password di accesso " + Contesto().NomeEseguibile);
        EXPECT_EQ(d->etEdit1->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(d->rEdit2->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), d->etEdit1);
        if (QString(c.caso).startsWith("right")) SalvaScreenshot(f.frm.get(), "dialogo_password_accesso");
        f.Scrivi(c.digitata);
        f.Tasto(Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_EQ(f.frm->isVisible(), c.entra) << c.caso;
        if (c.entra) {
            EXPECT_FALSE(f.frm->isOverlayAperto());
        }
    }
}

TEST(MsgDialogInput, TabShowsTheRingOnTheButtonItReaches) {
    Finestra f("Segreta1");
    TfmMsgDialogInput* d = f.Dialogo();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), d->etEdit1);
    EXPECT_EQ(PuntiDellAnello(d->btChiudi), 0);
    EXPECT_EQ(PuntiDellAnello(d->btOK), 0);
    // Each button in turn, whichever comes first.
    QList<QWidget*> raggiunti;
    for (int i = 0; i < 2; ++i) {
        f.Tasto(Qt::Key_Tab);
        QTest::qWait(50);
        QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco == d->btOK || fuoco == d->btChiudi) << i;
        ASSERT_FALSE(raggiunti.contains(fuoco));
        raggiunti << fuoco;
        QWidget* altro = fuoco == d->btOK ? d->btChiudi : d->btOK;
        EXPECT_GT(PuntiDellAnello(fuoco), 20) << qPrintable(fuoco->objectName());
        EXPECT_EQ(PuntiDellAnello(altro), 0) << qPrintable(altro->objectName());
        SalvaScreenshot(f.frm.get(), QStringLiteral("dialogo_password_focus_") + fuoco->objectName());
    }
    // Back on the field, where Enter is OK; with no password the program ends.
    f.Tasto(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d->etEdit1);
    f.Tasto(Qt::Key_Return);
    EXPECT_FALSE(f.frm->isVisible());
}

TEST(MsgDialogInput, EscAtStartEndsTheProgramAndAClickBesideTheCardToo) {
    {
        Finestra f("Segreta1");
        f.Tasto(Qt::Key_Escape);
        EXPECT_FALSE(f.frm->isVisible());
    }
    {
        Finestra f("Segreta1");
        QTest::mouseClick(f.frm->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 300));
        EXPECT_FALSE(f.frm->isVisible());
    }
}

TEST(MsgDialogInput, SettingChangingAndClearingThePassword) {
    {
        Finestra f;
        EXPECT_FALSE(f.frm->isOverlayAperto());  // no file: nothing asked
        f.ApriImpostaPassword();
        TfmMsgDialogInput* d = f.Dialogo();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txTitolo->Text(), "Imposta password di accesso " + Contesto().NomeEseguibile);
        EXPECT_EQ(d->txTitoloInput2->Text(), "Ripeti password");
        EXPECT_TRUE(d->rEdit2->isVisible());
        EXPECT_EQ(d->etEdit1->text(), "");
        // Enter in the first field moves to the second.
        f.Scrivi(QStringLiteral("Perché"));
        f.Tasto(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d->etEdit2);
        // Alt+F8 shows and hides the field's text, as holding its eye does.
        for (const QLineEdit::EchoMode atteso : {QLineEdit::Normal, QLineEdit::Password}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8, Qt::AltModifier);
            EXPECT_EQ(d->etEdit2->echoMode(), atteso);
            EXPECT_EQ(d->etEdit1->echoMode(), QLineEdit::Password);
        }
        f.Scrivi(QStringLiteral("Perche"));
        f.Clic(d->btOK);
        EXPECT_TRUE(d->txMsgErrore->isVisible());
        EXPECT_TRUE(f.frm->isOverlayAperto());
        EXPECT_FALSE(isPasswordImpostata());
        SalvaScreenshot(f.frm.get(), "dialogo_imposta_password_errore");
        // Typing in either field hides the error.
        f.Tasto(Qt::Key_Backspace);
        EXPECT_FALSE(d->txMsgErrore->isVisible());
        f.Scrivi(QStringLiteral("é"));
        f.Tasto(Qt::Key_Return);
        EXPECT_FALSE(f.frm->isOverlayAperto());
        // Two bytes for the accented letter: 7 bytes, 14 digits.
        EXPECT_EQ(f.home.Read("upgpsw.dat"), "92593EC5F8F417\r\n");
    }
    {
        Finestra f("Perché");
        TfmMsgDialogInput* d = f.Dialogo();
        ASSERT_NE(d, nullptr);
        f.Scrivi(QStringLiteral("Perché"));
        f.Tasto(Qt::Key_Return);
        ASSERT_TRUE(f.frm->isVisible());
        // The current password shows in both fields; clearing both removes it.
        f.ApriImpostaPassword();
        d = f.Dialogo();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->etEdit1->text(), QStringLiteral("Perché"));
        EXPECT_EQ(d->etEdit2->text(), QStringLiteral("Perché"));
        SalvaScreenshot(f.frm.get(), "dialogo_imposta_password");
        d->etEdit1->selectAll();
        f.Tasto(Qt::Key_Delete);
        d->etEdit2->setFocus();
        d->etEdit2->selectAll();
        f.Tasto(Qt::Key_Delete);
        f.Clic(d->btOK);
        EXPECT_FALSE(isPasswordImpostata());
        // Esc in this mode only closes the dialog.
        f.ApriImpostaPassword();
        f.Tasto(Qt::Key_Escape);
        EXPECT_FALSE(f.frm->isOverlayAperto());
        EXPECT_TRUE(f.frm->isVisible());
    }
    Finestra f;
    EXPECT_FALSE(f.frm->isOverlayAperto());
}

TEST(MsgDialogInput, TheNameOfAnApplicationComesBackTrimmed) {
    Finestra f;
    QString ricevuto = "<nulla>";
    QString codice;
    f.frm->wsFrame->OnFrameEvent = [&](QObject*, const TwsFrameEventArgs& e) {
        ricevuto = e.StData;
        codice = e.EventType + "/" + e.EventCode;
    };
    f.frm->wsFrame->FrameSizePerc = 100;
    f.frm->wsFrame->CreateFrame("TfmMsgDialogInput", false);
    f.frm->wsFrame->ShowFrame(nullptr, nullptr, nullptr, 4);
    QTest::qWait(450);
    TfmMsgDialogInput* d = f.Dialogo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txTitolo->Text(), "Scarica applicativo");
    EXPECT_EQ(d->txTitoloInput1->Text(), "Nome applicativo");
    EXPECT_EQ(d->etEdit1->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(d->btShowPassword->isVisible());
    // A plain text has nothing to hide: Alt+F8 leaves it shown.
    ASSERT_EQ(QApplication::focusWidget(), d->etEdit1);
    QTest::keyClick(d->etEdit1, Qt::Key_F8, Qt::AltModifier);
    EXPECT_EQ(d->etEdit1->echoMode(), QLineEdit::Normal);
    SalvaScreenshot(f.frm.get(), "dialogo_nome_applicativo");
    f.Scrivi("  Mondrix BETA ");
    f.Tasto(Qt::Key_Return);
    EXPECT_EQ(codice, "CLOSE/OK");
    EXPECT_EQ(ricevuto, "Mondrix BETA");

    f.frm->wsFrame->CreateFrame("TfmMsgDialogInput", false);
    f.frm->wsFrame->ShowFrame(nullptr, nullptr, nullptr, 4);
    QTest::qWait(450);
    f.Tasto(Qt::Key_Return);
    EXPECT_EQ(codice, "CLOSE/OK");
    EXPECT_EQ(ricevuto, "");
    f.frm->wsFrame->CreateFrame("TfmMsgDialogInput", false);
    f.frm->wsFrame->ShowFrame(nullptr, nullptr, nullptr, 4);
    QTest::qWait(450);
    f.Tasto(Qt::Key_Escape);
    EXPECT_EQ(codice, "CLOSE/");
}

TEST(MsgDialogInput, TheProgramsOwnUpdateWaitsForTheAccessPassword) {
    RegistraClassePagina<TfmMsgDialogInput>();
    AutoAggiornamentoLento a;
    ASSERT_NO_FATAL_FAILURE(a.Avvia("Segreta1"));
    ASSERT_TRUE(a.frm->isOverlayAperto());
    // Long enough for the check to find the newer version on the local server.
    QTest::qWait(2000);
    EXPECT_FALSE(a.frm->rLoadingAggiornamento->isVisible());
    EXPECT_EQ(VersioneFile(a.home.File("Quorvane.exe"), 2), "21.05");

    auto* d = qobject_cast<TfmMsgDialogInput*>(a.frm->wsFrame->Frame());
    ASSERT_NE(d, nullptr);
    QTest::keyClicks(d->etEdit1, "Segreta1");
    QTest::keyClick(d->etEdit1, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return a.frm->rLoadingAggiornamento->isVisible(); }, 20000));
    // The panel covers the window: its menu and tabs take no input meanwhile.
    EXPECT_FALSE(a.frm->layMasterMenu->isEnabled());
    EXPECT_FALSE(a.frm->btTabSetup->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !a.frm->isVisible(); }, 60000));
    EXPECT_EQ(VersioneFile(a.home.File("Quorvane.exe"), 2), "21.06");
}

}  // namespace
