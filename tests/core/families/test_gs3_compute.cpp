// Cold water to GB50015-2003: flows, sizing and pressures against hand
// calculations, the row checks, the form's checks and presets.
#include <gtest/gtest.h>

#include <cmath>

#include "families/gs3/gs3_manage_data.h"
#include "compute_fixture.h"
#include "project/form_description.h"
#include "project/project.h"
#include "project/vxl_file.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

std::unique_ptr<CGS3ManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "普通镀锌钢管") {
    return MakeSystemOf<CGS3ManageData>(rows, material);
}

// The result row of segment front-back.
// The probability method written out independently of the program.
double DwellingFlow(double n, double uoPercent) {
    double u = uoPercent / 100, c = 200 / u;
    double alphaC = (std::sqrt(c) * u - 1) / std::pow(c - 1, 0.49);
    double U = (1 + alphaC * std::pow(n - 1, 0.49)) / std::sqrt(n);
    return std::min(0.2 * U * n, 0.2 * n);
}

}  // namespace

TEST(GS3, DefaultUoIsShownAs236) {
    CGS3ManageData d;
    // 300 × 3.5 × 2.5 × 100 / (6.45 × 17280) = 2.3551...
    EXPECT_EQ(d.ComputeUoText(), "2.36");
    EXPECT_NEAR(300 * 3.5 * 2.5 * 100 / (6.45 * 17280.0), 2.3551, 1e-4);
}

TEST(GS3, DwellingSegmentByHand) {
    // One end segment, N = 6.45, Uo = 2.36 %, 10 m of galvanised steel.
    auto d_owner = MakeSystem({{1, {"1", "2", "6.45", "10"}}});
    CGS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& r = ResultOf(d, "1", "2");
    // u = 0.0236, c = 200/u = 8474.58, αc = (√c·u − 1)/(c − 1)^0.49 = 1.17256/84.09 = 0.01394
    // U = (1 + αc·5.45^0.49)/√6.45 = 1.03200/2.53968 = 0.40635, q = 0.2·U·6.45 = 0.5242 L/s
    EXPECT_NEAR(DwellingFlow(6.45, 2.36), 0.5242, 5e-4);
    EXPECT_EQ(r.cells[4], "0.52");
    EXPECT_NEAR(Cell(r, 10), 0.01394, 1e-5);
    EXPECT_EQ(r.cells[9], "2.36");
    // Class B: DN≤20 at 1.0 m/s needs 25.8 mm > 20.25 (DN20); DN25-40 at 1.2 m/s
    // needs 23.6 mm < 26.00, so DN25 with dj = 26.00.
    EXPECT_EQ(r.cells[5], "25");
    // v = q/dj·1273.2396/dj = 0.5242/26·48.971 = 0.987
    EXPECT_NEAR(Cell(r, 6), 0.987, 0.006);
    // Hazen-Williams, C = 100: i = Q^1.85·D^−4.87·C^−1.85·105·0.1 m/m, × 0.01 MPa/m
    double q = DwellingFlow(6.45, 2.36);
    double i = std::pow(q / 1000, 1.85) * std::pow(0.026, -4.87) * std::pow(100, -1.85) * 105 * 0.1 * 0.01;
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_EQ(r.cells[8], "10.00");
    EXPECT_NEAR(Cell(r, 11), i * 10, 6e-5);
    EXPECT_EQ(r.cells[12], "0.0500");  // the default end pressure
    EXPECT_NEAR(Cell(r, 13), 0.05 + i * 10, 6e-5);
}

TEST(GS3, DesignFlowCases) {
    struct Case {
        const char* what;
        int building;
        int formula;
        std::vector<std::string> cells;
        double q;
    };
    const Case cases[] = {
        // Dwelling below one unit: the cap 0.2 × N.
        {"N = 0.5 dwelling", 0, 0, {"1", "2", "0.5", "1"}, 0.10},
        {"N = 1 dwelling", 0, 0, {"1", "2", "1", "1"}, 0.20},
        {"Uo = 0 in the row", 0, 0, {"1", "2", "3", "1", "", "", "0"}, 0.60},
        // Above 40 L/s the flow becomes 0.2 × Uo/100 × N = 0.2 × 0.0236 × 100000 = 472.
        {"over 40 L/s", 0, 0, {"1", "2", "100000", "1"}, 472.0},
        // Offices (α 1.5): q = 0.2 × 1.5 × √4 = 0.6, under the cap 0.8.
        {"office", 3, 0, {"1", "2", "4", "1"}, 0.60},
        // α 3.0 at N = 1: 0.2 × 3 × 1 = 0.6 is capped to 0.2 × 1.
        {"α cap", 7, 0, {"1", "2", "1", "1"}, 0.20},
        {"row α", 3, 0, {"1", "2", "9", "1", "", "", "2.0"}, 1.20},
        // Flush valves add 1.1 L/s unless the row says 1.
        {"flush valve blank", 3, 1, {"1", "2", "4", "1"}, 1.70},
        {"flush valve 0", 3, 1, {"1", "2", "4", "1", "", "", "", "0"}, 1.70},
        {"no flush valve", 3, 1, {"1", "2", "4", "1", "", "", "", "1"}, 0.60},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeSystem({{1, c.cells}});
        CGS3ManageData& d = *d_owner;
        d.Form()->ChooseItem(d, "Name", c.building);
        d.m_nCalType = c.formula;
        ASSERT_EQ(RunCompute(d), "") << c.what;
        EXPECT_NEAR(Cell(d.m_resultRows[0], 4), c.q, 0.006) << c.what;
    }
    // Over 40 L/s the probability formula is really above 40.
    EXPECT_GT(0.2 * (1 + 0.01394 * std::pow(99999, 0.49)) / std::sqrt(100000.0) * 100000, 40);
}

TEST(GS3, SizingByRowVelocityFormVelocityAndGivenDN) {
    // q = 0.2 × 1.5 × √16 = 1.2 L/s (office) on galvanised steel.
    auto d_owner = MakeSystem({{1, {"1", "2", "16", "1"}},
                             {2, {"2", "3", "", "1", "", "1.0"}},
                             {3, {"3", "4", "", "1", "65"}},
                             {4, {"4", "5", "", "1", "20"}}});
    CGS3ManageData& d = *d_owner;
    d.Form()->ChooseItem(d, "Name", 3);
    ASSERT_EQ(RunCompute(d), "");
    // Class B: DN25-40 at 1.2 m/s needs 1000·√(0.0012·1.0610) = 35.7 mm > 34.75 → DN40.
    EXPECT_EQ(ResultOf(d, "1", "2").cells[5], "40");
    // Row velocity 1.0: 1000·√(0.0012·1.2732) = 39.09 mm → first calc inner above it: DN40 (40.00).
    EXPECT_EQ(ResultOf(d, "2", "3").cells[5], "40");
    // DN 65 uses the DN 70 calc inner 67.00 and is shown as entered:
    // v = 1.2/67·1273.24/67 = 0.34.
    EXPECT_EQ(ResultOf(d, "3", "4").cells[5], "65");
    EXPECT_NEAR(Cell(ResultOf(d, "3", "4"), 6), 0.340, 0.006);
    // DN 20 entered: dj 20.25, v = 1.2/20.25·1273.24/20.25 = 3.73.
    EXPECT_NEAR(Cell(ResultOf(d, "4", "5"), 6), 3.726, 0.006);

    // The form's velocity 0.6 m/s: 1000·√(0.0012·1.2732/0.6) = 50.46 mm → DN50 (52.00).
    auto f_owner = MakeSystem({{1, {"1", "2", "16", "1"}}});
    CGS3ManageData& f = *f_owner;
    f.Form()->ChooseItem(f, "Name", 3);
    f.Form()->ChooseItem(f, "MaxV", 1);
    ASSERT_EQ(RunCompute(f), "");
    EXPECT_EQ(f.m_resultRows[0].cells[5], "50");
    EXPECT_EQ(f.m_resultRows[0].cells[6], "0.57");  // 1.2/52·1273.24/52 = 0.565
}

TEST(GS3, JunctionTakesTheLargestBackPressureAndZeroLengthPassesItOn) {
    // Main line 1-2 (long), 2-3 (no length); branch 4-2 (short).
    auto d_owner = MakeSystem({{1, {"1", "2", "2", "30"}}, {2, {"2", "3", "1", "0"}}, {4, {"4", "2", "2", "1"}}});
    CGS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& a = ResultOf(d, "1", "2");
    const SegmentRow& b = ResultOf(d, "4", "2");
    const SegmentRow& j = ResultOf(d, "2", "3");
    ASSERT_GT(Cell(a, 13), Cell(b, 13));
    EXPECT_EQ(j.cells[3], "5.00");
    // Zero length: no length, loss or pressures shown...
    for (int c : {8, 11, 12, 13}) EXPECT_EQ(j.cells[c], "") << c;
    // ...and the listing puts the branch after an empty row.
    EXPECT_EQ(d.m_resultRows.size(), 3u);
    EXPECT_EQ(d.m_resultRows[2].row, 4);

    // With the junction given a length, its front pressure is the main line's back pressure.
    auto e_owner = MakeSystem({{1, {"1", "2", "2", "30"}}, {2, {"2", "3", "1", "2"}}, {4, {"4", "2", "2", "1"}}});
    CGS3ManageData& e = *e_owner;
    ASSERT_EQ(RunCompute(e), "");
    EXPECT_EQ(ResultOf(e, "2", "3").cells[12], ResultOf(e, "1", "2").cells[13]);
    EXPECT_NE(ResultOf(e, "2", "3").cells[12], ResultOf(e, "4", "2").cells[13]);
}

TEST(GS3, RowChecksAndTheirMessages) {
    struct Case {
        int building;
        std::vector<std::string> cells;
        std::string error;
    };
    const Case cases[] = {
        {0, {"1", "2", "-1", "1"}, "第 3 行: 当量= -1.00 不能小于零!"},
        {0, {"1", "2", "1", "1", "30"}, "普通镀锌钢管:第 3 行中管径(DN) = 30 无此规格!"},
        {0, {"1", "2", "1", "1", "", "", "-2"}, "第 3 行: 平均出流概率Uo = -2.00 不能小于 0!"},
        {3, {"1", "2", "1", "1", "", "", "-2"}, "第 3 行: α值 = -2.00 不能小于零!"},
        {0, {"1", "2", "0", "1"}, "第 3 行: 支管末端当量不能为零!"},
        {0, {"1", "1", "0", "1"}, "第 3 行: 前后编号字串不能相同!"},
        {0, {"1", "2", "1", "-5"}, "第 3 行: 管长= -5.00 不能小于零!"},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeSystem({{3, c.cells}});
        CGS3ManageData& d = *d_owner;
        d.m_nName = c.building;
        EXPECT_EQ(RunCompute(d), c.error);
        EXPECT_TRUE(d.m_resultRows.empty());
    }
    auto unknown_owner = MakeSystem({{1, {"1", "2", "1", "1"}}}, "不存在的管材");
    CGS3ManageData& unknown = *unknown_owner;
    EXPECT_EQ(RunCompute(unknown), "");  // computed with the list's first item
    auto empty_owner = MakeSystem({});
    CGS3ManageData& empty = *empty_owner;
    EXPECT_EQ(RunCompute(empty), "请输入数据,再进行计算!");
}

TEST(GS3, FieldChecksMessagesResetsAndFormats) {
    struct Case {
        int building;
        const char* key;
        const char* text;
        bool accepted;
        std::string message;
        std::string stored;
    };
    const Case cases[] = {
        {3, "A", "-1", false, "α  值:不能小等于零!", "1.5"},
        {3, "A", "1.1", true, "", "1.10"},
        {3, "A", "2.04", true, "", "2.0"},
        {0, "AllN", "0.5", false, "设置的卫生器具给水当量 = 0.50 不能小于 1 ! ", "6.45"},
        {0, "AllN", "7", true, "", "7.00"},
        {0, "DayUse", "40", false, "最高用水日的用水定额 = 40 (L/人.d) 不能小于 50 ! ", "300(L/人.d)"},
        {0, "DayUse", "250(L/人.d)", true, "", "250(L/人.d)"},
        {0, "KH", "0.5", false, "时变化系数 =  不能小于 1.0 ! ", "2.50"},
        {0, "KH", "2", true, "", "2.00"},
        {0, "UseNumber", "0.5", false, "用水人数 = 0.5 (人) 不能小于 1.0 (人) ! ", "3.5(人)"},
        {0, "UseNumber", "4", true, "", "4.0(人)"},
    };
    for (const auto& c : cases) {
        CGS3ManageData d;
        d.Form()->ChooseItem(d, "Name", c.building);
        FieldCheck check = d.Form()->CheckEdit(d, c.key, c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.key << " " << c.text;
        EXPECT_EQ(check.message, c.message) << c.key << " " << c.text;
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(d.FindKey(c.key))), c.stored) << c.key << " " << c.text;
    }
    EXPECT_EQ(CGS3ManageData().Form()->Caption(), "给水");

    // Uo follows the dwelling fields: 300 × 4 × 2.5 × 100 / (6.45 × 17280) = 2.69.
    CGS3ManageData d;
    d.Form()->CheckEdit(d, "UseNumber", "4");
    EXPECT_EQ(d.m_strUo, "2.69");
    d.Form()->CheckEdit(d, "AllN", "0.5");  // rejected, reset to 6.45, Uo recomputed
    EXPECT_EQ(d.m_strUo, "2.69");

    // A result refuses edits.
    auto result = CreateData(142);
    auto& r = static_cast<CGS3ManageData&>(*result);
    r.Form()->CheckEdit(r, "KH", "3");
    r.Form()->ChooseItem(r, "Name", 5);
    EXPECT_EQ(r.m_strKH, "2.50");
    EXPECT_EQ(r.m_nName, 0);
}

TEST(GS3, PresetsEnablingAndColumns) {
    CGS3ManageData d;
    const FormDescription& form = *d.Form();
    const char* presets[] = {"1.2", "1.2", "1.4", "1.5", "1.8", "2.0", "2.5", "3.0"};
    for (int type = 1; type < 8; ++type) {
        form.ChooseItem(d, "Name", type);
        EXPECT_EQ(d.m_strA, presets[type]) << type;
        EXPECT_TRUE(form.IsEnabled(d, "A"));
        EXPECT_FALSE(form.IsEnabled(d, "DayUse"));
        EXPECT_EQ(d.Captions(141).back(), "α值");
        EXPECT_EQ(d.ColumnCount(), 8);
        EXPECT_EQ(d.Captions(142).size(), 12u);
    }
    form.ChooseItem(d, "Name", 0);
    EXPECT_EQ(d.m_strA, "3.0") << "a dwelling keeps α";
    EXPECT_FALSE(form.IsEnabled(d, "A"));
    EXPECT_TRUE(form.IsEnabled(d, "Uo"));
    form.ChooseItem(d, "CalType", 1);
    EXPECT_EQ(d.ColumnCount(), 9);
    form.ChooseItem(d, "strMaterial", 20);
    EXPECT_EQ(d.m_strMaterial, "铜管");
    EXPECT_EQ(d.FirstShadedColumn(141), 4);
    EXPECT_EQ(d.FirstShadedColumn(145), 4);
    EXPECT_EQ(d.FirstShadedColumn(142), 0) << "result grids are white";
    form.ChooseItem(d, "Name", 99);
    EXPECT_EQ(d.m_nName, 0) << "an index outside the list changes nothing";
}

TEST(GS3, ReportLinesAndWordParagraphs) {
    CGS3ManageData d;
    d.m_strSystemName = "一号楼";
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0][0].text, "系统名称:一号楼");
    EXPECT_EQ(lines[1][0].text, "建筑名称:住宅");
    ASSERT_EQ(lines[2].size(), 5u);
    EXPECT_EQ(lines[2][4].text, "Uo 值:2.36");
    EXPECT_EQ(lines[2][4].offset, 48);
    EXPECT_EQ(lines[4][2].text, "计算类型:非自闭冲洗阀公式");
    EXPECT_EQ(lines[4][2].offset, 40);
    d.m_nName = 3;
    d.m_strA = "1.5";
    EXPECT_EQ(d.ReportLines()[2][0].text, "α     值:1.5");
    auto word = d.WordParagraphs();
    EXPECT_EQ(word.back()[6].text, "计算公式:");
    EXPECT_TRUE(word[0][1].bold);
}

TEST(GS3, FailedComputeLeavesTheProjectByteIdentical) {
    Project p;
    int id = p.AddSystem(141);
    auto& d = static_cast<CGS3ManageData&>(*p.Find(id)->data);
    SegmentRow r;
    r.row = 1;
    r.cells.Set(1, "1");
    r.cells.Set(2, "2");
    r.cells.Set(3, "-4");
    d.m_inputRows = {r};
    auto bytes = [&] {
        std::vector<const CManageData*> v;
        for (const auto& n : p.Nodes()) v.push_back(n->data.get());
        return EncodeVxl(v, 5);
    };
    std::string before = bytes();
    std::string error;
    EXPECT_EQ(p.Compute(false, error), 0);
    EXPECT_EQ(error, "第 1 行: 当量= -4.00 不能小于零!");
    EXPECT_EQ(bytes(), before);
}
