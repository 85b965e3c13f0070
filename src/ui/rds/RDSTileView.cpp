/*
 * Shows the nodes of a TRDSList as tiles in a scroll area, after registering itself through
 * SetBinding. NodeCreated clones a template for each node, and CollegaColonne finds each column's
 * control in the clone by name. It records that control in node->ValuesObj and in FCelle, which
 * maps a control back to its node and column. ValueChanged writes a node's value into that control
 * as a picture or as text. Layout requests are merged through RiposizionaPresto into one
 * Riposiziona pass that places the shown nodes in a grid and hides the rest. The event filter
 * relays viewport resizes and left clicks on cell controls.
 */
#include "ui/rds/RDSTileView.h"

#include "dati/RDSList.h"
#include "ui/kit/Cloner.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSet>
#include <QTimer>

namespace {

// A picture control: a label that shows a picture in the template, or a
// control whose class is a kind of image.
bool isControlloImmagine(const QWidget* w) {
    // A label counts only while it holds a picture. Any other widget counts when its class name
    // contains "Image".
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return !label->pixmap().isNull();
    return QString::fromLatin1(w->metaObject()->className()).contains(QLatin1String("Image"));
}

// Matching ignores case. The root is checked first, then its descendants in findChildren order,
// and the first match wins. An empty name finds nothing.
QWidget* CercaPerNome(QWidget* radice, const QString& nome) {
    if (nome.isEmpty())
        return nullptr;
    if (radice->objectName().compare(nome, Qt::CaseInsensitive) == 0)
        return radice;
    for (QWidget* w : radice->findChildren<QWidget*>())
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// The nodes as shown: top-level order, children under an expanded parent.
void NodiMostrati(const QList<TRDSNode*>& nodi, QList<TRDSNode*>& risultato) {
    // Nodes that are not Visible or are Hidden are skipped with their whole subtree. Children
    // appear only under an expanded parent, right after it.
    for (TRDSNode* n : nodi) {
        if (!n->Visible || n->Hidden)
            continue;
        risultato.append(n);
        if (n->Expanded)
            NodiMostrati(n->Children(), risultato);
    }
}

}  // namespace

TRDSTileView::TRDSTileView(TRDSList& list, QWidget* templateNode, QScrollArea* box, QObject* parent)
    : QObject(parent), FList(&list), FTemplate(templateNode), FBox(box) {
    FList->SetBinding(this);
    if (FBox) {
        // A content widget is made if the area has none. Automatic resizing is off because
        // Riposiziona sets the content size itself.
        if (!FBox->widget())
            FBox->setWidget(new QWidget);
        FBox->setWidgetResizable(false);
        FBox->viewport()->installEventFilter(this);
    }
}

TRDSTileView::~TRDSTileView() {
    // The binding is cleared only if the list still points to this view, so a newer binding is
    // left in place.
    if (FList && FList->Binding() == this)
        FList->SetBinding(nullptr);
}

QWidget* TRDSTileView::Contenuto() const {
    return FBox ? FBox->widget() : nullptr;
}

void TRDSTileView::NodeCreated(TRDSNode* node, QObject* otherMainNode) {
    // A widget passed as otherMainNode serves as the template. Otherwise FTemplate is used.
    QWidget* modello = qobject_cast<QWidget*>(otherMainNode);
    if (!modello)
        modello = FTemplate;
    if (!modello || !Contenuto())
        return;
    QWidget* copia = CloneControl(modello, Contenuto());
    if (!copia)
        return;
    copia->show();
    node->MainObj = copia;
    // Both the copy and its template are kept, so ColumnsChanged can link the columns again later.
    FCopie.insert(node, {copia, modello});
    CollegaColonne(node, copia, modello);
    RiposizionaPresto();
}

void TRDSTileView::CollegaColonne(TRDSNode* node, QWidget* copia, QWidget* modello) {
    // Old cell entries are dropped first, so controls from an earlier linking stop reporting
    // clicks.
    for (QObject* vecchio : std::as_const(node->ValuesObj))
        if (vecchio)
            FCelle.remove(vecchio);
    node->ValuesObj.clear();
    for (const TRDSColumn* colonna : FList->Columns()) {
        // The column's control in this template, by the name of the main
        // template's control (or the column's own name).
        const auto* principale = qobject_cast<const QWidget*>(colonna->MainValue);
        // The name comes from the main template's control when the column has one, otherwise from
        // the column's RDSName. It is looked up in this node's template, and that control's exact
        // name is then looked up in the copy.
        QString nome = principale ? principale->objectName() : colonna->RDSName;
        QWidget* inModello = CercaPerNome(modello, nome);
        QWidget* controllo = inModello ? CercaPerNome(copia, inModello->objectName()) : nullptr;
        // One entry per column in Columns() order, with null where no control was found.
        node->ValuesObj.append(controllo);
        if (!controllo)
            continue;
        controllo->setVisible(colonna->Visible);
        controllo->installEventFilter(this);
        FCelle.insert(controllo, {node, colonna->Index});
        // Fills the control with its value at once.
        ValueChanged(node, colonna->Index);
    }
}

void TRDSTileView::NodeDestroyed(TRDSNode* node) {
    for (QObject* controllo : std::as_const(node->ValuesObj))
        if (controllo)
            FCelle.remove(controllo);
    node->ValuesObj.clear();
    // take removes the entry; a copy already destroyed gives null, and deleting null does nothing.
    delete FCopie.take(node).Copia.data();
    node->MainObj = nullptr;
    RiposizionaPresto();
}

void TRDSTileView::ValueChanged(TRDSNode* node, int column) {
    // value() gives null for a column out of range, so a missing control or column ends the call.
    auto* controllo = qobject_cast<QWidget*>(node->ValuesObj.value(column));
    const TRDSColumn* colonna = FList->Column(column);
    if (!controllo || !colonna)
        return;
    QString testo = node->GetsValore(column);
    // OnCustomDraw is called with the text before it is written.
    if (OnCustomDraw)
        OnCustomDraw(node, colonna->RDSName, testo, column);
    if (isControlloImmagine(controllo)) {
        // A picture control is set only when the text names an existing file. Otherwise it keeps
        // its current picture.
        if (!testo.isEmpty() && QFileInfo::exists(testo)) {
            if (auto* label = qobject_cast<QLabel*>(controllo))
                label->setPixmap(QPixmap(testo));
            else
                controllo->setProperty("pixmap", QPixmap(testo));
        }
        return;
    }
    // Text goes only into a control with a writable text property. Other controls are left as they
    // are.
    const int indice = controllo->metaObject()->indexOfProperty("text");
    if (indice >= 0 && controllo->metaObject()->property(indice).isWritable())
        controllo->setProperty("text", testo);
}

void TRDSTileView::ColumnsChanged() {
    for (auto it = FCopie.cbegin(); it != FCopie.cend(); ++it)
        if (it->Copia && it->Modello)
            CollegaColonne(it.key(), it->Copia, it->Modello);
}

void TRDSTileView::ListDestroyed() {
    FList = nullptr;
}

void TRDSTileView::RiposizionaPresto() {
    // While a pass is pending, further requests are dropped, so many node changes lead to one
    // layout.
    if (FRiposizionaInAttesa)
        return;
    FRiposizionaInAttesa = true;
    QTimer::singleShot(0, this, [this] { Riposiziona(); });
}

void TRDSTileView::Riposiziona() {
    FRiposizionaInAttesa = false;
    QWidget* contenuto = Contenuto();
    if (!contenuto || !FTemplate || !FList)
        return;
    QList<TRDSNode*> mostrati;
    NodiMostrati(FList->Nodes(), mostrati);
    // At least one column, even if ColonneNodi is 0 or negative.
    const int colonne = std::max(1, ColonneNodi);
    // For example, a viewport 620 wide with MarginLeft 10, NodeSpacing 10 and 3 columns gives 620
    // - 20 - 20 = 580, so AutoWidth tiles are 193 wide.
    const int disponibile = FBox->viewport()->width() - 2 * MarginLeft - NodeSpacing * (colonne - 1);
    const int larghezza = AutoWidth ? std::max(1, disponibile / colonne) : FTemplate->width();
    int x = MarginLeft, y = MarginTop, altezzaRiga = 0, inRiga = 0, fondo = MarginTop;
    for (TRDSNode* nodo : mostrati) {
        QWidget* tile = FCopie.value(nodo).Copia;
        if (!tile)
            continue;
        // A new row starts when the current one is full, or when a node asks for NewLine and the
        // row already has tiles.
        if (inRiga == colonne || (nodo->NewLine && inRiga > 0)) {
            y += altezzaRiga + NodeSpacing;
            x = MarginLeft;
            altezzaRiga = inRiga = 0;
        }
        // Tiles keep their own height. The row's height is its tallest tile, and the next row
        // starts below it plus NodeSpacing.
        tile->setGeometry(x, y, larghezza, tile->height());
        x += larghezza + NodeSpacing;
        altezzaRiga = std::max(altezzaRiga, tile->height());
        fondo = y + altezzaRiga;
        ++inRiga;
    }
    // Nodes that are not shown keep their copy out of sight.
    const QSet<TRDSNode*> visibili(mostrati.cbegin(), mostrati.cend());
    for (auto it = FCopie.cbegin(); it != FCopie.cend(); ++it)
        if (it->Copia)
            it->Copia->setVisible(visibili.contains(it.key()));
    // The content is at least as wide as the viewport. Its height adds MarginTop below the last
    // row as a bottom margin.
    contenuto->resize(std::max(FBox->viewport()->width(), MarginLeft + colonne * larghezza), fondo + MarginTop);
}

bool TRDSTileView::eventFilter(QObject* watched, QEvent* event) {
    if (FBox && watched == FBox->viewport() && event->type() == QEvent::Resize) {
        // A viewport resize lays the tiles out at once rather than through RiposizionaPresto.
        Riposiziona();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto it = FCelle.constFind(watched);
        auto* controllo = qobject_cast<QWidget*>(watched);
        // A click counts only for a left-button release inside a registered cell control, and only
        // when OnObjectClick is set.
        if (it != FCelle.constEnd() && controllo && mouse->button() == Qt::LeftButton &&
            controllo->rect().contains(mouse->position().toPoint()) && OnObjectClick)
            OnObjectClick(it->Nodo, it->Colonna, controllo);
    }
    // Events are never consumed here.
    return QObject::eventFilter(watched, event);
}
