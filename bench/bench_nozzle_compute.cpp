// Computing water spray and drencher networks: a random tree of the largest
// grid (2,000 segments) of each, run by the shared nozzle method.
#include <benchmark/benchmark.h>

#include "families/sm/sm_manage_data.h"
#include "families/spw/spw_manage_data.h"
#include "random_networks.h"

namespace {

template <class D>
void ComputeTree2000(benchmark::State& state, const vexal::test::CellFiller& cells) {
    D d;
    vexal::test::TreeShape shape;
    shape.segments = 2000;
    shape.rowGaps = false;
    d.m_inputRows = vexal::test::RandomTreeRows(2000, shape, cells);
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
    state.counters["segments"] = static_cast<double>(d.m_inputRows.size());
}

void BM_SprayTree2000(benchmark::State& state) {
    ComputeTree2000<vexal::CSPWManageData>(state, vexal::test::SprinklerCells);
}
BENCHMARK(BM_SprayTree2000)->Unit(benchmark::kMillisecond);

void BM_DrencherTree2000(benchmark::State& state) {
    ComputeTree2000<vexal::CSMManageData>(state, vexal::test::DrencherCells);
}
BENCHMARK(BM_DrencherTree2000)->Unit(benchmark::kMillisecond);

}  // namespace
