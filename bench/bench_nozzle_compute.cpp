// Computing water spray and drencher networks: a random tree of the largest
// grid (2,000 segments) of each, run by the shared nozzle method.
#include <benchmark/benchmark.h>

#include "compute_bench.h"
#include "families/sm/sm_manage_data.h"
#include "families/spw/spw_manage_data.h"

namespace {

template <class D>
void ComputeTree2000(benchmark::State& state, const vexal::test::CellFiller& cells) {
    D d;
    d.m_inputRows = vexal::bench::TreeRows(2000, cells);
    vexal::bench::ComputeEachIteration(state, d);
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
