// Writing Word documents and workbooks of systems with full grids.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench_projects.h"
#include "export/docx_writer.h"
#include "export/xlsx_writer.h"
#include "report/page_settings.h"

namespace {

std::vector<vexal::ExportSystem> ExportSystems(int systems, int rows) {
    std::vector<vexal::ExportSystem> out;
    for (const auto& d : vexal::bench::MakeSystems(systems, rows)) out.push_back(vexal::MakeExportSystem(*d));
    return out;
}

// The whole package in memory, so the figure is ours, not the disk's.
void BM_DocxBytes(benchmark::State& state) {
    const auto systems = ExportSystems(static_cast<int>(state.range(0)), 2000);
    size_t size = 0;
    for (auto _ : state) {
        std::string bytes, error;
        if (!vexal::DocxBytes(systems, vexal::PageSettings{}, vexal::PageDecor{}, bytes, error)) state.SkipWithError(error.c_str());
        size = bytes.size();
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_DocxBytes)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// The library writes through its own file; the atomic write follows.
void BM_WriteXlsx(benchmark::State& state) {
    const auto systems = ExportSystems(static_cast<int>(state.range(0)), 2000);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vexal-bench-" + std::to_string(::getpid()) + ".xlsx")).string();
    for (auto _ : state) {
        std::string error;
        if (!vexal::WriteXlsxFile(path, systems, vexal::PageSettings{}, vexal::PageDecor{}, error)) state.SkipWithError(error.c_str());
    }
    std::error_code ec;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
    std::filesystem::remove(path, ec);
}
BENCHMARK(BM_WriteXlsx)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
