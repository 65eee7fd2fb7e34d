// The fixture tools recompute on every change the engineer makes: the
// fixture-unit sum with Uo, and the simplified design flow with its table
// over every size of a material.
#include <benchmark/benchmark.h>

#include "tools/fixture_units.h"
#include "tools/simple_flow.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"

namespace {

void BM_FixtureUnitPresetAndUo(benchmark::State& state) {
    vexal::FixtureUnitState s = vexal::NewFixtureUnitState(*vexal::FixtureUnitFamilyOf(141));
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexal::ApplyFixturePreset(s, 1));
        vexal::ComputeUo(s);
        benchmark::DoNotOptimize(s.uo);
    }
}
BENCHMARK(BM_FixtureUnitPresetAndUo);

// "计  算" on a full grid of 27 fittings, then the table in each material.
void BM_SimpleFlowComputeAndTable(benchmark::State& state) {
    vexal::CPipeCatalogue catalogue;
    vexal::SimpleFlowState s;
    for (size_t i = 0; i < 27; ++i) vexal::AddSimpleFitting(s, i);
    for (auto& r : s.rows) r.count = "3";
    s.timesRadio = 1;
    const int materials = static_cast<int>(vexal::materials::Supply().size());
    int m = 0;
    for (auto _ : state) {
        s.material = m++ % materials;
        benchmark::DoNotOptimize(vexal::ComputeDesignFlow(s));
        vexal::tools::ToolTable table;
        std::string error;
        benchmark::DoNotOptimize(vexal::BuildSimpleFlowTable(s, catalogue, table, error));
    }
}
BENCHMARK(BM_SimpleFlowComputeAndTable);

}  // namespace
