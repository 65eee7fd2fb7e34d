// Random outdoor sewage and storm networks in their detailed modes: every
// sewer is listed once, no result is a nan, an infinity or a -1, and every
// sewer leaves a manhole with its crown at the deepest incoming crown.
#include <gtest/gtest.h>

#include <map>

#include "compute_fixture.h"
#include "families/sww/sww_manage_data.h"
#include "families/swy/swy_manage_data.h"
#include "random_networks.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Column of the size and the first level column, in the detailed result grids.
struct Layout {
    int dn, groundFront;
};

template <class D>
void CheckRandomNetworks(const CellFiller& cells, Layout at) {
    int computed = 0;
    for (int i = 0; i < 60; ++i) {
        TreeShape shape;
        shape.segments = 1 + (i * 7) % 80;
        D d;
        d.m_nCalType = 2;
        d.m_inputRows = RandomTreeRows(static_cast<uint32_t>(900 + i), shape, cells);
        std::string error;
        SCOPED_TRACE(Format("network %d", i));
        ASSERT_TRUE(d.Compute(error)) << error;
        ++computed;
        ASSERT_EQ(d.m_resultRows.size(), d.m_inputRows.size());
        std::map<std::string, const SegmentRow*, std::less<>> byFront;
        for (const SegmentRow& r : d.m_resultRows) {
            byFront[std::string(r.cells[1])] = &r;
            for (size_t c = 1; c < SegmentRow::kMaxColumns; ++c) {
                const std::string_view t = r.cells[c];
                EXPECT_TRUE(t.find("nan") == std::string::npos && t.find("inf") == std::string::npos && t != "-1")
                    << "row " << r.row << " column " << c << ": " << t;
            }
        }
        // Crowns: front invert depth − DN = deepest back crown of the incoming sewers.
        std::map<std::string, double, std::less<>> deepest;
        for (const SegmentRow& r : d.m_resultRows) {
            const double crown = Cell(r, at.groundFront + 5) - ReadInt(r.cells[at.dn]) / 1000.0;
            auto [it, fresh] = deepest.try_emplace(std::string(r.cells[2]), crown);
            if (!fresh && crown > it->second) it->second = crown;
        }
        for (const SegmentRow& r : d.m_resultRows) {
            auto it = deepest.find(r.cells[1]);
            if (it == deepest.end() || r.cells[at.dn].empty()) continue;
            EXPECT_NEAR(Cell(r, at.groundFront + 4) - ReadInt(r.cells[at.dn]) / 1000.0, it->second, 0.011)
                << "row " << r.row;
        }
    }
    EXPECT_EQ(computed, 60);
}

}  // namespace

TEST(OutdoorNetworks, RandomSewageNetworks) { CheckRandomNetworks<CSWWManageData>(OutdoorSewageCells, {7, 13}); }

TEST(OutdoorNetworks, RandomStormNetworks) { CheckRandomNetworks<CSWYManageData>(OutdoorStormCells, {12, 18}); }
