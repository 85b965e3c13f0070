// While the access password is asked for, or any overlay shows, nothing it
// covers acts: real keys sent through the real focus, clicks, Enter and Space
// on the controls behind, and accessibility tools pressing them.
#include "FinestraOfferta.h"
#include "app/PopMenu.h"
#include "app/SpeedButton.h"
#include "common/PasswordAccesso.h"
#include "pages/FmAggiornamenti.h"
#include "pages/FmSetup.h"
#include "pages/FmStore.h"
#include "support/Screenshot.h"
#include "ui/dialoghi/FmMsgDialogInput.h"
#include "ui/frame/SwipeMenu.h"
#include "ui/frame/WsFrame.h"
#include "ui/kit/Accessibilita.h"
#include "ui/kit/Rectangle.h"
#include "ui/list/UiList.h"
#include "ui/msg/FmMsg.h"
#include "ui/msg/MsgFrame.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Checks that nothing covered by the start password prompt or by another overlay responds to the
// keyboard, mouse or accessibility tools. Each test opens the window through the FinestraOfferta
// base, which also provides helpers used here without being defined, such as Premi, Clic and
// FocusNellArea. Stato takes a snapshot of what the controls behind could change, and Tocca
// presses a control every way it can be pressed. A Caso is a table row that opens an overlay,
// lists the controls it covers and closes it, and Prova runs one row in a fixed order: open,
// snapshot, tab both ways, press what is behind, compare, close. Every row and case gets a new
// window, and the test resets `frm` and `dati` between them.
bool Dentro(const QWidget* area, const QWidget* w) { return w && (w == area || area->isAncestorOf(w)); }

// Declared early because Prova takes a Caso before the struct is defined, and the struct's
// functions take the fixture.
struct Caso;

class Sovrapposizioni : public ::testing::Test, public FinestraOfferta {
public:
    // Prepares the window's data with one customer code line; if this fails, no test body runs.
    void SetUp() override { ASSERT_TRUE(Prepara("CodiceCliente=ABC123\r\n")); }

    QWidget* Focus() const { return QApplication::focusWidget(); }
    bool TabFino(const QWidget* w) const {
        // The limit of 80 presses ends the loop when `w` cannot be reached; false then.
        for (int i = 0; i < 80 && Focus() != w; ++i) Premi(Qt::Key_Tab);
        return Focus() == w;
    }
    // Lies under the overlay in the window and is not part of it.
    bool Coperto(const QWidget* w, const QWidget* overlay) const {
        // Null focus, and widgets inside the overlay, count as not covered. Otherwise the
        // rectangles of both are compared in window coordinates.
        if (!w || Dentro(overlay, w)) return false;
        const QRect area(overlay->mapTo(frm.get(), QPoint(0, 0)), overlay->size());
        return QRect(w->mapTo(frm.get(), QPoint(0, 0)), w->size()).intersects(area);
    }
    TfmSetup* Setup() const { return qobject_cast<TfmSetup*>(frm->SwipeMenu->GetFrame("TfmSetup")); }
    TfmStore* Store() const { return qobject_cast<TfmStore*>(frm->SwipeMenu->GetFrame("TfmStore")); }
    // What the controls behind an overlay decide: a change here is one of them acting.
    QString Stato() const {
        QStringList s;
        // Holds each tab's Tag, the current page, whether the menu is open, the type of any shown
        // dialog, each setup row's visibility, and the store's category and open sheet. Equal
        // strings before and after mean nothing behind acted.
        for (TSpeedButton* t : {frm->btTabAggiornamenti, frm->btTabSetup, frm->btTabStore}) s << QString::number(t->Tag());
        QWidget* pagina = frm->SwipeMenu->CurrentFrame();
        s << (pagina ? pagina->metaObject()->className() : "-") << (frm->popMenu->IsOpen() ? "menu" : "");
        if (auto* d = qobject_cast<TfmMsgDialogInput*>(frm->wsFrame->isVisible() ? frm->wsFrame->Frame() : nullptr))
            s << "dialogo" << QString::number(d->TipoMessaggio);
        if (TfmSetup* setup = Setup())
            for (TuiListNode* n : setup->ulSetup->Nodes()) s << (n->Visible() ? "v" : "h");
        if (TfmStore* store = Store()) s << store->CategoriaSelected << (store->NodeAttivo ? "scheda" : "");
        return s.join(u',');
    }
    // Every way in that a control behind has, none of which may act.
    void Tocca(QWidget* w) const {
        // A mouse click, Return, Space and the accessibility press action, in that order. A widget
        // with no accessible action fails the test.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Space);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(a->actionInterface(), nullptr);
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(100);
    }
    void ApriMenuEScegli(int voce) const {
        // Tabs to the menu button, opens it with Return, moves down `voce` times and chooses with
        // Return. The wait lets the page come in.
        ASSERT_TRUE(TabFino(frm->layMasterMenu));
        Premi(Qt::Key_Return);
        ASSERT_TRUE(frm->popMenu->IsOpen());
        for (int i = 0; i < voce; ++i) Premi(Qt::Key_Down);
        Premi(Qt::Key_Return);
        QTest::qWait(600);
    }
    QWidget* MostraStore() const {
        frm->TabClick(frm->btTabStore);
        TfmStore* store = Store();
        // Null when the store page is missing or its list has not reached exactly one node within
        // 20 s.
        if (!store || !QTest::qWaitFor([&] { return store->uiList->Count() == 1; }, 20000)) return nullptr;
        QTest::qWait(400);
        return store;
    }
    void PremiEsc(QWidget* overlay) const {
        // Escape goes to the focus, so focus is first put inside the overlay.
        FocusNellArea(overlay);
        Premi(Qt::Key_Escape);
    }
    void Prova(const Caso& c);
};

TEST_F(Sovrapposizioni, AtTheStartPromptOnlyThePasswordOpensTheWindow) {
    ScriviPasswordAccesso("Segreta1");
    ASSERT_TRUE(Apri());
    auto* d = qobject_cast<TfmMsgDialogInput*>(frm->wsFrame->Frame());
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->TipoMessaggio, TfmMsgDialogInput::mdPasswordAccesso);
    // The prompt opens with the focus already in its edit field.
    EXPECT_EQ(Focus(), d->etEdit1);
    const QString prima = Stato();

    // Around and around the dialog: the menu button and the tabs are never reached.
    for (const auto& [tasto, mod] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ShiftModifier}})
        for (int i = 0; i < 12; ++i) {
            Premi(tasto, mod);
            ASSERT_TRUE(Dentro(d, Focus())) << i << " " << (Focus() ? Focus()->objectName().toStdString() : "none");
        }
    // Arrow keys and Back also keep the focus inside the dialog.
    for (Qt::Key tasto : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Back}) {
        Premi(tasto);
        EXPECT_TRUE(Dentro(d, Focus()));
    }
    // The menu button, two tabs, the password button and the update-all button are each pressed
    // every way; none may change the state.
    for (QWidget* w : {static_cast<QWidget*>(frm->layMasterMenu), static_cast<QWidget*>(frm->btTabSetup),
                       static_cast<QWidget*>(frm->btTabStore), static_cast<QWidget*>(frm->btImpostaPassword),
                       static_cast<QWidget*>(Aggiornamenti()->btAggiornaTutto)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        Tocca(w);
        EXPECT_EQ(Stato(), prima);
    }
    EXPECT_FALSE(frm->popMenu->IsOpen());
    SalvaScreenshot(frm.get(), "sovrapposizioni-avvio");

    // The right password: the window opens and works from the keyboard as before.
    d->etEdit1->setFocus();
    QTest::keyClicks(Focus(), "Segreta1");
    Premi(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->isOverlayAperto(); }, 5000));
    QTest::qWait(50);
    // The keyboard goes on from the chosen tab.
    EXPECT_EQ(Focus(), frm->btTabAggiornamenti);
    Premi(Qt::Key_Tab, Qt::ShiftModifier);
    // Shift+Tab from the first tab reaches the menu button, which Return opens.
    ASSERT_EQ(Focus(), frm->layMasterMenu);
    Premi(Qt::Key_Return);
    EXPECT_TRUE(frm->popMenu->IsOpen());
    EXPECT_TRUE(frm->btDatiFatturaElettronica->isEnabled());
    SalvaScreenshot(frm.get(), "sovrapposizioni-avvio-accettato");
}

TEST_F(Sovrapposizioni, EveryWayOutOfTheStartPromptButThePasswordEndsTheProgram) {
    const struct {
        const char* caso;
        std::function<void(TfmMsgDialogInput*)> esci;
    } casi[] = {
        {"Esc", [this](TfmMsgDialogInput*) { Premi(Qt::Key_Escape); }},
        {"Cancella from the keyboard",
         [this](TfmMsgDialogInput* d) {
             ASSERT_TRUE(TabFino(d->btChiudi));
             Premi(Qt::Key_Space);
         }},
        {"a wrong password", [this](TfmMsgDialogInput*) {
             // Differs from the stored password only in the case of its first letter, so a
             // case-insensitive match would let it through.
             QTest::keyClicks(Focus(), "segreta1");
             Premi(Qt::Key_Return);
         }},
    };
    ScriviPasswordAccesso("Segreta1");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(Apri());
        auto* d = qobject_cast<TfmMsgDialogInput*>(frm->wsFrame->Frame());
        ASSERT_NE(d, nullptr);
        c.esci(d);
        QTest::qWait(50);
        // Each way out leaves the window hidden and disabled, not merely closed.
        EXPECT_FALSE(frm->isVisible());
        EXPECT_FALSE(frm->isEnabled());
        // Freed so that the next case's Apri builds a new window.
        frm.reset();
        dati.reset();
    }
}

// An overlay of the table: how it opens (and what it is), which controls it covers, how it goes.
struct Caso {
    const char* nome;
    std::function<QWidget*(Sovrapposizioni&)> apri;
    std::function<QList<QWidget*>(Sovrapposizioni&)> dietro;
    // Gets the overlay that `apri` returned.
    std::function<void(Sovrapposizioni&, QWidget*)> chiudi;
};

void Sovrapposizioni::Prova(const Caso& c) {
    SCOPED_TRACE(c.nome);
    // A null overlay means opening failed within its own waits.
    QWidget* overlay = c.apri(*this);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->isVisible());
    // Lets the overlay's entrance finish before the state is taken.
    QTest::qWait(600);
    const QString prima = Stato();
    const QList<QWidget*> dietro = c.dietro(*this);
    ASSERT_FALSE(dietro.isEmpty());

    // Thirty presses each way; the focus may never rest on a covered widget. A null focus counts
    // as not covered.
    for (const auto& [tasto, mod] : {std::pair{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::ShiftModifier}})
        for (int i = 0; i < 30; ++i) {
            Premi(tasto, mod);
            ASSERT_FALSE(Coperto(Focus(), overlay)) << i << " " << Focus()->objectName().toStdString();
        }
    for (Qt::Key tasto : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        Premi(tasto);
        EXPECT_FALSE(Coperto(Focus(), overlay));
    }
    for (QWidget* w : dietro) {
        SCOPED_TRACE(w->objectName().toStdString());
        Tocca(w);
        EXPECT_EQ(Stato(), prima);
        // The overlay must also stay open after every press behind it.
        EXPECT_TRUE(overlay->isVisible());
    }
    SalvaScreenshot(frm.get(), QStringLiteral("sovrapposizioni-") + QString::fromLatin1(c.nome).replace(u' ', u'-'));

    // A page closed from the menu is deleted with its overlay: watched, never touched.
    const QPointer<QWidget> aperto(overlay);
    c.chiudi(*this, overlay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return aperto.isNull() || !aperto->isVisible(); }, 5000));
    QTest::qWait(50);
    // Once the overlay is gone, every control it covered must be usable again.
    for (QWidget* w : dietro) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// A page of the popup menu, opened from the keyboard over the tabs and the menu button.
Caso VoceDelMenu(const char* nome, int voce) {
    return {nome,
            [voce](Sovrapposizioni& s) -> QWidget* {
                s.ApriMenuEScegli(voce);
                // Menu pages show in the window's wsFrame. They cover the two tabs and the menu
                // button, and Escape closes them.
                return s.frm->wsFrame;
            },
            [](Sovrapposizioni& s) { return QList<QWidget*>{s.frm->btTabSetup, s.frm->btTabStore, s.frm->layMasterMenu}; },
            [](Sovrapposizioni& s, QWidget* o) { s.PremiEsc(o); }};
}

// The menu rows pick entries 0, 1 and 2 by pressing Down that many times.
const Caso kCasi[] = {
    VoceDelMenu("fattura elettronica", 0),
    VoceDelMenu("vuro store", 1),
    VoceDelMenu("imposta password", 2),
    {"message over setup", [](Sovrapposizioni& s) -> QWidget* {
         s.frm->TabClick(s.frm->btTabSetup);
         TfmSetup* setup = s.Setup();
         // Three rows of the setup list from the prepared catalogue must be there before the
         // message is laid over them.
         if (!setup || !QTest::qWaitFor([&] { return setup->ulSetup->Count() == 3; }, 20000)) return nullptr;
         QTest::qWait(600);
         // The client area is sized to the whole page first, so the message covers the rows.
         setup->layClient->setGeometry(setup->rect());
         setup->MsgFrame1->Msg(setup->layClient, mtQuestion, QStringLiteral("Continuare?"), QStringLiteral("PROVA"));
         // The overlay is the page's message panel, found as its first TfmMsg child.
         return setup->findChild<TfmMsg*>();
     },
     [](Sovrapposizioni& s) {
         TfmSetup* setup = s.Setup();
         // The first row's main widget, which a click would open or close.
         return QList<QWidget*>{setup->ulSetup->Nodes().value(0)->MainObj()};
     },
     [](Sovrapposizioni& s, QWidget* o) {
         o->setFocus();
         s.Premi(Qt::Key_Escape);
     }},
    {"store sheet", [](Sovrapposizioni& s) -> QWidget* {
         if (!s.MostraStore()) return nullptr;
         TfmStore* store = s.Store();
         // The info button of the only store row opens the sheet; the same button is then what
         // must not act behind it.
         s.Clic(store->uiList->Nodes().value(0)->FindObj("btInfoAPP"));
         return store->layStoreSheet;
     },
     [](Sovrapposizioni& s) {
         TfmStore* store = s.Store();
         return QList<QWidget*>{store->uiList->Nodes().value(0)->FindObj("btInfoAPP")};
     },
     [](Sovrapposizioni& s, QWidget* o) { s.PremiEsc(o); }},
    {"download by name", [](Sovrapposizioni& s) -> QWidget* {
         if (!s.MostraStore()) return nullptr;
         TfmStore* store = s.Store();
         // Reached and pressed from the keyboard; null if Tab cannot reach the button.
         if (!s.TabFino(store->btScaricaNomeApp)) return nullptr;
         s.Premi(Qt::Key_Return);
         return store->wsFrame1;
     },
     [](Sovrapposizioni& s) {
         TfmStore* store = s.Store();
         return QList<QWidget*>{store->btRetail, store->btScaricaNomeApp};
     },
     [](Sovrapposizioni& s, QWidget* o) { s.PremiEsc(o); }},
};

TEST_F(Sovrapposizioni, NoKeyClickOrAccessibilityActionReachesWhatAnOverlayCovers) {
    for (const Caso& c : kCasi) {
        ASSERT_TRUE(Apri());
        Prova(c);
        frm.reset();
        dati.reset();
        // An assertion inside Prova ends only Prova, so the loop stops here on a fatal failure.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
