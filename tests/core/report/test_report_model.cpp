/*
 * Tests MakeReportSystem, which turns a family's manage data into a ReportSystem for printing. It
 * copies the heading lines from ReportLines, takes captions and column count from the family, and
 * uses m_nManageType to choose input rows (145) or result rows (146). Cells are found by row
 * number rather than storage order. A gap in the numbering prints as an empty grid row, and a
 * repeated number keeps the first row stored. A family with no heading lines gets a single line
 * holding its system name.
 */
#include <gtest/gtest.h>

#include "families/gs3/gs3_manage_data.h"
#include "families/sww/sww_manage_data.h"
#include "report/report_model.h"

using namespace vexal;

namespace {

// Cells are set from column 1 upward, so CellTexts(row)[0] is the first text passed here.
SegmentRow Row(int number, std::initializer_list<const char*> cells) {
    SegmentRow r;
    r.row = number;
    int c = 1;
    for (const char* text : cells) r.cells.Set(static_cast<size_t>(c++), text);
    return r;
}

// A family whose report heading has not been written yet.
class NoHeading : public CSWWManageData {
public:
    // Returning no lines makes MakeReportSystem use its name-only fallback heading.
    std::vector<ReportLine> ReportLines() const override { return {}; }
};

}  // namespace

TEST(ReportModel, FamilyLinesCaptionsAndRowsOfThePrintCopy) {
    CGS3ManageData d;
    d.m_nManageType = 145;  // print copy of raw data: the input rows
    d.m_strSystemName = "一号楼";
    d.m_inputRows = {Row(3, {"2", "3", "1.5"}), Row(1, {"1", "2", "0.75"})};
    // Result rows are filled now so the same object can be reused under type 146 below, and they
    // must not appear under 145.
    d.m_resultRows = {Row(1, {"X"})};
    ReportSystem r = MakeReportSystem(d);
    auto lines = d.ReportLines();
    ASSERT_EQ(r.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(r.lines[i].size(), lines[i].size());
        for (size_t j = 0; j < lines[i].size(); ++j) {
            EXPECT_EQ(r.lines[i][j].text, lines[i][j].text);
            EXPECT_EQ(r.lines[i][j].offset, lines[i][j].offset);
        }
    }
    EXPECT_EQ(r.HeadingLines(), 5);
    EXPECT_EQ(r.captions, d.Captions(145));
    EXPECT_EQ(r.columnCount, d.ColumnCount());
    // Rows are stored as 3 then 1, yet the grid runs to row 3, which leaves row 2 to print empty.
    EXPECT_EQ(r.lastRow, 3);
    // Extent passes the heading line count and last row on to page layout, and a default-built
    // geometry is enough to check both.
    EXPECT_EQ(r.Extent(PrintGeometry{}).headingLines, 5);
    EXPECT_EQ(r.Extent(PrintGeometry{}).lastRow, 3);
    auto first = r.CellTexts(1);
    ASSERT_EQ(first.size(), static_cast<size_t>(r.columnCount - 1));
    EXPECT_EQ(first[0], "1");
    EXPECT_EQ(first[2], "0.75");
    for (const auto& cell : r.CellTexts(2)) EXPECT_EQ(cell, "") << "an empty grid row";
    EXPECT_EQ(r.CellTexts(3)[1], "3");
    // RowAt returns nullptr both for a numbering gap (2) and for a row past lastRow (4).
    EXPECT_EQ(r.RowAt(2), nullptr);
    EXPECT_EQ(r.RowAt(4), nullptr);

    d.m_nManageType = 146;  // print copy of a result: the result rows
    ReportSystem result = MakeReportSystem(d);
    EXPECT_EQ(result.captions, d.Captions(146));
    EXPECT_EQ(result.lastRow, 1);
    EXPECT_EQ(result.CellTexts(1)[0], "X");
}

TEST(ReportModel, WithoutRowsTheGridHasOnlyItsHeader) {
    CGS3ManageData d;
    d.m_nManageType = 145;
    ReportSystem r = MakeReportSystem(d);
    EXPECT_EQ(r.lastRow, 0);
    EXPECT_TRUE(r.rows.empty());
}

TEST(ReportModel, FamilyWithoutHeadingLinesPrintsItsName) {
    NoHeading d;
    d.m_strSystemName = "小区污水";
    d.m_nManageType = 911;
    ReportSystem r = MakeReportSystem(d);
    ASSERT_EQ(r.lines.size(), 1u);
    ASSERT_EQ(r.lines[0].size(), 1u);
    // The fallback is the fixed prefix followed by the system name, at offset 0.
    EXPECT_EQ(r.lines[0][0].text, "系统名称:小区污水");
    EXPECT_EQ(r.lines[0][0].offset, 0);
    EXPECT_EQ(r.HeadingLines(), 1);
}

TEST(ReportModel, RepeatedRowNumberPrintsTheFirstStored) {
    CGS3ManageData d;
    d.m_nManageType = 145;
    d.m_inputRows = {Row(2, {"A"}), Row(2, {"B"})};
    ReportSystem r = MakeReportSystem(d);
    // Two rows numbered 2 collapse to one entry, and the earlier "A" wins.
    EXPECT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.CellTexts(2)[0], "A");
}
