/*
 * Rows of a bound list form a tree. Each node deletes its child rows, top-level rows sit in the
 * list's FNodes, and Siblings() picks whichever list holds a row. A node wraps or owns a control
 * and hands layout, selection, focus and realignment to its TuiList. Folding works through
 * FHidden: a row that is hidden, or has any hidden ancestor, keeps its control out of sight. Text
 * is read and written on descendant controls found by name, the tree is walked depth first, and
 * position checks compare the control with the scroll box's view.
 */
#include "ui/list/UiListNode.h"

#include "ui/kit/Animator.h"
#include "ui/kit/Control.h"
#include "ui/kit/Effects.h"
#include "ui/kit/ScrollBox.h"
#include "ui/kit/Text.h"
#include "ui/list/UiList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

TuiListNode::TuiListNode(TuiList* list, TuiListNode* parent) : FList(list), FParent(parent) {}

// Children go first, each running this same destructor, so a subtree is freed bottom-up. NodeFreed
// then lets the list drop this row, and only ntRDS rows delete their control.
TuiListNode::~TuiListNode() {
    // Child rows first, last to first.
    while (!FChilds.isEmpty()) delete FChilds.takeLast();
    if (FList) FList->NodeFreed(this);
    if (FNodeType == ntRDS) FreeControl();
}

void TuiListNode::FreeControl() {
    if (FMainObj) {
        QWidget* w = FMainObj;
        FMainObj = nullptr;
        delete w;
    }
}

QList<TuiListNode*>& TuiListNode::Siblings() const { return FParent ? FParent->FChilds : FList->FNodes; }

TuiListNode* TuiListNode::ItemsChild(int index) const {
    return index >= 0 && index < FChilds.size() ? FChilds[index] : nullptr;
}

void TuiListNode::DelItemObjIndex(int index) {
    if (index >= 0 && index < FItemObjs.size()) FItemObjs.removeAt(index);
}

// With a control, the widget's explicit hidden state decides; FVisible counts only when there is
// no control.
bool TuiListNode::Visible() const { return FMainObj ? !IsExplicitlyHidden(FMainObj) : FVisible; }

void TuiListNode::SetVisible(bool on) {
    // The old state is read before FVisible changes, so only a real change realigns. A row that
    // appears with a fully opaque control under AutoNodeAlign fades in from 0 to 1 over 0.2 s.
    const bool was = Visible();
    FVisible = on;
    if (FMainObj) {
        if (on && !was && FList->AutoNodeAlign && OpacityOf(FMainObj) >= 1) {
            SetOpacity(FMainObj, 0);
            AnimateFloat(FMainObj, "Opacity", 1, 0.2);
        }
        FMainObj->setVisible(on);
    }
    if (on != was) FList->AlignAfterChange(0.4);
}

bool TuiListNode::FoldedAway() const {
    for (const TuiListNode* n = this; n; n = n->FParent)
        if (n->FHidden) return true;
    return false;
}

void TuiListNode::ApplyFold() {
    // A folded row takes its whole subtree out of sight, not only its own control.
    if (FMainObj) FMainObj->setVisible(FVisible && !FoldedAway());
    // Every descendant re-checks its own state, so unfolding a parent does not show a child that
    // is still hidden itself.
    for (TuiListNode* c : FChilds) c->ApplyFold();
}

void TuiListNode::SetHidden(bool on) {
    FHidden = on;
    ApplyFold();
}

void TuiListNode::SetInvertColor(bool on) {
    if (on) FList->InvertOn(this);
    else if (FList->FInvertNode == this) FList->InvertOff();
    FInvertColor = on;
}

bool TuiListNode::IsFullVisibleInScroll() const {
    // Rows are compared in content coordinates; a row without a visible control never counts.
    if (!FMainObj || !FList->Scroll() || !Visible() || FHidden) return false;
    TScrollBox* box = FList->Scroll();
    const QRectF r(FMainObj->mapTo(box->Content(), QPoint(0, 0)), FMainObj->size());
    return box->ViewRect().contains(r);
}

TAlphaColor TuiListNode::Color() const {
    auto* c = qobject_cast<TControl*>(FMainObj.data());
    // Gives 0 when the control is not a TControl or carries no colour value; SetColor ignores such
    // controls too.
    return c && c->HasColorValue() ? c->ColorValue() : 0;
}

void TuiListNode::SetColor(TAlphaColor color) {
    if (auto* c = qobject_cast<TControl*>(FMainObj.data()); c && c->HasColorValue()) c->SetColorValue(color);
}

qreal TuiListNode::Height() const {
    if (!FMainObj) return 0;
    if (auto* c = qobject_cast<TControl*>(FMainObj.data())) return c->TargetHeight();
    return FMainObj->height();
}

TuiListNode* TuiListNode::Add(QWidget* objModel, TuiListNode* beforeNode) {
    return FList->AddCopy(objModel, this, beforeNode);
}

TuiListNode* TuiListNode::AddObj(QWidget* obj, TuiListNode* beforeNode, QWidget* parentLay) {
    // A null control, or one already in the list, adds nothing and gives null.
    if (!obj || FList->FindNode(obj)) return nullptr;
    return FList->InsertNode(obj, this, beforeNode, parentLay, 1);
}

void TuiListNode::MoveNode(TuiListNode* node, TuiListNode* beforeNode) {
    const int from = FChilds.indexOf(node);
    const int to = FChilds.indexOf(beforeNode);
    // QList::move puts the node at beforeNode's index, so a node moved down lands after it: [A, B,
    // C] with MoveNode(A, C) gives [B, C, A].
    if (from < 0 || to < 0 || from == to) return;
    FChilds.move(from, to);
    FList->AlignAfterChange(0.4);
}

// ---- child controls by name ----

namespace {

bool NameMatches(const QString& name, const QString& prefix, const QString& objName, const QString& modelName) {
    // The match is case-insensitive. With prefix p and name N it accepts pN, EXpN, ROWpN, and
    // ModelName followed by N.
    const QString want = prefix + objName;
    return name.compare(want, Qt::CaseInsensitive) == 0
           || name.compare(QStringLiteral("EX") + want, Qt::CaseInsensitive) == 0
           || name.compare(QStringLiteral("ROW") + want, Qt::CaseInsensitive) == 0
           || (!modelName.isEmpty() && name.compare(modelName + objName, Qt::CaseInsensitive) == 0);
}

QWidget* FindByName(QWidget* root, const QString& prefix, const QString& objName, const QString& modelName) {
    for (QWidget* c : ContentChildren(root)) {
        // Depth first: a child's own name is checked before its subtree, and the first match wins.
        if (NameMatches(c->objectName(), prefix, objName, modelName)) return c;
        if (QWidget* deeper = FindByName(c, prefix, objName, modelName)) return deeper;
    }
    return nullptr;
}

} // namespace

QWidget* TuiListNode::FindObj(const QString& objName, QWidget* forceMain) {
    QWidget* root = forceMain ? forceMain : FMainObj.data();
    LastFindObj = root ? FindByName(root, ObjNamePrefix, objName, ModelName) : nullptr;
    return LastFindObj;
}

QWidget* TuiListNode::FindObj(const QWidget* obj, QWidget* forceMain) {
    return obj ? FindObj(obj->objectName(), forceMain) : nullptr;
}

QString TuiListNode::GetsValoreName(const QString& objName) { return GetValore(objName).toString(); }

void TuiListNode::SetsValoreName(const QString& objName, const QString& value) { SetValore(objName, value); }

QString TuiListNode::GetsValore(const QWidget* obj) { return obj ? GetsValoreName(obj->objectName()) : QString(); }

void TuiListNode::SetsValore(const QWidget* obj, const QString& value) {
    if (obj) SetsValoreName(obj->objectName(), value);
}

QVariant TuiListNode::GetValore(const QString& objName) {
    QWidget* w = FindObj(objName);
    // Only TText and QLabel give text. Anything else, or no match, gives an invalid QVariant,
    // which GetsValoreName turns into an empty string.
    if (auto* t = qobject_cast<TText*>(w)) return t->Text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return {};
}

void TuiListNode::SetValore(const QString& objName, const QVariant& value) {
    QWidget* w = FindObj(objName);
    if (!w) return;
    const QString text = value.toString();
    // The first matching type wins, TControl before the Qt widgets; other widgets are left
    // unchanged.
    if (auto* c = qobject_cast<TControl*>(w)) c->SetValueText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->setPlainText(text);
    else if (auto* m2 = qobject_cast<QTextEdit*>(w)) m2->setPlainText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
}

// ---- folding ----

void TuiListNode::SetExpandedState(bool expanded, bool recurse) {
    FExpanded = expanded;
    for (TuiListNode* c : FChilds) {
        // Only direct children are hidden. Without recurse, deeper rows keep their own flags, but
        // ApplyFold still hides them through their hidden ancestor, and Expand shows them again
        // unless they are hidden themselves.
        c->SetHidden(!expanded);
        if (recurse) c->SetExpandedState(expanded, true);
    }
}

void TuiListNode::Collapse(bool recurse) {
    SetExpandedState(false, recurse);
    FList->AlignAfterChange(0.4);
}

void TuiListNode::Expand(bool recurse) {
    SetExpandedState(true, recurse);
    FList->AlignAfterChange(0.4);
}

// ---- tree walk, depth first ----

TuiListNode* TuiListNode::NextNodeSibling() const {
    const QList<TuiListNode*>& s = Siblings();
    const int i = s.indexOf(const_cast<TuiListNode*>(this));
    return i >= 0 && i + 1 < s.size() ? s[i + 1] : nullptr;
}

TuiListNode* TuiListNode::PrevNodeSibling() const {
    const QList<TuiListNode*>& s = Siblings();
    const int i = s.indexOf(const_cast<TuiListNode*>(this));
    return i > 0 ? s[i - 1] : nullptr;
}

TuiListNode* TuiListNode::NextNode() const {
    // Pre-order: the first child, else the next sibling of this row or of its nearest ancestor
    // that has one; null after the last row.
    if (!FChilds.isEmpty()) return FChilds.first();
    for (const TuiListNode* n = this; n; n = n->FParent)
        if (TuiListNode* s = n->NextNodeSibling()) return s;
    return nullptr;
}

TuiListNode* TuiListNode::PrevNode() const {
    TuiListNode* s = PrevNodeSibling();
    // The previous sibling's deepest last descendant comes just before this row in pre-order;
    // without a previous sibling, the parent does.
    if (!s) return FParent;
    while (!s->FChilds.isEmpty()) s = s->FChilds.last();
    return s;
}

// ---- selection and view ----

void TuiListNode::SetNodeSelected(TAlphaColor color) { FList->SelectNode(this, color, true, false, false); }

bool TuiListNode::SetFocusedRect() { return FList->FocusedRect(this); }

bool TuiListNode::CheckIsVisibleInScroll(qreal tolerance) const {
    TScrollBox* box = FList->Scroll();
    if (!box || !Visible() || FHidden) return false;
    // A row without a control is checked by its layout rect. The view is widened by tolerance on
    // every side, and an empty rect counts when its corner lies inside.
    QRectF r;
    if (FMainObj) r = QRectF(FMainObj->mapTo(box->Content(), QPoint(0, 0)), FMainObj->size());
    else r = FLayout;
    const QRectF view = box->ViewRect().adjusted(-tolerance, -tolerance, tolerance, tolerance);
    return view.intersects(r) || (r.isEmpty() && view.contains(r.topLeft()));
}

void TuiListNode::MakeVisibleInScroll() {
    TScrollBox* box = FList->Scroll();
    if (!box || !FMainObj || !Visible() || IsFullVisibleInScroll()) return;
    const QRectF r(FMainObj->mapTo(box->Content(), QPoint(0, 0)), FMainObj->size());
    const QRectF view = box->ViewRect();
    const bool horz = FList->ScrollDirections() == sdHorizontal;
    const qreal nearEdge = horz ? r.left() : r.top();
    const qreal farEdge = horz ? r.right() : r.bottom();
    const qreal viewNear = horz ? view.left() : view.top();
    const qreal viewFar = horz ? view.right() : view.bottom();
    // Scrolls by the overshoot. With a view of 0–500, a row at 450–550 gives +50, and a row at
    // −30–20 gives −30, bringing the near edge in.
    const qreal delta = farEdge > viewFar ? farEdge - viewFar : nearEdge - viewNear;
    if (horz) box->ScrollBy(delta, 0, true);
    else box->ScrollBy(0, delta, true);
}
