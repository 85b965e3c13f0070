// Bound-list benchmark (not a test): 5,000 rows of one template added in one
// batch and laid out, with and without dynamic rows; then a scroll from top to
// bottom with dynamic rows, counting the row controls alive at each step.
// Prints time, live controls and peak memory (VmHWM).
#include "ui/controls/UiText.h"
#include "ui/kit/Animator.h"
#include "ui/kit/Rectangle.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include "MemoriaPicco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstdio>

namespace {

constexpr int Rows = 5000;

// One test page: a 480×700 form holding a scroll box and a 460×64 row template, plus a list bound
// to that scroll box with the template as its node model.
struct Page {
    TControl form;
    TScrollBox* scroll = new TScrollBox(&form);
    TuiList list;
    TRectangle* ex = new TRectangle(&form);

    explicit Page(bool dynamic) {
        form.resize(480, 700);
        scroll->setGeometry(0, 0, 480, 700);
        ex->setObjectName("exRow");
        ex->resize(460, 64);
        ex->SetRadius(10);
        for (const char* n : {"txNome", "txDescr", "txVersione"}) {
            auto* t = new TuiText(ex);
            t->setObjectName(n);
            // Stacks the three texts 18 px apart by the third letter of the name: txNome ('N') at
            // y 6, txDescr ('D') at 24, and txVersione ('V') at 42.
            t->setGeometry(12, 6 + 18 * (n[2] == 'D') + 36 * (n[2] == 'V'), 300, 18);
        }
        list.SetScroll(scroll);
        list.GridSize = 8;
        list.DynamicNodeCreation = dynamic;
        // Writes into txNome the same text that Fill sets, taking it from the row's ItemID.
        list.OnNodeCreation = [](QObject*, TuiListNode* n, bool) {
            n->SetsValoreName("txNome", QStringLiteral("Applicazione %1").arg(n->ItemID));
        };
        list.NewNodeModel(ex);
    }

    qint64 Fill() {
        QElapsedTimer t;
        t.start();
        // The 5,000 adds sit between BeginUpdate and EndUpdate, and the timing covers both the
        // adds and the layout.
        list.BeginUpdate();
        for (int i = 0; i < Rows; ++i) {
            TuiListNode* n = list.Add(ex);
            n->ItemID = i;
            n->SetsValoreName("txNome", QStringLiteral("Applicazione %1").arg(i));
        }
        list.EndUpdate();
        return t.elapsed();
    }

    // Counts the rows whose node has a control built (MainObj not null).
    int Live() const {
        int n = 0;
        for (TuiListNode* r : list.Nodes()) n += r->MainObj() != nullptr;
        return n;
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetAnimationsEnabled(false);
    // VmHWM only grows, so this figure and every later one include all memory used before it.
    const long base = PeakKiB();
    {
        Page dynamic(true);
        const qint64 fill = dynamic.Fill();
        std::printf("dynamic rows: %d rows added and laid out in %lld ms; live row controls %d; NodesHeight %.0f\n",
                    Rows, static_cast<long long>(fill), dynamic.Live(), dynamic.list.NodesHeight());
        QElapsedTimer t;
        t.start();
        int maxLive = 0, steps = 0;
        const qreal end = dynamic.scroll->MaxPosition().y();
        // Steps of 350 px up to and including the end: an end of 1,000 gives y 0, 350 and 700,
        // which is three steps.
        for (qreal y = 0; y <= end; y += 350, ++steps) {
            dynamic.scroll->ScrollTo(QPointF(0, y), false);
            // Called after each ScrollTo so that the live-control count reflects the new position.
            dynamic.list.UpdateVisibleInScroll();
            maxLive = qMax(maxLive, dynamic.Live());
        }
        std::printf("dynamic rows: scrolled top to bottom in %d steps of 350 px in %lld ms; live row controls at most %d\n",
                    steps, static_cast<long long>(t.elapsed()), maxLive);
        std::printf("dynamic rows: peak memory %ld MiB (%ld MiB before)\n", PeakKiB() / 1024, base / 1024);
    }
    {
        // The dynamic page is gone here, but its peak stays in VmHWM, so this block's peak is at
        // least the first block's.
        Page full(false);
        const qint64 fill = full.Fill();
        std::printf("all rows with controls: %d rows added and laid out in %lld ms; live row controls %d\n", Rows,
                    static_cast<long long>(fill), full.Live());
        QElapsedTimer t;
        t.start();
        // A second layout, timed alone, with every row already holding its controls.
        full.list.NodeAlign(0);
        std::printf("all rows with controls: one more layout in %lld ms; peak memory %ld MiB\n",
                    static_cast<long long>(t.elapsed()), PeakKiB() / 1024);
    }
    return 0;
}
