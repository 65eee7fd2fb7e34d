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
    // Runs never join the far-end segment of another run (gas nozzles take
    // no inflow); every run but a last single one is then two segments or more,
    // so a segment that can take a branch is always left.
    bool nozzleEnds = false;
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
        if (shape.nozzleEnds) run = std::max(run, std::min(left, 2));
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
            if (!(shape.nozzleEnds && k == 0)) open.push_back(fronts.size() - 1);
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

// Gas rows (both agents): 1 to 4 m of pipe, a nozzle of `low`..`high` mm² at
// the far end of each run, now and then an elbow or a rise of half a metre.
inline CellFiller GasCells(int low, int high) {
    return [low, high](Rng& rng, bool end, SegmentRow& r) {
        r.cells.Set(3, OneDecimal(rng, 10, 40));
        if (end) r.cells.Set(4, Format("%d", std::uniform_int_distribution<int>(low, high)(rng)));
        if (Chance(rng, 30)) r.cells.Set(5, "1");
        if (Chance(rng, 10)) r.cells.Set(10, Chance(rng, 50) ? "0.5" : "-0.5");
    };
}

// The largest gas grid (2,000 segments): a 400-segment main line whose every
// node takes a branch run of four segments, a nozzle at the far end of each
// run. Branch runs bend once a segment and end in a side tee; the main line
// runs straight.
inline RowList GasCombRows(const char* area, const char* mainLength, int rows = 2000, int mainSegments = 400) {
    RowList list;
    int row = 1;
    auto add = [&](const std::string& front, const std::string& back, const char* length, const char* nozzleArea,
                   bool branch, bool sideTee) {
        SegmentRow r;
        r.row = row++;
        r.cells.Set(1, front);
        r.cells.Set(2, back);
        r.cells.Set(3, length);
        r.cells.Set(4, nozzleArea);
        if (branch) r.cells.Set(5, "1");
        if (sideTee) r.cells.Set(7, "1");
        list.push_back(std::move(r));
    };
    auto mainNode = [mainSegments](int k) { return k == mainSegments ? std::string("S") : Format("M%d", k); };
    add("M0", "M1", mainLength, area, false, false);
    for (int k = 1; k < mainSegments; ++k) add(mainNode(k), mainNode(k + 1), mainLength, "", false, false);
    // Each main node takes one branch, then a second, until the grid is full.
    for (int b = 0; static_cast<int>(list.size()) < rows; ++b) {
        const int k = 1 + b % (mainSegments - 1);
        const int n = std::min(4, rows - static_cast<int>(list.size()));
        for (int j = 0; j < n; ++j) {
            const std::string front = Format("B%d_%d", b, j);
            const std::string back = j + 1 == n ? mainNode(k) : Format("B%d_%d", b, j + 1);
            add(front, back, "1.5", j == 0 ? area : "", true, j + 1 == n);
        }
    }
    return list;
}

}  // namespace vexal::test
