// Bytes held at the peak while opening the 200 × 2,000 project. Every
// allocation of this program is counted, so it has a benchmark of its own.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench_projects.h"
#include "project/vxl_file.h"

namespace {
std::atomic<size_t> g_live{0}, g_peak{0};

void Count(void* p) {
    if (!p) return;
    size_t now = g_live += malloc_usable_size(p);
    size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}
}  // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    Count(p);
    return p;
}
// GCC cannot see that our operator new allocates with malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (p) g_live -= malloc_usable_size(p);
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

void BM_OpenPeakBytes200x2000(benchmark::State& state) {
    std::string bytes;
    {
        bytes = vexal::EncodeVxl(vexal::bench::View(vexal::bench::MakeSystems(200, 2000)), 7);
    }
    double peak = 0;
    for (auto _ : state) {
        size_t before = g_live.load();
        g_peak = before;
        std::vector<std::unique_ptr<vexal::CManageData>> loaded;
        std::string error;
        if (!vexal::DecodeVxl(bytes, loaded, error)) state.SkipWithError(error.c_str());
        peak = static_cast<double>(g_peak.load() - before);
        state.counters["kept_bytes"] = static_cast<double>(g_live.load() - before);
    }
    state.counters["peak_bytes"] = peak;
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_per_file_byte"] = peak / static_cast<double>(bytes.size());
}
BENCHMARK(BM_OpenPeakBytes200x2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
