#pragma once
// The visual binding of a record list: every node gets its own copy of a
// template control, laid out as tiles in a scroll box; each column's control
// is found in the copy by name and shows the column's value, refreshed when
// the value is set; clicks on those controls are reported.
#include "dati/RDSBinding.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QScrollArea;
class QWidget;
class TRDSList;

class TRDSTileView : public QObject, public IRDSBinding {
    Q_OBJECT
public:
    // Binds itself to the list until either goes (nodes added from then on get a copy).
    TRDSTileView(TRDSList& list, QWidget* templateNode, QScrollArea* box, QObject* parent = nullptr);
    ~TRDSTileView() override;

    int ColonneNodi = 1;     // nodes per row
    bool AutoWidth = true;   // tiles share the box's width
    int MarginTop = 0;
    int MarginLeft = 0;
    int NodeSpacing = 0;

    // May change the text shown for a column (node, column name, text, index).
    std::function<void(TRDSNode*, const QString&, QString&, int)> OnCustomDraw;
    // A column's control was clicked (node, column index, control).
    std::function<void(TRDSNode*, int, QWidget*)> OnObjectClick;

    // Places every tile now; changes and resizes place them at the next event-loop turn.
    void Riposiziona();

    void NodeCreated(TRDSNode* node, QObject* otherMainNode) override;
    void NodeDestroyed(TRDSNode* node) override;
    void ValueChanged(TRDSNode* node, int column) override;
    void ColumnsChanged() override;
    void ListDestroyed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TCella {
        TRDSNode* Nodo;
        int Colonna;
    };
    QWidget* Contenuto() const;
    void RiposizionaPresto();
    void CollegaColonne(TRDSNode* node, QWidget* copia, QWidget* modello);

    TRDSList* FList;  // null once the list is gone
    QPointer<QWidget> FTemplate;
    QPointer<QScrollArea> FBox;
    struct TCopia {
        QPointer<QWidget> Copia;
        QPointer<QWidget> Modello;  // the template it was copied from
    };
    QHash<TRDSNode*, TCopia> FCopie;
    bool FRiposizionaInAttesa = false;
    QHash<QObject*, TCella> FCelle;
};
