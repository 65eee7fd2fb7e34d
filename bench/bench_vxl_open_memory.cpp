// Peak heap memory of opening a project file, against the file's size.
//
// Every allocation of this program is counted, so the counters show what an
// open really holds at its worst moment: the file's bytes, the rows it makes
// and whatever is in flight. The bound to keep is 10 bytes per file byte.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>

#include "bench_projects.h"
#include "families/gs3/gs3_manage_data.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "text/text.h"

namespace {

std::atomic<size_t> g_current{0};
std::atomic<size_t> g_peak{0};

void Count(void* p) {
    if (!p) return;
    size_t now = g_current += malloc_usable_size(p);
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
void* operator new[](size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
    if (!p) return;
    g_current -= malloc_usable_size(p);
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }

namespace {

void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::string Line(const std::string& text) {
    std::string out;
    Put32(out, static_cast<uint32_t>(text.size()));
    return out + text;
}

// A file of `systems` cold-water records, each with `rows` copies of `row`.
std::string FileOf(int systems, int rows, const std::string& row) {
    std::string body;
    for (int s = 0; s < systems; ++s) {
        std::string record = Line("SystemName=x") + Line(vexal::Format("RowCount=%d", rows));
        for (int r = 0; r < rows; ++r) record += Line(vexal::Format("%d", r % 2000 + 1) + row);
        std::string header(84, '\0');
        std::string lens;
        Put32(lens, static_cast<uint32_t>(84 + record.size()));
        Put32(lens, 141);
        Put32(lens, static_cast<uint32_t>(record.size()));
        header.replace(0, 12, lens);
        std::string checks;
        Put32(checks, 0x12345678u);
        Put32(checks, 0x87654321u);
        header.replace(36, 8, checks);
        body += header + record;
    }
    std::string params(436, '\0');
    std::string head;
    Put32(head, static_cast<uint32_t>(systems));
    Put32(head, static_cast<uint32_t>(486 + body.size()));
    params.replace(0, 8, head);
    std::string checks;
    Put32(checks, 0xAAAAAAAAu);
    Put32(checks, 0x55555555u);
    params.replace(300, 8, checks);
    vexal::vxl_detail::Scramble(body, vexal::vxl_detail::KeyByte(params));
    std::string header = vexal::EncodeVxl({}, 1).substr(0, 50);
    return header + params + body + std::string(128, 'z');
}

void OpenPeak(benchmark::State& state, const std::string& bytes, bool opens) {
    char name[] = "/tmp/vexal-bench-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        state.SkipWithError("cannot write the file");
        return;
    }
    close(fd);
    size_t peak = 0;
    bool opened = false;
    for (auto _ : state) {
        std::vector<std::unique_ptr<vexal::CManageData>> systems;
        std::string error, warning;
        g_peak = g_current.load();
        const size_t base = g_current;
        opened = vexal::LoadVxlFile(name, systems, error, &warning);
        peak = g_peak - base;
        benchmark::DoNotOptimize(systems);
    }
    std::remove(name);
    if (opened != opens) state.SkipWithError("the file did not open as expected");
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["peak_heap_bytes"] = static_cast<double>(peak);
    state.counters["peak_per_file_byte"] = static_cast<double>(peak) / static_cast<double>(bytes.size());
}

// 200,000 rows of five bytes in one record: more rows than a grid has, refused.
void BM_OpenPeak_200000RowsInOneSystem(benchmark::State& state) {
    OpenPeak(state, FileOf(1, 200000, ""), false);
}
BENCHMARK(BM_OpenPeak_200000RowsInOneSystem)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same 200,000 rows spread over 100 full grids: they open.
void BM_OpenPeak_200000EmptyRowsIn100Systems(benchmark::State& state) {
    OpenPeak(state, FileOf(100, 2000, ""), true);
}
BENCHMARK(BM_OpenPeak_200000EmptyRowsIn100Systems)->Iterations(1)->Unit(benchmark::kMillisecond);

// The shortest rows that hold data: one character in column 1.
void BM_OpenPeak_200000OneCellRows(benchmark::State& state) {
    OpenPeak(state, FileOf(100, 2000, "\x02" "a\x02"), true);
}
BENCHMARK(BM_OpenPeak_200000OneCellRows)->Iterations(1)->Unit(benchmark::kMillisecond);

// A typical segment row of a supply network.
void BM_OpenPeak_TypicalRows(benchmark::State& state) {
    OpenPeak(state, FileOf(100, 2000, "\x02" "J12\x02" "J13\x02" "6.45\x02" "3.20\x02\x02\x02\x02"), true);
}
BENCHMARK(BM_OpenPeak_TypicalRows)->Iterations(1)->Unit(benchmark::kMillisecond);

// One character in the last column, every other cell empty.
void BM_OpenPeak_OneCellInColumn29(benchmark::State& state) {
    OpenPeak(state, FileOf(100, 2000, std::string(29, '\x02') + "a\x02"), true);
}
BENCHMARK(BM_OpenPeak_OneCellInColumn29)->Iterations(1)->Unit(benchmark::kMillisecond);

// The densest rows: 29 one-character cells.
void BM_OpenPeak_DenseShortCells(benchmark::State& state) {
    std::string row = "\x02";
    for (int c = 0; c < 29; ++c) row += "9\x02";
    OpenPeak(state, FileOf(20, 2000, row), true);
}
BENCHMARK(BM_OpenPeak_DenseShortCells)->Iterations(1)->Unit(benchmark::kMillisecond);

// The 200 full grids (about 13 MB) that BM_OpenSave200x2000 opens and saves.
void BM_OpenPeakBytes200x2000(benchmark::State& state) {
    OpenPeak(state, vexal::EncodeVxl(vexal::bench::View(vexal::bench::MakeSystems(200, 2000)), 7), true);
}
BENCHMARK(BM_OpenPeakBytes200x2000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
