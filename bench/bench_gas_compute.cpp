// Computing heptafluoropropane and carbon dioxide networks of the largest
// grid (2,000 segments): a 400-segment main line whose every node takes a
// branch run of four segments, a nozzle at the far end of each run.
#include <benchmark/benchmark.h>

#include <string>

#include "compute_bench.h"
#include "families/co2/co2_manage_data.h"
#include "families/fm/fm_manage_data.h"
#include "project/segment_row.h"
#include "text/text.h"

namespace {

constexpr int kRows = 2000;
constexpr int kMain = 400;

vexal::RowList CombRows(const char* area, const char* mainLength) {
    vexal::RowList rows;
    int row = 1;
    // Branch runs bend once a segment and end in a side tee; the main line runs straight.
    auto add = [&](const std::string& front, const std::string& back, const char* length, const char* nozzleArea,
                   bool branch, bool sideTee) {
        vexal::SegmentRow r;
        r.row = row++;
        r.cells.Set(1, front);
        r.cells.Set(2, back);
        r.cells.Set(3, length);
        r.cells.Set(4, nozzleArea);
        if (branch) r.cells.Set(5, "1");
        if (sideTee) r.cells.Set(7, "1");
        rows.push_back(std::move(r));
    };
    auto mainNode = [](int k) { return k == kMain ? std::string("S") : vexal::Format("M%d", k); };
    add("M0", "M1", mainLength, area, false, false);
    for (int k = 1; k < kMain; ++k) add(mainNode(k), mainNode(k + 1), mainLength, "", false, false);
    // Each main node takes one branch, then a second, until the grid is full.
    for (int b = 0; static_cast<int>(rows.size()) < kRows; ++b) {
        const int k = 1 + b % (kMain - 1);
        const int n = std::min(4, kRows - static_cast<int>(rows.size()));
        for (int j = 0; j < n; ++j) {
            const std::string front = vexal::Format("B%d_%d", b, j);
            const std::string back = j + 1 == n ? mainNode(k) : vexal::Format("B%d_%d", b, j + 1);
            add(front, back, "1.5", j == 0 ? area : "", true, j + 1 == n);
        }
    }
    return rows;
}

void BM_HeptafluoropropaneComb2000(benchmark::State& state) {
    vexal::CFMManageData d;
    d.m_strRealDosage = "2000.00(kg)";
    d.m_strStoreNumber = "30(个)";
    d.m_inputRows = CombRows("20", "0.2");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_HeptafluoropropaneComb2000)->Unit(benchmark::kMillisecond);

void BM_CarbonDioxideComb2000(benchmark::State& state) {
    vexal::CCO2ManageData d;
    d.m_strRealDosage = "4600.00(kg)";
    d.m_strStoreNumber = "100(个)";
    d.m_inputRows = CombRows("3", "0.5");
    vexal::bench::ComputeEachIteration(state, d);
}
BENCHMARK(BM_CarbonDioxideComb2000)->Unit(benchmark::kMillisecond);

}  // namespace
