// Computing cold-water networks: the largest grid (2,000 segments) as a main
// line with branches, and a 100,000-segment chain.
#include <benchmark/benchmark.h>

#include "families/gs3/gs3_manage_data.h"
#include "text/text.h"

namespace {

vexal::SegmentRow Row(int row, const std::string& front, const std::string& back) {
    vexal::SegmentRow r;
    r.row = row;
    r.cells[1] = front;
    r.cells[2] = back;
    r.cells[3] = "2.5";
    r.cells[4] = "3.0";
    return r;
}

// A main line of `main` segments with a two-segment branch into every node.
void FillTree(vexal::CGS3ManageData& d, int segments) {
    int main = segments / 3;
    int row = 1;
    for (int i = 0; i < main; ++i) d.m_inputRows.push_back(Row(row++, vexal::Format("M%d", i), vexal::Format("M%d", i + 1)));
    for (int i = 1; row + 1 <= segments && i < main; ++i) {
        d.m_inputRows.push_back(Row(row++, vexal::Format("B%d", i), vexal::Format("C%d", i)));
        d.m_inputRows.push_back(Row(row++, vexal::Format("C%d", i), vexal::Format("M%d", i)));
    }
}

void FillChain(vexal::CGS3ManageData& d, int segments) {
    for (int i = 0; i < segments; ++i)
        d.m_inputRows.push_back(Row(i + 1, vexal::Format("%d", i), vexal::Format("%d", i + 1)));
}

void BM_ComputeTree2000(benchmark::State& state) {
    vexal::CGS3ManageData d;
    FillTree(d, 2000);
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
}
BENCHMARK(BM_ComputeTree2000)->Unit(benchmark::kMillisecond);

void BM_ComputeChain100k(benchmark::State& state) {
    vexal::CGS3ManageData d;
    FillChain(d, 100000);
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
}
BENCHMARK(BM_ComputeChain100k)->Unit(benchmark::kMillisecond);

}  // namespace
