#pragma once
// Random segment networks for tests and benchmarks: valid trees entered as an
// engineer enters them (the main line first, then each branch run ending at a
// node already entered), with cells a calculator family accepts.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "project/segment_row.h"
#include "text/text.h"

namespace vexal::test {

using Rng = std::mt19937;

// Fills columns 3.. of a row; `end` is true for the far-end segment of a run.
using CellFiller = std::function<void(Rng&, bool end, SegmentRow&)>;

inline std::string OneDecimal(Rng& rng, int lowTenths, int highTenths) {
    std::uniform_int_distribution<int> d(lowTenths, highTenths);
    return Format("%0.1f", d(rng) / 10.0);
}

inline bool Chance(Rng& rng, int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; }

struct TreeShape {
    int segments = 100;
    int maxRun = 6;         // segments per run, 1..maxRun
    bool rowGaps = true;    // blank grid rows now and then
    int firstRow = 1;
};

// The rows of a random tree of `shape.segments` segments. Node names are
// unique; every run after the first ends at the 前编号 of an entered segment
// that has fewer than two branches.
inline RowList RandomTreeRows(uint32_t seed, const TreeShape& shape, const CellFiller& fill) {
    Rng rng(seed);
    RowList rows;
    rows.reserve(static_cast<size_t>(shape.segments));
    std::vector<std::string> fronts;  // 前编号 of each entered segment
    std::vector<int> branches;        // branches joined to it so far
    std::vector<size_t> open;         // segments that can still take a branch
    int nextNode = 1, row = shape.firstRow;
    auto name = [&](int n) {
        // Mixed forms so texts, not numbers, are compared.
        switch (n % 4) {
            case 0: return Format("J%d", n);
            case 1: return Format("%d", n);
            default: return Format("N%d", n);
        }
    };
    while (static_cast<int>(rows.size()) < shape.segments) {
        int left = shape.segments - static_cast<int>(rows.size());
        int run = 1 + std::uniform_int_distribution<int>(0, std::min(left, shape.maxRun) - 1)(rng);
        std::string junction;
        if (!rows.empty()) {
            // Prefer recent segments now and then so deep trees appear too.
            size_t pick = Chance(rng, 30) ? open.size() - 1
                                          : std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng);
            size_t seg = open[pick];
            junction = fronts[seg];
            if (++branches[seg] == 2) open.erase(open.begin() + static_cast<long>(pick));
        }
        std::string from = name(nextNode++);
        for (int k = 0; k < run; ++k) {
            SegmentRow r;
            r.row = row++;
            if (shape.rowGaps && Chance(rng, 10)) ++row;
            std::string to = (k + 1 == run && !junction.empty()) ? junction : name(nextNode++);
            r.cells.Set(1, from);
            r.cells.Set(2, to);
            fill(rng, k == 0, r);
            fronts.push_back(from);
            branches.push_back(0);
            open.push_back(fronts.size() - 1);
            rows.push_back(std::move(r));
            from = to;
        }
    }
    return rows;
}

// Cells each computing family accepts, with loads only where engineers put them.
inline void SupplyCells(Rng& rng, bool end, SegmentRow& r) {
    if (end || Chance(rng, 25)) r.cells.Set(3, OneDecimal(rng, 5, 60));
    r.cells.Set(4, OneDecimal(rng, 10, 150));
}

inline void SewageCells(Rng& rng, bool end, SegmentRow& r) {
    if (end || Chance(rng, 20)) r.cells.Set(3, OneDecimal(rng, 10, 105));
    r.cells.Set(8, Chance(rng, 85) ? "1" : "0");
}

// Also the water spray rows, whose first columns are the sprinkler's.
inline void SprinklerCells(Rng& rng, bool end, SegmentRow& r) {
    r.cells.Set(3, OneDecimal(rng, 18, 40));
    r.cells.Set(7, (end || Chance(rng, 20)) ? "0" : "1");
}

// Drencher rows: a nozzle of the form's outlet or, now and then, its own.
inline void DrencherCells(Rng& rng, bool end, SegmentRow& r) {
    r.cells.Set(3, OneDecimal(rng, 10, 30));
    if (Chance(rng, 25)) r.cells.Set(7, Chance(rng, 50) ? "12.7" : "8");
    r.cells.Set(8, (end || Chance(rng, 30)) ? "0" : "1");
}

// Outdoor networks in their detailed modes. Sewage: length, ground level,
// the row's population, now and then a concentrated flow.
inline void OutdoorSewageCells(Rng& rng, bool, SegmentRow& r) {
    r.cells.Set(3, OneDecimal(rng, 150, 600));
    r.cells.Set(4, OneDecimal(rng, 90, 110));
    r.cells.Set(5, OneDecimal(rng, 50, 500));
    if (Chance(rng, 10)) r.cells.Set(6, OneDecimal(rng, 1, 20));
}

// Storm: length, ground level, the row's catchment area, now and then its own ψ.
inline void OutdoorStormCells(Rng& rng, bool, SegmentRow& r) {
    r.cells.Set(3, OneDecimal(rng, 150, 600));
    r.cells.Set(4, OneDecimal(rng, 90, 110));
    r.cells.Set(5, OneDecimal(rng, 200, 2000));
    if (Chance(rng, 20)) r.cells.Set(6, OneDecimal(rng, 3, 9));
}

}  // namespace vexal::test
