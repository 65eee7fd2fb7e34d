// Computing random trees of the largest grid (2,000 segments) in the older
// supply editions: cold water to the 2001 review draft, hot water to GBJ15-88
// in hydraulic and in heat-loss mode.
#include <benchmark/benchmark.h>

#include "families/gs2/gs2_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "project/form_description.h"
#include "random_networks.h"

namespace {

void RunCompute(benchmark::State& state, vexal::CManageData& d) {
    vexal::test::TreeShape shape;
    shape.segments = 2000;
    shape.rowGaps = false;
    d.m_inputRows = vexal::test::RandomTreeRows(2000, shape, vexal::test::SupplyCells);
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
    state.counters["segments"] = static_cast<double>(d.m_inputRows.size());
}

void BM_DraftColdTree2000(benchmark::State& state) {
    vexal::CGS2ManageData d;
    RunCompute(state, d);
}
BENCHMARK(BM_DraftColdTree2000)->Unit(benchmark::kMillisecond);

void BM_GbjHotTree2000(benchmark::State& state) {
    vexal::CRS2ManageData d;
    d.Form()->ChooseItem(d, "CalType", static_cast<int>(state.range(0)));
    RunCompute(state, d);
}
BENCHMARK(BM_GbjHotTree2000)->Arg(0)->Arg(1)->ArgName("heatLoss")->Unit(benchmark::kMillisecond);

}  // namespace
