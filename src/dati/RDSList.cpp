/*
 * Keeps a list of columns and a list of top-level nodes, and tells an optional binding about new
 * nodes, column changes and the list's own end. Columns are added one at a time, and each addition
 * rebuilds the structure text. Nodes are created through NuovoNodo, which places them, notifies
 * the binding and then fills them from a data line. Loading reads a text whose first line is the
 * structure and whose other lines are data lines; saving writes the same shape back.
 */
#include "dati/RDSList.h"

#include "common/Ansi.h"
#include "common/Log.h"
#include "dati/RDSBinding.h"
#include "dati/RDSText.h"

#include <QFile>

namespace {

// Lines as a text file holds them: a final line end makes no extra line.
QStringList RigheTesto(const QString& testo) {
    QStringList righe = testo.split(QLatin1Char('\n'));
    for (QString& riga : righe)
        if (riga.endsWith(QLatin1Char('\r')))
            riga.chop(1);
    // Example: "a\r\nb\r\n" splits into a, b and an empty last piece, which is dropped.
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    return righe;
}

}  // namespace

TRDSList::~TRDSList() {
    // Nodes go before the columns they index, and the binding hears ListDestroyed only after both
    // are gone.
    ClearNodes();
    qDeleteAll(FColumns);
    if (FBinding)
        FBinding->ListDestroyed();
}

TRDSColumn* TRDSList::AddColumn(TRDSType Tipo, const QString& RDSName, bool Available, bool Visible, float HeWidth,
                                const QString& VFormat, QObject* MainValue, const QString& Caption) {
    const QString nome = NormalizzaNomeColonna(RDSName);
    if (nome.isEmpty())
        return nullptr;
    auto* colonna = new TRDSColumn;
    // Index equals the position because AddColumn appends at the end.
    colonna->Index = FColumns.size();
    colonna->RDSType = Tipo;
    colonna->RDSName = nome;
    colonna->Caption = Caption.isEmpty() ? RDSName : Caption;
    colonna->VFormat = VFormat;
    colonna->HeWidth = HeWidth <= 0 ? 100 : HeWidth;
    colonna->Available = Available;
    colonna->Visible = Visible;
    colonna->TextAlign = AllineamentoTipoRDS(Tipo);
    colonna->HeaderAlign = colonna->TextAlign;
    colonna->MainValue = MainValue;
    FColumns.append(colonna);
    FixedColumns = true;
    // Rebuilt after each added column, so nodes read later parse against the current columns.
    RDSStructData = GetRDSStruct();
    if (FBinding)
        FBinding->ColumnsChanged();
    return colonna;
}

void TRDSList::AddColumns(const QString& RDSStruct) {
    RDSStructData = SeparaNomeStruttura(RDSStruct, &RDSStructName);
    // An entry matching an existing column, including "EX" plus its name, is skipped, so reloading
    // without ClearAll keeps the columns and their indices.
    for (const TVoceStrutturaRDS& voce : VociStrutturaRDS(RDSStructData))
        if (!FindColumn(voce.Nome))
            AddColumn(voce.Tipo, voce.Nome);
    QueryIndex = 0;
}

int TRDSList::GetColIndex(const QString& RDSName, bool ShowFieldError, TRDSType AddColumnType) {
    // Compared in normalised form, so a name that normalising changes
    // ("e-mail") finds the column it made instead of adding it again.
    const QString nome = NormalizzaNomeColonna(RDSName);
    for (const TRDSColumn* colonna : std::as_const(FColumns))
        if (colonna->RDSName == nome)
            return colonna->Index;
    if (ShowError && ShowFieldError)
        MsgBox(QStringLiteral("Field not found: ") + RDSName, 1);
    if (AddColumnType != rdsNull) {
        // AddColumn yields null when the name normalises to empty, as "-" does, so such a name
        // gives -1 even with a type.
        if (TRDSColumn* nuova = AddColumn(AddColumnType, RDSName))
            return nuova->Index;
    }
    return -1;
}

TRDSColumn* TRDSList::FindColumn(const QString& RDSName) const {
    const QString nome = NormalizzaNomeColonna(RDSName);
    if (nome.isEmpty())
        return nullptr;
    for (TRDSColumn* colonna : FColumns)
        if (colonna->RDSName == nome || QStringLiteral("EX") + colonna->RDSName == nome)
            return colonna;
    return nullptr;
}

TRDSColumn* TRDSList::Column(int index) const {
    return index >= 0 && index < FColumns.size() ? FColumns.at(index) : nullptr;
}

TRDSNode* TRDSList::NuovoNodo(TRDSNode* parent, const QString& RDSData, QObject* OtherMainNode,
                              TRDSNode* BeforeNode) {
    // The node is in its list before the binding places it.
    auto* nodo = new TRDSNode(this, parent);
    QList<TRDSNode*>& fratelli = parent ? parent->ChildNodeList : FNodes;
    // A BeforeNode that is not among these siblings, or a null one, appends the node at the end.
    qsizetype prima = BeforeNode ? fratelli.indexOf(BeforeNode) : -1;
    if (prima >= 0)
        fratelli.insert(prima, nodo);
    else
        fratelli.append(nodo);
    if (FBinding)
        FBinding->NodeCreated(nodo, OtherMainNode);
    if (!RDSData.isEmpty())
        nodo->RapidRDSInit(RDS.isEmpty() ? RDSStructData : RDS, RDSData);
    return nodo;
}

TRDSNode* TRDSList::Add(const QString& RDSData, QObject* OtherMainNode, TRDSNode* BeforeNode) {
    return NuovoNodo(nullptr, RDSData, OtherMainNode, BeforeNode);
}

TRDSNode* TRDSList::GetNode(int index) const {
    return index >= 0 && index < FNodes.size() ? FNodes.at(index) : nullptr;
}

int TRDSList::FindIndex(const TRDSNode* node) const {
    return FNodes.indexOf(const_cast<TRDSNode*>(node));
}

void TRDSList::ClearNodes() {
    FClearing = true;
    QList<TRDSNode*> nodi;
    // The list is emptied before any node is deleted, and FClearing stays true throughout, so code
    // run by a node's deletion sees an empty list.
    nodi.swap(FNodes);
    qDeleteAll(nodi);
    FClearing = false;
    QueryIndex = 0;
}

void TRDSList::ClearColumns() {
    qDeleteAll(FColumns);
    FColumns.clear();
    if (FBinding)
        FBinding->ColumnsChanged();
}

TRDSNode* TRDSList::FindNode(const QVariant& Valore, int Colonna, bool OnlyVisible, const TRDSNode* Escludi,
                             const TRDSNode* StartNode) const {
    const int colonna = std::max(Colonna, 0);
    // A StartNode not among the top-level nodes starts the search from the first; a negative
    // column reads column 0.
    const int inizio = StartNode ? std::max<qsizetype>(FindIndex(StartNode), 0) : 0;
    for (int i = inizio; i < FNodes.size(); ++i) {
        TRDSNode* nodo = FNodes.at(i);
        if (nodo == Escludi || (OnlyVisible && !nodo->Visible))
            continue;
        if (nodo->GetValore(colonna) == Valore)
            return nodo;
    }
    return nullptr;
}

QString TRDSList::GetRDSStruct() const {
    QString struttura;
    for (const TRDSColumn* colonna : FColumns) {
        // One "<type letter>:<NAME>|" entry per column, trailing "|" included, in column order.
        struttura += LetteraTipoRDS(colonna->RDSType);
        struttura += QLatin1Char(':');
        struttura += colonna->RDSName;
        struttura += QLatin1Char('|');
    }
    return struttura;
}

void TRDSList::CaricaRighe(const QStringList& righe, bool ClearAll) {
    if (ClearAll) {
        ClearNodes();
        ClearColumns();
    }
    // With ClearAll, an empty input still empties the list.
    if (righe.isEmpty())
        return;
    AddColumns(righe.first());
    for (qsizetype i = 1; i < righe.size(); ++i)
        Add(righe.at(i));
}

void TRDSList::LoadList(const QString& FileName, bool ClearAll) {
    QFile file(FileName);
    // A missing or unreadable file leaves the list untouched even with ClearAll, unlike a missing
    // resource.
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    CaricaRighe(RigheTesto(FromAnsi(file.readAll())), ClearAll);
}

void TRDSList::LoadListFromResource(const QString& ResName, bool ClearAll) {
    QFile risorsa(QStringLiteral(":/TXT/") + ResName);
    QStringList righe;
    if (!ResName.isEmpty() && risorsa.open(QIODevice::ReadOnly))
        righe = RigheTesto(FromAnsi(risorsa.readAll()));
    CaricaRighe(righe, ClearAll);
}

void TRDSList::SaveList(const QString& FileName) const {
    WriteLine(FileName, GetRDSStruct(), true);
    // Only top-level nodes are walked; each writes its own data line after the structure line.
    for (const TRDSNode* nodo : FNodes)
        WriteLine(FileName, nodo->GetRDSData(), false);
}
