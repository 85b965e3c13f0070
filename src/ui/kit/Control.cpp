/*
 * Implements TControl and the helpers that give alignment, anchors and margins to any widget. A
 * count of live TLoadingScope objects tells every control that a cloned tree is being read. While
 * it is non-zero, Realign and the anchor size bookkeeping pause, and Loaded later makes up for
 * them. Changing align or margins makes the parent lay out again, while changing padding lays out
 * this control's own children. Plain widgets keep Align, Anchors and Margins as dynamic properties
 * read by the free functions, and mouse press and release together make up the control's click.
 */
#include "ui/kit/Control.h"

#include "ui/kit/Accessibilita.h"
#include "ui/kit/Effects.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace {
// Counts nested scopes. A single counter is shared by every control.
int GLoading = 0;
}

TLoadingScope::TLoadingScope() { ++GLoading; }
TLoadingScope::~TLoadingScope() { --GLoading; }
bool TLoadingScope::Active() { return GLoading > 0; }

// A copy of an operable control carries its role as a property: accessibility
// tools find every kit control, copies included.
TControl::TControl(QWidget* parent) : QWidget(parent) { DescriviAgliStrumenti(this); }

TControl::~TControl() = default;

bool TControl::IsLoading() { return TLoadingScope::Active(); }

void TControl::SetAlign(TAlignLayout a) {
    // An unchanged value returns early, so the parent is not laid out again for nothing.
    if (a == FAlign) return;
    FAlign = a;
    NotifyParentRealign();
}

void TControl::SetMargins(const QMargins& m) {
    if (m == FMargins) return;
    FMargins = m;
    // Margins change the space this control takes inside its parent, so it is the parent that lays
    // out again. Padding only affects this control's own children.
    NotifyParentRealign();
}

void TControl::SetPadding(const QMargins& p) {
    if (p == FPadding) return;
    FPadding = p;
    Realign();
}

qreal TControl::Opacity() const { return OpacityOf(this); }
void TControl::SetOpacity(qreal o) { ::SetOpacity(this, o); }

QRect TControl::ContentRect() const { return rect().marginsRemoved(FPadding); }

void TControl::Realign() {
    // FAligning stops re-entry. Arranging resizes aligned children, their resizeEvent calls
    // NotifyParentRealign on this control, and that call then returns at once.
    if (FAligning || IsLoading()) return;
    FAligning = true;
    ArrangeAlignedChildren(this, ContentRect());
    FAligning = false;
}

void TControl::NotifyParentRealign() {
    if (auto* p = qobject_cast<TControl*>(parentWidget())) p->Realign();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Rotates about the centre. The transform is reset before the focus is drawn, so the focus
    // frame is never rotated.
    if (FRotation != 0) {
        const QPointF c = QRectF(rect()).center();
        painter.translate(c);
        painter.rotate(FRotation);
        painter.translate(-c);
    }
    Paint(painter);
    painter.resetTransform();
    DisegnaFocus(this, painter);
}

void TControl::keyPressEvent(QKeyEvent* e) {
    // The key is consumed if either helper handles it. Otherwise QWidget's default handling passes
    // it on to the parent.
    if (TastoOperabile(this, e) || TastoAnnulla(this, e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TControl::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    FocusEntrato(this);
}

void TControl::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    // Repaints so that the focus drawing disappears.
    update();
}

void TControl::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Widgets resized while hidden get one resize event when shown: the anchors
    // then move children by the whole change since the size they were placed for.
    if (!IsLoading()) {
        // Example: children placed for 200x100, then resized to 300x100 and 400x100 while hidden.
        // On show, one event moves them from 200x100 straight to 400x100. While loading, nothing
        // is tracked, and Loaded records the size.
        if (FAnchorSize.isValid() && FAnchorSize != e->size()) ApplyAnchors(this, FAnchorSize, e->size());
        FAnchorSize = e->size();
    }
    Realign();
    // Only an aligned child other than alCenter makes its parent lay out again, because only those
    // change the space left for the others.
    if (FAlign != alNone && FAlign != alCenter) NotifyParentRealign();
    if (OnResize) OnResize(this);
}

void TControl::childEvent(QChildEvent* e) {
    QWidget::childEvent(e);
    // A widget that leaves frees its share of the space.
    if (e->removed() && e->child()->isWidgetType()) Realign();
}

bool TControl::event(QEvent* e) {
    // A shown or hidden aligned child changes the space the others get.
    if ((e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) && FAlign != alNone)
        NotifyParentRealign();
    // Sent after a child widget is polished, so newly added children get placed.
    if (e->type() == QEvent::ChildPolished) Realign();
    return QWidget::event(e);
}

void TControl::mousePressEvent(QMouseEvent* e) {
    // A click needs a left press and a left release inside the rect while enabled. A press inside
    // followed by a release outside calls OnMouseUp but not Click.
    FPressed = e->button() == Qt::LeftButton;
    if (OnMouseDown) OnMouseDown(this, e->button(), e->modifiers(), e->position());
    // Accepted, so the press does not reach the parent widget.
    e->accept();
}

void TControl::mouseReleaseEvent(QMouseEvent* e) {
    if (OnMouseUp) OnMouseUp(this, e->button(), e->modifiers(), e->position());
    const bool click = FPressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    FPressed = false;
    if (click && isEnabled()) Click();
    e->accept();
}

// ---- alignment of any widget ----

TAlignLayout AlignOf(const QWidget* w) {
    if (auto* c = qobject_cast<const TControl*>(w)) return c->Align();
    // A plain widget without the property reads as 0 cast to the enum.
    return TAlignLayout(w->property("Align").toInt());
}

TAnchors AnchorsOf(const QWidget* w) {
    if (auto* c = qobject_cast<const TControl*>(w)) return c->Anchors();
    const QVariant v = w->property("Anchors");
    // A plain widget without the property falls back to AnchorsLeftTop.
    return v.isValid() ? TAnchors(v.toInt()) : AnchorsLeftTop;
}

QMargins MarginsOf(const QWidget* w) {
    if (auto* c = qobject_cast<const TControl*>(w)) return c->Margins();
    return w->property("Margins").value<QMargins>();
}

void SetAlignOf(QWidget* w, TAlignLayout a) {
    if (auto* c = qobject_cast<TControl*>(w)) return c->SetAlign(a);
    w->setProperty("Align", int(a));
    // A plain widget has no setter that notifies its parent, so the parent is asked to lay out
    // here.
    if (auto* p = qobject_cast<TControl*>(w->parentWidget())) p->Realign();
}

void SetAnchorsOf(QWidget* w, TAnchors a) {
    if (auto* c = qobject_cast<TControl*>(w)) return c->SetAnchors(a);
    // No relayout, because anchors only take effect when the parent is resized.
    w->setProperty("Anchors", int(a));
}

void SetMarginsOf(QWidget* w, const QMargins& m) {
    if (auto* c = qobject_cast<TControl*>(w)) return c->SetMargins(m);
    w->setProperty("Margins", QVariant::fromValue(m));
    if (auto* p = qobject_cast<TControl*>(w->parentWidget())) p->Realign();
}

bool IsExplicitlyHidden(const QWidget* w) {
    // Qt sets WA_WState_ExplicitShowHide only when show or hide was called on the widget.
    return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

void MarkInternal(QWidget* w) { w->setProperty("kitInternal", true); }
bool IsInternal(const QWidget* w) { return w->property("kitInternal").toBool(); }

QWidget* ChildrenHostOf(QWidget* w) {
    auto* c = qobject_cast<TControl*>(w);
    // Any widget that is not a TControl hosts its own children.
    return c ? c->ChildrenHost() : w;
}

QList<QWidget*> ContentChildren(QWidget* w) {
    QList<QWidget*> out;
    QWidget* host = ChildrenHostOf(w);
    for (QObject* o : host->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow() && !IsInternal(c)) out << c;
    return out;
}
