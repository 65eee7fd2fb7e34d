// Computing cold-water networks: a random tree of the largest grid (2,000
// segments, about 570 far ends), a random tree of 100,000 segments and a
// 100,000-segment chain.
#include <benchmark/benchmark.h>

#include "compute_bench.h"
#include "families/gs3/gs3_manage_data.h"
#include "text/text.h"

namespace {

// Row i runs from node i to node i + 1, so the segments form one unbranched path, 100,000 segments
// over 100,001 nodes. Every row holds the same 2.5 and 3.0 in columns 3 and 4, and row numbers
// start at 1.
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

// The rows are built before ComputeEachIteration is called, and the 2,000 and 100,000 runs differ
// only in their segment count.
void ComputeRandomTree(benchmark::State& state, int segments) {
    vexal::CGS3ManageData d;
    d.m_inputRows = vexal::bench::TreeRows(segments, vexal::test::SupplyCells);
    vexal::bench::ComputeEachIteration(state, d);
}

void BM_ComputeTree2000(benchmark::State& state) { ComputeRandomTree(state, 2000); }
BENCHMARK(BM_ComputeTree2000)->Unit(benchmark::kMillisecond);

void BM_ComputeRandomTree100k(benchmark::State& state) { ComputeRandomTree(state, 100000); }
BENCHMARK(BM_ComputeRandomTree100k)->Unit(benchmark::kMillisecond);

void BM_ComputeChain100k(benchmark::State& state) {
    vexal::CGS3ManageData d;
    FillChain(d, 100000);
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_ComputeChain100k)->Unit(benchmark::kMillisecond);

}  // namespace
