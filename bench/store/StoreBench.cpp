// Store benchmark (not a test) on a 5,000-application catalogue:
//  1. import into the catalogue model against a plain RapidJSON DOM parse of
//     the same text (goal: at most 5 times);
//  2. a grid rebuild with a search text (goal: under 100 ms);
//  3. a scroll from top to bottom, counting the card controls alive at each
//     step (goal: bounded by what is near the view, not by the catalogue);
// and the peak memory (VmHWM).
#include "catalog/ItemApps.h"
#include "pages/FmStore.h"
#include "ui/kit/Animator.h"
#include "ui/kit/ScrollBox.h"
#include "ui/list/UiList.h"

#include "MemoriaPicco.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <rapidjson/document.h>
#include <rapidjson/encodings.h>
#include <vector>

namespace {

constexpr int Applicazioni = 5000;

QString Catalogo() {
    static const char* const categorie[] = {"RETAIL", "RISTORAZIONE", "PLANNING", "MOBILE|RETAIL", "MODULO", "UTILITY"};
    QString t = QStringLiteral("{\"Distribution\":\"BENCH\",\"App\":[");
    for (int i = 0; i < Applicazioni; ++i) {
        if (i) t += u',';
        t += QStringLiteral(
                 "{\"codeapp\":\"A%1\",\"name\":\"Applicazione %1\",\"description\":\"Gestione di cassa, magazzino e "
                 "ordini per il punto vendita numero %1, con fatturazione elettronica.\",\"apptype\":\"W\","
                 "\"disabled\":0,\"TagSearch\":[\"cassa\",\"negozio\"],\"categories\":[\"RETAIL\"],\"version\":\"21.05\","
                 "\"website\":\"https://www.example.com/a%1\",\"storeSheet\":\"a%1.html\",\"logoName\":\"\","
                 "\"screenName\":\"\",\"FileExe\":\"App%1.exe\",\"ColorApp\":4281545523,\"categoriesst\":\"%2\","
                 "\"tagsearchst\":\"cassa, magazzino; codice%1\",\"isFree\":%3,\"isHelpDesk\":false}")
                 .arg(i)
                 .arg(QLatin1String(categorie[i % 6]))
                 .arg(i % 3 == 0 ? QStringLiteral("true") : QStringLiteral("0"));
    }
    t += QStringLiteral("],\"AppCategory\":[{\"Category\":\"RETAIL\"}]}");
    return t;
}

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
    const QString testo = Catalogo();
    std::printf("catalogue: %d applications, %lld characters\n", Applicazioni, static_cast<long long>(testo.size()));

    // 1. Import against a DOM parse of the same UTF-16 text.
    const double dom = MedianaMs(7, [&] {
        rapidjson::GenericDocument<rapidjson::UTF16<char16_t>> d;
        rapidjson::GenericStringStream<rapidjson::UTF16<char16_t>> flusso(reinterpret_cast<const char16_t*>(testo.utf16()));
        d.ParseStream(flusso);
        if (d.HasParseError() || d[u"App"].Size() != Applicazioni) std::abort();
    });
    TItemApps modello;
    const double importa = MedianaMs(7, [&] {
        modello.ImportJson(testo, true);
        if (modello.App.size() != Applicazioni) std::abort();
    });
    std::printf("import: %.1f ms, RapidJSON DOM parse %.1f ms, ratio %.2f (goal at most 5)\n", importa, dom,
                importa / dom);

    // 2. and 3. The page on that catalogue.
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
