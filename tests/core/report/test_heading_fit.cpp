// Heading lines inside the printable width: the cold-water heading, whose
// offsets assume 60 font heights, on A4 at the default margins (14.6 cm of
// printable width against 18 cm), and at narrow margins where it fits as the
// family placed it.
#include <gtest/gtest.h>

#include "families/gs3/gs3_manage_data.h"
#include "report/heading_fit.h"
#include "report/report_model.h"
#include "report/report_page.h"

using namespace vexal;

namespace {

// A4 at 600 dpi.
PrintGeometry A4(const PageSettings& s) { return ComputeGeometry(s, 600, 600, 4960, 7016); }

ReportSystem ColdWater() {
    CGS3ManageData d;  // a dwelling: the line of five items, and the line ending in 计算类型
    d.m_strSystemName = "给水系统一";
    return MakeReportSystem(d);
}

std::vector<std::string> TextsOf(const std::vector<ReportLine>& lines) {
    std::vector<std::string> out;
    for (const ReportLine& l : lines)
        for (const ReportItem& i : l) out.push_back(i.text);
    return out;
}

}  // namespace

TEST(HeadingFit, TextWidthInFontHeights) {
    EXPECT_DOUBLE_EQ(HeadingTextWidth(""), 0);
    EXPECT_NEAR(HeadingTextWidth("Uo"), 1.2, 1e-12);
    EXPECT_NEAR(HeadingTextWidth("管道材质:"), 4 + 0.6, 1e-12);
    EXPECT_NEAR(HeadingTextWidth("管道材质："), 5, 1e-12);  // a full-width colon
    EXPECT_NEAR(HeadingTextWidth("Uo 值:2.36"), 3 * 0.6 + 1 + 5 * 0.6, 1e-12);
}

TEST(HeadingFit, EveryItemInsideThePrintableWidthAtTheDefaultMargins) {
    const PageSettings s;  // 3.2 cm left and right
    const PrintGeometry g = A4(s);
    // 4960 - 2 x 755 = 3450 pixels, 60 font heights of 70 pixels are 4200.
    ASSERT_EQ(g.pw, 3450);
    ASSERT_EQ(g.fh, 70);
    const ReportSystem original = ColdWater();
    ASSERT_EQ(original.HeadingLines(), 5);
    const std::vector<ReportSystem> printed = FitPrintedHeadings(g, {&original, 1});
    const ReportSystem& p = printed[0];
    // Nothing is lost or reordered.
    EXPECT_EQ(TextsOf(p.lines), TextsOf(original.lines));
    for (const ReportLine& line : p.lines) {
        for (size_t k = 0; k < line.size(); ++k) {
            const double end = (line[k].offset + HeadingTextWidth(line[k].text)) * g.fh;
            EXPECT_LE(end, g.pw) << line[k].text;
            if (k + 1 < line.size()) {
                EXPECT_LE(end, line[k + 1].offset * g.fh) << line[k].text;
            }
        }
    }
    // The drawn rectangles too.
    std::vector<DrawOp> ops;
    DrawHeading(g, p, 0, ops);
    ASSERT_EQ(ops.size(), TextsOf(original.lines).size());
    for (const DrawOp& op : ops) {
        EXPECT_GE(op.x1, 0) << op.text;
        EXPECT_LE(op.x2, g.pw) << op.text;
        EXPECT_GE(op.x2 - op.x1, HeadingTextWidth(op.text) * g.fh) << op.text;
    }
    // The scaled offsets keep the family's spacing where it fits: 管道材质 at
    // 0, 末端压力 at 24 x 3450 / 4200 = 19.7 -> 19 font heights.
    const ReportLine& last = p.lines.back().front().text.rfind("计算类型:", 0) == 0
                                 ? p.lines[p.lines.size() - 2]
                                 : p.lines.back();
    EXPECT_EQ(last[0].offset, 0);
    EXPECT_EQ(last[1].offset, 19);
}

TEST(HeadingFit, LinesThatFitKeepTheFamilysLayout) {
    PageSettings s;
    s.leftMargin = s.rightMargin = 1.2;  // 18.6 cm printable, more than 60 FH
    const PrintGeometry g = A4(s);
    ASSERT_GT(g.pw, 60 * g.fh);
    const ReportSystem original = ColdWater();
    const std::vector<ReportSystem> printed = FitPrintedHeadings(g, {&original, 1});
    ASSERT_EQ(printed[0].lines.size(), original.lines.size());
    for (size_t i = 0; i < original.lines.size(); ++i) {
        ASSERT_EQ(printed[0].lines[i].size(), original.lines[i].size());
        for (size_t k = 0; k < original.lines[i].size(); ++k)
            EXPECT_EQ(printed[0].lines[i][k].offset, original.lines[i][k].offset);
    }
}

TEST(HeadingFit, ItemsThatDoNotFitMoveToTheNextLine) {
    // 20 font heights: a scale of 1/3.
    const std::vector<ReportLine> lines{
        {{"甲甲甲甲甲甲甲甲", 0}, {"乙乙乙乙乙乙", 24}, {"丙丙丙丙丙丙丙丙丙丙", 40}},
        {{"很长很长很长很长很长很长很长很长很长很长很长很长", 0}},
    };
    const std::vector<ReportLine> out = FitHeadingLines(lines, 20);
    ASSERT_EQ(out.size(), 3u);
    ASSERT_EQ(out[0].size(), 2u);
    EXPECT_EQ(out[0][0].offset, 0);
    EXPECT_EQ(out[0][1].offset, 9);  // 8 wide + 1 apart, past its scaled 8
    ASSERT_EQ(out[1].size(), 1u);
    EXPECT_EQ(out[1][0].text, "丙丙丙丙丙丙丙丙丙丙");
    EXPECT_EQ(out[1][0].offset, 0);
    EXPECT_EQ(out[2][0].offset, 0);  // wider than the page: alone, narrowed when drawn
}
