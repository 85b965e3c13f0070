/*
 * Keeps a list widget in step with an in-memory record list. As the bound list reports records
 * created, destroyed or changed, rows are copied from the row templates, filed in FRowOf under
 * their record, and have their cells filled by column name. Templates and the header are built
 * from the visible columns unless the page supplied examples, and RealignColumns lays their cells
 * out again when the size or the columns change. FClearing makes the binding callbacks return at
 * once while rows are torn down or rebuilt. Taps from the list come back as a record and a column.
 */
#include "ui/controls/RDSScroll.h"

#include "dati/RDSValue.h"
#include "ui/kit/Cloner.h"
#include "ui/kit/Layout.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"
#include "ui/list/UiListNode.h"

namespace {

constexpr int CellPad = 8;
constexpr qreal ChildIndent = 18;
constexpr TAlphaColor Separator = 0xFFE6E9EE;

// Right alignment wins over centre: a column flagged both right and centred maps to trailing.
// Anything else is leading.
TTextAlign TextAlignOf(Qt::Alignment a) {
    if (a & Qt::AlignRight) return taTrailing;
    if (a & Qt::AlignHCenter) return taCenter;
    return taLeading;
}

// What a cell shows: the record list's display text; flags read Sì/No.
QString CellText(const TRDSNode* node, const TRDSColumn* column) {
    const QVariant v = node->GetValore(column->Index);
    // A null flag falls through to the list's own text; only a set flag reads as the translated Sì
    // or No.
    if (column->RDSType == rdsBoolean && !v.isNull()) return BoolValoreRDS(v) ? TRDSScroll::tr("Sì") : TRDSScroll::tr("No");
    return node->GetsValore(column->Index);
}

// This walks depth-first, each parent before its children, which is the order a child row needs,
// since it is added under its parent's row.
void ForEachNode(const QList<TRDSNode*>& nodes, const std::function<void(TRDSNode*)>& visit) {
    for (TRDSNode* n : nodes) {
        visit(n);
        ForEachNode(n->Children(), visit);
    }
}

} // namespace

TRDSScroll::TRDSScroll(QWidget* parent) : TRectangle(parent) {
    SetFill(0xFFFFFFFF);
    SetStroke(0xFFDDE2E8);
    SetPadding(QMargins(1, 1, 1, 1));
    HeaderFont = font();
    HeaderFont.setBold(true);
    RowFont = font();
    // This is a hidden holder for the generated templates. Rebuilding deletes only templates
    // parented here, so examples supplied by the page elsewhere are left alone.
    FTemplates = new QWidget(this);
    MarkInternal(FTemplates);
    FTemplates->hide();
    FHeaderHost = new TLayout(this);
    MarkInternal(FHeaderHost);
    FHeaderHost->resize(100, int(HeaderHeight));
    FHeaderHost->SetAlign(alTop);
    FBox = new TScrollBox(this);
    MarkInternal(FBox);
    FBox->SetAlign(alClient);
    FRows = new TuiList(this);
    FRows->SetScroll(FBox);
    // Each list event is turned into a record and a column through Relay; the list's sender and
    // extra object are dropped.
    FRows->OnNodeTap = [this](QObject*, TuiListNode* row, const QString& name, QObject*, const QPointF& at) {
        Relay(OnNodeTap, row, name, at);
    };
    FRows->OnNodeLongTap = [this](QObject*, TuiListNode* row, const QString& name, QObject*, const QPointF& at) {
        Relay(OnNodeLongTap, row, name, at);
    };
    FRows->OnNodeSelect = [this](QObject*, TuiListNode* row, const QString& name, QObject*, const QPointF& at) {
        Relay(OnNodeSelect, row, name, at);
    };
    FList.SetBinding(this);
    resize(420, 260);
    // Templates are built before the header, because BuildHeader ends in RealignColumns, which
    // registers FRowModel and FChildModel with the list again.
    BuildRowTemplates();
    BuildHeader();
}

TRDSScroll::~TRDSScroll() {
    // This is set before unbinding, so any binding callbacks that arrive during teardown return at
    // once.
    FClearing = true;
    FList.SetBinding(nullptr);
}

// ---- settings ----

void TRDSScroll::SetColumns(const QString& spec) {
    // Example: "n:Qty[Quantity]{*80*}<UHIDE>" first loses its tags, then its width of 80, then its
    // caption "Quantity", leaving "n:Qty": the type comes from "n" and the name is "Qty". The
    // caption is then cleared because of UHIDE.
    FColumnsSpec = spec;
    FList.ClearColumns();
    for (QString entry : spec.split('|', Qt::SkipEmptyParts)) {
        entry = entry.trimmed();
        bool hide = false, noCaption = false;
        if (entry.contains(QLatin1String("<HIDE>"))) hide = true;
        if (entry.contains(QLatin1String("<UHIDE>"))) noCaption = true;
        entry.remove(QLatin1String("<HIDE>")).remove(QLatin1String("<UHIDE>"));
        // A missing width, or one that toFloat cannot read (giving 0), or a negative one, ends up
        // as 100 at AddColumn.
        float width = 100;
        if (const int a = entry.indexOf(QLatin1String("{*")); a >= 0) {
            const int b = entry.indexOf(QLatin1String("*}"), a);
            width = entry.mid(a + 2, b < 0 ? -1 : b - a - 2).trimmed().toFloat();
            // An unclosed "{*" takes the rest of the entry with it, as does an unclosed "[" below.
            entry.remove(a, b < 0 ? entry.size() - a : b + 2 - a);
        }
        QString caption;
        if (const int a = entry.indexOf('['); a >= 0) {
            const int b = entry.indexOf(']', a);
            caption = entry.mid(a + 1, b < 0 ? -1 : b - a - 1);
            entry.remove(a, b < 0 ? entry.size() - a : b + 1 - a);
        }
        caption.replace(QLatin1String("<*PIPE*>"), QLatin1String("|"));
        TRDSType type = rdsString;
        // A type prefix needs at least one character after the colon: "n:" alone stays a text
        // column named "n:".
        if (entry.size() > 2 && entry.at(1) == ':') {
            type = TipoRDSDaLettera(entry.left(1));
            entry = entry.mid(2);
        }
        TRDSColumn* c = FList.AddColumn(type, entry.trimmed(), true, !hide, width > 0 ? width : 100, {}, nullptr,
                                        caption.isEmpty() ? entry.trimmed() : caption);
        // The caption is cleared only after adding, because an empty caption passed to AddColumn
        // would be replaced by the name.
        if (c && noCaption) c->Caption.clear();
    }
}

void TRDSScroll::SetAutoHeader(bool on) {
    FAutoHeader = on;
    BuildHeader();
}

void TRDSScroll::SetTopHide(bool on) {
    FTopHide = on;
    BuildHeader();
}

// These pass straight through to the list; the grid keeps no copy of them.
TScrollDirections TRDSScroll::ScrollDirections() const { return FRows->ScrollDirections(); }
void TRDSScroll::SetScrollDirections(TScrollDirections d) { FRows->SetScrollDirections(d); }
bool TRDSScroll::BouncesEffect() const { return FRows->BouncesEffect(); }
void TRDSScroll::SetBouncesEffect(bool on) { FRows->SetBouncesEffect(on); }
qreal TRDSScroll::GridSize() const { return FRows->GridSize; }
void TRDSScroll::SetGridSize(qreal g) { FRows->GridSize = g; }
bool TRDSScroll::NodeAutoSize() const { return FRows->NodeAutoSize; }
void TRDSScroll::SetNodeAutoSize(bool on) { FRows->NodeAutoSize = on; }
bool TRDSScroll::AutoNodeAlign() const { return FRows->AutoNodeAlign; }
void TRDSScroll::SetAutoNodeAlign(bool on) { FRows->AutoNodeAlign = on; }
QWidget* TRDSScroll::Header() const { return FHeader; }

// ---- records ----

TRDSNode* TRDSScroll::Add(const QString& RDSData) { return FList.Add(RDSData); }

// The record goes before BeforeNode in the list, and NodeCreated then puts its row before that
// record's row.
TRDSNode* TRDSScroll::Insert(TRDSNode* BeforeNode, const QString& RDSData) {
    return FList.Add(RDSData, nullptr, BeforeNode);
}

TRDSColumn* TRDSScroll::AddColumn(TRDSType type, const QString& name, const QString& caption, float width, bool visible) {
    return FList.AddColumn(type, name, true, visible, width, {}, nullptr, caption.isEmpty() ? name : caption);
}

// Rows are dropped and FRowOf is emptied before the records go, and FClearing mutes the
// destruction callbacks meanwhile.
void TRDSScroll::ClearNodes() {
    FClearing = true;
    FRows->ClearNodes();
    FRowOf.clear();
    FList.ClearNodes();
    FClearing = false;
}

void TRDSScroll::BeginUpdate() { FRows->BeginUpdate(); }
void TRDSScroll::EndUpdate() { FRows->EndUpdate(); }

QList<TRDSColumn*> TRDSScroll::ShownColumns() const {
    QList<TRDSColumn*> out;
    for (TRDSColumn* c : FList.Columns())
        if (c->Visible) out << c;
    return out;
}

// ---- templates, header, widths ----

QWidget* TRDSScroll::MakeRowTemplate(const QString& name, bool child) {
    auto* row = new TRectangle(FTemplates);
    row->setObjectName(name);
    // The template is at least 100 pixels wide, or as wide as the scroll box.
    row->resize(qMax(100, FBox->width()), int(RowHeight));
    row->SetFill(child ? 0xFFF9FAFB : RowColor);
    row->SetStroke(0);
    auto* line = new TRectangle(row);
    line->setObjectName("lnSeparatore");
    line->SetFill(Separator);
    line->SetStroke(0);
    line->SetHitTest(false);
    // The separator is the last pixel row, anchored so that it stretches with the row; cells end
    // one pixel above it.
    line->setGeometry(0, row->height() - 1, row->width(), 1);
    line->SetAnchors(TAnchors(akLeft | akRight | akBottom));
    qreal x = child ? ChildIndent : 0;
    for (TRDSColumn* c : ShownColumns()) {
        auto* cell = new TText(row);
        cell->setObjectName(c->RDSName);
        cell->setFont(RowFont);
        cell->SetFontColor(RowFontColor);
        cell->SetHorzAlign(TextAlignOf(c->TextAlign));
        // Example: with CellPad at 8, a 100-wide first column gets a cell at x 8 that is 84 wide,
        // and the next column starts at 100. In a child template everything starts 18 further
        // right.
        cell->setGeometry(int(x) + CellPad, 0, int(c->HeWidth) - 2 * CellPad, row->height() - 1);
        x += c->HeWidth;
    }
    return row;
}

void TRDSScroll::BuildRowTemplates() {
    // The list's models are cleared before the old generated templates are deleted.
    FRows->ClearModels();
    for (QWidget* old : {FRowModel, FChildModel})
        if (old && old->parentWidget() == FTemplates) delete old;
    FRowModel = ExampleNode ? ExampleNode : MakeRowTemplate("exRDSRow", false);
    FChildModel = ExampleChildNode ? ExampleChildNode : MakeRowTemplate("exRDSChild", true);
    // The main template is registered with the MainNodeBelow and BelowMainHeight settings, and the
    // child template with the list's defaults.
    FRows->NewNodeModel(FRowModel, 1, MainNodeBelow, BelowMainHeight);
    FRows->NewNodeModel(FChildModel);
}

void TRDSScroll::BuildHeader() {
    // The old header is deleted on every rebuild, whether it was a clone or generated.
    delete FHeader;
    FHeader = nullptr;
    FHeaderHost->resize(FHeaderHost->width(), int(HeaderHeight));
    // The header shows only when TopHide is off and there is something to show: an example to
    // clone, or AutoHeader on.
    const bool shown = !FTopHide && (ExampleHeader || FAutoHeader);
    FHeaderHost->setVisible(shown);
    // Realign runs before the early return, so hiding the host also hands its room back to the
    // rows.
    Realign();
    if (!shown) return;
    if (ExampleHeader) {
        FHeader = CloneControl(ExampleHeader, FHeaderHost);
        for (TRDSColumn* c : ShownColumns()) {
            // A header cell is found by the column name, then by "ex" plus the name; only TControl
            // cells get the caption.
            QWidget* w = FHeader->findChild<QWidget*>(c->RDSName);
            if (!w) w = FHeader->findChild<QWidget*>(QStringLiteral("ex") + c->RDSName, Qt::FindChildrenRecursively);
            if (auto* t = qobject_cast<TControl*>(w)) t->SetValueText(c->Caption);
        }
    } else {
        auto* bar = new TRectangle(FHeaderHost);
        bar->SetFill(HeaderColor);
        bar->SetStroke(0);
        qreal x = 0;
        for (TRDSColumn* c : ShownColumns()) {
            auto* cell = new TText(bar);
            cell->setObjectName(c->RDSName);
            cell->setFont(HeaderFont);
            cell->SetFontColor(HeaderFontColor);
            cell->SetHorzAlign(TextAlignOf(c->TextAlign));
            cell->SetText(c->Caption);
            cell->setGeometry(int(x) + CellPad, 0, int(c->HeWidth) - 2 * CellPad, int(HeaderHeight));
            x += c->HeWidth;
        }
        FHeader = bar;
    }
    // The header fills its host, which is itself aligned to the top at HeaderHeight.
    SetAlignOf(FHeader, alClient);
    FHeader->show();
    FHeaderHost->Realign();
    RealignColumns();
}

void TRDSScroll::RealignColumns() {
    const QList<TRDSColumn*> cols = ShownColumns();
    // With no visible columns there is nothing to lay out, and the list models are not registered
    // again.
    if (cols.isEmpty()) return;
    const int room = FBox->width();
    auto place = [&](QWidget* holder, qreal start) {
        if (!holder) return;
        qreal x = start;
        for (int i = 0; i < cols.size(); ++i) {
            // Only direct children are matched, which is where MakeRowTemplate and BuildHeader put
            // the cells.
            QWidget* cell = holder->findChild<QWidget*>(cols[i]->RDSName, Qt::FindDirectChildrenOnly);
            qreal w = cols[i]->HeWidth;
            // Example: in a 420-wide box with columns of 100 and 150, the last column gets
            // max(150, 420 - 100) = 320 and fills the row; in a narrower box it keeps 150.
            if (i == cols.size() - 1) w = qMax<qreal>(w, room - x);
            // Cells keep a margin on both sides so that neighbouring texts never touch.
            if (cell) cell->setGeometry(int(x) + CellPad, 0, int(w) - 2 * CellPad, holder->height() - (holder == FHeader ? 0 : 1));
            x += w;
        }
    };
    // Templates supplied by the page keep their own layout; only generated ones are laid out
    // again.
    if (!ExampleHeader) place(FHeader, 0);
    if (!ExampleNode) place(FRowModel, 0);
    if (!ExampleChildNode) place(FChildModel, ChildIndent);
    // Copies are read from the registered stream: register the new widths for the rows to come.
    FRows->NewNodeModel(FRowModel, 1, MainNodeBelow, BelowMainHeight);
    FRows->NewNodeModel(FChildModel);
    // Rows already on screen are laid out again one by one, skipping those copied from a page's
    // example templates, just as their templates were skipped.
    for (auto it = FRowOf.cbegin(); it != FRowOf.cend(); ++it) {
        const bool child = it.key()->Parent() != nullptr;
        if ((child && ExampleChildNode) || (!child && ExampleNode)) continue;
        place(it.value()->MainObj(), child ? ChildIndent : 0);
    }
}

void TRDSScroll::NodeAlign(qreal animSec) { FRows->NodeAlign(animSec); }

// A resize lays out the columns again, so the last column follows the new width.
void TRDSScroll::resizeEvent(QResizeEvent* e) {
    TRectangle::resizeEvent(e);
    RealignColumns();
}

// ---- selection ----

TRDSNode* TRDSScroll::NodeOf(TuiListNode* row) const { return row ? static_cast<TRDSNode*>(row->ItemObj) : nullptr; }

QWidget* TRDSScroll::RowControl(TRDSNode* node) const {
    TuiListNode* row = FRowOf.value(node);
    return row ? row->MainObj() : nullptr;
}

void TRDSScroll::SelectNode(TRDSNode* node, bool makeVisible) {
    // A record with no row passes a null row to the list.
    FRows->SelectNode(FRowOf.value(node), ListSelectedColorDefault, true, makeVisible);
}

TRDSNode* TRDSScroll::FocusedNode() const { return NodeOf(FRows->FocusedNode()); }

void TRDSScroll::KeyboardNavigate(int key) { FRows->KeyboardNavigate(key); }

void TRDSScroll::Relay(const TRDSNodeTapEvent& handler, TuiListNode* row, const QString& objName, const QPointF& at) {
    if (!handler) return;
    // The column is looked up by the tapped object's name, which is the column's RDSName for
    // generated cells; without a row, no column is looked up.
    handler(this, NodeOf(row), row ? FList.FindColumn(objName) : nullptr, at);
}

// ---- binding ----

void TRDSScroll::NodeCreated(TRDSNode* node, QObject*) {
    if (FClearing) return;
    TuiListNode* row = nullptr;
    if (TRDSNode* parent = node->Parent()) {
        // A child gets a row only if its parent already has one; otherwise it stays out of FRowOf.
        if (TuiListNode* parentRow = FRowOf.value(parent)) row = parentRow->Add(FChildModel);
    } else {
        // The row goes before the row of the next record in the list; for the last record there is
        // no next row, so null is passed.
        const int at = FList.FindIndex(node);
        row = FRows->Add(FRowModel, FRowOf.value(FList.GetNode(at + 1)));
    }
    if (!row) return;
    row->ItemObj = node;
    FRowOf.insert(node, row);
    RefreshRow(node);
    // The visibility relay is installed once, on the first record created after
    // OnNodeChangeVisible is set; the inner check covers a handler that is cleared later.
    if (OnNodeChangeVisible && !FRows->OnNodeChangeVisible)
        FRows->OnNodeChangeVisible = [this](QObject*, TuiListNode* r, bool visible) {
            if (OnNodeChangeVisible) OnNodeChangeVisible(this, NodeOf(r), visible);
        };
}

void TRDSScroll::NodeDestroyed(TRDSNode* node) {
    if (FClearing) return;
    // Children went first and took their rows with them.
    delete FRowOf.take(node);
}

void TRDSScroll::ValueChanged(TRDSNode* node, int column) {
    // The column index is mapped to its column here; RefreshCell ignores a null column.
    if (!FClearing) RefreshCell(node, FList.Column(column));
}

void TRDSScroll::ColumnsChanged() {
    // With AutoColumns off, column changes leave the templates, the header and the rows as they
    // were.
    if (!AutoColumns || FClearing) return;
    BuildRowTemplates();
    BuildHeader();
    // Rows already there are made again from the new templates.
    FRows->BeginUpdate();
    // Old rows are cleared with the callbacks muted, then FClearing is reset so that the
    // NodeCreated calls below can build rows again.
    FClearing = true;
    FRows->ClearNodes();
    FRowOf.clear();
    FClearing = false;
    ForEachNode(FList.Nodes(), [this](TRDSNode* n) { NodeCreated(n, nullptr); });
    FRows->EndUpdate();
}

void TRDSScroll::RefreshRow(TRDSNode* node) {
    // Every column is passed; RefreshCell skips the hidden ones.
    for (TRDSColumn* c : FList.Columns()) RefreshCell(node, c);
}

void TRDSScroll::RefreshCell(TRDSNode* node, TRDSColumn* column) {
    TuiListNode* row = FRowOf.value(node);
    // Hidden columns have no cell in generated templates, so they are skipped, as is a record
    // without a row.
    if (!row || !column || !column->Visible) return;
    // The cell is filled by matching the column's name against the row's objects.
    row->SetsValoreName(column->RDSName, CellText(node, column));
}
