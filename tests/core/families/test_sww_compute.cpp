// Outdoor sewage network: the variation coefficient, design flows by scale
// and mode, sizes within the fill limits, levels down the network, row
// checks, warnings, the form's checks and presets, and the report heading.
#include <gtest/gtest.h>

#include <cmath>

#include "compute_fixture.h"
#include "families/sww/sww_manage_data.h"
#include "network/gravity.h"
#include "project/form_description.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Converts litres per resident-day to l/s by dividing by the 86400 seconds in a day; 20000
// residents at 170 give 170·20000·kF = 39.35 l/s.
constexpr double kF = 1.0 / 86400;  // l/人.d to l/s

// Builds a system through the fixture's MakeSystemOf with the given rows and material, then sets
// m_nCalType (0 levels only, 1 average, 2 detailed, as the tests below use them) and m_nName as
// the scale (0 district, 1 estate, 2 group).
std::unique_ptr<CSWWManageData> MakeSystem(std::initializer_list<R> rows, int mode, int scale,
                                           const char* material = "双壁波纹管") {
    auto d = MakeSystemOf<CSWWManageData>(rows, material);
    d->m_nCalType = mode;
    d->m_nName = scale;
    return d;
}

// Partly full flow written out independently: θ = arccos(1 − 2f),
// A = r²(θ − sinθ·cosθ), P = 2rθ, V = (A/P)^(2/3)·√i/n, Q = A·V·1000.
struct Flow {
    double q, v;
};
Flow HandFlow(double f, double dmm, double n, double i) {
    // dmm/2000 turns a diameter in millimetres into a radius in metres; at f = 0.5, θ = π/2 and
    // the wetted section is half the circle.
    const double r = dmm / 2000, theta = std::acos(1 - 2 * f);
    const double a = r * r * (theta - std::sin(theta) * std::cos(theta));
    const double v = std::pow(a / (2 * r * theta), 2.0 / 3.0) * std::sqrt(i) / n;
    // A is in m² and V in m/s, so ×1000 gives l/s.
    return {a * v * 1000, v};
}

// Returns the catalogue's calculation inner diameter in mm for a nominal size of the material; d
// stays 0 if CalcDiameterOf does not write it, and a material the catalogue rejects fails the
// test.
double CalcInner(const char* material, int dn) {
    CPipeCatalogue c;
    EXPECT_TRUE(c.SelectMaterial(material));
    double d = 0;
    c.CalcDiameterOf(dn, d);
    return d;
}

// Checks a shown fill k and velocity for flow q: C(k − 0.001) ≤ q < C(k).
void ExpectFill(const SegmentRow& r, int fillColumn, double q, double dmm, double n, double i) {
    const double k = Cell(r, fillColumn);
    // In the fill range used here capacity rises with fill, so these two checks pin the shown fill
    // to the smallest thousandth whose capacity exceeds the flow.
    EXPECT_GT(HandFlow(k, dmm, n, i).q, q) << r.cells[fillColumn];
    EXPECT_LE(HandFlow(k - 0.001, dmm, n, i).q, q) << r.cells[fillColumn];
    // The velocity sits one column left of the fill; the 0.0051 tolerance admits a value shown to
    // two decimals.
    EXPECT_NEAR(Cell(r, fillColumn - 1), HandFlow(k, dmm, n, i).v, 0.0051);
}

// The level columns (ground front/back, invert front/back, depth front/back).
void ExpectLevels(const SegmentRow& r, int first, std::initializer_list<double> levels, double tolerance) {
    // Level columns are consecutive, so each expected value checks the next column, starting at
    // first.
    int c = first;
    for (double x : levels) {
        EXPECT_NEAR(Cell(r, c), x, tolerance) << "column " << c << " row " << r.row;
        ++c;
    }
}

// True when any result cell from column 1 on holds text containing nan or inf, or is exactly "-1";
// column 0 is skipped.
bool AnyUnusable(const CManageData& d) {
    for (const auto& r : d.m_resultRows)
        for (size_t c = 1; c < SegmentRow::kMaxColumns; ++c)
            if (r.cells[c].find("nan") != std::string::npos || r.cells[c].find("inf") != std::string::npos ||
                r.cells[c] == "-1")
                return true;
    return false;
}

}  // namespace

TEST(SWWCompute, TotalVariationCoefficient) {
    const std::pair<double, double> cases[] = {
        {0, 2.3},      {5, 2.3},          {10, 2.15}, {15, 2.0},  {39.35, 2.0 - 0.2 * 24.35 / 25},
        {40, 1.8},     {150, 1.55},       {500, 1.4}, {1000, 1.3}, {1000.5, 1.3},
        {2000, 1.3},
    };
    // Flow in l/s against Kz: 2.3 up to 5, 2.0 at 15, 1.8 at 40, 1.3 from 1000 on; the in-between
    // points show straight-line steps, e.g. 10 gives 2.3 − 0.3·5/10 = 2.15.
    for (auto [q, kz] : cases) EXPECT_NEAR(sww::TotalVariation(q), kz, 1e-12) << q;
    // A new system's K总: 20000 residents at 170 L/人.d average 39.35 l/s.
    CSWWManageData d;
    // 39.35 l/s falls in the 15–40 band: 2.0 − 0.2·24.35/25 = 1.8052, shown to three decimals.
    EXPECT_EQ(d.DistrictKAllText(), "1.805");
}

TEST(SWWCompute, FillLimitsLeaveAGapBelow500) {
    EXPECT_EQ(sww::FillLimit(300), 0.55);
    EXPECT_EQ(sww::FillLimit(300.1), 0.65);
    EXPECT_EQ(sww::FillLimit(450), 0.65);
    // A calculation inner between 450 and 500 mm gets a negative limit, so no fill passes and that
    // size is skipped.
    EXPECT_LT(sww::FillLimit(470.8), 0);  // never met
    EXPECT_EQ(sww::FillLimit(500), 0.70);
}

// Three sewers by hand: 1-2 and 4-2 meet at manhole 2, 2-3 runs to the
// outlet. Detailed mode, estate scale: Q = K时·最大日·S/86400 + C with
// K时 1.90 and 最大日 220; double-wall corrugated pipe, n 0.010, cover 1.00 m.
TEST(SWWCompute, ThreeSewersByHand) {
    // Detailed-mode input columns run front, back, length, ground, scale and concentrated flow,
    // then size, slope and the optional levels; only sewer 2-3 adds 1.0 l/s of concentrated flow.
    auto d = MakeSystem({{1, {"1", "2", "40", "10.0", "600", "", "", ""}},
                         {2, {"2", "3", "50", "9.8", "400", "1.0", "", ""}},
                         {4, {"4", "2", "30", "10.2", "300", "", "", ""}}},
                        2, 1);
    // RunCompute returns the error text, which is empty on success; warnings are read separately
    // from ComputeWarning.
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "");
    ASSERT_EQ(d->m_resultRows.size(), 3u);
    EXPECT_EQ(d->Captions(902).size() + 1, 19u);
    const double q12 = 1.90 * 220 * 600 * kF;           // 2.9028
    const double q42 = 1.90 * 220 * 300 * kF;           // 1.4514
    // 2-3 takes its own 400 plus the 600 and 300 from the two sewers meeting at manhole 2, then
    // adds its 1.0 l/s of concentrated flow.
    const double q23 = 1.90 * 220 * 1300 * kF + 1.0;    // 7.2894
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "4", "2");
    const SegmentRow& c = ResultOf(*d, "2", "3");
    // Result columns 4 and 5 hold this sewer's own scale and the total scale reaching it; column 6
    // holds the design flow to two decimals.
    EXPECT_EQ(a.cells[4], "600.0");
    EXPECT_EQ(c.cells[5], "1300.0");
    EXPECT_EQ(a.cells[6], "2.90");
    EXPECT_EQ(b.cells[6], "1.45");
    EXPECT_EQ(c.cells[6], "7.29");
    // DN160 (135 mm) carries the branches at the small-pipe slope 0.004 within
    // h/D 0.55; the outlet sewer needs DN200 (172 mm): at 135 mm the fill would pass 0.55.
    EXPECT_EQ(a.cells[7], "160");
    EXPECT_EQ(b.cells[7], "160");
    EXPECT_EQ(c.cells[7], "200");
    // The 135 mm bore at h/D 0.55 carries less than 7.29 l/s, so the outlet sewer has to step up a
    // size.
    EXPECT_LE(HandFlow(0.55, 135, 0.010, 0.004).q, q23);
    ExpectFill(a, 9, q12, 135, 0.010, 0.004);
    ExpectFill(b, 9, q42, 135, 0.010, 0.004);
    ExpectFill(c, 9, q23, 172, 0.010, 0.004);
    for (const SegmentRow* r : {&a, &b, &c}) EXPECT_EQ(r->cells[10], "0.0040");
    // Falls 0.16, 0.12, 0.20. Ends: invert 1.00 + 0.16 below the ground.
    // 1-2: 10.00 − 1.16 = 8.84 → 8.68; crown at manhole 2: 9.80 − 8.68 − 0.16 = 0.96.
    // 4-2: 10.20 − 1.16 = 9.04 → 8.92; crown 9.80 − 8.92 − 0.16 = 0.72.
    // 2-3: crown at the deeper 0.96: invert 9.80 − (0.96 + 0.20) = 8.64 → 8.44.
    ExpectLevels(a, 13, {10.00, 9.80, 8.84, 8.68, 1.16, 1.12}, 1e-9);
    ExpectLevels(b, 13, {10.20, 9.80, 9.04, 8.92, 1.16, 0.88}, 1e-9);
    ExpectLevels(c, 13, {9.80, 9.80, 8.64, 8.44, 1.16, 1.36}, 1e-9);
    // Column 11 is the fall, slope times length: 0.004·40 = 0.16 and 0.004·50 = 0.20.
    EXPECT_EQ(a.cells[11], "0.16");
    EXPECT_EQ(c.cells[11], "0.20");
}

TEST(SWWCompute, AverageModeSpreadsTheScaleByLength) {
    // District scale, 20000 residents over 100 m + 300 m: 5000 and 15000.
    // 1-2: Qa = 170·5000/86400 = 9.838 l/s, Kz = 2.3 − 0.3·(9.838 − 5)/10.
    auto d = MakeSystem({{1, {"1", "2", "100", "10", "", "", "", "", ""}},
                         {2, {"2", "3", "300", "9.5", "2.5", "", "", "", ""}}},
                        1, 0);
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    // Average-mode inputs have no scale column, so the 2.5 in sewer 2-3 is concentrated flow; the
    // 20000 residents split by length share: 20000·100/400 = 5000 and 20000·300/400 = 15000.
    EXPECT_EQ(a.cells[4], "5000.0");
    EXPECT_EQ(b.cells[4], "15000.0");
    EXPECT_EQ(b.cells[5], "20000.0");
    const double qa1 = 170 * 5000 * kF, qa2 = 170 * 20000 * kF;
    // Kz follows the accumulated flow: qa1 = 9.838 falls in the 5–15 band, and qa2 = 39.35, from
    // all 20000 residents, in the 15–40 band.
    const double kz1 = 2.3 - 0.3 * (qa1 - 5) / 10, kz2 = 2.0 - 0.2 * (qa2 - 15) / 25;
    EXPECT_NEAR(Cell(a, 6), kz1 * qa1, 0.005);
    EXPECT_NEAR(Cell(b, 6), kz2 * qa2 + 2.5, 0.005);
}

TEST(SWWCompute, GroupScaleFlow) {
    // Group: Q = 0.12·α·√N + 最大流量 + C = 0.12·1.5·√5000 + 2.0 = 14.728.
    auto d = MakeSystem({{1, {"1", "2", "80", "10", "", "", "", "", ""}}}, 1, 2);
    ASSERT_EQ(RunCompute(*d), "");
    // α 1.5, QMax 2.0 and TotalN 5000 are the defaults, and the row carries no concentrated flow.
    EXPECT_NEAR(Cell(d->m_resultRows[0], 6), 0.12 * 1.5 * std::sqrt(5000.0) + 2.0, 0.005);
}

TEST(SWWCompute, SizeAndSlopeSearches) {
    // Given DN300 (270 mm) and no slope: the first thousandth that keeps
    // h/D within 0.55; given a slope and no size: the first size that does.
    auto d = MakeSystem({{1, {"1", "2", "60", "10", "8000", "", "315", "", "", "", ""}},
                         {2, {"2", "3", "60", "9.5", "8000", "", "", "0.002", "", "", ""}}},
                        2, 1);
    ASSERT_EQ(RunCompute(*d), "");
    const double q1 = 1.90 * 220 * 8000 * kF;
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const double i = Cell(a, 10);
    // Keeps i − 0.001 above zero for the one-step-flatter check below.
    ASSERT_GT(i, 0.0015);
    EXPECT_EQ(a.cells[7], "315");
    ExpectFill(a, 9, q1, 270, 0.010, i);
    EXPECT_LE(Cell(a, 9), 0.55);
    EXPECT_LE(HandFlow(0.55, 270, 0.010, i - 0.001).q, q1);  // one step flatter would overfill
    const SegmentRow& b = ResultOf(*d, "2", "3");
    EXPECT_EQ(b.cells[10], "0.0020");
    // Sewer 2-3 adds its own 8000 to the 8000 from upstream, so it carries twice q1; its bore
    // comes from the chosen size through the catalogue.
    ExpectFill(b, 9, 2 * q1, CalcInner("双壁波纹管", ReadInt(b.cells[7])), 0.010, 0.002);
}

TEST(SWWCompute, PlainWallSizeBetween450And500IsNeverChosen) {
    // DN500 of plain-wall PVC-U has a calc inner of 470.8 mm, which no fill
    // limit admits: a flow it would carry at h/D 0.6 gets DN630.
    const double q = HandFlow(0.6, 470.8, 0.010, 0.002).q;
    ASSERT_GT(HandFlow(0.65, 376.6, 0.010, 0.002).q, 0);
    // DN400's calc inner of 376.6 mm at its 0.65 limit carries less than q, so the search must
    // pass DN500, which FillLimit rejects, and stop at DN630.
    ASSERT_LT(HandFlow(0.65, 376.6, 0.010, 0.002).q, q);  // DN400 overfills
    // Detailed estate scale: S = q·86400/(1.90·220).
    const std::string scale = Format("%.6f", q / (1.90 * 220 * kF));
    auto d = MakeSystem({{1, {"1", "2", "60", "10", scale, "", "", "0.002", "", "", ""}}}, 2, 1,
                        "硬聚氯乙烯平壁管");
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->m_resultRows[0].cells[7], "630");
}

TEST(SWWCompute, OverCapacityWarnsAndStillProduces) {
    // Far more than DN1200 can carry: the outlet sewer warns, keeps the
    // largest size for its levels and shows no size, velocity or fill; the
    // sewer below it shows no flow either.
    auto d = MakeSystem({{1, {"1", "2", "50", "10", "5000000", "", "", "", "", "", ""}},
                         {2, {"2", "3", "50", "9.8", "10", "", "", "", "", "", ""}}},
                        2, 1);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "第1行: 设计流量已大于该管材下管道最大流量!请重选管材!");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    EXPECT_FALSE(a.cells[6].empty());  // its own flow was computed
    EXPECT_TRUE(a.cells[7].empty());
    EXPECT_TRUE(a.cells[8].empty());
    EXPECT_TRUE(a.cells[9].empty());
    EXPECT_TRUE(b.cells[6].empty());
    EXPECT_TRUE(b.cells[7].empty());
    // Levels use DN1200 at 0.003: the end invert 1.00 + 1.20 below the ground.
    EXPECT_NEAR(Cell(a, 17), 2.20, 1e-9);
    EXPECT_EQ(a.cells[10], "0.0030");
    // No cell is left as nan, inf or -1 after the overflow.
    EXPECT_FALSE(AnyUnusable(*d));
}

TEST(SWWCompute, OverCapacityMessagesByWhatTheRowGave) {
    struct Case {
        const char* dn;
        const char* slope;
        std::string warning;
    };
    // The wording changes with what the row supplied: slope only, size only, or both; with
    // neither, the material-wide message above applies.
    const Case cases[] = {
        {"", "0.001", "第1行: 在坡度 =0.0010 下设计流量已大于管道最大流量!请重设坡度!"},
        {"160", "", "第1行: 在管径 =160 下设计流量已大于管道最大流量!请重设管径!"},
        {"160", "0.004", "第1行: 在管径 =160;坡度 =0.0040 下流量已大于管道最大流量!\n\n      请重设管径、坡度!"},
    };
    for (const Case& c : cases) {
        auto d = MakeSystem({{1, {"1", "2", "50", "10", "5000000", "", c.dn, c.slope, "", "", ""}}}, 2, 1);
        ASSERT_EQ(RunCompute(*d), "");
        EXPECT_EQ(d->ComputeWarning(), c.warning);
        EXPECT_FALSE(AnyUnusable(*d));
    }
}

TEST(SWWCompute, LevelsOnlyMode) {
    // Levels-only inputs: on 1-2, size 315 with slope 0.006 and a 0.3 drop; on 2-3, size 400 with
    // slope 0.004 and a connection level of 8.0.
    auto d = MakeSystem({{1, {"1", "2", "40", "10.0", "315", "0.006", "", "", "0.3"}},
                         {2, {"2", "3", "25", "9.9", "400", "0.004", "8.0", "", ""}}},
                        0, 0);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->Captions(902).size() + 1, 14u);
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    // Result columns 4 to 7 hold size, slope, fall and drop; the fall is 0.006·40 = 0.240.
    EXPECT_EQ(a.cells[4], "315");
    EXPECT_EQ(a.cells[6], "0.240");
    EXPECT_EQ(a.cells[7], "0.300");
    // Unlike the flow modes, this mode shows a zero drop.
    EXPECT_EQ(b.cells[7], "0.000");
    // 1-2: 10.0 − 1.315 − 0.3 drop = 8.385 → 8.145; crown 9.9 − 8.145 − 0.315 = 1.44.
    // 2-3: 9.9 − (1.44 + 0.4) = 8.06, connection 8.0 lower: 8.0 → 7.9.
    ExpectLevels(a, 8, {10.0, 9.9, 8.385, 8.145, 1.615, 1.755}, 1e-9);
    ExpectLevels(b, 8, {9.9, 9.9, 8.0, 7.9, 1.9, 2.0}, 1e-9);
    // Column 10 is the front invert, taken from the 8.0 connection level because that lies below
    // the computed 8.06.
    EXPECT_EQ(b.cells[10], "8.000");
}

// Each case feeds one row to a fresh district system; the failing check's message comes back from
// RunCompute, and no result rows are left.
TEST(SWWCompute, RowChecks) {
    struct Case {
        int mode;
        std::vector<std::string> cells;
        std::string error;
    };
    const Case cases[] = {
        {1, {"1", "2", "", "10"}, "第 1 行: 管长不能为空!"},
        {1, {"1", "2", "-5", "10"}, "第 1 行: 管长= -5.00 不能小等于零!"},
        {1, {"1", "2", "20", ""}, "第 1 行: 前地面标高不能为空!"},
        {2, {"1", "2", "20", "10", ""}, "第 1 行: 规模(个或N)不能为空!"},
        {1, {"1", "2", "20", "10", "", "170"}, "双壁波纹管:第 1 行中管径(DN) = 170 无此规格!"},
        {0, {"1", "2", "20", "10", "", "0.003"}, "管径:第 1 行中管径在仅进行坡度计算时必须设置!"},
        {0, {"1", "2", "20", "10", "200", ""}, "坡度:第 1 行中坡度在仅进行坡度计算时必须设置!"},
        {1, {"1", "2", "20", "10", "", "", "-0.01"}, "坡度:第 1 行中坡度 = -0.0100 不能小于零!"},
        {2, {"1", "2", "20", "10", "-4"}, "第 1 行: 规模= -4.00 不能小于零!"},
        {1, {"1", "2", "20", "10", "-1"}, "第 1 行: 集中流量= -1.00 不能小于零!"},
        {1, {"1", "2", "nan", "10"}, "第 1 行: 管长= nan 不是有效数字!"},
        {1, {"1", "2", "20", "1e999"}, "第 1 行: 前地面标高= 1e999 不是有效数字!"},
        {2, {"1", "2", "20", "10", "inf"}, "第 1 行: 规模= inf 不是有效数字!"},
    };
    for (const Case& c : cases) {
        auto d = MakeSystem({}, c.mode, 0);
        SegmentRow r;
        r.row = 1;
        // Cells start at column 1, and column 0 is left empty.
        for (size_t k = 0; k < c.cells.size(); ++k) r.cells.Set(k + 1, c.cells[k]);
        d->m_inputRows.push_back(r);
        EXPECT_EQ(RunCompute(*d), c.error) << c.cells[2] << " " << c.cells[3];
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    auto none = MakeSystem({}, 1, 0);
    // With no input rows, the compute refuses with a prompt message.
    EXPECT_EQ(RunCompute(*none), "请输入数据,再进行计算!");
}

TEST(SWWCompute, StoredParametersAreCheckedAsTheFormChecksThem) {
    // The fixture stores each bad key text and expects the compute to report it in the form's
    // wording; an empty message means the value passes or, like MaxDay at district scale, is not
    // used.
    ExpectStoredParameters<CSWWManageData>(
        {{1, {"1", "2", "20", "10", "", "", "", "", ""}}}, "双壁波纹管",
        {{"AverageDay", "nan", "平均日: nan 不是有效数字!"},
         {"AverageDay", "5", "平均日用水量 = 5 不能小于 10(L/人.d)! "},
         {"StaCover", "-1", "起端覆土 = -1.00(m)  不能小等于 0!"},
         {"Roughness", "inf", "粗糙系数: inf 不是有效数字!"},
         {"MaxDay", "nan", ""},  // not a field of the district scale: unused
         {"CityNumber", "30000(人)", ""}});
}

TEST(SWWForm, FieldChecks) {
    // Each case enters a text for a key: a rejected entry gives its message and restores the shown
    // text, and an accepted one is reformatted, e.g. "2" to "2.00" and "200" to "200(L/人.d)".
    ExpectFieldChecks<CSWWManageData>(
        {
            {"A", "0.5", false, "α值 = 0.50 不能小于 1.0!", "2.50"},
            {"A", "2", true, "", "2.00"},
            {"AverageDay", "9", false, "平均日用水量 = 9 不能小于 10(L/人.d)! ", "170(L/人.d)"},
            {"AverageDay", "200", true, "", "200(L/人.d)"},
            {"CityNumber", "4000", false, "居住区人数 = 4000 不能小于 5000(人)! ", "20000(人)"},
            {"CityNumber", "30000", true, "", "30000(人)"},
            {"KAll", "1.0", false, "K总 = 1.00 不能小等于 1.0 ! ", "1.805"},
            {"KAll", "1.7", true, "", "1.700"},
            {"KHour", "1", false, "K时 = 1.00 不能小等于 1.0 ! ", "1.90"},
            {"MaxDay", "8", false, "最大日用水量 = 8 不能小于 10(L/人.d)!", "220(L/人.d)"},
            {"QMax", "0.5", false, "最大一个器具排水量 = 0.5 不能小于 1.0(l/s)!", "2.0(L/s)"},
            {"QMax", "1.5", true, "", "1.5(l/s)"},
            {"Roughness", "0.0001", false, "粗糙系数 = 0.000 不得小于 0.001!", "0.013"},
            {"StaCover", "0", false, "起端覆土 = 0.00(m)  不能小等于 0!", "1.00(m)"},
            {"StaCover", "1.2", true, "", "1.20(m)"},
            {"TotalN", "100", false, "居住组团总当量 = 100.0 不能小于 5000 ! ", "5000.0"},
            {"TownNumber", "999", false, "居住小区人数 = 999 不能小于 1000(人)! ", "10000(人)"},
            {"TownNumber", "nan", false, "小区人数: nan 不是有效数字!", "10000(人)"},
        },
        [](CSWWManageData& d) { d.m_strKAll = d.m_strA = "x"; });
}

TEST(SWWForm, AverageDayAndResidentsRecomputeKAll) {
    CSWWManageData d;
    // 40000 residents at 170: Qa = 78.70 l/s, Kz = 1.7 − 0.1·8.70/30 = 1.671.
    d.Form()->CheckEdit(d, "CityNumber", "40000");
    EXPECT_EQ(d.m_strKAll, "1.671");
}

TEST(SWWForm, PresetsAndEnabling) {
    CSWWManageData d;
    const FormDescription& form = *d.Form();
    // Setting preset 0 rewrites average day, max day and K时, and K总 is recomputed from the new
    // average day.
    form.ChooseItem(d, "Setting", 0);
    EXPECT_EQ(d.m_strAverageDay, "73(L/人.d)");
    EXPECT_EQ(d.m_strMaxDay, "100(L/人.d)");
    EXPECT_EQ(d.m_strKHour, "2.35");
    // 20000·73/86400 = 16.898 l/s: Kz = 2.0 − 0.2·1.898/25 = 1.985.
    EXPECT_EQ(d.m_strKAll, "1.985");
    // Choosing a material by index also sets its roughness: 0.014 for index 0 and 0.010 for index
    // 3.
    form.ChooseItem(d, "strMaterial", 0);
    EXPECT_EQ(d.m_strRoughness, "0.014");
    form.ChooseItem(d, "strMaterial", 3);
    EXPECT_EQ(d.m_strRoughness, "0.010");
    EXPECT_EQ(d.m_strMaterial, "硬聚氯乙烯平壁管");

    struct Enabled {
        int mode, scale;
        std::vector<std::string> keys;
    };
    const std::vector<std::string> flowKeys{"Setting", "AverageDay", "KAll", "CityNumber", "MaxDay",
                                            "KHour",   "TownNumber", "A",    "QMax",       "TotalN"};
    // Mode 0 enables none of the flow keys; modes 1 and 2 enable the keys of the chosen scale,
    // with mode 2 dropping the residents and N counts, since its rows carry their own scale.
    const Enabled cases[] = {
        {0, 0, {}},
        {1, 0, {"Setting", "AverageDay", "KAll", "CityNumber"}},
        {1, 1, {"Setting", "MaxDay", "KHour", "TownNumber"}},
        {1, 2, {"A", "QMax", "TotalN"}},
        {2, 0, {"Setting", "AverageDay", "KAll"}},
        {2, 1, {"Setting", "MaxDay", "KHour"}},
        {2, 2, {"A", "QMax"}},
    };
    for (const Enabled& c : cases) {
        d.m_nCalType = c.mode;
        d.m_nName = c.scale;
        for (const std::string& key : flowKeys) {
            const bool expected = std::find(c.keys.begin(), c.keys.end(), key) != c.keys.end();
            EXPECT_EQ(form.IsEnabled(d, key), expected) << c.mode << " " << c.scale << " " << key;
        }
        EXPECT_TRUE(form.IsEnabled(d, "StaCover"));
    }
    // A result is read-only.
    CSWWManageData result;
    result.m_nManageType = 902;
    form.ChooseItem(result, "Setting", 0);
    // On result code 902 the preset changes nothing.
    EXPECT_EQ(result.m_strAverageDay, "170(L/人.d)");
}

TEST(SWWForm, GridColumnsAndShadingByMode) {
    CSWWManageData d;
    // For each mode, the input and result column counts and the first shaded input column; result
    // layouts return 0.
    const int inputs[] = {10, 11, 12}, results[] = {14, 19, 19}, shaded[] = {7, 5, 6};
    for (int mode = 0; mode < 3; ++mode) {
        d.m_nCalType = mode;
        EXPECT_EQ(static_cast<int>(d.Captions(901).size()) + 1, inputs[mode]);
        EXPECT_EQ(static_cast<int>(d.Captions(902).size()) + 1, results[mode]);
        EXPECT_EQ(d.FirstShadedColumn(901), shaded[mode]);
        EXPECT_EQ(d.FirstShadedColumn(902), 0);
    }
    d.m_nCalType = 1;
    // Captions omit column 0, so column k is caption k − 1: shaded column 5 in mode 1 is the
    // concentrated flow.
    EXPECT_EQ(d.Captions(901)[shaded[1] - 1], "集中流\n量(l/s)");
    d.m_nCalType = 0;
    EXPECT_EQ(d.Captions(901)[shaded[0] - 1], "接入标高\n(m)");
}

TEST(SWWReport, HeadingByModeAndScale) {
    CSWWManageData d;
    d.m_strSystemName = "污水一";
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    // Line items pair a text with a number that steps 0, 16, 32 across a line; the default heading
    // is district scale in average mode.
    EXPECT_EQ(ItemsOf(lines[0]), (ReportItems{{"系统名称:污水一", 0}}));
    EXPECT_EQ(ItemsOf(lines[1]),
              (ReportItems{{"居住规模:居住区", 0}, {"器具设置标准:4区(有集中热水)", 16}, {"计算方式:平均用水单位计算", 32}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"平均日  :170(L/人.d)", 0}, {"管道材质:双壁波纹管", 16}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"K总     :1.805", 0}, {"粗糙系数:0.010", 16}}));
    EXPECT_EQ(ItemsOf(lines[4]), (ReportItems{{"居住人数:20000(人)", 0}, {"起端覆土:1.00(m)", 16}}));
    auto words = d.WordParagraphs();
    ASSERT_EQ(words.size(), 5u);
    // Word paragraphs split each entry into a label and a value, the value marked 1, with a
    // two-space item between entries.
    EXPECT_EQ(ItemsOf(words[2]), (ReportItems{{"平均日  :", 0}, {"170(L/人.d)", 1}, {"  ", 0}, {"管道材质:", 0},
                                              {"双壁波纹管", 1}}));
    d.m_nName = 2;
    d.m_nCalType = 2;
    lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    // At group scale in detailed mode, the second heading line drops the setting standard, and α
    // and 最大流量 take the place of the district values.
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"居住规模:居住组团(3000人以下)", 0}, {"计算方式:详细用水单位计算", 16}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"α值    :1.50", 0}, {"管道材质:双壁波纹管", 16}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"最大流量:2.0(l/s)", 0}, {"粗糙系数:0.010", 16}}));
    EXPECT_EQ(ItemsOf(lines[4]), (ReportItems{{"起端覆土:1.00(m)", 0}}));
    d.m_nCalType = 0;
    lines = d.ReportLines();
    // Levels-only mode has one heading line fewer, because the flow parameters are gone.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"居住规模:居住组团(3000人以下)", 0}, {"计算方式:坡度计算", 16}}));
}

TEST(SWWCompute, MaterialOutsideTheListComputesAsTheFirstAndStaysStored) {
    auto d = MakeSystem({{1, {"1", "2", "40", "10.0", "600", "", "", ""}}}, 2, 1, "排水塑料管");
    d->m_strRoughness = "0.014";
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->m_strMaterial, "排水塑料管");
    // A name outside the list computes with the index-0 concrete sizes but stays stored unchanged;
    // the roughness of 0.014 is set by hand.
    EXPECT_EQ(d->m_resultRows[0].cells[7], "150");  // concrete sizes: DN150 carries 2.90 l/s
}
