// Catalogue import benchmark (not a test): the 5,000-application catalogue
// read into the catalogue model, against a plain RapidJSON DOM parse of the
// same UTF-16 text. The two alternate within each round, so that a busy
// machine slows both alike; the figure is the median of the rounds' ratios.
// Goal: at most 3 times the DOM parse.
//   bench_catalog [ROUNDS]   (11 by default, at least 5)
#include "catalog/ItemApps.h"

#include "CatalogoApps.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <rapidjson/document.h>
#include <rapidjson/encodings.h>
#include <vector>

namespace {

using Utf16 = rapidjson::UTF16<char16_t>;

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double ParseDom(const QString& testo) {
    QElapsedTimer t;
    t.start();
    rapidjson::GenericDocument<Utf16> d;
    rapidjson::GenericStringStream<Utf16> flusso(reinterpret_cast<const char16_t*>(testo.utf16()));
    d.ParseStream(flusso);
    if (d.HasParseError() || d[u"App"].Size() != kApplicazioniBench) std::abort();
    return Ms(t);
}

double Importa(const QString& testo, TItemApps& modello) {
    QElapsedTimer t;
    t.start();
    modello.ImportJson(testo, true);
    if (modello.App.size() != kApplicazioniBench) std::abort();
    return Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int giri = std::max(5, argc > 1 ? std::atoi(argv[1]) : 11);
    const QString testo = CatalogoAppsBench();
    std::printf("catalogue: %d applications, %lld characters, %d rounds\n", kApplicazioniBench,
                static_cast<long long>(testo.size()), giri);
    TItemApps modello;
    Importa(testo, modello);  // warm-up: first allocations, code paged in
    std::vector<double> dom, importa, rapporti;
    for (int i = 0; i < giri; ++i) {
        // Which of the two runs first alternates, so neither always gets the warmer cache.
        double d = 0, m = 0;
        if (i % 2) {
            m = Importa(testo, modello);
            d = ParseDom(testo);
        } else {
            d = ParseDom(testo);
            m = Importa(testo, modello);
        }
        dom.push_back(d);
        importa.push_back(m);
        rapporti.push_back(m / d);
    }
    std::printf("dom_parse_ms_median %.1f\nimport_ms_median %.1f\nratio_min %.2f\nratio_max %.2f\n", Mediana(dom),
                Mediana(importa), *std::min_element(rapporti.begin(), rapporti.end()),
                *std::max_element(rapporti.begin(), rapporti.end()));
    std::printf("ratio_median %.2f (goal at most 3)\n", Mediana(rapporti));
    return 0;
}
