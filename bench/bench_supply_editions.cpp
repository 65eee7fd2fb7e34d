// Computing random trees of the largest grid (2,000 segments) in the older
// supply editions: cold water to the 2001 review draft, hot water to GBJ15-88
// in hydraulic and in heat-loss mode.
#include <benchmark/benchmark.h>

#include "families/gs2/gs2_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "compute_bench.h"
#include "project/form_description.h"

namespace {

void RunCompute(benchmark::State& state, vexal::CManageData& d) {
    d.m_inputRows = vexal::bench::TreeRows(2000, vexal::test::SupplyCells);
    vexal::bench::ComputeEachIteration(state, d);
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
