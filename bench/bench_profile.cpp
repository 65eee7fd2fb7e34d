// Profiles and DXF of 2,000-segment networks: the storm profile of a random
// tree (graph, critical path and sheet), the profile of a single run of
// 2,000 sewers (2,001 manholes in the data band), each written as DXF, and
// the network drawing of the random tree as DXF from its layout (the layout
// itself is the one the screen makes, timed in bench_drawing).
#include <benchmark/benchmark.h>

#include "compute_bench.h"
#include "drawing/network_layout.h"
#include "drawing/network_sheet.h"
#include "drawing/sheet_dxf.h"
#include "families/swy/swy_manage_data.h"
#include "profile/profile_sheet.h"
#include "project/family_table.h"
#include "text/text.h"

namespace {

std::unique_ptr<vexal::CManageData> Computed(vexal::RowList rows) {
    vexal::CSWYManageData raw;
    raw.m_nCalType = 2;  // detailed: flows, sizes and levels
    raw.m_inputRows = std::move(rows);
    std::string error;
    if (!raw.Compute(error)) return nullptr;
    auto result = vexal::CreateData(vexal::CSWYManageData::kBase + 1);
    raw.CopyResult(*result);
    result->m_nManageType = vexal::CSWYManageData::kBase + 1;
    return result;
}

std::unique_ptr<vexal::CManageData> RandomTree() {
    return Computed(vexal::bench::TreeRows(2000, vexal::test::OutdoorStormCells));
}

// 2,000 sewers one after the other, 30 m each, on ground falling gently.
std::unique_ptr<vexal::CManageData> OneRun() {
    vexal::RowList rows;
    for (int k = 0; k < 2000; ++k) {
        vexal::SegmentRow r;
        r.row = k + 1;
        const std::string cells[] = {vexal::Format("%d", k + 1), vexal::Format("%d", k + 2), "30",
                                     vexal::Format("%.2f", 100 - 0.01 * k), "500", "0.9"};
        for (size_t c = 0; c < std::size(cells); ++c) r.cells.Set(c + 1, cells[c]);
        rows.push_back(r);
    }
    return Computed(std::move(rows));
}

void Profile(benchmark::State& state, const vexal::CManageData* result, bool dxf) {
    if (!result) return state.SkipWithError("compute failed");
    std::string error, data;
    size_t band = 0;
    for (auto _ : state) {
        vexal::DrawingSheet sheet;
        if (!vexal::BuildProfileSheet(*result, {}, sheet, error)) return state.SkipWithError(error.c_str());
        if (dxf && !vexal::SheetToDxf(sheet, data, error)) return state.SkipWithError(error.c_str());
        band = sheet.texts.size();
        benchmark::DoNotOptimize(sheet.lines.data());
    }
    state.counters["texts"] = static_cast<double>(band);
    state.counters["bytes"] = static_cast<double>(data.size());
}

void BM_StormProfileTree2000(benchmark::State& state) { Profile(state, RandomTree().get(), false); }
BENCHMARK(BM_StormProfileTree2000)->Unit(benchmark::kMillisecond);

void BM_StormProfileDxfTree2000(benchmark::State& state) { Profile(state, RandomTree().get(), true); }
BENCHMARK(BM_StormProfileDxfTree2000)->Unit(benchmark::kMillisecond);

void BM_StormProfileRun2000(benchmark::State& state) { Profile(state, OneRun().get(), false); }
BENCHMARK(BM_StormProfileRun2000)->Unit(benchmark::kMillisecond);

void BM_StormProfileDxfRun2000(benchmark::State& state) { Profile(state, OneRun().get(), true); }
BENCHMARK(BM_StormProfileDxfRun2000)->Unit(benchmark::kMillisecond);

void BM_NetworkDxf2000(benchmark::State& state) {
    auto result = RandomTree();
    if (!result) return state.SkipWithError("compute failed");
    const vexal::NetworkGraph graph = vexal::SystemGraph(*result);
    vexal::NetworkLayout layout;
    std::string error, data;
    if (!vexal::LayoutNetworkGraph(graph, layout, error)) return state.SkipWithError(error.c_str());
    for (auto _ : state) {
        const vexal::DrawingSheet sheet = vexal::NetworkSheet(graph, layout, "雨水", "bench.vxl");
        if (!vexal::SheetToDxf(sheet, data, error)) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["bytes"] = static_cast<double>(data.size());
}
BENCHMARK(BM_NetworkDxf2000)->Unit(benchmark::kMillisecond);

}  // namespace
