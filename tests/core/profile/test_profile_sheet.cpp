// Profiles of computed networks against their result tables and against
// levels worked out by hand: the path, the scales, the lines of the drawing
// and every cell of the data band; the DXF text escapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../families/compute_fixture.h"
#include "drawing/network_graph.h"
#include "drawing/sheet_dxf.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "families/swy/swy_manage_data.h"
#include "profile/profile_sheet.h"
#include "project/family_table.h"
#include "report/page_settings.h"
#include "report/print_layout.h"
#include "report/report_model.h"

using namespace vexal;
using namespace vexal::test;

namespace {

std::unique_ptr<CManageData> ResultOfCompute(CManageData& raw) {
    EXPECT_EQ(RunCompute(raw), "");
    auto result = CreateData(raw.m_nManageType + 1);
    raw.CopyResult(*result);
    result->m_nManageType = raw.m_nManageType + 1;
    return result;
}

// Storm sewers in the slope-only mode: 1-2-3-4 to the outlet 4, 5-2 a
// shorter branch, a 0.30 m drop at the head of 2-3.
std::unique_ptr<CManageData> StormResult() {
    auto d = MakeSystemOf<CSWYManageData>({{1, {"1", "2", "50", "10.0", "300", "0.003", "", "", ""}},
                                           {2, {"2", "3", "40", "9.8", "400", "0.002", "", "", "0.30"}},
                                           {3, {"3", "4", "60", "9.6", "400", "0.002", "", "", ""}},
                                           {4, {"5", "2", "30", "10.2", "300", "0.004", "", "", ""}}},
                                          "钢筋混凝土管");
    d->m_nCalType = 0;
    return ResultOfCompute(*d);
}

// The data band's rows: caption -> value texts left to right.
std::map<std::string, std::vector<std::string>> Band(const DrawingSheet& s) {
    std::map<double, std::vector<const SheetText*>> byY;
    for (const SheetText& t : s.texts)
        if (s.layers[static_cast<size_t>(t.layer)].name == kBandTextLayer) byY[t.at.y].push_back(&t);
    std::map<std::string, std::vector<std::string>> band;
    for (auto& [y, texts] : byY) {
        std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->at.x < b->at.x; });
        std::vector<std::string>& row = band[texts.front()->text];
        for (size_t k = 1; k < texts.size(); ++k) row.push_back(texts[k]->text);
    }
    return band;
}

std::vector<const SheetLine*> LinesOn(const DrawingSheet& s, const char* layer) {
    std::vector<const SheetLine*> out;
    for (const SheetLine& l : s.lines)
        if (s.layers[static_cast<size_t>(l.layer)].name == layer) out.push_back(&l);
    return out;
}

bool HasText(const DrawingSheet& s, const std::string& text) {
    return std::any_of(s.texts.begin(), s.texts.end(), [&](const SheetText& t) { return t.text == text; });
}

const SegmentRow& Row(const CManageData& d, int row) {
    for (const SegmentRow& r : d.Rows())
        if (r.row == row) return r;
    static SegmentRow none;
    ADD_FAILURE() << "no row " << row;
    return none;
}

// The result row of the segment leaving node `front`.
const SegmentRow& SegmentFrom(const CManageData& d, const std::string& front) {
    for (const SegmentRow& r : d.Rows())
        if (r.cells[1] == front) return r;
    static SegmentRow none;
    ADD_FAILURE() << "no segment from " << front;
    return none;
}

}  // namespace

TEST(ProfileSheet, StormProfileByHand) {
    auto result = StormResult();
    DrawingSheet s;
    std::string error;
    ASSERT_TRUE(BuildProfileSheet(*result, {"", "sample.vxl"}, s, error)) << error;
    // The longest run 1-2-3-4 (150 m against 130 m from 5). At 1:200 it
    // takes 750 mm of paper (1:100 would take 1500); levels 6..11 m need
    // 1:50 to stay within 160 mm (1:20 would take 250 mm).
    EXPECT_TRUE(HasText(s, "横向比例 1:200   竖向比例 1:50   标高单位 m"));
    EXPECT_TRUE(s.metres);
    EXPECT_DOUBLE_EQ(s.paperPerUnit, 5.0);
    // By hand, cover 1.00 m: 1-2 starts 10.0 - 1.3 = 8.70 and falls 0.15 to
    // 8.55, crown 0.95 below the ground at 2; 2-3 starts 0.40 + 0.95 = 1.35
    // deep, less the drop: 9.8 - 1.35 - 0.30 = 8.15, falls 0.08 to 8.07;
    // 3-4 starts at 8.07 (crowns matched) and falls 0.12 to 7.95.
    const auto band = Band(s);
    using V = std::vector<std::string>;
    EXPECT_EQ(band.at(kManholeBandCaption), (V{"1", "2", "3", "4"}));
    EXPECT_EQ(band.at(kGroundBandCaption), (V{"10.000", "9.800", "9.600", "9.600"}));
    EXPECT_EQ(band.at(kInvertBandCaption), (V{"8.700", "8.550", "8.150", "8.070", "8.070", "7.950"}));
    EXPECT_EQ(band.at(kDepthBandCaption), (V{"1.300", "1.250", "1.650", "1.530", "1.530", "1.650"}));
    EXPECT_EQ(band.at(kDnBandCaption), (V{"300", "400", "400"}));
    EXPECT_EQ(band.at(kSlopeBandCaption), (V{"0.0030", "0.0020", "0.0020"}));
    EXPECT_EQ(band.at(kLengthBandCaption), (V{"50.00", "40.00", "60.00"}));
    EXPECT_EQ(band.count("流量(L/s)"), 0u);  // no flows in this mode
    // Lines in metres along the path and 4 units per metre of level above 6.00.
    const auto inverts = LinesOn(s, kInvertLayer);
    ASSERT_EQ(inverts.size(), 3u);
    EXPECT_EQ(inverts[1]->row, 2);
    EXPECT_NEAR(inverts[1]->points[0].x, 50, 1e-9);
    EXPECT_NEAR(inverts[1]->points[0].y, (8.15 - 6) * 4, 1e-9);
    EXPECT_NEAR(inverts[1]->points[1].x, 90, 1e-9);
    EXPECT_NEAR(inverts[1]->points[1].y, (8.07 - 6) * 4, 1e-9);
    const auto crowns = LinesOn(s, kCrownLayer);
    ASSERT_EQ(crowns.size(), 3u);
    EXPECT_NEAR(crowns[2]->points[1].y, (7.95 + 0.4 - 6) * 4, 1e-9);
    // Manhole 2 reaches down to the lower pipe, the drop written beside it.
    const auto manholes = LinesOn(s, kManholeLayer);
    ASSERT_EQ(manholes.size(), 4u);
    double bottom = 1e9;
    for (const SheetPoint& p : manholes[1]->points) bottom = std::min(bottom, p.y);
    EXPECT_NEAR(bottom, (8.15 - 6) * 4, 1e-9);
    EXPECT_TRUE(HasText(s, "跌落0.300"));
    EXPECT_EQ(LinesOn(s, kGroundLayer).size(), 1u);
    EXPECT_TRUE(HasText(s, "sample.vxl"));
}

TEST(ProfileSheet, PathFromAChosenFarEnd) {
    auto result = StormResult();
    const NetworkGraph g = SystemGraph(*result);
    EXPECT_EQ(ProfileFarEnds(g), (std::vector<std::string>{"1", "5"}));
    DrawingSheet s;
    std::string error;
    ASSERT_TRUE(BuildProfileSheet(*result, {"5", ""}, s, error)) << error;
    const auto band = Band(s);
    EXPECT_EQ(band.at(kManholeBandCaption), (std::vector<std::string>{"5", "2", "3", "4"}));
    EXPECT_EQ(band.at(kInvertBandCaption).front(), std::string(SegmentFrom(*result, "5").cells[10]));
    // Starting inside the path is allowed (it still runs to the outlet).
    std::vector<int> rows;
    ASSERT_TRUE(ProfilePathRows(g, "3", rows, error));
    EXPECT_EQ(rows, (std::vector<int>{3}));
    EXPECT_FALSE(ProfilePathRows(g, "9", rows, error));
    EXPECT_EQ(error, "网络中没有节点 \"9\"!");
    EXPECT_FALSE(ProfilePathRows(g, "4", rows, error));  // the outlet has no way on
}

TEST(ProfileSheet, RefusedWhereThereIsNothingToDraw) {
    struct Case {
        std::unique_ptr<CManageData> system;
        const char* message;
    };
    auto raw = MakeSystemOf<CSWYManageData>({{1, {"1", "2", "50", "10.0", "300", "0.003"}}}, "钢筋混凝土管");
    raw->m_nCalType = 0;
    // Building sewage lists no levels.
    std::string error;
    auto psResult = CreateData(CPSManageData::kBase + 1);
    psResult->m_nManageType = CPSManageData::kBase + 1;
    Case cases[] = {{std::move(raw), "纵断面图和压力线由计算结果绘制, 请先计算。"},
                    {std::move(psResult), "该计算结果没有管底标高, 无法绘制纵断面图!"}};
    for (Case& c : cases) {
        DrawingSheet s;
        EXPECT_FALSE(BuildProfileSheet(*c.system, {}, s, error));
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(ProfileKindOf(CPSManageData::kBase + 1), ProfileKind::Gravity);
    EXPECT_EQ(ProfileKindOf(142), ProfileKind::Pressure);
    EXPECT_EQ(ProfileKindOf(1002), ProfileKind::Gravity);
}

TEST(ProfileSheet, PressureLineFromTheSource) {
    auto d = MakeSystemOf<CGS3ManageData>({{1, {"1", "2", "2.0", "30"}},
                                           {2, {"2", "3", "2.0", "30"}},
                                           {3, {"3", "4", "", "5"}},
                                           {5, {"5", "3", "4.0", "2"}}},
                                          "PPR(1.6MPa)");
    auto result = ResultOfCompute(*d);
    DrawingSheet s;
    std::string error;
    ASSERT_TRUE(BuildProfileSheet(*result, {}, s, error)) << error;
    const auto captions = result->Captions(result->m_nManageType);
    auto col = [&](const char* start) {
        for (size_t i = 0; i < captions.size(); ++i)
            if (captions[i].rfind(start, 0) == 0) return i + 1;
        return size_t{0};
    };
    const size_t far = col("前压"), near = col("后压");
    const auto band = Band(s);
    EXPECT_EQ(band.at(kNodeBandCaption), (std::vector<std::string>{"4", "3", "2", "1"}));
    std::vector<std::string> pressures;
    for (int row : {3, 2, 1}) {
        pressures.push_back(std::string(Row(*result, row).cells[near]));
        pressures.push_back(std::string(Row(*result, row).cells[far]));
    }
    EXPECT_EQ(band.at(kPressureBandCaption), pressures);
    // The line falls from the source pressure to the end pressure, one piece per segment.
    const auto line = LinesOn(s, kPressureLayer);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0]->points[0].x, 0);
    EXPECT_GT(line[0]->points[0].y, line[2]->points[1].y);
    EXPECT_TRUE(HasText(s, "末端压力 " + std::string(Row(*result, 1).cells[far]) + " MPa"));
    EXPECT_TRUE(HasText(s, "所需供水压力 " + std::string(Row(*result, 3).cells[near]) + " MPa"));
}

TEST(SheetDxf, TextsAreEscapedForR2000) {
    const std::pair<const char*, const char*> cases[] = {
        {"DN300", "DN300"},
        {"污水", "\\U+6C61\\U+6C34"},
        {"a\\b%%c^d", "a\\U+005Cb\\U+0025\\U+0025c\\U+005Ed"},
        {"x\ny", "x y"},
        {"\xE6\xB1", "\\U+FFFD"},  // a character cut short
    };
    for (auto [in, out] : cases) EXPECT_EQ(DxfText(in), out) << in;
    auto result = StormResult();
    DrawingSheet s;
    std::string error, data;
    ASSERT_TRUE(BuildProfileSheet(*result, {}, s, error)) << error;
    ASSERT_TRUE(SheetToDxf(s, data, error)) << error;
    EXPECT_NE(data.find("AC1015"), std::string::npos);
    EXPECT_NE(data.find("ANSI_936"), std::string::npos);
    EXPECT_NE(data.find(DxfText(kInvertBandCaption)), std::string::npos);
    EXPECT_EQ(data.find("\xE7"), std::string::npos);  // no raw UTF-8 byte in an R2000 file
}

TEST(ProfileReport, ProfileIsPrintedAtItsPaperSizeAfterItsTable) {
    const PrintGeometry g = ComputeGeometry(PageSettings{}, 600, 600, 4960, 7016);
    auto result = StormResult();
    const ReportSystem with = MakeReportSystem(*result, false, true, "p.vxl");
    EXPECT_TRUE(with.profile);
    // Its height on the page: the sheet's paper millimetres at 600 dpi
    // (23.62 pixels a millimetre), narrowed to the printable width.
    const SheetBounds b = BoundsOf(with.profileSheet);
    const double w = (b.maxX - b.minX) * with.profileSheet.paperPerUnit * g.xPerCM / 10;
    const double h = (b.maxY - b.minY) * with.profileSheet.paperPerUnit * g.yPerCM / 10;
    const double k = std::min({1.0, g.pw / w, g.ph / h});
    EXPECT_NEAR(with.Extent(g).profileHeight, h * k, 1.5);
    EXPECT_GT(with.Extent(g).profileHeight, 0);
    EXPECT_EQ(with.Extent(g).drawingHeight, 0);
    EXPECT_TRUE(HasText(with.profileSheet, "p.vxl"));
    EXPECT_FALSE(MakeReportSystem(*result, false, false, "p.vxl").profile);
    // Raw data prints without a profile rather than failing.
    auto raw = MakeSystemOf<CSWYManageData>({{1, {"1", "2", "50", "10.0", "300", "0.003"}}}, "钢筋混凝土管");
    EXPECT_FALSE(MakeReportSystem(*raw, false, true, "p.vxl").profile);
}
