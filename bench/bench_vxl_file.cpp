// Saving and opening a project whose systems carry full grids.
#include <benchmark/benchmark.h>

#include "families/gs3/gs3_manage_data.h"
#include "project/vxl_file.h"
#include "text/text.h"

namespace {

std::vector<std::unique_ptr<vexal::CManageData>> MakeSystems(int systems, int rows) {
    std::vector<std::unique_ptr<vexal::CManageData>> out;
    for (int s = 0; s < systems; ++s) {
        auto d = std::make_unique<vexal::CGS3ManageData>();
        for (int r = 1; r <= rows; ++r) {
            vexal::SegmentRow row;
            row.row = r;
            row.cells[1] = vexal::Format("J%d", r);
            row.cells[2] = vexal::Format("J%d", r + 1);
            row.cells[3] = "6.45";
            row.cells[4] = "3.20";
            d->m_inputRows.push_back(row);
        }
        out.push_back(std::move(d));
    }
    return out;
}

void BM_EncodeVxl(benchmark::State& state) {
    auto systems = MakeSystems(static_cast<int>(state.range(0)), 2000);
    std::vector<const vexal::CManageData*> view;
    for (auto& s : systems) view.push_back(s.get());
    for (auto _ : state) benchmark::DoNotOptimize(vexal::EncodeVxl(view, 7));
}
BENCHMARK(BM_EncodeVxl)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_DecodeVxl(benchmark::State& state) {
    auto systems = MakeSystems(static_cast<int>(state.range(0)), 2000);
    std::vector<const vexal::CManageData*> view;
    for (auto& s : systems) view.push_back(s.get());
    std::string bytes = vexal::EncodeVxl(view, 7);
    for (auto _ : state) {
        std::vector<std::unique_ptr<vexal::CManageData>> loaded;
        std::string error;
        benchmark::DoNotOptimize(vexal::DecodeVxl(bytes, loaded, error));
    }
}
BENCHMARK(BM_DecodeVxl)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
