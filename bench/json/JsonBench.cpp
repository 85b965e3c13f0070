// The JSON helper over a 1 MB reply of 1,000 records: KeyCount, and the
// usual Eof/Next loop reading 5 fields of every record (each read rescans
// the text from its start).
#include "dati/EasyJSON.h"

#include <benchmark/benchmark.h>

namespace {

// The 880-character filler in every record is what brings the text to about 1 MB.
QString Risposta() {
    TEasyJSON builder;
    builder.AddKey("esito", "OK");
    builder.BeginArrayKey("righe");
    const QString riempitivo(880, QLatin1Char('x'));
    for (int i = 0; i < 1000; ++i) {
        // Called only between records, so the first record follows BeginArrayKey directly.
        if (i > 0)
            builder.NextArrayKey();
        builder.AddKey("id", i);
        builder.AddKey("nome", QStringLiteral("Applicazione %1").arg(i));
        builder.AddKey("prezzo", 10.5 + i);
        builder.AddKey("attivo", i % 2 == 0);
        builder.AddKey("data", QStringLiteral("2024-03-15T10:20:30.000Z"));
        builder.AddKey("note", riempitivo);
    }
    builder.EndArrayKey(true);
    return builder.GetJson();
}

// Built on the first call and reused by every benchmark, so later calls only return the same text.
const QString& Testo() {
    static const QString testo = Risposta();
    return testo;
}

void BM_SetJSONString(benchmark::State& state) {
    TEasyJSON json;
    for (auto _ : state)
        json.SetJSONString(Testo());
    // Set after the loop, so the UTF-8 conversion is not part of the timed work.
    state.counters["bytes"] = double(Testo().toUtf8().size());
}

void BM_KeyCount(benchmark::State& state) {
    TEasyJSON json(Testo());
    int conta = 0;
    // The assignment inside DoNotOptimize keeps the call from being dropped. The check after the
    // loop sees the last result, which must be one "nome" per record.
    for (auto _ : state)
        benchmark::DoNotOptimize(conta = json.KeyCount("nome"));
    if (conta != 1000)
        state.SkipWithError("wrong count");
}

void BM_EofNextLoop5Fields(benchmark::State& state) {
    TEasyJSON json(Testo());
    for (auto _ : state) {
        int righe = 0;
        while (!json.Eof("nome")) {
            benchmark::DoNotOptimize(json.iCampo("id"));
            benchmark::DoNotOptimize(json.sCampo("nome"));
            benchmark::DoNotOptimize(json.fCampo("prezzo"));
            benchmark::DoNotOptimize(json.bCampo("attivo"));
            benchmark::DoNotOptimize(json.dCampo("data"));
            json.Next();
            ++righe;
        }
        if (righe != 1000)
            state.SkipWithError("wrong loop");
    }
}

}  // namespace

BENCHMARK(BM_SetJSONString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyCount)->Unit(benchmark::kMillisecond);
// Runs one iteration only: the Eof/Next cursor of json is never reset, so a second pass would
// start at the end, read no rows and fail the row check.
BENCHMARK(BM_EofNextLoop5Fields)->Unit(benchmark::kMillisecond)->Iterations(1);
