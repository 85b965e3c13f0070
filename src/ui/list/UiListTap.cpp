// Tap routing of the bound list: the rows' controls leave hit-testing to the
// scroll box, and the list finds the row and the tappable control under a
// press itself, tells taps from drags and long presses, and puts input
// controls to use after the row's tap event.
#include "ui/kit/Control.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/InputActivation.h"
#include "ui/list/UiList.h"

#include <QLineF>

namespace {
// The largest distance, in window coordinates, between press and release that still counts as a
// tap.
constexpr qreal TapSlop = 10;
// These are compared with FTicks.elapsed() differences. A double-tap gesture counts only this soon
// after the first tap of the pair. Taps this soon after a double or long tap are dropped, and
// gesture long taps come no closer together than LongTapRepeat.
constexpr qint64 DoubleTapWindow = 160;
constexpr qint64 AfterDoubleTap = 501;
constexpr qint64 AfterLongTap = 1001;
constexpr qint64 LongTapRepeat = 2000;
} // namespace

// ---- hit-testing ----

void TuiList::DeHitObj(QWidget* obj) {
    if (!obj) return;
    // Tappability is read before the attribute is overwritten: a control that took the mouse, or a
    // TControl showing a hint, is marked unless internal. Every control in the row then lets
    // presses through to the scroll box, recursively, skipping windows.
    const bool tappable = !obj->testAttribute(Qt::WA_TransparentForMouseEvents)
                          || (qobject_cast<TControl*>(obj) && static_cast<TControl*>(obj)->ShowHint());
    if (tappable && !IsInternal(obj)) obj->setProperty("kitTappable", true);
    // Pressed from the keyboard, a row's control is tapped, so that the taps of the row come here.
    obj->setProperty("kitRiga", true);
    obj->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    for (QObject* o : obj->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) DeHitObj(w);
}

bool TuiList::IsTappable(const QWidget* w) const { return w && w->property("kitTappable").toBool(); }

QPointF TuiList::ToWindow(const QWidget* w, const QPointF& local) const {
    return QPointF(w->mapTo(w->window(), QPoint(0, 0))) + local;
}

QPointF TuiList::FromScroll(const QPointF& scrollPoint) const { return ToWindow(FScroll, scrollPoint); }

bool TuiList::Contains(const QWidget* w, const QPointF& windowPoint) const {
    const QPointF local = windowPoint - QPointF(w->mapTo(w->window(), QPoint(0, 0)));
    return QRectF(w->rect()).contains(local);
}

// Children are tried last to first, so the topmost comes first. A tappable descendant beats its
// parent, and hidden or disabled branches are skipped whole.
QWidget* TuiList::DeepestTappable(QWidget* w, const QPointF& pt) const {
    const QList<QObject*>& kids = w->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* c = qobject_cast<QWidget*>(*it);
        if (!c || c->isWindow() || IsExplicitlyHidden(c) || !c->isEnabled()) continue;
        if (QWidget* deeper = DeepestTappable(c, pt)) return deeper;
        if (IsTappable(c) && Contains(c, pt)) return c;
    }
    return nullptr;
}

QWidget* TuiList::FindNodeObj(TuiListNode* node, const QPointF& windowPoint) const {
    if (!node || !node->FMainObj) return nullptr;
    QWidget* root = node->FMainObj;
    if (QWidget* hit = DeepestTappable(root, windowPoint)) return hit;
    return IsTappable(root) && Contains(root, windowPoint) ? root : nullptr;
}

namespace {

TuiListNode* NodeAt(const QList<TuiListNode*>& rows, const QPointF& pt,
                    const std::function<bool(const QWidget*)>& contains) {
    // Rows use the same order: later rows first and child rows before their parent, so the
    // innermost row under the point wins. A hidden row takes its subtree out of hit-testing.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        TuiListNode* n = *it;
        if (!n->Visible() || n->Hidden()) continue;
        if (TuiListNode* c = NodeAt(n->Childs(), pt, contains)) return c;
        if (n->MainObj() && contains(n->MainObj())) return n;
    }
    return nullptr;
}

} // namespace

TuiListNode* TuiList::FindNode(const QPointF& windowPoint) const {
    return NodeAt(FNodes, windowPoint, [&](const QWidget* w) { return Contains(w, windowPoint); });
}

// ---- presses ----

void TuiList::ScrollMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, const QPointF& point) {
    if (button != Qt::LeftButton) return;
    // The press arms the long-tap timer and clears the used flag. OnNodeSelect fires now, before
    // it is known whether a tap follows.
    FLongTap.start();
    FPressUsed = false;
    FPressing = true;
    FDownPoint = FromScroll(point);
    FDownNode = FindNode(FDownPoint);
    FDownObj = FindNodeObj(FDownNode, FDownPoint);
    if (FDownNode && OnNodeSelect)
        OnNodeSelect(FScroll, FDownNode, FDownObj ? FDownObj->objectName() : QString(), FDownObj, FDownPoint);
    if (auto* c = qobject_cast<TControl*>(FDownObj.data()); c && c->OnMouseDown)
        c->OnMouseDown(c, button, shift, FDownPoint);
}

void TuiList::ScrollMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, const QPointF& point) {
    if (button != Qt::LeftButton) return;
    FLongTap.stop();
    const bool wasPressing = FPressing;
    FPressing = false;
    // A press consumed by a long tap, or a release without a press, gives no tap.
    if (!wasPressing || FPressUsed) return;
    // A movement of 10 or more cancels the tap: an offset of (6, 8) is exactly 10 and is not a
    // tap.
    if (QLineF(FromScroll(point), FDownPoint).length() < TapSlop) TapRoutine(FDownPoint, false);
}

void TuiList::ScrollViewportMoved() {
    // Scrolling cancels a long tap.
    FLongTap.stop();
    if (NeedsViewTracking()) RequestViewTracking();
}

void TuiList::LongTapTimer() {
    FLongTap.stop();
    FPressUsed = true;
    if (!OnNodeLongTap) return;
    const bool enabled = FScroll && FScroll->ScrollEnabled();
    // Scrolling is off during the handler and then put back as it was.
    if (FScroll) FScroll->SetScrollEnabled(false);
    OnNodeLongTap(&FLongTap, FDownNode, FDownObj ? FDownObj->objectName() : QString(), FDownObj, FDownPoint);
    if (FScroll) FScroll->SetScrollEnabled(enabled);
}

void TuiList::ScrollGesture(TInteractiveGesture gesture, const QPointF& point) {
    const QPointF pt = FromScroll(point);
    const qint64 now = FTicks.elapsed();
    if (gesture == igiLongTap && OnNodeLongTap && now - FLastLongTap > LongTapRepeat) {
        // A press that already gave its long tap gives no second one.
        if (FPressing && FPressUsed) return;
        FLastLongTap = now;
        // Stopping the deferred tap drops a single tap that was held back for a possible double
        // tap.
        FDeferredTap.stop();
        // The gesture is this press's long tap: the timer gives no second one, and no tap follows.
        if (FPressing) {
            FLongTap.stop();
            FPressUsed = true;
        }
        TuiListNode* node = FindNode(pt);
        QWidget* obj = FindNodeObj(node, pt);
        if (!node) return;
        const bool enabled = FScroll && FScroll->ScrollEnabled();
        if (FScroll) FScroll->SetScrollEnabled(false);
        OnNodeLongTap(FScroll, node, obj ? obj->objectName() : QString(), obj, pt);
        if (FScroll) FScroll->SetScrollEnabled(enabled);
    } else if (gesture == igiDoubleTap && OnNodeDoubleTap && now - FFirstTapTime < DoubleTapWindow) {
        FLastDoubleTap = now;
        FDeferredTap.stop();
        TuiListNode* node = FindNode(pt);
        QWidget* obj = FindNodeObj(node, pt);
        if (node) OnNodeDoubleTap(FScroll, node, obj ? obj->objectName() : QString(), obj, pt);
    }
}

void TuiList::DeferredTapTimer() { TapRoutine(FDeferredPoint, true); }

// ---- the tap routine ----

void TuiList::TapRoutine(const QPointF& pt, bool deferred) {
    // A direct tap, coming from a release, passes steps 1–4; a deferred one starts at step 5 with
    // the stored point.
    const qint64 now = FTicks.elapsed();
    if (!deferred) {
        // 1.
        FDeferredTap.stop();
        // Taps right after a double or long tap are its tail and are dropped, but only while that
        // handler is set.
        if (OnNodeDoubleTap && now - FLastDoubleTap < AfterDoubleTap) return;
        if (OnNodeLongTap && now - FLastLongTap < AfterLongTap) return;
        // 2.-3.
        RestoreActivatedInput();
        FLastNodeTap = nullptr;
        FLastObjTap = nullptr;
        FFirstTapTime = FLastTapTime;
        FLastTapTime = now;
        // 4. A possible double tap holds the single tap back.
        if (OnNodeDoubleTap) {
            FDeferredPoint = pt;
            FDeferredTap.start();
            return;
        }
    }
    // 5.
    TuiListNode* node = FindNode(pt);
    QWidget* obj = FindNodeObj(node, pt);
    const QString objName = obj ? obj->objectName() : QString();
    FLastNodeTap = node;
    FLastObjTap = obj;
    // 6. A scroll box nested in the row with its own tap handler.
    if (node && obj) {
        // The walk goes up from the hit control and stops below the row's direct child, so only
        // scroll boxes nested deeper are seen. The first one found gets OnTap, and the tap still
        // carries on.
        QWidget* rowCtrl = node->FMainObj;
        for (QWidget* p = obj; p && p != rowCtrl && p->parentWidget() != rowCtrl; p = p->parentWidget()) {
            if (auto* box = qobject_cast<TScrollBox*>(p)) {
                if (box->OnTap) box->OnTap(this, pt);
                break;
            }
        }
    }
    // 7.
    auto* ctrl = qobject_cast<TControl*>(obj);
    // Dispatch order is a click handler, then the control's OnTap, then the list's OnNodeTap; only
    // the last can put an input to use.
    if (node && obj && HasClickHandler(obj)) {
        RunClickHandler(obj);
        return;
    }
    if (node && ctrl && ctrl->OnTap) {
        ctrl->OnTap(node, pt);
        return;
    }
    // The guard turns null if the control is deleted during OnNodeTap. A changed generation means
    // FTapGeneration was advanced in the meantime. Either one stops activation.
    const quint64 generation = ++FTapGeneration;
    QPointer<QWidget> guard(obj);
    if (OnNodeTap) OnNodeTap(FScroll, node, objName, obj, pt);
    // 8. Unless the handler cleared the list, an input control is put to use.
    if (guard && generation == FTapGeneration) ActivateInput(guard, generation);
}

void TuiList::ActivateInput(QWidget* obj, quint64) {
    // A TControl may hand input to another widget via InputOwner; a disabled target is left alone.
    if (auto* c = qobject_cast<TControl*>(obj)) obj = c->InputOwner();
    if (!obj->isEnabled()) return;
    switch (InputKindOf(obj)) {
    case TControl::ikEdit: {
        // An edit field is remembered along with each widget's mouse-transparency. It is then made
        // to take the mouse across its whole subtree, and focused.
        FActivatedInput = obj;
        FActivatedHitState.clear();
        // The field takes the mouse again until the next tap.
        std::function<void(QWidget*)> reHit = [&](QWidget* w) {
            FActivatedHitState << qMakePair(QPointer<QWidget>(w), w->testAttribute(Qt::WA_TransparentForMouseEvents));
            w->setAttribute(Qt::WA_TransparentForMouseEvents, false);
            for (QObject* o : w->children())
                if (auto* c = qobject_cast<QWidget*>(o)) reHit(c);
        };
        reHit(obj);
        FocusInput(obj);
        break;
    }
    case TControl::ikToggle: ToggleInput(obj); break;
    case TControl::ikDropDown: DropDownInput(obj); break;
    default: break;
    }
}

void TuiList::RestoreActivatedInput() {
    if (!FActivatedInput) return;
    // Focus is cleared only when it sits on the activated field or inside it.
    if (QWidget* f = FActivatedInput->focusWidget(); f && (f == FActivatedInput || FActivatedInput->isAncestorOf(f)))
        f->clearFocus();
    // Saved states are restored for widgets still alive; deleted ones drop out through QPointer.
    for (const auto& [w, transparent] : FActivatedHitState)
        if (w) w->setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
    FActivatedHitState.clear();
    FActivatedInput = nullptr;
}
