/*
 * Builds and keeps the rows of a TuiList. A template is snapshotted with WriteControlTree, and
 * each row gets a fresh ReadControlTree copy placed in the scroll box's content. Top-level nodes
 * live in FNodes and child nodes in their parent's FChilds. Adding runs AddCopy, then InsertNode,
 * then AttachControl, and the FAdding and FUpdating flags let only the outermost call realign.
 * NodeFreed drops the list's pointers to a freed row and, unless the whole list is being cleared
 * or destroyed, unlinks the row and realigns.
 */
#include "ui/list/UiList.h"

#include "common/Log.h"
#include "ui/kit/Cloner.h"
#include "ui/kit/Control.h"
#include "ui/kit/ScrollBox.h"

#include <QMetaProperty>

TuiList::TuiList(QObject* owner) : QObject(owner) {
    FDeferredTap.setSingleShot(true);
    // Intervals: 160 ms before a deferred tap runs, 800 ms for a long tap, and 100 ms between
    // view-tracking passes. FTicks is the clock these start from.
    FDeferredTap.setInterval(160);
    connect(&FDeferredTap, &QTimer::timeout, this, &TuiList::DeferredTapTimer);
    FLongTap.setSingleShot(true);
    FLongTap.setInterval(800);
    connect(&FLongTap, &QTimer::timeout, this, &TuiList::LongTapTimer);
    FViewTimer.setSingleShot(true);
    FViewTimer.setInterval(100);
    connect(&FViewTimer, &QTimer::timeout, this, [this] {
        // A pass only recomputes when something set FViewDirty since the last one.
        if (FViewDirty) UpdateVisibleInScroll();
    });
    FTicks.start();
}

TuiList::~TuiList() {
    // The form frees the controls; the rows go without touching them.
    FDestroying = true;
    // The view timer is stopped so it cannot fire into a list being torn down. FDestroying makes
    // NodeFreed leave FNodes alone while qDeleteAll walks it.
    FViewTimer.stop();
    qDeleteAll(FNodes);
    FNodes.clear();
}

// ---- scroll box hook-up ----

void TuiList::SetScroll(TScrollBox* scroll) {
    if (FScroll == scroll) return;
    // Every connection from the old box to this list is dropped.
    if (FScroll) disconnect(FScroll, nullptr, this, nullptr);
    FScroll = scroll;
    if (!scroll) return;
    scroll->SetScrollDirections(FDirections);
    scroll->SetAutoHide(true);
    scroll->SetBounces(FBounces);
    scroll->SetAnimatedScroll(true);
    scroll->SetTouchTracking(true);
    scroll->SetLongTapGesture(true);
    connect(scroll, &TScrollBox::MouseDown, this, &TuiList::ScrollMouseDown);
    connect(scroll, &TScrollBox::MouseUp, this, &TuiList::ScrollMouseUp);
    connect(scroll, &TScrollBox::ViewportPositionChanged, this, &TuiList::ScrollViewportMoved);
    connect(scroll, &TScrollBox::Gesture, this, &TuiList::ScrollGesture);
    connect(scroll, &TScrollBox::Resized, this, &TuiList::ScrollResized);
    // When the box goes, every row in FNodes forgets its control.
    connect(scroll, &QObject::destroyed, this, [this] {
        // The rows' controls went with the box.
        for (TuiListNode* n : FNodes) n->FMainObj = nullptr;
    });
    // Controls already placed in the box become wrapped rows, in child order.
    const QList<QWidget*> placed = ContentChildren(scroll);
    for (QWidget* w : placed)
        if (w != FFocusRect) AddObj(w, nullptr, nullptr, 1);
}

void TuiList::SetScrollDirections(TScrollDirections d) {
    // Any value but sdHorizontal, including both directions, becomes vertical.
    FDirections = d == sdHorizontal ? sdHorizontal : sdVertical;
    if (FScroll) FScroll->SetScrollDirections(FDirections);
}

void TuiList::SetBouncesEffect(bool on) {
    FBounces = on;
    if (FScroll) FScroll->SetBounces(on);
}

TuiListNode* TuiList::Items(int index) const { return index >= 0 && index < FNodes.size() ? FNodes[index] : nullptr; }

// ---- templates ----

int TuiList::NewNodeModel(QWidget* objModel, int columnsQty, bool mainNodeBelow, qreal belowMainHeight,
                          qreal childOffset) {
    // A null template gives -1. A negative column count becomes 1, while zero is kept.
    if (!objModel) return -1;
    if (columnsQty < 0) columnsQty = 1;
    // The template is reset to no alignment, left-top anchors and position 0,0 before the
    // snapshot, so every copy starts from there.
    SetAlignOf(objModel, alNone);
    SetAnchorsOf(objModel, AnchorsLeftTop);
    objModel->move(0, 0);
    int index = FindNodeModel(objModel);
    if (index < 0) {
        TuiListNodeModel m;
        m.ModelName = objModel->objectName();
        m.ObjModel = objModel;
        m.ColQty = columnsQty;
        m.MainNodeBelow = mainNodeBelow;
        m.BelowMainHeight = belowMainHeight;
        m.ChildOffset = childOffset;
        FModels << m;
        index = int(FModels.size()) - 1;
    } else {
        // A changed template: later rows copy it as it is now, earlier rows stay.
        FModels[index].ColQty = columnsQty;
    }
    // The snapshot is retaken on every call. The template is then hidden, since it only serves as
    // a source.
    FModels[index].CmpStream = WriteControlTree(objModel);
    objModel->hide();
    return index;
}

int TuiList::FindNodeModel(const QWidget* objModel) const {
    if (!objModel) return -1;
    for (int i = 0; i < FModels.size(); ++i)
        if (FModels[i].ObjModel == objModel) return i;
    return -1;
}

void TuiList::ClearModels() { FModels.clear(); }

// ---- adding rows ----

QWidget* TuiList::MakeCopy(const TuiListNodeModel& model) {
    QWidget* copy = ReadControlTree(model.CmpStream);
    if (copy) RepointReferences(copy);
    return copy;
}

// A reference of a direct child that still points outside the copy is moved
// onto the copy's own control of the same name.
void TuiList::RepointReferences(QWidget* copy) {
    for (QWidget* child : ContentChildren(copy)) {
        const QMetaObject* meta = child->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            if (!p.metaType().flags().testFlag(QMetaType::PointerToQObject) || !p.isWritable()) continue;
            auto* target = qobject_cast<QWidget*>(p.read(child).value<QObject*>());
            if (!target || copy->isAncestorOf(target) || target == copy) continue;
            // findChild searches the whole copy, so the first control of that name at any depth is
            // used. With no match, the property keeps its old value.
            QWidget* own = copy->findChild<QWidget*>(target->objectName());
            if (own) p.write(child, QVariant::fromValue(static_cast<QObject*>(own)));
        }
    }
}

TuiListNode* TuiList::Add(QWidget* objModel, TuiListNode* beforeNode) {
    return AddCopy(objModel, nullptr, beforeNode);
}

TuiListNode* TuiList::AddCopy(QWidget* objModel, TuiListNode* parent, TuiListNode* beforeNode) {
    if (!objModel) return nullptr;
    // The outer value is saved and restored, so an add nested inside another add leaves FAdding
    // set for the outer one. While FAdding is set, InsertNode does not align.
    const bool wasAdding = FAdding;
    FAdding = true;
    TuiListNode* node = nullptr;
    try {
        int mi = FindNodeModel(objModel);
        // A template that was never registered is registered here with default parameters.
        if (mi < 0) mi = NewNodeModel(objModel, 1, false, 0, 0);
        const TuiListNodeModel& m = FModels[mi];
        // With dynamic creation the row gets no control; its size and layout come from the
        // template, and FDynamic marks it.
        if (DynamicNodeCreation) {
            node = InsertNode(nullptr, parent, beforeNode, nullptr, 1);
            node->OriginalWidth = objModel->width();
            node->OriginalHeight = objModel->height();
            node->FLayout = QRectF(0, 0, objModel->width(), objModel->height());
            node->FDynamic = true;
        } else {
            node = InsertNode(MakeCopy(m), parent, beforeNode, nullptr, 1);
        }
        // ntRDS marks a row built from a template; InsertNode has just set ntObj, which marks a
        // wrapped control.
        node->FNodeType = ntRDS;
        node->FObjModel = objModel;
        node->ColQty = m.ColQty;
        node->ModelName = m.ModelName;
        node->BelowMainHeight = m.BelowMainHeight;
        node->MainNodeBelow = m.MainNodeBelow;
        node->ChildOffset = m.ChildOffset;
        if (AutoNodeAlign && !FUpdating) {
            // A top-level row in a TopDown list scrolls to the end; otherwise the list realigns
            // with a 0.4 s animation.
            if (!parent) {
                if (TopDown) ScrollToLast();
                else NodeAlign(0.4);
            } else {
                NodeAlign(0.4);
                if (TopDown && GridStart == 0) ScrollToLast();
            }
        }
    } catch (...) {
        LogEccezione(QStringLiteral("Aggiunta di una riga"));
    }
    FAdding = wasAdding;
    // View tracking is requested only after the flags are restored.
    if (node && !FUpdating && NeedsViewTracking()) RequestViewTracking();
    return node;
}

TuiListNode* TuiList::InsertNode(QWidget* obj, TuiListNode* parent, TuiListNode* beforeNode, QWidget* parentLay,
                                 int colQty) {
    auto* node = new TuiListNode(this, parent);
    if (parent) {
        // With ChildMargin 10, a level-2 row gets LeftMargin 20 in a vertical list, or TopMargin
        // 20 in a horizontal one.
        node->FLevel = parent->FLevel + 1;
        parent->FHadChildren = true;
        if (ChildMargin != 0) {
            if (FDirections == sdHorizontal) node->TopMargin = ChildMargin * node->FLevel;
            else node->LeftMargin = ChildMargin * node->FLevel;
        }
    }
    QList<TuiListNode*>& table = parent ? parent->FChilds : FNodes;
    // A null beforeNode, or one that is not in this table, appends the row.
    const int at = beforeNode ? table.indexOf(beforeNode) : -1;
    if (at >= 0) table.insert(at, node);
    else table.append(node);
    node->FNodeType = ntObj;
    node->FMainObj = obj;
    // Only top-level rows take colQty.
    if (!parent) node->ColQty = colQty;
    FLastNodeAdd = node;
    if (parent) parent->FLastNodeAdd = node;
    // FUpdating is held while the control is attached, so callbacks fired by the attach do not
    // realign. It is cleared only if this call set it.
    const bool openedBatch = !FUpdating;
    FUpdating = true;
    try {
        if (obj) AttachControl(node, obj, parentLay);
        // A layout control that adapts its size is resized now that it holds one more control.
        if (auto* lay = qobject_cast<TControl*>(parentLay)) {
            if (lay->AdaptsHeight()) lay->AdaptHeightNow();
            if (lay->AdaptsWidth()) lay->AdaptWidthNow();
        }
    } catch (...) {
        LogEccezione(QStringLiteral("Inserimento di una riga"));
    }
    if (openedBatch) FUpdating = false;
    // The list aligns at once only when this call comes from outside AddCopy and outside a batch.
    if (!FAdding && !FUpdating && AutoNodeAlign) NodeAlign(0.4);
    return node;
}

void TuiList::AttachControl(TuiListNode* node, QWidget* obj, QWidget* parentLay) {
    node->OriginalWidth = obj->width();
    node->OriginalHeight = obj->height();
    // The host is parentLay's children host, else the scroll box content. With neither, the
    // control keeps its parent.
    QWidget* host = parentLay ? ChildrenHostOf(parentLay) : (FScroll ? FScroll->Content() : nullptr);
    if (host && obj->parentWidget() != host) obj->setParent(host);
    SetAlignOf(obj, alNone);
    SetAnchorsOf(obj, AnchorsLeftTop);
    DeHitObj(obj);
    if (auto* c = qobject_cast<TControl*>(obj); c && c->AdaptsHeight()) {
        // A control that adapts its height triggers a realign when it starts resizing, and the
        // focus rectangle follows it in 0.2 s.
        c->OnAdaptHeightBegin = [this](QObject*) {
            NodeAlign(0.4);
            if (FFocusNode) MoveFocusRect(FFocusNode, 0.2);
        };
    }
    // A row that is hidden, or folded away under a collapsed parent, keeps its control hidden.
    obj->setVisible(node->FVisible && !node->FoldedAway());
}

TuiListNode* TuiList::AddObj(QWidget* obj, TuiListNode* beforeNode, QWidget* parentLay, int colQty) {
    if (!obj) return nullptr;
    // A control already wrapped as a top-level row returns that row instead of a duplicate.
    if (TuiListNode* existing = FindNode(obj)) return existing;
    return InsertNode(obj, nullptr, beforeNode, parentLay, colQty);
}

TuiListNode* TuiList::AddStObj(const QString& stObj, TuiListNode* beforeNode, QWidget* parentLay, int colQty) {
    QWidget* built = ControlTreeFromText(stObj);
    if (!built) return nullptr;
    // The built control itself becomes the row, and it is marked as template-made.
    TuiListNode* node = InsertNode(built, nullptr, beforeNode, parentLay, colQty);
    node->FNodeType = ntRDS;
    return node;
}

TuiListNode* TuiList::AddStModel(const QString& stObj, TuiListNode* beforeNode, int colQty) {
    QWidget* built = ControlTreeFromText(stObj);
    if (!built) return nullptr;
    // The built tree is the template for one copy and is deleted once that copy's row exists.
    NewNodeModel(built, colQty);
    TuiListNode* node = Add(built, beforeNode);
    delete built;
    return node;
}

TuiListNode* TuiList::AddFromItemObj(void* itemObj) {
    if (!OnItemObjNodeCreation) return nullptr;
    QWidget* model = nullptr;
    TuiListNode* parent = nullptr;
    // The handler picks the template and, optionally, the parent row. Leaving the template null
    // adds nothing.
    OnItemObjNodeCreation(this, itemObj, model, parent);
    if (!model) return nullptr;
    const bool outerBatch = FUpdating;
    FUpdating = true;
    const QList<TuiListNode*>& rows = parent ? parent->FChilds : FNodes;
    // Only the chosen parent's direct rows, or the top-level rows, are checked. A row that already
    // carries itemObj gets OnNodeCreation again, and null is returned.
    for (TuiListNode* row : rows) {
        if (row->ItemObj == itemObj) {
            if (OnNodeCreation) OnNodeCreation(this, row, row->Visible());
            FUpdating = outerBatch;
            return nullptr;
        }
    }
    TuiListNode* node = parent ? parent->Add(model) : Add(model);
    FUpdating = outerBatch;
    if (!node) return nullptr;
    node->ItemObj = itemObj;
    // The new row's top is placed at the current end of the rows before the first alignment.
    node->FLayout.moveTop(FNodesHeight);
    // Inside an outer batch, the view update, alignment and scrolling are left for EndUpdate.
    if (outerBatch) return node;
    if (DynamicNodeCreation) UpdateVisibleInScroll();
    if (AutoNodeAlign) NodeAlign(0.4);
    node->MakeVisibleInScroll();
    return node;
}

// ---- removing rows ----

void TuiList::NodeFreed(TuiListNode* node) {
    // Every list pointer that can hold a freed row is cleared, and an inverted row is restored
    // first.
    if (FSelectedNode == node) FSelectedNode = nullptr;
    if (FLastNodeAdd == node) FLastNodeAdd = nullptr;
    if (FLastNodeTap == node) FLastNodeTap = nullptr;
    if (FDownNode == node) FDownNode = nullptr;
    if (FFocusNode == node) FFocusNode = nullptr;
    if (FInvertNode == node) InvertOff();
    if (node->FParent && node->FParent->FLastNodeAdd == node) node->FParent->FLastNodeAdd = nullptr;
    // While clearing or destroying, the caller is already taking nodes out, so unlinking and
    // realigning are skipped.
    if (FClearing || FDestroying) return;
    node->Siblings().removeOne(node);
    AlignAfterChange(0.4);
}

void TuiList::ClearNodes() {
    ++FTapGeneration;
    InvertOff();
    FClearing = true;
    while (!FNodes.isEmpty()) delete FNodes.takeLast();
    FClearing = false;
    FSelectedNode = nullptr;
    FNodesHeight = 0;
    UpdateContentExtent();
    // The view jumps back to the origin without animation.
    if (FScroll) FScroll->ScrollTo(QPointF(0, 0), false);
}

void TuiList::ClearObj(QWidget* objModel) {
    FClearing = true;
    // The loop runs backwards so takeAt does not shift rows not yet visited. Only top-level rows
    // are checked, and this call does not realign.
    for (int i = int(FNodes.size()) - 1; i >= 0; --i) {
        if (FNodes[i]->FObjModel == objModel) delete FNodes.takeAt(i);
    }
    FClearing = false;
}

void TuiList::BeginUpdate() {
    // Calls do not nest: a second BeginUpdate does nothing, and the first EndUpdate ends the
    // batch.
    if (FUpdating) return;
    FUpdating = true;
    if (FScroll) FScroll->BeginUpdate();
}

void TuiList::EndUpdate() {
    if (!FUpdating) return;
    FUpdating = false;
    if (FScroll) FScroll->EndUpdate();
    // The batch ends with one alignment and no animation.
    if (!FAdding && AutoNodeAlign) NodeAlign(0);
}

void TuiList::AlignAfterChange(qreal animSec) {
    if (!FAdding && !FUpdating && !FClearing && !FDestroying && AutoNodeAlign) NodeAlign(animSec);
}

// ---- finding rows ----

TuiListNode* TuiList::FindNode(const QWidget* obj) const {
    if (!obj) return nullptr;
    // Only top-level rows are searched, by their own control.
    for (TuiListNode* n : FNodes)
        if (n->FMainObj == obj) return n;
    return nullptr;
}

namespace {

TuiListNode* FindById(const QList<TuiListNode*>& rows, int id) {
    // Depth-first, parent before children, so the first match in display order wins.
    for (TuiListNode* n : rows) {
        if (n->ItemID == id) return n;
        if (TuiListNode* c = FindById(n->Childs(), id)) return c;
    }
    return nullptr;
}

TuiListNode* FindByItemObj(TuiListNode* n, const void* obj) {
    if (n->ItemObj == obj) return n;
    for (TuiListNode* c : n->Childs())
        if (TuiListNode* hit = FindByItemObj(c, obj)) return hit;
    return nullptr;
}

} // namespace

TuiListNode* TuiList::FindNode(int itemID) const { return FindById(FNodes, itemID); }

TuiListNode* TuiList::FindNode(const void* itemObj, TuiListNode* nodeRoot) const {
    // With nodeRoot given, only that subtree is searched, the root included.
    if (nodeRoot) return FindByItemObj(nodeRoot, itemObj);
    for (TuiListNode* n : FNodes)
        if (TuiListNode* hit = FindByItemObj(n, itemObj)) return hit;
    return nullptr;
}

TuiListNode* TuiList::FindNodeObjModel(const QWidget* objModel) const {
    for (TuiListNode* n : FNodes)
        if (n->FObjModel == objModel) return n;
    return nullptr;
}

void TuiList::MoveNode(TuiListNode* node, TuiListNode* beforeNode) {
    const int from = FNodes.indexOf(node);
    const int to = FNodes.indexOf(beforeNode);
    // Both rows must be top-level. With rows A,B,C, moving C before A is move(2,0), which gives
    // C,A,B.
    if (from < 0 || to < 0 || from == to) return;
    FNodes.move(from, to);
    AlignAfterChange(0.4);
}
