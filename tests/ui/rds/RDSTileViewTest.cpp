// The visual binding with real widgets and real mouse clicks.
#include "dati/RDSList.h"
#include "support/LocaleItaliano.h"
#include "support/Screenshot.h"
#include "support/TempHome.h"
#include "ui/kit/Cloner.h"
#include "ui/rds/RDSTileView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A card template: name, price, a picture and a button, on a rounded card.
struct Scheda {
    // Builds a hidden 220x90 card: the name, price and button go into a vertical layout, while the
    // picture is placed by hand at x 10. The three laid-out widgets are added before the picture,
    // so the picture comes last among the children.
    Scheda() {
        modello.setObjectName("exScheda");
        modello.resize(220, 90);
        modello.setStyleSheet("#exScheda { background: white; border: 1px solid #d0d7de; border-radius: 10px; }"
                              "QLabel#exNome { font-weight: bold; font-size: 15px; color: #1f2328; }"
                              "QLabel#exPrezzo { color: #0969da; font-size: 13px; }");
        auto* layout = new QVBoxLayout(&modello);
        // The left margin of 80 keeps the laid-out widgets clear of the picture, which ends at x
        // 70 (10 + 60).
        layout->setContentsMargins(80, 10, 10, 10);
        nome = new QLabel("Nome", &modello);
        nome->setObjectName("exNome");
        prezzo = new QLabel("0", &modello);
        prezzo->setObjectName("exPrezzo");
        bottone = new QPushButton("Apri", &modello);
        bottone->setObjectName("btApri");
        layout->addWidget(nome);
        layout->addWidget(prezzo);
        layout->addWidget(bottone);
        QPixmap segnaposto(60, 60);
        segnaposto.fill(Qt::lightGray);
        foto = new QLabel(&modello);
        foto->setObjectName("imgFoto");
        foto->setPixmap(segnaposto);
        // The picture sits outside the layout at a fixed geometry, so a copy only matches if the
        // clone carries the geometry itself.
        foto->setGeometry(10, 15, 60, 60);
        // Only copies of the template are meant to appear on screen.
        modello.hide();
    }
    // The template owns its children through Qt parenting, so the four pointers below are valid
    // only while it exists.
    QWidget modello;
    QLabel* nome;
    QLabel* prezzo;
    QLabel* foto;
    QPushButton* bottone;
};

}  // namespace

// The tile view's copies come from the kit's cloning.
TEST(RDSTileTemplate, CloneCopiesClassesNamesPropertiesChildrenAndBoxLayout) {
    Scheda s;
    // A dynamic property is set on the template so the test can check that properties reach the
    // copy.
    s.nome->setProperty("ruolo", "titolo");
    QWidget genitore;
    QWidget* copia = CloneControl(&s.modello, &genitore);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->objectName(), "exScheda");
    EXPECT_EQ(copia->styleSheet(), s.modello.styleSheet());
    auto* nome = copia->findChild<QLabel*>("exNome");
    ASSERT_NE(nome, nullptr);
    // The copy's label must be a new object, not the template's own.
    EXPECT_NE(nome, s.nome);
    EXPECT_EQ(nome->text(), "Nome");
    EXPECT_EQ(nome->property("ruolo").toString(), "titolo");
    ASSERT_NE(copia->findChild<QPushButton*>("btApri"), nullptr);
    EXPECT_FALSE(copia->findChild<QLabel*>("imgFoto")->pixmap().isNull());
    EXPECT_EQ(copia->findChild<QLabel*>("imgFoto")->geometry(), QRect(10, 15, 60, 60));
    // Children keep their order and the box layout is rebuilt.
    QStringList ordine;
    // children() also returns the layout object, so only widgets are collected for the order
    // check.
    for (QObject* o : copia->children())
        if (o->isWidgetType())
            ordine << o->objectName();
    EXPECT_EQ(ordine, QStringList({"exNome", "exPrezzo", "btApri", "imgFoto"}));
    ASSERT_NE(copia->layout(), nullptr);
    // Three items, because the picture was never added to the layout.
    EXPECT_EQ(copia->layout()->count(), 3);
}

TEST(RDSTileView, ShowsEachNodeInItsOwnCopyAndReportsClicks) {
    TempHome home;
    LocaleItaliano italiano;
    QPixmap rossa(60, 60);
    rossa.fill(QColor("#cf222e"));
    const QString fileFoto = home.File("foto.png");
    ASSERT_TRUE(rossa.save(fileFoto));

    Scheda s;
    QScrollArea box;
    box.resize(480, 260);
    TRDSList lista;
    TRDSTileView vista(lista, &s.modello, &box);
    // Two tiles per row; the expected geometries below depend on this, on the margins and on the
    // spacing.
    vista.ColonneNodi = 2;
    vista.MarginLeft = vista.MarginTop = 8;
    vista.NodeSpacing = 8;
    QList<std::tuple<TRDSNode*, int, QString>> clic;
    // Records the node, the column index and the name of the clicked control, so the test can tell
    // which copy and which column fired.
    vista.OnObjectClick = [&](TRDSNode* n, int c, QWidget* w) { clic.append({n, c, w->objectName()}); };
    // The column is added as "prezzo", yet the expected texts carry the prefix, so the view must
    // pass the name to this callback as "PREZZO".
    vista.OnCustomDraw = [](TRDSNode*, const QString& colonna, QString& testo, int) {
        if (colonna == "PREZZO")
            testo = "€ " + testo;
    };
    // Each column is bound to one of the template's controls, and each node's copy gets the
    // matching cloned control in ValuesObj.
    lista.AddColumn(rdsString, "nome", true, true, 100, {}, s.nome);
    // With the Italian locale, the format "0.00" turns 10.5 into "10,50".
    lista.AddColumn(rdsFloat, "prezzo", true, true, 100, "0.00", s.prezzo);
    lista.AddColumn(rdsString, "foto", true, true, 100, {}, s.foto);
    // Its second flag is false, and its control (the button) is expected hidden inside each copy.
    lista.AddColumn(rdsString, "nascosta", true, false, 100, {}, s.bottone);
    // It has no control, so ValuesObj[4] stays null.
    lista.AddColumn(rdsString, "senza_controllo");

    const char* nomi[] = {"Mondrix", "Tarvex", "Olvestra", "Quillon", "Brenta"};
    // Prices in the user's format (here Italian, whatever the machine's).
    const char* prezzi[] = {"€ 10,50", "€ 21,00", "€ 31,50", "€ 42,00", "€ 52,50"};
    for (int i = 0; i < 5; ++i) {
        TRDSNode* n = lista.Add();
        n->SetsValore("nome", nomi[i]);
        // The prices are 10.5 times the position, counting from one: 10.5, 21, 31.5, 42, 52.5.
        n->SetfValore("prezzo", 10.5 * (i + 1));
    }
    // Only node 1 points at a file that exists; node 2 names a missing file, so its copy keeps the
    // grey placeholder.
    lista.GetNode(1)->SetsValore("foto", fileFoto);
    lista.GetNode(2)->SetsValore("foto", home.File("manca.png"));
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Lets the pending layout run before the geometries are read.
    QCoreApplication::processEvents();

    QList<QWidget*> copie;
    for (int i = 0; i < 5; ++i) {
        TRDSNode* n = lista.GetNode(i);
        // MainObj is the node's own copy of the card.
        auto* copia = qobject_cast<QWidget*>(n->MainObj);
        ASSERT_NE(copia, nullptr);
        // Copies live in the scroll area's inner widget, not in the template.
        EXPECT_EQ(copia->parentWidget(), box.widget());
        // Every node must have a separate copy.
        EXPECT_TRUE(copie.indexOf(copia) < 0);
        copie << copia;
        ASSERT_EQ(n->ValuesObj.size(), 5);
        EXPECT_EQ(qobject_cast<QLabel*>(n->ValuesObj[0])->text(), nomi[i]);
        EXPECT_EQ(qobject_cast<QLabel*>(n->ValuesObj[1])->text(), prezzi[i]);
        // The value control belongs to this node's copy, not to the template.
        EXPECT_EQ(n->ValuesObj[0]->parent(), copia);
        EXPECT_FALSE(qobject_cast<QWidget*>(n->ValuesObj[3])->isVisibleTo(copia));
        EXPECT_EQ(n->ValuesObj[4], nullptr);
    }
    // Tiles: two a row, sharing the width.
    const int larghezza = (box.viewport()->width() - 16 - 8) / 2;
    // A viewport 480 wide would give (480 - 8 - 8 - 8) / 2 = 228 per tile. The second row starts
    // at 8 + 90 + 8 = 106.
    EXPECT_EQ(copie[0]->geometry(), QRect(8, 8, larghezza, 90));
    EXPECT_EQ(copie[1]->geometry(), QRect(16 + larghezza, 8, larghezza, 90));
    EXPECT_EQ(copie[2]->geometry(), QRect(8, 106, larghezza, 90));
    // Five tiles two to a row make three rows: three heights and two gaps.
    EXPECT_GE(box.widget()->height(), 3 * 90 + 2 * 8);
    // The picture was loaded only where the file exists.
    EXPECT_EQ(qobject_cast<QLabel*>(lista.GetNode(1)->ValuesObj[2])->pixmap().toImage().pixelColor(5, 5),
              QColor("#cf222e"));
    // The missing file left the placeholder copied from the template.
    EXPECT_EQ(qobject_cast<QLabel*>(lista.GetNode(2)->ValuesObj[2])->pixmap().toImage().pixelColor(5, 5),
              QColor(Qt::lightGray));
    // The template itself is untouched.
    EXPECT_EQ(s.nome->text(), "Nome");

    // Setting a value refreshes its control.
    lista.GetNode(0)->SetsValore("nome", "Mondrix Pro");
    // The control changes at once, with no event processing in between.
    EXPECT_EQ(qobject_cast<QLabel*>(lista.GetNode(0)->ValuesObj[0])->text(), "Mondrix Pro");
    SalvaScreenshot(&box, "rds_tiles");

    // Real clicks on a column's control and on a plain part of the card.
    auto* prezzo1 = qobject_cast<QWidget*>(lista.GetNode(1)->ValuesObj[1]);
    // The first click hits a bound control and is reported. The second hits a bare spot of the
    // card, so only one entry is recorded.
    QTest::mouseClick(prezzo1, Qt::LeftButton, {}, prezzo1->rect().center());
    QTest::mouseClick(copie[1], Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(clic.size(), 1);
    EXPECT_EQ(std::get<0>(clic[0]), lista.GetNode(1));
    EXPECT_EQ(std::get<1>(clic[0]), 1);
    // The copy keeps the template's object name.
    EXPECT_EQ(std::get<2>(clic[0]), "exPrezzo");

    // A node that goes takes its copy along; the others close up.
    QPointer<QWidget> copiaTolta = copie[0];
    // Deleting the node also destroys its copy, which the QPointer observes by becoming null.
    delete lista.GetNode(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(copiaTolta.isNull());
    // The former second tile moves up into the first slot.
    EXPECT_EQ(copie[1]->geometry().topLeft(), QPoint(8, 8));
    lista.ClearNodes();
    QCoreApplication::processEvents();
    // After ClearNodes, no copied label remains in the inner widget.
    EXPECT_TRUE(box.widget()->findChildren<QLabel*>().isEmpty());
}

TEST(RDSTileView, CopiesAnotherTemplateAndChildNodes) {
    Scheda s;
    Scheda altra;
    altra.modello.setObjectName("exAltra");
    altra.modello.resize(220, 50);
    QScrollArea box;
    box.resize(300, 400);
    TRDSList lista;
    TRDSTileView vista(lista, &s.modello, &box);
    // With AutoWidth off, tiles keep their template's width of 220, and in this test the margins
    // and spacing stay at zero.
    vista.AutoWidth = false;
    lista.AddColumn(rdsString, "nome", true, true, 100, {}, s.nome);
    TRDSNode* padre = lista.Add();
    // The child node is built from a different 220x50 template.
    TRDSNode* figlio = padre->Add({}, &altra.modello);
    figlio->SetsValore("nome", "figlio");
    lista.Add()->SetsValore("nome", "dopo");
    // Lays the tiles out immediately, without waiting for events.
    vista.Riposiziona();
    EXPECT_EQ(qobject_cast<QWidget*>(figlio->MainObj)->objectName(), "exAltra");
    EXPECT_EQ(qobject_cast<QLabel*>(figlio->ValuesObj[0])->text(), "figlio");
    // The child's tile sits under its parent, before the next top-level node.
    EXPECT_EQ(qobject_cast<QWidget*>(figlio->MainObj)->geometry(), QRect(0, 90, 220, 50));
    // 140 = 90 for the parent's tile plus 50 for the child's.
    EXPECT_EQ(qobject_cast<QWidget*>(lista.GetNode(1)->MainObj)->geometry().top(), 140);
    // Collapsing the parent hides the child's tile, and the next node moves up to 90.
    padre->Expanded = false;
    vista.Riposiziona();
    EXPECT_FALSE(qobject_cast<QWidget*>(figlio->MainObj)->isVisibleTo(box.widget()));
    EXPECT_EQ(qobject_cast<QWidget*>(lista.GetNode(1)->MainObj)->geometry().top(), 90);
}

TEST(RDSTileView, OutlivesItsList) {
    Scheda s;
    QScrollArea box;
    auto lista = std::make_unique<TRDSList>();
    TRDSTileView vista(*lista, &s.modello, &box);
    lista->AddColumn(rdsString, "nome", true, true, 100, {}, s.nome);
    lista->Add()->SetsValore("nome", "uno");
    lista.reset();  // its nodes take their copies along; the pending layout finds no list
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.widget()->findChildren<QLabel*>().isEmpty());
    // The test passes only if this call returns without touching the destroyed list.
    vista.Riposiziona();
}
