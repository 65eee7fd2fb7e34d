// Computing cold-water networks: a random tree of the largest grid (2,000
// segments, about 570 far ends), a random tree of 100,000 segments and a
// 100,000-segment chain.
#include <benchmark/benchmark.h>

#include "families/gs3/gs3_manage_data.h"
#include "random_networks.h"
#include "text/text.h"

namespace {

void FillChain(vexal::CGS3ManageData& d, int segments) {
    for (int i = 0; i < segments; ++i) {
        vexal::SegmentRow r;
        r.row = i + 1;
        r.cells.Set(1, vexal::Format("%d", i));
        r.cells.Set(2, vexal::Format("%d", i + 1));
        r.cells.Set(3, "2.5");
        r.cells.Set(4, "3.0");
        d.m_inputRows.push_back(r);
    }
}

void RunCompute(benchmark::State& state, vexal::CGS3ManageData& d) {
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
    state.counters["segments"] = static_cast<double>(d.m_inputRows.size());
}

void ComputeRandomTree(benchmark::State& state, int segments) {
    vexal::CGS3ManageData d;
    vexal::test::TreeShape shape;
    shape.segments = segments;
    shape.rowGaps = false;
    d.m_inputRows = vexal::test::RandomTreeRows(2000, shape, vexal::test::SupplyCells);
    RunCompute(state, d);
}

void BM_ComputeTree2000(benchmark::State& state) { ComputeRandomTree(state, 2000); }
BENCHMARK(BM_ComputeTree2000)->Unit(benchmark::kMillisecond);

void BM_ComputeRandomTree100k(benchmark::State& state) { ComputeRandomTree(state, 100000); }
BENCHMARK(BM_ComputeRandomTree100k)->Unit(benchmark::kMillisecond);

void BM_ComputeChain100k(benchmark::State& state) {
    vexal::CGS3ManageData d;
    FillChain(d, 100000);
    RunCompute(state, d);
}
BENCHMARK(BM_ComputeChain100k)->Unit(benchmark::kMillisecond);

}  // namespace
