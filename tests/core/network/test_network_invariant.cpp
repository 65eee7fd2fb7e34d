// Whatever rows a user enters, a compute either fails with a message or lists
// every segment exactly once: no segment, and no load, is ever left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "random_networks.h"

using namespace vexal;
using namespace vexal::test;

namespace {

using Segment = std::pair<std::string, std::string>;

// Damage a valid tree the ways careless entry does: rows out of order,
// duplicated rows, a loop back into the network, a second way out of a node.
RowList Mutate(RowList rows, Rng& rng, std::string& what) {
    auto pick = [&] { return std::uniform_int_distribution<size_t>(0, rows.size() - 1)(rng); };
    switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:
            what = "valid";
            break;
        case 1:
            what = "shuffled";
            std::shuffle(rows.begin(), rows.end(), rng);
            break;
        case 2:
            what = "duplicated row";
            rows.insert(rows.begin() + static_cast<long>(pick()), rows[pick()]);
            break;
        case 3: {
            what = "loop";
            SegmentRow r = rows[pick()];
            r.cells.Set(1, rows[pick()].cells[2]);  // from a node downstream...
            r.cells.Set(2, rows[pick()].cells[1]);  // ...back to one upstream (or anywhere)
            rows.insert(rows.begin() + static_cast<long>(pick()), r);
            break;
        }
        case 4: {
            what = "fork";
            SegmentRow r = rows[pick()];
            r.cells.Set(2, "FORK");
            rows.push_back(r);
            break;
        }
        default:
            what = "two rows swapped";
            std::swap(rows[pick()], rows[pick()]);
            break;
    }
    for (size_t i = 0; i < rows.size(); ++i) rows[i].row = static_cast<int>(i) + 1;
    return rows;
}

}  // namespace

TEST(NetworkInvariant, EverySegmentIsListedOnceOrTheComputeFails) {
    struct Family {
        int code;
        CellFiller cells;
    };
    const Family families[] = {{141, SupplyCells}, {341, SupplyCells}, {201, SewageCells}, {401, SprinklerCells}};
    Rng rng(25);
    int computed = 0, refused = 0;
    for (int i = 0; i < 1200; ++i) {
        const Family& f = families[i % 4];
        TreeShape shape;
        shape.segments = 1 + std::uniform_int_distribution<int>(0, 24)(rng);
        shape.maxRun = 4;
        std::string what;
        RowList rows = Mutate(RandomTreeRows(static_cast<uint32_t>(i), shape, f.cells), rng, what);
        auto d = CreateData(f.code);
        d->m_inputRows = rows;
        std::string error;
        SCOPED_TRACE(Format("network %d, family %d, %s", i, f.code, what.c_str()));
        if (!d->Compute(error)) {
            EXPECT_FALSE(error.empty());
            ++refused;
            continue;
        }
        ++computed;
        std::map<Segment, int> in, out;
        for (const SegmentRow& r : rows) ++in[{std::string(r.cells[1]), std::string(r.cells[2])}];
        for (const SegmentRow& r : d->m_resultRows) ++out[{std::string(r.cells[1]), std::string(r.cells[2])}];
        EXPECT_EQ(d->m_resultRows.size(), rows.size());
        EXPECT_EQ(in, out);
    }
    // Both outcomes must really occur, or the invariant was not exercised.
    EXPECT_GT(computed, 200);
    EXPECT_GT(refused, 200);
}
