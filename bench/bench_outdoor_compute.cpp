// Computing outdoor sewage and storm networks: a random tree of 2,000 sewers
// of each, in the detailed modes (every sewer sized, levels carried down).
#include <benchmark/benchmark.h>

#include "compute_bench.h"
#include "families/sww/sww_manage_data.h"
#include "families/swy/swy_manage_data.h"

namespace {

template <class D>
void ComputeTree2000(benchmark::State& state, const vexal::test::CellFiller& cells) {
    D d;
    d.m_nCalType = 2;  // detailed: the rows' own loads
    d.m_inputRows = vexal::bench::TreeRows(2000, cells);
    vexal::bench::ComputeEachIteration(state, d);
    state.SetLabel(d.ComputeWarning().empty() ? "all sized" : "with sizing warnings");
}

void BM_OutdoorSewageTree2000(benchmark::State& state) {
    ComputeTree2000<vexal::CSWWManageData>(state, vexal::test::OutdoorSewageCells);
}
BENCHMARK(BM_OutdoorSewageTree2000)->Unit(benchmark::kMillisecond);

void BM_OutdoorStormTree2000(benchmark::State& state) {
    ComputeTree2000<vexal::CSWYManageData>(state, vexal::test::OutdoorStormCells);
}
BENCHMARK(BM_OutdoorStormTree2000)->Unit(benchmark::kMillisecond);

}  // namespace
