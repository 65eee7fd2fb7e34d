// Random valid networks of both gas families: each computes and lists every
// segment once with finite numbers, or stops with a message.
#include <gtest/gtest.h>

#include <map>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "random_networks.h"
#include "text/text.h"

namespace vexal {
namespace {

using test::Rng;

using test::GasCells;

TEST(GasRandomNetworks, ComputeOrStopWithAMessage) {
    struct Family {
        int code;
        test::CellFiller cells;
    };
    const Family families[] = {{701, GasCells(30, 120)}, {801, GasCells(10, 40)}};
    int computed = 0, refused = 0;
    for (int i = 0; i < 60; ++i) {
        const Family& f = families[i % 2];
        test::TreeShape shape;
        shape.segments = 1 + i % 12;
        shape.maxRun = 3;
        auto d = CreateData(f.code);
        d->m_inputRows = test::RandomTreeRows(static_cast<uint32_t>(7000 + i), shape, f.cells);
        std::string error;
        SCOPED_TRACE(Format("network %d, family %d", i, f.code));
        // A refused compute must give a message and leave no result rows, so a failure never
        // leaves partial output.
        if (!d->Compute(error)) {
            EXPECT_FALSE(error.empty());
            EXPECT_TRUE(d->m_resultRows.empty());
            ++refused;
            continue;
        }
        ++computed;
        // The input and result maps count each (front, back) number pair, so their equality means
        // every input segment is listed exactly once. Cells from column 3 on are upper-cased
        // first, so NaN or infinity is caught in any letter case.
        std::map<std::pair<std::string, std::string>, int> in, out;
        for (const SegmentRow& r : d->m_inputRows) ++in[{std::string(r.cells[1]), std::string(r.cells[2])}];
        for (const SegmentRow& r : d->m_resultRows) {
            ++out[{std::string(r.cells[1]), std::string(r.cells[2])}];
            for (int c = 3; c < SegmentRow::kMaxColumns; ++c) {
                const std::string up = UpperAscii(r.cells[static_cast<size_t>(c)]);
                EXPECT_EQ(up.find("NAN"), std::string::npos);
                EXPECT_EQ(up.find("INF"), std::string::npos);
            }
        }
        EXPECT_EQ(in, out);
    }
    // Both outcomes occur: runs joining a nozzle's node are refused.
    EXPECT_GT(computed, 10);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vexal
