// The alignment routine of TControl: aligned children share the parent's
// content area in child order, each kind taking its strip from what is left.
#include "ui/kit/Control.h"

namespace {

// Keeps children() order, which is the stacking order. Earlier children therefore take their
// strips first, and within each pass they sit nearer the edge.
QList<QWidget*> AlignedChildren(QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && !IsExplicitlyHidden(w) && AlignOf(w) != alNone) out << w;
    }
    return out;
}

void Place(QWidget* w, const QRect& r) {
    // Skips setGeometry when the widget is already in place, so repeated layouts send no move or
    // resize events.
    if (w->geometry() != r) w->setGeometry(r.normalized().isValid() ? r : QRect(r.topLeft(), QSize(qMax(0, r.width()), qMax(0, r.height()))));
}

} // namespace

// Example: content 200x100 at 0,0. An alTop child of height 20 is placed at 0,0,200x20, leaving
// free from y=20. An alBottom child of height 10 lands at y=100-10=90, and free ends at y=89. An
// alClient child then gets 200x70 at 0,20.
void ArrangeAlignedChildren(QWidget* parent, const QRect& content) {
    const QList<QWidget*> kids = AlignedChildren(parent);
    if (kids.isEmpty()) return;
    QRect free = content;
    // Each strip keeps its own thickness and spans the free rect minus its side margins. The free
    // rect then shrinks by the thickness plus both margins along that axis.
    auto pass = [&](std::initializer_list<TAlignLayout> kinds) {
        for (QWidget* w : kids) {
            const TAlignLayout a = AlignOf(w);
            if (std::find(kinds.begin(), kinds.end(), a) == kinds.end()) continue;
            const QMargins m = MarginsOf(w);
            const int h = w->height(), wd = w->width();
            switch (a) {
            case alTop: case alMostTop:
                Place(w, QRect(free.left() + m.left(), free.top() + m.top(), free.width() - m.left() - m.right(), h));
                free.setTop(free.top() + m.top() + h + m.bottom());
                break;
            case alBottom: case alMostBottom:
                Place(w, QRect(free.left() + m.left(), free.bottom() + 1 - m.bottom() - h, free.width() - m.left() - m.right(), h));
                free.setBottom(free.bottom() - m.top() - h - m.bottom());
                break;
            case alLeft: case alMostLeft:
                Place(w, QRect(free.left() + m.left(), free.top() + m.top(), wd, free.height() - m.top() - m.bottom()));
                free.setLeft(free.left() + m.left() + wd + m.right());
                break;
            case alRight: case alMostRight:
                Place(w, QRect(free.right() + 1 - m.right() - wd, free.top() + m.top(), wd, free.height() - m.top() - m.bottom()));
                free.setRight(free.right() - m.left() - wd - m.right());
                break;
            default: break;
            }
        }
    };
    // The Most kinds go first, so they span the full edge and the plain ones fit between them. Top
    // and bottom go before left and right, so side strips only fill the height that is left.
    pass({alMostTop, alMostBottom});
    pass({alMostLeft, alMostRight});
    pass({alTop, alBottom});
    pass({alLeft, alRight});
    for (QWidget* w : kids) {
        const QMargins m = MarginsOf(w);
        switch (AlignOf(w)) {
        // alClient fills the remaining free area; alContents ignores every strip and fills the
        // parent's whole rect. alCenter keeps its size, and alHorizontal and alVertical stretch
        // along one axis only, keeping their other coordinate.
        case alClient: Place(w, free.marginsRemoved(m)); break;
        case alContents: Place(w, parent->rect().marginsRemoved(m)); break;
        case alCenter: {
            QRect r(QPoint(0, 0), w->size());
            r.moveCenter(free.center());
            Place(w, r);
            break;
        }
        case alHorizontal:
            Place(w, QRect(free.left() + m.left(), w->y(), free.width() - m.left() - m.right(), w->height()));
            break;
        case alVertical:
            Place(w, QRect(w->x(), free.top() + m.top(), w->width(), free.height() - m.top() - m.bottom()));
            break;
        default: break;
        }
    }
}

// Only children with alNone move here. Example: the width grows from 100 to 160, so dx=60. A child
// anchored left and right widens by 60, one anchored right only shifts by 60, and one with neither
// anchor shifts by 30.
void ApplyAnchors(QWidget* parent, const QSize& oldSize, const QSize& newSize) {
    const int dx = newSize.width() - oldSize.width();
    const int dy = newSize.height() - oldSize.height();
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || AlignOf(w) != alNone) continue;
        const TAnchors a = AnchorsOf(w);
        QRect g = w->geometry();
        // The half step uses integer division, so a change of 5 moves the child by 2.
        if (a.testFlag(akRight) && a.testFlag(akLeft)) g.setWidth(g.width() + dx);
        else if (a.testFlag(akRight)) g.translate(dx, 0);
        else if (!a.testFlag(akLeft)) g.translate(dx / 2, 0);
        if (a.testFlag(akBottom) && a.testFlag(akTop)) g.setHeight(g.height() + dy);
        else if (a.testFlag(akBottom)) g.translate(0, dy);
        else if (!a.testFlag(akTop)) g.translate(0, dy / 2);
        if (g != w->geometry()) w->setGeometry(g);
    }
}
