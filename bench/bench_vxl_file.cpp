// Saving and opening a project whose systems carry full grids.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "project/vxl_file.h"

namespace {

using vexal::bench::MakeSystems;
using vexal::bench::View;

void BM_EncodeVxl(benchmark::State& state) {
    auto systems = MakeSystems(static_cast<int>(state.range(0)), 2000);
    auto view = View(systems);
    for (auto _ : state) benchmark::DoNotOptimize(vexal::EncodeVxl(view, 7));
}
BENCHMARK(BM_EncodeVxl)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_DecodeVxl(benchmark::State& state) {
    auto systems = MakeSystems(static_cast<int>(state.range(0)), 2000);
    std::string bytes = vexal::EncodeVxl(View(systems), 7);
    for (auto _ : state) {
        std::vector<std::unique_ptr<vexal::CManageData>> loaded;
        std::string error;
        benchmark::DoNotOptimize(vexal::DecodeVxl(bytes, loaded, error));
    }
}
BENCHMARK(BM_DecodeVxl)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// Opening and saving a project of 200 full grids (about 11.7 MB), in memory
// so the figure is ours, not the disk's.
void BM_OpenSave200x2000(benchmark::State& state) {
    const std::string bytes = vexal::EncodeVxl(View(MakeSystems(200, 2000)), 7);
    for (auto _ : state) {
        std::vector<std::unique_ptr<vexal::CManageData>> loaded;
        std::string error;
        if (!vexal::DecodeVxl(bytes, loaded, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(vexal::EncodeVxl(View(loaded), 7));
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenSave200x2000)->Unit(benchmark::kMillisecond);

}  // namespace
