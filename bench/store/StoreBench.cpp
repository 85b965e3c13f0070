// Store benchmark (not a test) on a 5,000-application catalogue (its import
// is measured by bench/catalog):
//  1. a grid rebuild with a search text (goal: under 100 ms);
//  2. a scroll from top to bottom, counting the card controls alive at each
//     step (goal: bounded by what is near the view, not by the catalogue);
// and the peak memory (VmHWM).
#include "catalog/ItemApps.h"
#include "pages/FmStore.h"
#include "ui/kit/Animator.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include "CatalogoApps.h"
#include "MemoriaPicco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <class F>
double MedianaMs(int volte, F&& f) {
    std::vector<double> tempi;
    for (int i = 0; i < volte; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tempi.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(tempi.begin(), tempi.end());
    return tempi[tempi.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString testo = CatalogoAppsBench();
    std::printf("catalogue: %d applications, %lld characters\n", kApplicazioniBench, static_cast<long long>(testo.size()));

    // The page on that catalogue.
    ItemApps = new TItemApps;
    ItemApps->ImportJson(testo, true);
    TfmStore pagina;
    pagina.resize(1100, 700);
    pagina.InitFrame(nullptr, nullptr);
    pagina.show();
    QTest::qWait(50);
    SetAnimationsEnabled(true);
    pagina.tmAggiornaTimer();
    QTest::qWait(300);
    std::printf("grid: %d cards, %d live card controls after the first rebuild\n", pagina.uiList->Count(),
                int(std::count_if(pagina.uiList->Nodes().begin(), pagina.uiList->Nodes().end(),
                                   [](TuiListNode* n) { return n->MainObj() != nullptr; })));
    const QStringList ricerche = {QStringLiteral("cassa"), QStringLiteral("magazzino codice12"),
                                  QStringLiteral("APPLICAZIONE 49"), QStringLiteral("nessuna")};
    for (const QString& q : ricerche) {
        pagina.etRicerca->setText(q);
        const double ms = MedianaMs(5, [&] {
            pagina.tmAggiornaTimer();
            QCoreApplication::processEvents();
        });
        std::printf("rebuild with search \"%s\": %d cards in %.1f ms (goal under 100 ms)\n", qPrintable(q),
                    pagina.uiList->Count(), ms);
    }
    pagina.etRicerca->clear();
    pagina.tmAggiornaTimer();
    QTest::qWait(300);
    int massimo = 0, passi = 0;
    QElapsedTimer t;
    t.start();
    const qreal fine = pagina.psList->MaxPosition().y();
    for (qreal y = 0; y <= fine; y += 400, ++passi) {
        pagina.psList->ScrollTo(QPointF(0, y), false);
        pagina.uiList->UpdateVisibleInScroll();
        QCoreApplication::processEvents();
        int vive = 0;
        for (TuiListNode* n : pagina.uiList->Nodes()) vive += n->MainObj() != nullptr;
        massimo = qMax(massimo, vive);
    }
    std::printf("scroll: %d cards, %d steps of 400 px in %lld ms, live card controls at most %d\n",
                pagina.uiList->Count(), passi, static_cast<long long>(t.elapsed()), massimo);
    std::printf("peak memory: %ld MiB\n", PeakKiB() / 1024);
    pagina.ReleaseFrame();
    delete ItemApps;
    ItemApps = nullptr;
    return 0;
}
