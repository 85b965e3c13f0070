// The install-folder dialog, driven by real clicks on Qt's offscreen platform.
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/controls/UiBtn.h"
#include "ui/controls/UiEdit.h"
#include "ui/dialoghi/SelDirFrm.h"
#include "ui/kit/Text.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The fixture makes a temporary home, a root folder for the targets and a separate folder set as
// the desktop through XDG_DESKTOP_DIR for its lifetime. scrivania must be declared before desktop,
// since members are initialised in declaration order and desktop reads its path.
class SelDir : public ::testing::Test {
protected:
    SelDir() : desktop{"XDG_DESKTOP_DIR", scrivania.path().toUtf8()} {
        dlg.txAppInstallazione->SetText(QStringLiteral("Mondrix base"));
        dlg.setWindowTitle(QStringLiteral("Mondrix base SETUP"));
        dlg.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }

    // The click goes to the dialog's window at the widget's centre, mapped into dialog
    // coordinates; a hidden or null widget fails the test at once.
    void Clic(QWidget* w) {
        ASSERT_TRUE(w && w->isVisible());
        QTest::mouseClick(dlg.windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(&dlg, w->rect().center()));
    }
    // OK with this text in the field.
    void Ok(const QString& cartella) {
        dlg.etDirectory->SetText(cartella);
        Clic(dlg.btOK);
    }
    // The latest message panel in MsgFrame1's list, or null when no question was raised.
    TfmMsg* Domanda() const {
        return dlg.MsgFrame1->FrmList().isEmpty() ? nullptr : dlg.MsgFrame1->FrmList().last().data();
    }
    bool Chiuso() const { return !dlg.isVisible(); }

    TempHome home;
    QTemporaryDir radice;
    QTemporaryDir scrivania;
    ScopedEnv desktop;
    TSelDirFrm dlg;
};

// Each case resets the result and reshows the dialog. OK must close it with mrOk, without a
// question, leaving the trimmed text in the field and the folder on disk.
TEST_F(SelDir, FoldersWithoutFilesCloseWithOkAndAreMadeWhenMissing) {
    QDir(radice.path()).mkpath("solo-cartelle/sotto");
    const struct {
        const char* nome;
        QString cartella;
    } casi[] = {
        {"missing folder, made before anything else", radice.filePath("nuova/Mondrix")},
        {"only sub-folders count as empty", radice.filePath("solo-cartelle")},
        {"the desktop followed by a separator is not the desktop", scrivania.path() + "/"},
        {"blanks around the name are trimmed", "  " + radice.filePath("spazi") + "  "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The result is reset so that an mrOk left from the previous case cannot make this one
        // pass.
        dlg.setResult(0);
        dlg.show();
        Ok(c.cartella);
        EXPECT_TRUE(Chiuso());
        EXPECT_EQ(dlg.result(), TSelDirFrm::mrOk);
        EXPECT_EQ(Domanda(), nullptr);
        EXPECT_EQ(dlg.etDirectory->Text(), c.cartella.trimmed());
        EXPECT_TRUE(QFileInfo(c.cartella.trimmed()).isDir());
    }
}

// A folder holding a file raises a "CONFERMA" question. Its cancel button ("NO") keeps the dialog
// open with the text unchanged, and OK asks again. Only its OK button ("SI") closes the dialog
// with mrOk.
TEST_F(SelDir, AFolderWithFilesAsksFirstAndOnlyYesCloses) {
    const QString cartella = radice.filePath("piena");
    QDir().mkpath(cartella);
    QFile f(cartella + "/Dati.FDB");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    Ok(cartella);
    TfmMsg* domanda = Domanda();
    ASSERT_NE(domanda, nullptr);
    EXPECT_EQ(domanda->MsgCode, "CONFERMA");
    EXPECT_EQ(domanda->Msg, "La cartella non è vuota, saranno sovrascritti tutti i file.\r\n\r\nContinuare?");
    EXPECT_FALSE(Chiuso());
    QTest::qWait(1000);  // the panel's entrance
    SalvaScreenshot(&dlg, "setup_cartella_domanda");

    Clic(domanda->BAnnulla);  // "NO"
    EXPECT_FALSE(Chiuso());
    EXPECT_EQ(dlg.etDirectory->Text(), cartella);

    Clic(dlg.btOK);
    ASSERT_NE(Domanda(), nullptr);
    QTest::qWait(400);
    Clic(Domanda()->BOk);  // "SI"
    EXPECT_TRUE(Chiuso());
    EXPECT_EQ(dlg.result(), TSelDirFrm::mrOk);
}

TEST_F(SelDir, EmptyOrDesktopOpensTheBrowserAndCancellingKeepsTheText) {
    for (const QString& testo : {QStringLiteral("   "), scrivania.path()}) {
        SCOPED_TRACE(testo.toStdString());
        QString titolo;
        // The folder browser is modal: it is looked at and cancelled from inside its own loop.
        QTimer::singleShot(300, [&] {
            auto* browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!browser) return;
            titolo = browser->windowTitle();
            QTest::keyClick(browser, Qt::Key_Escape);
        });
        Ok(testo);
        EXPECT_EQ(titolo, "Indica la cartella in cui installare\r\nMondrix base");
        EXPECT_FALSE(Chiuso());
        // Only the trimmed text is kept, so "   " leaves the field empty.
        EXPECT_EQ(dlg.etDirectory->Text(), testo.trimmed());
        EXPECT_EQ(Domanda(), nullptr);
    }
}

// Both the Annulla button and the Esc key close the dialog with mrCancel; the result is reset
// before the second check.
TEST_F(SelDir, AnnullaAndEscGiveTheCancelResult) {
    EXPECT_EQ(dlg.txInstallazione->Text(), "Cartella di installazione");
    SalvaScreenshot(&dlg, "setup_cartella");
    Clic(dlg.btAnnulla);
    EXPECT_TRUE(Chiuso());
    EXPECT_EQ(dlg.result(), TSelDirFrm::mrCancel);

    dlg.setResult(0);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_TRUE(Chiuso());
    EXPECT_EQ(dlg.result(), TSelDirFrm::mrCancel);
}

}  // namespace
