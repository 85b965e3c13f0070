// The layout routine of the bound list: rows of one level placed in lines of
// one or more columns, child rows below (or beside) their parent, optional
// compaction of columns, the vertical and the horizontal variant.
#include "common/Log.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Control.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include <QVector>
#include <cmath>

namespace {

TControl* KitControl(QWidget* w) { return qobject_cast<TControl*>(w); }

} // namespace

// A call made while a pass is already running returns at once, so one layout pass never nests
// inside another.
void TuiList::NodeAlign(qreal animSec) {
    if (FAligning) return;
    FAligning = true;
    if (!NodeAnimation || !AnimationsEnabled()) animSec = 0;
    try {
        const qreal end = PlaceRows(FNodes, GridStart, -1, 0, animSec, true);
        FNodesHeight = end - GridStart;
        if (FFocusNode) MoveFocusRect(FFocusNode, animSec);
        // Top-down vertical lists sit at the bottom of the view while they are shorter than it.
        // With a view of 600 and rows of 200, GridStart becomes 400; once the rows exceed the view
        // it becomes 0. A changed start needs a second pass, because every position was derived
        // from the old one.
        if (TopDown && FDirections != sdHorizontal && FScroll) {
            const qreal view = FScroll->height();
            const qreal start = FNodesHeight > view ? 0 : view - FNodesHeight;
            if (start != GridStart) {
                GridStart = start;
                const qreal again = PlaceRows(FNodes, GridStart, -1, 0, animSec, true);
                FNodesHeight = again - GridStart;
            }
        }
        UpdateContentExtent();
    } catch (...) {
        LogEccezione(QStringLiteral("Allineamento delle righe"));
    }
    FAligning = false;
    if (!FAdding && NeedsViewTracking()) UpdateVisibleInScroll();
}

void TuiList::UpdateContentExtent() {
    if (!FScroll) return;
    // An empty list asks for no extent; otherwise the extent runs from the origin to the end of
    // the rows, and only along the scroll axis.
    const qreal extent = FNodes.isEmpty() ? 0 : GridStart + FNodesHeight;
    FScroll->SetMinContentSize(FDirections == sdHorizontal ? QSizeF(extent, 0) : QSizeF(0, extent));
}

// Height of a row along the list's axis: its control's (the size a self-sizing
// control is heading for), else the layout record's.
qreal TuiList::RowExtent(const TuiListNode* node) const {
    const bool horz = FDirections == sdHorizontal;
    if (QWidget* w = node->FMainObj) {
        if (TControl* c = KitControl(w)) return horz ? c->TargetWidth() : c->TargetHeight();
        return horz ? w->width() : w->height();
    }
    return horz ? node->FLayout.width() : node->FLayout.height();
}

void TuiList::MoveControl(QWidget* w, qreal x, qreal y, qreal animSec) {
    if (animSec > 0) {
        // Each axis animates only when its rounded target differs. An axis that is already there
        // has any running animation stopped, so that animation cannot pull the control away.
        if (w->x() != qRound(x)) AnimateFloat(w, "Position.X", x, animSec, atOut, itSinusoidal);
        else StopPropertyAnimation(w, "Position.X");
        if (w->y() != qRound(y)) AnimateFloat(w, "Position.Y", y, animSec, atOut, itSinusoidal);
        else StopPropertyAnimation(w, "Position.Y");
    } else {
        StopPropertyAnimation(w, "Position.X");
        StopPropertyAnimation(w, "Position.Y");
        w->move(qRound(x), qRound(y));
    }
}

// Sets the row's extent along the axis (the control's, else the layout record's).
void TuiList::SetControlExtent(TuiListNode* node, qreal extent) {
    const bool horz = FDirections == sdHorizontal;
    if (QWidget* w = node->FMainObj) {
        if (horz) w->resize(qRound(extent), w->height());
        else w->resize(w->width(), qRound(extent));
    } else if (horz) {
        node->FLayout.setWidth(extent);
    } else {
        node->FLayout.setHeight(extent);
    }
}

// Places one level of rows and returns the main-axis cursor after the last line. y is the
// main-axis cursor (an x position in horizontal lists), and x0 is the cross-axis start, where -1
// means padding plus margin. breadth is the width handed to child levels. p is the column the next
// row takes in the current line, m is the largest bottom reached by a child subtree in the line, g
// tells whether the line opened a model-name group, and colBottom holds each column's bottom.
qreal TuiList::PlaceRows(const QList<TuiListNode*>& rows, qreal y, qreal x0, qreal breadth, qreal animSec,
                         bool topLevel) {
    const bool horz = FDirections == sdHorizontal;
    const QMargins pad = FScroll ? FScroll->Padding() : QMargins();
    int p = 0;
    qreal m = 0;
    bool g = true;
    QVector<qreal> colBottom;
    for (int i = 0; i < rows.size(); ++i) {
        TuiListNode* row = rows[i];
        QWidget* w = row->FMainObj;
        // 1. Only rows that take room.
        const bool shown = (row->FDynamic && !w) ? row->FVisible : (w && row->Visible());
        if (!shown || row->FHidden || row->Outside) continue;
        // 2.-3.
        const QString nextName = i + 1 < rows.size() ? rows[i + 1]->ModelName : QString();
        int J = row->ColQty;
        qreal gc = GridSize, gl = GridSizeChild;
        if (row->NodeGridSize > -1) gc = gl = row->NodeGridSize;
        const QMargins cm = w ? MarginsOf(w) : QMargins();
        // 4. Available breadth.
        qreal A;
        // At top level the breadth is the scroll box's, less padding and margins. Child levels get
        // the parent's column width, and vertical ones add pad.right() back because step 6
        // subtracts it, so with J 1 a child column is breadth − LeftMargin.
        if (horz) {
            A = topLevel ? (FScroll ? FScroll->height() : 0) - pad.top() - pad.bottom() - row->TopMargin - cm.top() - cm.bottom()
                         : breadth;
        } else {
            A = topLevel ? (FScroll ? FScroll->width() : 0) - pad.left() - row->LeftMargin - cm.left() - cm.right()
                         : breadth + pad.right();
        }
        // 5. Columns.
        if (J == 0) {
            const qreal unit = horz ? row->OriginalHeight : row->OriginalWidth;
            // ColQty 0 fits as many columns as the original size allows: A 500 over OriginalWidth
            // 160 gives trunc(3.125) = 3, and a zero unit gives 1.
            J = unit > 0 ? int(std::trunc(A / unit)) : 1;
        }
        if (J < 1) J = 1;
        // colBottom only grows, so a row with more columns than earlier rows still finds a slot.
        // Column width example: A 500, J 3, gap 10, with no margin or padding, gives (500 − 20) /
        // 3 = 160.
        if (colBottom.size() < J) colBottom.resize(J);
        // 6. Column width.
        const qreal colW = horz ? (A - (J - 1) * gc - row->TopMargin - pad.bottom()) / J
                                : (A - (J - 1) * gc - row->LeftMargin - pad.right()) / J;
        // 7. Self-sizing row controls adapt first.
        if (TControl* c = KitControl(w)) {
            if (!horz && c->AdaptsHeight()) c->AdaptHeightNow();
            if (horz && c->AdaptsWidth()) c->AdaptWidthNow();
        }
        // 8.-10. Position, layout record, control.
        qreal px, py;
        if (horz) {
            // Horizontal lists swap the axes: the column offsets py by p·(colW + gap), the cursor
            // gives px, and the record's cross size is colW.
            py = (x0 >= 0 ? x0 : pad.top() + row->TopMargin) + p * (colW + gc);
            px = y;
            row->FLayout = QRectF(px, py, row->OriginalWidth, colW);
        } else {
            px = (x0 >= 0 ? x0 : pad.left() + row->LeftMargin) + p * (colW + gc);
            px += cm.left() + row->LeftMargin;
            y += cm.top() + row->TopMargin;
            py = y;
            row->FLayout = QRectF(px, py, colW, row->OriginalHeight);
        }
        if (w) {
            MoveControl(w, px, py, animSec);
            if (NodeAutoSize) {
                if (horz && w->height() != qRound(colW)) w->resize(w->width(), qRound(colW));
                if (!horz && w->width() != qRound(colW)) w->resize(qRound(colW), w->height());
            }
        }
        const qreal mainPos = horz ? px : py;
        const qreal crossPos = horz ? py : px;
        // 11. Bottom of the row.
        const qreal lineGap = topLevel ? gc : gl;
        qreal b = mainPos + RowExtent(row) + lineGap;
        // 12. Child rows.
        if (row->FHadChildren) {
            const qreal original = horz ? row->OriginalWidth : row->OriginalHeight;
            // With MainNodeBelow the control is first reset to its original extent, so h and the
            // children's start come from that size.
            if (row->MainNodeBelow) SetControlExtent(row, original);
            const qreal h = RowExtent(row);
            qreal c = PlaceRows(row->FChilds, mainPos + h + row->ChildOffset, crossPos, colW, animSec, false);
            if (!row->FChilds.isEmpty() && row->MainNodeBelow) {
                c += row->BelowMainHeight;
                // The control then grows to cover its children. With mainPos 100, children ending
                // at 400, BelowMainHeight 20 and gap 10, it gets 420 − 100 − 10 = 310, and never
                // less than the original.
                SetControlExtent(row, qMax(c - mainPos - gc, original));
            }
            // The row's bottom is at least its original height plus the gap; m keeps the tallest
            // subtree of the line.
            b = qMax(c, mainPos + row->OriginalHeight + gc);
            m = qMax(m, b);
        }
        // 13.
        colBottom[p] = b;
        ++p;
        // 14. End of a line.
        if (row->NewLine || p >= J || nextName != row->ModelName) {
            // Where the next line starts: within a group, a line ended early continues under the
            // previous column's bottom. Otherwise it starts under the tallest child subtree, else
            // under the row itself; a row of zero extent leaves y as it is.
            const qreal h = RowExtent(row);
            if (!g && p < J - 1) y = colBottom[p - 1];
            else if (m > 0) y = m;
            else if (h > 0) y = mainPos + h + gc;
            // Columns left empty by a short line continue below it, not under older rows.
            for (int k = p; k < J; ++k) colBottom[k] = qMax(colBottom[k], y);
            p = 0;
            m = 0;
            // g is true when the next line opens a new model-name group, and that keeps compaction
            // off for it.
            g = nextName != row->ModelName;
        } else if (horz) {
            y = mainPos;
        } else {
            y = mainPos - cm.top() - row->TopMargin;
        }
        // 15. Compaction: each column continues under its own row of the line before.
        if (CompactColumns && !g && p <= J - 1) y = colBottom[p];
    }
    // NodeAlign takes this value minus the start as the rows' total extent; when no row is shown,
    // y comes back unchanged.
    return y;
}

void TuiList::ScrollToLast() {
    if (AutoNodeAlign) NodeAlign(0.4);
    if (!FScroll) return;
    // Content size is refreshed after aligning, so MaxPosition counts the rows just placed.
    FScroll->UpdateContentSize();
    const QPointF end = FScroll->MaxPosition();
    FScroll->ScrollTo(end, true);
}
