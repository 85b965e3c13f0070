// The folder browser and the system message box, driven by real clicks.
#include "common/Log.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/system/MsgBoxSistema.h"
#include "ui/system/ScegliCartella.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `azione` on the modal dialog as soon as it is on screen.
void QuandoAppare(std::function<void(QWidget*)> azione) {
    // The modal dialog blocks the caller, so a timer owned by the application polls every 20 ms.
    // It stops and schedules its own deletion before running the action, so the action runs only
    // once.
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, azione] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        azione(w);
    });
    timer->start(20);
}

QPushButton* Tasto(QWidget* dialogo, const QString& testo) {
    for (QPushButton* b : dialogo->findChildren<QPushButton*>())
        if (b->text().remove(u'&') == testo && b->isVisible()) return b;
    return nullptr;
}

void Clicca(QWidget* dialogo, const QString& testo) {
    QPushButton* b = Tasto(dialogo, testo);
    // On failure the assertion leaves only this helper, and the button's label is shown in the
    // message.
    ASSERT_TRUE(b) << testo.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

// Each row gives a kind, the expected caption, buttons and icon, the button to press, and the
// answer MsgBox must return. Kind 9 is expected to look like kind 1.
TEST(MsgBoxSistema, CaptionsButtonsIconsAndAnswers) {
    const struct {
        int kind;
        QString caption;
        QStringList tasti;
        QMessageBox::Icon icona;
        QString clic;
        int risposta;
    } casi[] = {
        {0, "Conferma...", {"Sì", "No"}, QMessageBox::Question, "No", mrNo},
        {0, "Conferma...", {"Sì", "No"}, QMessageBox::Question, "Sì", mrYes},
        {1, "Attenzione!", {"OK"}, QMessageBox::Warning, "OK", mrOk},
        {2, "Informazione", {"OK"}, QMessageBox::Information, "OK", mrOk},
        {3, "Errore", {"OK"}, QMessageBox::Critical, "OK", mrOk},
        {4, "Conferma...", {"Sì", "No", "Annulla"}, QMessageBox::Question, "Annulla", mrCancel},
        {9, "Attenzione!", {"OK"}, QMessageBox::Warning, "OK", mrOk},
    };
    TempHome home;
    InstallaMsgBoxSistema();
    for (const auto& c : casi) {
        // The action is queued before MsgBox, because MsgBox does not return until a button is
        // pressed.
        QuandoAppare([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->windowTitle(), c.caption);
            EXPECT_EQ(box->icon(), c.icona);
            EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
            QStringList tasti;
            for (QAbstractButton* b : box->buttons()) tasti << b->text();
            // Both lists are sorted, so the check ignores the order in which the buttons are laid
            // out.
            tasti.sort();
            QStringList attesi = c.tasti;
            attesi.sort();
            EXPECT_EQ(tasti, attesi) << c.kind;
            SalvaScreenshot(box, QStringLiteral("msgbox-%1").arg(c.kind));
            Clicca(box, c.clic);
        });
        EXPECT_EQ(MsgBox(QStringLiteral("Vuoi davvero aggiornare tutte le applicazioni?"), c.kind), c.risposta)
            << c.kind << " " << c.clic.toStdString();
    }
    ImpostaMsgBoxHook({});
    // The log is read as Latin-1, so the accented answer is matched in that encoding.
    const QString log = QString::fromLatin1(home.Read("LogQuorvane/" + NomeFileLog(QDate::currentDate(), false)));
    EXPECT_TRUE(log.contains("Risposto No"));
    EXPECT_TRUE(log.contains(QString::fromLatin1("Risposto S\xEC")));
}

TEST(MsgBoxSistema, AWorkerThreadWaitsForTheAnswer) {
    QuandoAppare([](QWidget* w) { Clicca(w, "No"); });
    // The box is requested from a worker thread. The main thread keeps processing events in the
    // loop below, so the dialog can appear and be clicked.
    auto risposta = QtConcurrent::run([] { return MostraMsgBoxSistema("Conferma...", "Da un altro thread", 0); });
    while (!risposta.isFinished()) QTest::qWait(20);
    EXPECT_EQ(risposta.result(), mrNo);
}

TEST(ScegliCartella, CancelEmptiesAMissingFolderAndConfirmGivesTheChoice) {
    TempHome home;
    QString cartella = home.File("non esiste");
    QuandoAppare([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<QFileDialog*>(w));
        EXPECT_EQ(w->windowTitle(), "Cartella di installazione");
        w->resize(700, 450);
        SalvaScreenshot(w, "scegli-cartella");
        Clicca(w, "Cancel");
    });
    // Cancelling on a folder that does not exist returns false and empties the caller's string.
    EXPECT_FALSE(ScegliCartella("Cartella di installazione", cartella));
    EXPECT_EQ(cartella, "");

    QDir().mkpath(home.File("App Uno"));
    cartella = home.File("App Uno/");
    QuandoAppare([](QWidget* w) { Clicca(w, "Choose"); });
    // Confirming an existing folder returns true. The trailing slash is dropped and the result
    // uses the system's separators.
    EXPECT_TRUE(ScegliCartella("Cartella di installazione", cartella));
    // The choice goes to the user's eyes, in the system's separators.
    EXPECT_EQ(cartella, QDir::toNativeSeparators(home.File("App Uno")));
}
