#pragma once
// Timing a family's calculation: the rows are made once, then computed once
// per iteration, as an engineer computes again after an edit.
#include <benchmark/benchmark.h>

#include <string>

#include "project/manage_data.h"
#include "random_networks.h"

namespace vexal::bench {

// A random tree of `segments` segments without blank rows, always the same
// one for the same cells.
inline RowList TreeRows(int segments, const test::CellFiller& cells) {
    test::TreeShape shape;
    shape.segments = segments;
    shape.rowGaps = false;
    return test::RandomTreeRows(2000, shape, cells);
}

// Computes `d` once per iteration; a refused calculation stops the
// benchmark with its message.
inline void ComputeEachIteration(benchmark::State& state, CManageData& d) {
    std::string error;
    for (auto _ : state) {
        if (!d.Compute(error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(d.m_resultRows.data());
    }
    state.counters["segments"] = static_cast<double>(d.m_inputRows.size());
}

}  // namespace vexal::bench
