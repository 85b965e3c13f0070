// What an overlay covers takes no input while it shows and comes back as it was.
#include "ui/kit/BloccoDietro.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window with two fields under where the overlays go (one disabled by its
// own code), one field beside them, and two overlays with a field each.
struct Finestra {
    QWidget finestra;
    QLineEdit* sotto = new QLineEdit(&finestra);
    QLineEdit* spento = new QLineEdit(&finestra);
    QLineEdit* accanto = new QLineEdit(&finestra);
    QWidget* primo = new QWidget(&finestra);
    QWidget* secondo = new QWidget(&finestra);
    QLineEdit* campoPrimo = new QLineEdit(primo);
    QLineEdit* campoSecondo = new QLineEdit(secondo);

    Finestra() {
        finestra.resize(400, 200);
        sotto->setGeometry(10, 10, 100, 30);
        spento->setGeometry(10, 60, 100, 30);
        spento->setEnabled(false);
        accanto->setGeometry(300, 10, 80, 30);
        for (QWidget* o : {primo, secondo}) {
            o->setGeometry(0, 0, 250, 200);
            o->hide();
            BloccaDietro(o);
        }
        campoPrimo->setGeometry(20, 120, 100, 30);
        campoSecondo->setGeometry(20, 160, 100, 30);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        if (!QTest::qWaitForWindowActive(&finestra)) ADD_FAILURE() << "the window never became active";
        sotto->setFocus();
    }
    static void Mostra(QWidget* o) {
        o->show();
        o->raise();
    }
    // Lets the hides of the current step be looked at.
    static void Passo() { QTest::qWait(20); }
    QWidget* Focus() const { return QApplication::focusWidget(); }
};

TEST(BloccoDietro, CoveredControlsWaitAndComeBackAsTheyWere) {
    Finestra f;
    Finestra::Mostra(f.primo);
    EXPECT_FALSE(f.sotto->isEnabled());
    EXPECT_FALSE(f.spento->isEnabled());
    EXPECT_TRUE(f.accanto->isEnabled());
    EXPECT_TRUE(IsBloccato(f.sotto));
    EXPECT_FALSE(IsBloccato(f.campoPrimo));
    EXPECT_TRUE(IsDentroOverlay(f.campoPrimo));
    EXPECT_EQ(f.Focus(), f.campoPrimo);
    // Tab both ways passes what lies under the overlay by.
    for (Qt::KeyboardModifiers verso : {Qt::NoModifier, Qt::ShiftModifier})
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(f.Focus(), Qt::Key_Tab, verso);
            EXPECT_TRUE(f.Focus() == f.campoPrimo || f.Focus() == f.accanto) << f.Focus()->objectName().toStdString();
        }
    QTest::keyClicks(f.sotto, "x");
    EXPECT_EQ(f.sotto->text(), "");

    f.campoPrimo->setFocus();
    f.primo->hide();
    Finestra::Passo();
    EXPECT_TRUE(f.sotto->isEnabled());
    EXPECT_FALSE(f.spento->isEnabled());  // its own state, kept
    EXPECT_FALSE(IsBloccato(f.sotto));
    EXPECT_FALSE(IsDentroOverlay(f.campoPrimo));
    EXPECT_EQ(f.Focus(), f.sotto);  // back where it was
}

TEST(BloccoDietro, OverlaysNestAndAMomentaryHideKeepsTheBlock) {
    Finestra f;
    Finestra::Mostra(f.primo);
    Finestra::Mostra(f.secondo);
    EXPECT_FALSE(f.primo->isEnabled());  // the first lies under the second
    EXPECT_EQ(f.Focus(), f.campoSecondo);

    // Hidden and shown within one step, as when a picture of what it covers is taken.
    f.secondo->hide();
    f.secondo->show();
    Finestra::Passo();
    EXPECT_FALSE(f.primo->isEnabled());
    f.campoSecondo->setFocus();

    f.secondo->hide();
    Finestra::Passo();
    EXPECT_TRUE(f.primo->isEnabled());
    EXPECT_FALSE(f.sotto->isEnabled());  // the first still covers it
    f.primo->hide();
    Finestra::Passo();
    EXPECT_TRUE(f.sotto->isEnabled());
    EXPECT_FALSE(f.spento->isEnabled());
}

TEST(BloccoDietro, AnOverlayLoweredUnderTheControlsNoLongerCoversThem) {
    Finestra f;
    Finestra::Mostra(f.primo);
    ASSERT_FALSE(f.sotto->isEnabled());
    f.primo->lower();
    EXPECT_TRUE(f.sotto->isEnabled());
    f.primo->raise();
    EXPECT_FALSE(f.sotto->isEnabled());
}

}  // namespace
