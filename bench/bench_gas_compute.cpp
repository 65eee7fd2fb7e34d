// Computing heptafluoropropane and carbon dioxide networks of the largest
// grid (2,000 segments): a 400-segment main line whose every node takes a
// branch run of four segments, a nozzle at the far end of each run.
#include <benchmark/benchmark.h>

#include <string>

#include "compute_bench.h"
#include "families/co2/co2_manage_data.h"
#include "families/fm/fm_manage_data.h"
#include "project/segment_row.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace {

void BM_HeptafluoropropaneComb2000(benchmark::State& state) {
    vexal::CFMManageData d;
    d.m_strRealDosage = "2000.00(kg)";
    d.m_strStoreNumber = "30(个)";
    d.m_inputRows = vexal::test::GasCombRows("20", "0.2");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_HeptafluoropropaneComb2000)->Unit(benchmark::kMillisecond);

void BM_CarbonDioxideComb2000(benchmark::State& state) {
    vexal::CCO2ManageData d;
    d.m_strRealDosage = "4600.00(kg)";
    d.m_strStoreNumber = "100(个)";
    d.m_inputRows = vexal::test::GasCombRows("3", "0.5");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_CarbonDioxideComb2000)->Unit(benchmark::kMillisecond);

// A long trunk balanced against short branches: at every junction the trunk
// side (a small nozzle at its far end) arrives lower than the one-segment
// branch with its large nozzle, so the method raises the trunk below it.
vexal::RowList TrunkRows(int rows, const char* trunkArea, const char* branchArea) {
    vexal::RowList list;
    // The same 62.5 m of trunk at every size, so only the segment count grows.
    const std::string length = vexal::Format("%0.3f", 125.0 / rows);
    auto add = [&](const std::string& front, const std::string& back, const char* area) {
        vexal::SegmentRow r;
        r.row = static_cast<int>(list.size()) + 1;
        r.cells.Set(1, front);
        r.cells.Set(2, back);
        r.cells.Set(3, length);
        r.cells.Set(4, area);
        list.push_back(std::move(r));
    };
    const int trunk = (rows + 1) / 2;
    auto node = [trunk](int k) { return k == trunk ? std::string("S") : vexal::Format("T%d", k); };
    add(node(0), node(1), trunkArea);
    for (int k = 1; k < trunk; ++k) add(node(k), node(k + 1), "");
    for (int k = 1; k < trunk && static_cast<int>(list.size()) < rows; ++k) add(vexal::Format("B%d", k), node(k), branchArea);
    return list;
}

void BM_HeptafluoropropaneTrunk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    vexal::CFMManageData d;
    d.m_strRealDosage = vexal::Format("%0.2f(kg)", rows * 1.0);
    d.m_strStoreNumber = vexal::Format("%d(个)", rows / 60 + 2);
    d.m_inputRows = TrunkRows(rows, "5", "20");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_HeptafluoropropaneTrunk)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same trunk of carbon dioxide: one pressure pass walks it once, so the
// time should grow with the segments alone.
void BM_CarbonDioxideTrunk(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    vexal::CCO2ManageData d;
    const int cylinders = rows / 20 + 2;
    d.m_strStoreNumber = vexal::Format("%d(个)", cylinders);
    d.m_strRealDosage = vexal::Format("%0.2f(kg)", 0.65 * cylinders * vexal::CheckedNumber(d.m_strStoreCubage));
    d.m_inputRows = TrunkRows(rows, "3", "3");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_CarbonDioxideTrunk)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
