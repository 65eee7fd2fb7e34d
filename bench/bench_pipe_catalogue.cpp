// The pipe catalogue as the calculators use it: a selection per segment, then
// a sizing look-up.
#include <benchmark/benchmark.h>

#include "refdata/pipe_catalogue.h"

namespace {

// Two families alternating on the shared catalogue: every selection parses.
void BM_SelectMaterialSwitching(benchmark::State& state) {
    vexal::CPipeCatalogue cat;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cat.SelectMaterial("普通镀锌钢管"));
        benchmark::DoNotOptimize(cat.SelectMaterial("给水塑料管(UPVC)0.6MPa"));
    }
}
BENCHMARK(BM_SelectMaterialSwitching);

// One calculator reselecting its own material: the current-code test makes it free.
void BM_SelectMaterialSame(benchmark::State& state) {
    vexal::CPipeCatalogue cat;
    for (auto _ : state) benchmark::DoNotOptimize(cat.SelectMaterial("普通镀锌钢管"));
}
BENCHMARK(BM_SelectMaterialSame);

// Flows from small branches to mains, so every pass is exercised.
void BM_SizeForFlow(benchmark::State& state) {
    vexal::CPipeCatalogue cat;
    if (!cat.SelectMaterial("给水塑料管(UPVC)0.6MPa")) state.SkipWithError("no such material");
    double q = 0.05;
    for (auto _ : state) {
        int dn = 0;
        double calc = 0;
        benchmark::DoNotOptimize(cat.SizeForFlow(q, vexal::VelocityScheme::B, dn, calc));
        benchmark::DoNotOptimize(dn);
        benchmark::DoNotOptimize(calc);
        q = q < 200 ? q * 1.1 : 0.05;
    }
}
BENCHMARK(BM_SizeForFlow);

}  // namespace
