// The network drawing and "检查全部" on the largest grid: a random cold-water
// tree of 2,000 segments (about 570 far ends), computed, then its graph, its
// layout (also of 250 to 20,000 segments, the most that is drawn) and its SVG;
// check-all of the raw 2,000 rows, clean and with a problem in every tenth row.
#include <benchmark/benchmark.h>

#include "check/check_all.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"
#include "families/gs3/gs3_manage_data.h"
#include "project/family_table.h"
#include "random_networks.h"

namespace {

// Builds the unsolved input: shape.segments follows the argument, while the first argument to
// RandomTreeRows stays 2000 at every size and row gaps are turned off.
std::unique_ptr<vexal::CGS3ManageData> RawTree(int segments = 2000) {
    auto d = std::make_unique<vexal::CGS3ManageData>();
    vexal::test::TreeShape shape;
    shape.segments = segments;
    shape.rowGaps = false;
    d->m_inputRows = vexal::test::RandomTreeRows(2000, shape, vexal::test::SupplyCells);
    return d;
}

// Computes the raw tree and copies its result into a new object of type code kBase + 1. A failed
// compute returns nullptr, which each caller turns into a skipped benchmark.
std::unique_ptr<vexal::CManageData> ResultTree(int segments = 2000) {
    auto raw = RawTree(segments);
    std::string error;
    if (!raw->Compute(error)) return nullptr;
    auto result = vexal::CreateData(vexal::CGS3ManageData::kBase + 1);
    raw->CopyResult(*result);
    result->m_nManageType = vexal::CGS3ManageData::kBase + 1;
    return result;
}

void BM_Graph2000(benchmark::State& state) {
    auto result = ResultTree();
    if (!result) return state.SkipWithError("compute failed");
    // Only SystemGraph is timed here, because the compute is done once before the loop.
    for (auto _ : state) benchmark::DoNotOptimize(vexal::SystemGraph(*result).edges.data());
}
BENCHMARK(BM_Graph2000)->Unit(benchmark::kMillisecond);

// The computed tree of state.range(0) segments, laid out.
void BM_Layout(benchmark::State& state) {
    auto result = ResultTree(static_cast<int>(state.range(0)));
    if (!result) return state.SkipWithError("compute failed");
    // The graph is built once, so each iteration times only the layout, written into a fresh
    // NetworkLayout.
    const vexal::NetworkGraph graph = vexal::SystemGraph(*result);
    std::string error;
    for (auto _ : state) {
        vexal::NetworkLayout layout;
        if (!vexal::LayoutNetworkGraph(graph, layout, error)) {
            state.SkipWithError(error.c_str());
            // The loop is left as soon as SkipWithError is called, so a failing layout is not run
            // again.
            break;
        }
        benchmark::DoNotOptimize(layout.edges.data());
    }
}
BENCHMARK(BM_Layout)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Svg2000(benchmark::State& state) {
    auto result = ResultTree();
    if (!result) return state.SkipWithError("compute failed");
    const vexal::NetworkGraph graph = vexal::SystemGraph(*result);
    std::string svg, error;
    for (auto _ : state) {
        if (!vexal::RenderNetworkGraph(graph, "svg", svg, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(svg.data());
    }
    // With three iterations fixed, this counter reports the size of the SVG from the last one.
    state.counters["bytes"] = static_cast<double>(svg.size());
}
BENCHMARK(BM_Svg2000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CheckAllClean2000(benchmark::State& state) {
    auto raw = RawTree();
    for (auto _ : state) benchmark::DoNotOptimize(vexal::CheckAll(*raw).size());
}
BENCHMARK(BM_CheckAllClean2000)->Unit(benchmark::kMillisecond);

void BM_CheckAllFaulty2000(benchmark::State& state) {
    auto raw = RawTree();
    // Puts "nan" in column 3 of rows 0, 10, 20 and so on, which is 200 of the 2,000 rows.
    for (size_t k = 0; k < raw->m_inputRows.size(); k += 10) raw->m_inputRows[k].cells.Set(3, "nan");
    size_t problems = 0;
    for (auto _ : state) benchmark::DoNotOptimize(problems = vexal::CheckAll(*raw).size());
    // The problem count reported is the one from the last iteration.
    state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_CheckAllFaulty2000)->Unit(benchmark::kMillisecond);

}  // namespace
