/*
 * Holds one record of a TRDSList: one value per list column plus owned child nodes, with a level
 * counted from the top. Reads and writes go through the list's column lookup, and each write is
 * reported to the list's binding when one is set.
 */
#include "dati/RDSNode.h"

#include "dati/RDSBinding.h"
#include "dati/RDSList.h"
#include "dati/RDSText.h"

TRDSNode::TRDSNode(TRDSList* list, TRDSNode* parent)
    : FMainList(list), FParent(parent), FLevel(parent ? parent->FLevel + 1 : 0) {
    // One slot per column the list has now; SetValore grows the slots if the list has more columns
    // later.
    FValues.resize(list->ColumnCount());
}

TRDSNode::~TRDSNode() {
    QList<TRDSNode*> figli;
    // The children are moved out first, so the removeOne each child's destructor runs on this node
    // finds an empty list instead of the one being walked.
    figli.swap(ChildNodeList);
    qDeleteAll(figli);
    if (FMainList->FBinding)
        FMainList->FBinding->NodeDestroyed(this);
    // A top-level node leaves the list's FNodes, except while the list is clearing, when FClearing
    // skips the removal.
    if (FParent)
        FParent->ChildNodeList.removeOne(this);
    else if (!FMainList->FClearing)
        FMainList->FNodes.removeOne(this);
}

TRDSNode* TRDSNode::Add(const QString& RDSData, QObject* OtherMainNode) {
    return FMainList->NuovoNodo(this, RDSData, OtherMainNode, nullptr);
}

// An unknown name gives -1, which GetValore reads as null and SetValore ignores.
int TRDSNode::Indice(const QString& nome) const {
    TRDSColumn* colonna = FMainList->FindColumn(nome);
    return colonna ? colonna->Index : -1;
}

QVariant TRDSNode::GetValore(int index) const {
    return index >= 0 && index < FValues.size() ? FValues.at(index) : QVariant();
}

QVariant TRDSNode::GetValore(const QString& RDSName) const {
    return GetValore(Indice(RDSName));
}

void TRDSNode::SetValore(int index, const QVariant& value) {
    // Only existing columns: an index from outside must not grow the node at will.
    if (index < 0 || index >= FMainList->ColumnCount())
        return;
    if (FValues.size() <= index)
        FValues.resize(index + 1);
    FValues[index] = value;
    if (FMainList->FBinding)
        FMainList->FBinding->ValueChanged(this, index);
}

void TRDSNode::SetValore(const QString& RDSName, const QVariant& value) {
    SetValore(Indice(RDSName), value);
}

QString TRDSNode::TestoColonna(int index) const {
    return TestoValoreRDS(GetValore(index), FMainList->Column(index));
}

QString TRDSNode::GetRDSData() const {
    QString riga;
    for (int i = 0; i < FMainList->ColumnCount(); ++i) {
        riga += CodificaTestoRDS(TestoColonna(i));
        riga += QLatin1Char('|');
    }
    return riga;
}

void TRDSNode::RapidRDSInit(const QString& rds, const QString& Data) {
    const QList<TVoceStrutturaRDS> voci = VociStrutturaRDS(rds);
    const QStringList campi = CampiRigaRDS(Data);
    // Only as many columns as the structure, the line and the list all have: 3 entries, 5 fields
    // and 4 columns set columns 0 to 2.
    const int quanti = std::min({int(voci.size()), int(campi.size()), FMainList->ColumnCount()});
    for (int i = 0; i < quanti; ++i)
        SetValore(i, ValoreCampoRDS(voci.at(i).Tipo, campi.at(i)));
}

TRDSNode* TRDSNode::GetNode(int index) const {
    return index >= 0 && index < ChildNodeList.size() ? ChildNodeList.at(index) : nullptr;
}

int TRDSNode::GetIndexNode() const {
    return FMainList->FindIndex(this);
}

// The neighbour is found by FindIndex's position in the main list, not among the parent's
// ChildNodeList.
TRDSNode* TRDSNode::NextNode() const {
    int i = GetIndexNode();
    return i < 0 ? nullptr : FMainList->GetNode(i + 1);
}

TRDSNode* TRDSNode::PrevNode() const {
    int i = GetIndexNode();
    return i < 0 ? nullptr : FMainList->GetNode(i - 1);
}

int TRDSNode::GetColumnIndex(const QString& RDSName) const {
    return Indice(RDSName);
}
