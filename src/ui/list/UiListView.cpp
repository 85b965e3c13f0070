// View tracking with dynamic rows, selection, the focus rectangle, keyboard
// navigation and the colour-inversion mark of the bound list.
#include "common/Log.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Control.h"
#include "ui/kit/Effects.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include <QKeyEvent>

// ---- view tracking ----

bool TuiList::NeedsViewTracking() const {
    // Dynamic rows need tracking to get their controls, handlers or not.
    return OnNodeChangeVisible || OnNodeCreation || DynamicNodeCreation;
}

// Sets the dirty flag and starts FViewTimer only when it is idle, so a burst of requests while it
// runs does not restart it.
void TuiList::RequestViewTracking() {
    FViewDirty = true;
    if (!FViewTimer.isActive()) FViewTimer.start();
}

void TuiList::UpdateVisibleInScroll() {
    // The dirty flag is cleared before anything else, so a request made by a handler during this
    // pass marks the view dirty again. Without a scroll box nothing is tracked.
    FViewDirty = false;
    if (!FScroll) return;
    // Walks the rows depth first. A row's children are visited only when the row is still alive
    // after its handlers have run.
    std::function<void(const QList<TuiListNode*>&)> visit = [&](const QList<TuiListNode*>& rows) {
        // A handler may add or free rows: walk a copy, skipping rows freed meanwhile.
        const QList<QPointer<TuiListNode>> safe = [&] {
            QList<QPointer<TuiListNode>> out;
            for (TuiListNode* n : rows) out << n;
            return out;
        }();
        for (const QPointer<TuiListNode>& guard : safe) {
            TuiListNode* n = guard;
            if (!n) continue;
            // Each row has its own try, so an exception in one row's handler is logged and the
            // walk goes on with the next row.
            try {
                // 1. Near the view: dynamic rows get or lose their controls.
                const bool near = n->CheckIsVisibleInScroll(DynamicNodeVisibleTolerance);
                // Only a change of the near state acts, so a row that stays near is not copied
                // again on every pass.
                if (near != n->FInViewTol) {
                    n->FInViewTol = near;
                    // A dynamic row that comes near and has no control gets a copy of its
                    // template. If FindNodeModel gives -1 or MakeCopy gives null, the row stays
                    // without a control. FInViewTol is already true by then, so no new try is made
                    // until the row leaves and comes back.
                    if (n->FDynamic && near && !n->FMainObj) {
                        const int mi = FindNodeModel(n->FObjModel);
                        QWidget* copy = mi >= 0 ? MakeCopy(FModels[mi]) : nullptr;
                        if (copy) {
                            AttachControl(n, copy, nullptr);
                            n->FMainObj = copy;
                            // The original size comes from the registered template and falls back
                            // to the copy's own size when the template widget is gone.
                            n->OriginalWidth = FModels[mi].ObjModel ? FModels[mi].ObjModel->width() : copy->width();
                            n->OriginalHeight = FModels[mi].ObjModel ? FModels[mi].ObjModel->height() : copy->height();
                            // The new control is placed at the row's stored layout rectangle.
                            copy->setGeometry(n->FLayout.toAlignedRect());
                            if (OnNodeCreation) OnNodeCreation(this, n, true);
                            // The guard is checked again because OnNodeCreation may have freed the
                            // row. A row that is already selected raises OnNodeSelected again, so
                            // its handler can style the new control.
                            if (guard && n->Selected && OnNodeSelected) OnNodeSelected(this, n, QString(), nullptr, QPointF());
                        }
                    } else if (n->FDynamic && !near && n->FMainObj) {
                        // OnNodeDestroy runs before FreeControl, so the handler still sees the
                        // control it is about to lose.
                        if (OnNodeDestroy) OnNodeDestroy(this, n, false);
                        if (guard) n->FreeControl();
                    }
                }
                // A handler above may have freed the row. Both the exact-view check and the
                // children are then skipped.
                if (!guard) continue;
                // 2. In the view exactly.
                const bool in = n->CheckIsVisibleInScroll(0);
                // FInView is only updated when OnNodeChangeVisible is set. With no handler it
                // keeps its last value.
                if (in != n->FInView && OnNodeChangeVisible) {
                    n->FInView = in;
                    OnNodeChangeVisible(this, n, in);
                }
                if (guard) visit(n->FChilds);
            } catch (...) {
                LogEccezione(QStringLiteral("Visibilità di una riga"));
            }
        }
    };
    visit(FNodes);
}

// Realigns the rows over 0.4 s, then moves the focus rectangle over 0.2 s to follow its row.
void TuiList::ScrollResized() {
    NodeAlign(0.4);
    if (FFocusNode) MoveFocusRect(FFocusNode, 0.2);
}

// ---- selection ----

void TuiList::PaintNode(TuiListNode* node, TAlphaColor color) {
    // A colour of 0 leaves the row's colour untouched, and the marker ListSelectedColorDefault is
    // replaced by the list's own SelectedColor.
    if (color == 0) return;
    if (color == ListSelectedColorDefault) color = SelectedColor;
    node->SetColor(color);
}

void TuiList::RestoreNodeColor(TuiListNode* node) {
    // The template's colour is restored only when the template is a TControl that has a colour
    // value. Otherwise the row keeps whatever colour it has.
    auto* model = qobject_cast<TControl*>(node->FObjModel.data());
    if (model && model->HasColorValue()) node->SetColor(model->ColorValue());
}

void TuiList::SelectNode(TuiListNode* node, TAlphaColor color, bool deselectAllOther, bool makeNodeVisible,
                         bool childSelect) {
    try {
        if (!node) {
            // A null node clears FSelectedNode and, if asked, deselects every row.
            if (deselectAllOther) DeselectAll(nullptr, color);
            FSelectedNode = nullptr;
            return;
        }
        // With childSelect the topmost ancestor is selected in place of the given row, and
        // afterwards its direct children are flagged too.
        if (childSelect) {
            while (node->FParent) node = node->FParent;
        }
        // A row that is already selected returns at once. Other rows are then not deselected and
        // no OnNodeSelected is raised.
        if (node->Selected) return;
        // The row being selected is excluded, so it does not get an unselect event first.
        if (deselectAllOther) DeselectAll(node, color);
        node->Selected = true;
        FSelectedNode = node;
        PaintNode(node, color);
        if (makeNodeVisible) node->MakeVisibleInScroll();
        if (OnNodeSelected) OnNodeSelected(this, node, QString(), nullptr, QPointF());
        if (childSelect) {
            // Only direct children are flagged and announced. They are not painted and
            // FSelectedNode stays on the parent.
            for (TuiListNode* c : node->FChilds) {
                c->Selected = true;
                if (OnNodeSelected) OnNodeSelected(this, c, QString(), nullptr, QPointF());
            }
        }
    } catch (...) {
        LogEccezione(QStringLiteral("Selezione di una riga"));
    }
}

void TuiList::DeselectAll(TuiListNode* escludeNode, TAlphaColor color) {
    // Depth first over every row. Children are visited whether or not their parent was selected.
    std::function<void(const QList<TuiListNode*>&)> visit = [&](const QList<TuiListNode*>& rows) {
        for (TuiListNode* n : rows) {
            if (n->Selected && n != escludeNode) {
                n->Selected = false;
                // A colour of 0 skips restoring colours, matching PaintNode, which paints nothing
                // for 0.
                if (color != 0) RestoreNodeColor(n);
                if (OnNodeUnselected) OnNodeUnselected(this, n, QString(), nullptr, QPointF());
            }
            visit(n->FChilds);
        }
    };
    visit(FNodes);
}

TuiListNode* TuiList::FocusedNode() const {
    // Only top-level rows are checked, and the first selected one wins. With none selected, the
    // row last given to FocusedRect is returned.
    for (TuiListNode* n : FNodes)
        if (n->Selected) return n;
    return FFocusNode;
}

// ---- focus rectangle ----

void TuiList::InitFocusedRect(QWidget* rect) {
    // The rectangle is stored even when null, which turns off MoveFocusRect and FocusedRect.
    FFocusRect = rect;
    if (!rect) return;
    // The rectangle is moved into the scroll content so it scrolls with the rows. It ignores the
    // mouse so taps reach the rows, and it starts shown but at opacity 0.
    if (FScroll && rect->parentWidget() != FScroll->Content()) rect->setParent(FScroll->Content());
    rect->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    rect->move(0, 0);
    SetOpacity(rect, 0);
    rect->show();
}

void TuiList::MoveFocusRect(TuiListNode* node, qreal animSec) {
    // Needs a rectangle, a row and that row's control. Dynamic rows without a control are skipped.
    if (!FFocusRect || !node || !node->FMainObj) return;
    QWidget* r = FFocusRect;
    QWidget* w = node->FMainObj;
    const bool horz = FDirections == sdHorizontal;
    // The control's top-left corner is mapped into the rectangle's parent, so nested controls line
    // up too.
    const QRectF g(w->mapTo(r->parentWidget(), QPoint(0, 0)), w->size());
    // Adds 8 px across the scroll direction. In a vertical list, a control at (0, 100) of 300 x 40
    // gives a target of (-8, 100) and 316 x 40.
    const QRectF target = horz ? g.adjusted(-0, -8, 0, 8) : g.adjusted(-8, 0, 8, 0);
    AnimateFloat(r, "Position.X", target.x(), animSec, atIn, itLinear);
    AnimateFloat(r, "Position.Y", target.y(), animSec, atIn, itLinear);
    AnimateFloat(r, "Width", target.width(), animSec, atIn, itLinear);
    AnimateFloat(r, "Height", target.height(), animSec, atIn, itLinear);
    // Raised so it paints above the rows.
    r->raise();
}

// Returns true only when it starts a fade. A row with a control gets the rectangle moved and faded
// in if it is invisible. Any other case fades it out if it is fully opaque. FFocusNode is stored
// in every case.
bool TuiList::FocusedRect(TuiListNode* node) {
    if (!FFocusRect) return false;
    FFocusNode = node;
    if (node && node->FMainObj) {
        MoveFocusRect(node, 0.2);
        if (OpacityOf(FFocusRect) <= 0) {
            AnimateFloat(FFocusRect, "Opacity", 1, 0.2);
            return true;
        }
        return false;
    }
    if (OpacityOf(FFocusRect) >= 1) {
        AnimateFloat(FFocusRect, "Opacity", 0, 0.2);
        return true;
    }
    return false;
}

// ---- keyboard ----

void TuiList::KeyboardNavigate(int key, TAlphaColor color) {
    // The selected row counts first, so that the arrows also walk back out of child rows.
    TuiListNode* focused = FSelectedNode && FSelectedNode->Selected ? FSelectedNode : FocusedNode();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // With no selected or focused row, OnNodeTap receives a null row.
        if (OnNodeTap) OnNodeTap(this, focused, QString(), nullptr, QPointF());
    } else if (key == Qt::Key_Up) {
        // With nothing focused, Up starts from the last row and Down from the top row. Each move
        // deselects the others and scrolls the row into view. When PrevNode or NextNode gives null
        // at an end, nothing changes.
        TuiListNode* n = focused ? focused->PrevNode() : LastNode();
        if (n) SelectNode(n, color, true, true, false);
    } else if (key == Qt::Key_Down) {
        TuiListNode* n = focused ? focused->NextNode() : TopNode();
        if (n) SelectNode(n, color, true, true, false);
    }
}

// ---- colour inversion ----

void TuiList::InvertOn(TuiListNode* node) {
    // Only one row is inverted at a time. The previous one is turned off first, even when the new
    // row is null or has no control.
    InvertOff();
    if (!node || !node->FMainObj) return;
    FInvertNode = node;
    FInvertObj = node->FMainObj;
    node->FInvertColor = true;
    SetInvertEffect(FInvertObj, true);
}

void TuiList::InvertOff() {
    // Both pointers are cleared after the effect is removed, so a second call does nothing.
    if (FInvertObj) SetInvertEffect(FInvertObj, false);
    if (FInvertNode) FInvertNode->FInvertColor = false;
    FInvertObj = nullptr;
    FInvertNode = nullptr;
}
