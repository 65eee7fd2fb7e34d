// Outdoor storm network: the city table, the rainstorm formula, full-pipe
// sizing, the flow time refined by the actual velocity, levels, row checks,
// warnings, the form's city lists and checks, and the report heading.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "compute_fixture.h"
#include "families/swy/swy_cities.h"
#include "families/swy/swy_manage_data.h"
#include "network/gravity.h"
#include "project/form_description.h"
#include "project/record_codec.h"
#include "../record_fixture.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Mode must be set before RunCompute, since it decides the grid the row cells are read against.
// Each row lists its cells in that mode's input caption order: ten for mode 1, twelve for mode 2,
// and size and slope in cells 5 and 6 for mode 0.
std::unique_ptr<CSWYManageData> MakeSystem(std::initializer_list<R> rows, int mode,
                                           const char* material = "钢筋混凝土管") {
    auto d = MakeSystemOf<CSWYManageData>(rows, material);
    d->m_nCalType = mode;
    return d;
}

// Full-pipe capacity written out: Qf = (1/n)·(D/4)^(2/3)·π(D/2)²·√i·1000, D in m.
double HandFull(double dmm, double n, double i) {
    const double d = dmm / 1000;
    return std::pow(d / 4, 2.0 / 3.0) * 3.14159265358 * d * d / 4 * std::sqrt(i) / n * 1000;
}

// Xiamen, the default formula: q = 1126·(1 + 0.583·lg P)/(t + 3.263)^0.568.
double Xiamen(double t, double p = 1) { return 1126 * (1 + 0.583 * std::log10(p)) / std::pow(t + 3.263, 0.568); }

// Compares consecutive cells, starting at column `first`, with the given values to 1e-9, and
// reports the column and row of any mismatch.
void ExpectLevels(const SegmentRow& r, int first, std::initializer_list<double> levels) {
    int c = first;
    for (double x : levels) {
        EXPECT_NEAR(Cell(r, c), x, 1e-9) << "column " << c << " row " << r.row;
        ++c;
    }
}

// Column 0 is skipped. A cell is unusable when its text contains "nan" or "inf" or is exactly
// "-1".
bool AnyUnusable(const CManageData& d) {
    for (const auto& r : d.m_resultRows)
        for (size_t c = 1; c < SegmentRow::kMaxColumns; ++c)
            if (r.cells[c].find("nan") != std::string::npos || r.cells[c].find("inf") != std::string::npos ||
                r.cells[c] == "-1")
                return true;
    return false;
}

// Average-mode result columns.
enum { kOwnArea = 4, kArea, kT1, kT2, kT, kQ, kFlow, kDn, kV, kFill, kSlope, kFall, kDrop, kLevels };

}  // namespace

// Blank lines and lines starting with '#' are skipped, and each remaining line is split on commas.
// The kept copy orders its fields province, name, A1, C, b, n, so the table's c is compared before
// its b.
TEST(SWYCities, TableMatchesTheKeptCopy) {
    std::ifstream in(std::string(VEXAL_TEST_DATA) + "/rain-cities.txt");
    ASSERT_TRUE(in) << "rain-cities.txt";
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream ss(line);
        std::string f;
        while (std::getline(ss, f, ',')) fields.push_back(f);
        rows.push_back(fields);
    }
    const auto cities = swy::Cities();
    ASSERT_EQ(rows.size(), 178u);
    ASSERT_EQ(cities.size(), rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
        ASSERT_EQ(rows[k].size(), 6u) << "line " << k + 2;
        const swy::City& c = cities[k];
        const std::vector<std::string> have{std::string(c.province), std::string(c.name), std::string(c.a1),
                                            std::string(c.c),        std::string(c.b),    std::string(c.n)};
        EXPECT_EQ(have, rows[k]) << "row " << k + 1;
    }
    // Provinces come in table order with no repeats. CitiesOf an unknown province is empty, and
    // FindCity gives nullptr when the city is not listed under that province.
    const std::vector<std::string_view> provinces = swy::Provinces();
    ASSERT_EQ(provinces.size(), 29u);
    EXPECT_EQ(provinces.front(), "北京");
    EXPECT_EQ(provinces[3], "河北");
    EXPECT_EQ(provinces.back(), "海南");
    EXPECT_EQ(swy::CitiesOf("河北"), (std::vector<std::string_view>{"石家庄", "秦皇岛", "唐山", "廊坊", "沧州",
                                                                   "保定", "刑台", "邯郸"}));
    EXPECT_TRUE(swy::CitiesOf("火星").empty());
    EXPECT_EQ(swy::FindCity("福建", "厦门")->a1, "1126.00");
    EXPECT_EQ(swy::FindCity("福建", "北京"), nullptr);
}

TEST(SWYCompute, RainstormFormulaOfTwoCities) {
    // Beijing, P = 1, t = 10 min: q = 2001/18^0.711; 18^0.711 = e^(0.711·2.890372) = e^2.055054 = 7.8073.
    const swy::City* beijing = swy::FindCity("北京", "北京");
    ASSERT_NE(beijing, nullptr);
    // The argument order is A1, C, P, b, n, t, and the result is q = A1·(1 + C·lg P)/(t + b)^n.
    const double q = swy::Intensity(ReadDouble(beijing->a1), ReadDouble(beijing->c), 1, ReadDouble(beijing->b),
                                    ReadDouble(beijing->n), 10);
    EXPECT_NEAR(q, 2001 / std::exp(0.711 * std::log(18.0)), 1e-9);
    EXPECT_NEAR(q, 256.30, 0.01);
    // Shanghai, P = 2, t = 15: 2968.67·(1 + 0.823·0.30103)/25.472^0.796 = 3704.1/13.162 = 281.4.
    const swy::City* shanghai = swy::FindCity("上海", "上海");
    ASSERT_NE(shanghai, nullptr);
    const double q2 = swy::Intensity(ReadDouble(shanghai->a1), ReadDouble(shanghai->c), 2, ReadDouble(shanghai->b),
                                     ReadDouble(shanghai->n), 15);
    EXPECT_NEAR(q2, 2968.67 * (1 + 0.823 * std::log10(2.0)) / std::pow(25.472, 0.796), 1e-9);
    EXPECT_NEAR(q2, 281.4, 0.1);
}

TEST(SWYCompute, FullPipeSizing) {
    CPipeCatalogue c;
    EXPECT_TRUE(c.SelectMaterial("钢筋混凝土管"));
    // DN300 at 0.003 carries (1/0.013)·0.075^(2/3)·π·0.15²·√0.003·1000 = 52.97 l/s.
    EXPECT_NEAR(swy::FullCapacity(300, 0.013, 0.003), HandFull(300, 0.013, 0.003), 1e-9);
    EXPECT_NEAR(HandFull(300, 0.013, 0.003), 52.97, 0.005);
    int dn = 0;
    double slope = 0;
    ASSERT_TRUE(swy::SizeFullPipe(c, dn, slope, 35, 0.013));
    EXPECT_EQ(dn, 300);  // DN200 at 0.004 carries only 20.7 l/s
    EXPECT_EQ(slope, 0.003);
    dn = 400;
    slope = 0;
    ASSERT_TRUE(swy::SizeFullPipe(c, dn, slope, 150, 0.013));
    EXPECT_EQ(dn, 400);
    EXPECT_GT(HandFull(400, 0.013, slope), 150);
    EXPECT_LE(HandFull(400, 0.013, slope - 0.001), 150);
    dn = 0;
    slope = 0;
    EXPECT_FALSE(swy::SizeFullPipe(c, dn, slope, 1e6, 0.013));
    EXPECT_EQ(dn, 2400);  // a failed search leaves the largest size
}

// Three sewers by hand: 1-2 (60 m) and 4-2 (40 m, its own t1 of 8 min) meet
// at manhole 2; 2-3 (80 m) runs to the outlet. Average mode: 10000 m² spread
// by length, ψ 0.6, Xiamen's formula with P = 1, m = 2, concrete, n 0.013.
TEST(SWYCompute, ThreeSewersByHand) {
    // The rows are numbered 1, 2 and 4, and results are looked up by their two node numbers rather
    // than by row. The total length is 60 + 80 + 40 = 180 m.
    auto d = MakeSystem({{1, {"1", "2", "60", "10.0", "", "", "", "", "", ""}},
                         {2, {"2", "3", "80", "9.7", "", "", "", "", "", ""}},
                         {4, {"4", "2", "40", "10.1", "", "", "", "", "", "8"}}},
                        1);
    // RunCompute returns the error text, and an empty string means success.
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "");
    // The average output grid has 22 captions plus column 0.
    EXPECT_EQ(d->Captions(1002).size() + 1, 23u);
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "4", "2");
    const SegmentRow& c = ResultOf(*d, "2", "3");
    // Own areas 10000·L/180; the outlet sewer collects all.
    EXPECT_EQ(a.cells[kOwnArea], "3333.3");
    EXPECT_EQ(b.cells[kOwnArea], "2222.2");
    EXPECT_EQ(c.cells[kOwnArea], "4444.4");
    EXPECT_EQ(c.cells[kArea], "10000.0");
    EXPECT_EQ(a.cells[kT1], "5.00");
    EXPECT_EQ(b.cells[kT1], "8.00");
    // 4-2 has the longer rain (8 + 2·t2 against 5 + 2·t2): the outlet sewer
    // takes its t1 and adds its own flow time to 4-2's.
    EXPECT_EQ(c.cells[kT1], "8.00");
    // Flow time accumulates down the network: the outlet's t2 is 4-2's t2 plus 80 m at its own
    // velocity, 80/(60·v) minutes with v in m/s.
    EXPECT_NEAR(Cell(c, kT2), Cell(b, kT2) + 80 / (60 * Cell(c, kV)), 0.02);
    // For each row, t = t1 + m·t2 with m = 2, and q follows Xiamen's formula. Q = ψ·q·F/10000,
    // which turns F from m² into hectares. The chosen size, full at its slope, must carry Q.
    for (const SegmentRow* r : {&a, &b, &c}) {
        const double t = Cell(*r, kT1) + 2 * Cell(*r, kT2);
        EXPECT_NEAR(Cell(*r, kT), t, 0.011);
        EXPECT_NEAR(Cell(*r, kQ), Xiamen(Cell(*r, kT)), 0.1);
        EXPECT_NEAR(Cell(*r, kFlow), 0.6 * Cell(*r, kQ) * Cell(*r, kArea) * 0.0001, 0.01);
        EXPECT_GT(HandFull(Cell(*r, kDn), 0.013, Cell(*r, kSlope)), Cell(*r, kFlow));
    }
    // The flow time comes from the velocity, not the first 30 m/min guess.
    EXPECT_NEAR(Cell(a, kT2), 60 / (60 * Cell(a, kV)), 0.02);
    EXPECT_NEAR(Cell(b, kT2), 40 / (60 * Cell(b, kV)), 0.02);
    // 2.00 would be 60 m at the first guess of 30 m/min.
    EXPECT_NE(a.cells[kT2], "2.00");
    // Sizes: 1-2 DN400 (DN300 at 0.003 holds 52.9 l/s only), 4-2 DN300 (its
    // DN200 raised to the concrete minimum), 2-3 DN500; all at 0.003.
    EXPECT_EQ(a.cells[kDn], "400");
    EXPECT_LT(HandFull(300, 0.013, 0.003), Cell(a, kFlow));
    EXPECT_EQ(b.cells[kDn], "300");
    EXPECT_EQ(c.cells[kDn], "500");
    EXPECT_LT(HandFull(400, 0.013, 0.003), Cell(c, kFlow));
    for (const SegmentRow* r : {&a, &b, &c}) EXPECT_EQ(r->cells[kSlope], "0.0030");
    // Levels: 1-2 from 10.00 − (1.00 + 0.40) = 8.60, fall 0.18 → 8.42, crown
    // at manhole 2: 9.70 − 8.42 − 0.40 = 0.88; 4-2: 10.10 − 1.30 = 8.80 → 8.68,
    // crown 0.72; 2-3 at the deeper crown: 9.70 − (0.88 + 0.50) = 8.32 → 8.08.
    ExpectLevels(a, kLevels, {10.00, 9.70, 8.60, 8.42, 1.40, 1.28});
    ExpectLevels(b, kLevels, {10.10, 9.70, 8.80, 8.68, 1.30, 1.02});
    // Fall is 80·0.003 = 0.24, so 8.32 − 0.24 = 8.08. Depths are ground minus invert: 9.70 − 8.32
    // = 1.38 and 9.70 − 8.08 = 1.62.
    ExpectLevels(c, kLevels, {9.70, 9.70, 8.32, 8.08, 1.38, 1.62});
}

TEST(SWYCompute, AverageAreaAndConcreteMinimum) {
    // 50 m of a 500 m network with 10000 m² gets 1000 m².
    auto d = MakeSystem({{1, {"1", "2", "50", "10", "", "", "", "", "", ""}},
                         {2, {"2", "3", "450", "9.5", "", "", "", "", "", ""}}},
                        1);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[kOwnArea], "1000.0");
    // 1000 m² in all needs only DN150, which concrete raises to DN300.
    d->m_strTotalArea = "1000.0(m2)";
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    EXPECT_EQ(a.cells[kOwnArea], "100.0");
    EXPECT_LT(Cell(a, kFlow), HandFull(150, 0.013, 0.004));
    EXPECT_EQ(a.cells[kDn], "300");
    // The raised DN300 keeps the 0.004 slope found for DN150.
    EXPECT_EQ(a.cells[kSlope], "0.0040");
    // A plastic pipe keeps its small size.
    auto p = MakeSystem({{1, {"1", "2", "50", "10", "", "", "", "", "", ""}}}, 1, "双壁波纹管");
    p->m_strRoughness = "0.010";
    p->m_strTotalArea = "100.0(m2)";
    ASSERT_EQ(RunCompute(*p), "");
    EXPECT_EQ(p->m_resultRows[0].cells[kDn], "160");
}

// In the 24-column layout, cell 4 is the own area, 5 the total, 6 ψ, 7 t1, 10 q, 11 the flow and
// 14 the fill. Row 2's total is 3000 + 2000.
TEST(SWYCompute, DetailedModeUsesTheRowsAreasAndCoefficients) {
    // ψ blank takes the form's 0.600; the 24-column result shows ψ and a
    // two-decimal fill.
    auto d = MakeSystem({{1, {"1", "2", "50", "10", "3000", "0.9", "", "", "", "", "", ""}},
                         {2, {"2", "3", "50", "9.8", "2000", "", "", "", "", "", "", "6"}}},
                        2);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->Captions(1002).size() + 1, 24u);
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    EXPECT_EQ(a.cells[4], "3000.0");
    EXPECT_EQ(a.cells[6], "0.90");
    EXPECT_EQ(b.cells[5], "5000.0");
    EXPECT_EQ(b.cells[6], "0.60");
    EXPECT_EQ(b.cells[7], "5.00");  // the upstream sewer's t1 governs, not the row's 6
    EXPECT_NEAR(Cell(a, 11), 0.9 * Cell(a, 10) * 3000 * 0.0001, 0.01);
    EXPECT_NEAR(Cell(b, 11), 0.6 * Cell(b, 10) * 5000 * 0.0001, 0.01);
    EXPECT_EQ(a.cells[14].size(), 4u);  // "0.xx"
}

// At 9·10⁸ m², sizing fails for both rows and leaves DN2400. The warning still names only row 1.
// The hydraulic cells stay blank but the levels are still computed: the upstream depth is cover
// 1.0 plus the 2.4 m bore.
TEST(SWYCompute, OverCapacityWarnsAndStillProduces) {
    auto d = MakeSystem({{1, {"1", "2", "50", "10", "", "", "", "", "", ""}},
                         {2, {"2", "3", "50", "9.8", "", "", "", "", "", ""}}},
                        1);
    d->m_strTotalArea = "900000000.0(m2)";
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "第1行: 设计流量已大于该管材下管道最大流量!请重选管材!");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    for (int c : {kT1, kT2, kT, kQ, kFlow, kV, kFill}) {
        EXPECT_TRUE(a.cells[c].empty()) << c;
        EXPECT_TRUE(b.cells[c].empty()) << c;
    }
    EXPECT_EQ(a.cells[kDn], "2400");
    EXPECT_EQ(b.cells[kDn], "2400");
    EXPECT_NEAR(Cell(a, kLevels + 4), 1.0 + 2.4, 1e-9);
    EXPECT_FALSE(AnyUnusable(*d));
}

TEST(SWYCompute, AGivenSizeTakesASteeperSlopeWhenTheRefinedFlowOutgrowsIt) {
    // DN400 given, slope left to the search, 40 m carrying 20000 m²: the
    // first estimate (t2 = 40/30 min) is carried at 0.028 (full 348.48 l/s);
    // the refined flow of 395.83 l/s outgrows that, and the size carries it
    // full from 0.037 (400.59 l/s; 0.036 gives 395.14). There the flow
    // settles at 397.25 l/s.
    auto d = MakeSystem({{1, {"1", "2", "40", "10.0", "400", "", "", "", "", ""}}}, 1);
    d->m_strTotalArea = "20000.0(m2)";
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "");
    const SegmentRow& a = d->m_resultRows[0];
    EXPECT_EQ(a.cells[kDn], "400");
    EXPECT_EQ(a.cells[kSlope], "0.0370");
    EXPECT_EQ(a.cells[kFlow], "397.25");
    EXPECT_NEAR(HandFull(400, 0.013, 0.028), 348.48, 0.005);
    EXPECT_NEAR(HandFull(400, 0.013, 0.036), 395.14, 0.005);
    EXPECT_NEAR(HandFull(400, 0.013, 0.037), 400.59, 0.005);
    // Hand check of the settled row: t2 = L/(60·v), t = 5 + 2·t2,
    // Q = ψ·q(t)·F·0.0001, carried part full.
    EXPECT_NEAR(Cell(a, kT2), 40 / (60 * Cell(a, kV)), 0.006);
    EXPECT_NEAR(Cell(a, kT), 5 + 2 * Cell(a, kT2), 0.011);
    EXPECT_NEAR(Cell(a, kQ), Xiamen(Cell(a, kT)), 0.1);
    EXPECT_NEAR(Cell(a, kFlow), 0.6 * Cell(a, kQ) * 20000 * 0.0001, 0.02);
    EXPECT_LT(Cell(a, kFill), 1.0);
}

TEST(SWYCompute, ANegativeIntensityIsRefused) {
    // Xi'an's C of 1.475 with P = 0.1 year: 1 + 1.475·lg 0.1 = −0.475.
    auto d = MakeSystem({{1, {"1", "2", "40", "10.0", "", "", "", "", "", ""}}}, 1);
    d->m_strC = "1.475";
    d->m_strP = "0.1(年)";
    EXPECT_EQ(RunCompute(*d),
              "重现期P = 0.10(年)、参数C = 1.475 时 1 + C·lgP = -0.475 不大于零, 暴雨强度不能计算! 请加大重现期或减小参数C!");
    // A refused run leaves no result rows.
    EXPECT_TRUE(d->m_resultRows.empty());
    // The levels-only mode computes no intensity and is not refused.
    auto l = MakeSystem({{1, {"1", "2", "40", "10.0", "300", "0.003"}}}, 0);
    l->m_strC = "1.475";
    l->m_strP = "0.1(年)";
    EXPECT_EQ(RunCompute(*l), "");
    // At P = 1 the bracket is 1 whatever C is.
    d->m_strP = "1.0(年)";
    EXPECT_EQ(RunCompute(*d), "");
}

TEST(SWYCompute, LevelsOnlyModeAndRowChecks) {
    // DN300 at 0.005 over 40 m falls 0.200. The default invert would be 10 − (1.00 + 0.30) = 8.70;
    // the set level of 9.0 in cell 8 takes its place, so the downstream invert is 8.8 and the
    // depths are 1.0 and 1.2.
    auto d = MakeSystem({{1, {"1", "2", "40", "10", "300", "0.005", "", "9.0", ""}}}, 0);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->Captions(1002).size() + 1, 14u);
    const SegmentRow& a = d->m_resultRows[0];
    EXPECT_EQ(a.cells[6], "0.200");
    EXPECT_EQ(a.cells[7], "0.000");  // this mode shows a zero drop
    ExpectLevels(a, 8, {10, 10, 9.0, 8.8, 1.0, 1.2});  // the set level replaces 8.7

    struct Case {
        int mode;
        std::vector<std::string> cells;
        std::string error;
    };
    // Each case is one row, whose cells fill columns from 1 on. The message must match exactly.
    // The cases cover blank, zero and negative values, non-finite text, a size missing from the
    // concrete catalogue, and mode 0 without its size or slope.
    const Case cases[] = {
        {1, {"1", "2", "", "10"}, "第 1 行: 管长不能为空!"},
        {1, {"1", "2", "0", "10"}, "第 1 行: 管长= 0.00 不能小等于零!"},
        {1, {"1", "2", "20", ""}, "第 1 行: 前地面标高不能为空!"},
        {2, {"1", "2", "20", "10", ""}, "第 1 行: 前汇水面积不能为空!"},
        {1, {"1", "2", "20", "10", "250"}, "钢筋混凝土管:第 1 行中管径(DN) = 250 无此规格!"},
        {0, {"1", "2", "20", "10", "", "0.003"}, "管径:第 1 行中管径在仅进行坡度计算时必须设置!"},
        {0, {"1", "2", "20", "10", "300", ""}, "坡度:第 1 行中坡度在仅进行坡度计算时必须设置!"},
        {2, {"1", "2", "20", "10", "-1"}, "第 1 行: 汇水面积= -1.00 不能小于零!"},
        {2, {"1", "2", "20", "10", "100", "1.0"}, "第 1 行: 径流系数ψ = 1.000 不得小于 0.1 或大等于 1.0!"},
        {1, {"1", "2", "20", "10", "", "", "", "", "", "0"}, "第 1 行: 集水时间t1 = 0.0(min) 不得小于 0.1(min)!"},
        {1, {"1", "2", "20", "10", "", "-0.002"}, "坡度:第 1 行中坡度 = -0.0020 不能小于零!"},
        {1, {"1", "2", "inf", "10"}, "第 1 行: 管长= inf 不是有效数字!"},
        {2, {"1", "2", "20", "10", "100", "nan"}, "第 1 行: 径流系数= nan 不是有效数字!"},
    };
    for (const Case& c : cases) {
        // The row is built by hand with row number 1, so every message names 第 1 行.
        auto s = MakeSystem({}, c.mode);
        SegmentRow r;
        r.row = 1;
        for (size_t k = 0; k < c.cells.size(); ++k) r.cells.Set(k + 1, c.cells[k]);
        s->m_inputRows.push_back(r);
        EXPECT_EQ(RunCompute(*s), c.error);
        EXPECT_TRUE(s->m_resultRows.empty());
    }
}

TEST(SWYCompute, StoredParametersAreCheckedAsTheFormChecksThem) {
    // Each entry gives a key, the text stored for it and the message RunCompute must return, where
    // an empty message means the run goes through.
    ExpectStoredParameters<CSWYManageData>(
        {{1, {"1", "2", "20", "10", "", "", "", "", "", ""}}}, "钢筋混凝土管",
        {{"U", "1.0", "径流系数t1 = 1.000 不得小于 0.1 或大等于 1.0!"},
         {"N", "nan", "参数n: nan 不是有效数字!"},
         {"A1", "1e999", "参数A1*: 1e999 不是有效数字!"},
         {"P", "0", "设计重现期 = 0.0  不得小于 0.1(年)!"},
         {"TotalArea", "10000.0(m2)", ""}});
}

TEST(SWYForm, CityChoiceFillsTheFormula) {
    CSWYManageData d;
    const FormDescription& form = *d.Form();
    const FormField* province = nullptr;
    const FormField* city = nullptr;
    for (const FormField& f : form.Fields()) {
        if (f.key == "strProvince") province = &f;
        if (f.key == "strName") city = &f;
    }
    // The province list is the 29 provinces after a leading blank item, which makes 30. The city
    // list stays empty until a province is chosen.
    ASSERT_TRUE(province && city);
    const std::vector<std::string> provinces = form.Items(d, *province);
    ASSERT_EQ(provinces.size(), 30u);
    EXPECT_EQ(provinces[0], " ");
    EXPECT_EQ(provinces[1], "北京");
    EXPECT_TRUE(form.Items(d, *city).empty());
    // Choosing a province selects its first city and copies that city's A1, C, b and n into the
    // formula texts.
    form.ChooseItem(d, "strProvince", 1);
    EXPECT_EQ(d.m_strProvince, "北京");
    EXPECT_EQ(d.m_strName, "北京");
    EXPECT_EQ(d.m_strA1, "2001");
    EXPECT_EQ(d.m_strC, "0.811");
    EXPECT_EQ(d.m_strB, "8.0");
    EXPECT_EQ(d.m_strN, "0.711");
    // Item 4 is provinces[3] shifted by the blank item at 0.
    form.ChooseItem(d, "strProvince", 4);  // 河北: its first city, 石家庄
    EXPECT_EQ(d.m_strName, "石家庄");
    EXPECT_EQ(form.Items(d, *city).size(), 8u);
    // City item 2 is the third entry of CitiesOf("河北").
    form.ChooseItem(d, "strName", 2);
    EXPECT_EQ(d.m_strName, "唐山");
    EXPECT_EQ(d.m_strB, "0");
    EXPECT_EQ(d.m_strA1, "935");
    // The blank province clears the choice and keeps the formula.
    form.ChooseItem(d, "strProvince", 0);
    EXPECT_EQ(d.m_strProvince, "");
    EXPECT_EQ(d.m_strName, "");
    EXPECT_EQ(d.m_strA1, "935");
    EXPECT_FALSE(form.FirstItemForUnknownText("strName"));
    EXPECT_TRUE(form.FirstItemForUnknownText("strMaterial"));
    // Material item 2 sets roughness 0.010 and item 0 restores 0.013.
    form.ChooseItem(d, "strMaterial", 2);
    EXPECT_EQ(d.m_strRoughness, "0.010");
    form.ChooseItem(d, "strMaterial", 0);
    EXPECT_EQ(d.m_strRoughness, "0.013");
    // A result is read-only.
    CSWYManageData result;
    result.m_nManageType = 1002;
    // A result system (code 1002) ignores the choice, so A1 keeps its default.
    form.ChooseItem(result, "strProvince", 1);
    EXPECT_EQ(result.m_strA1, "1126.00");
}

TEST(SWYForm, FieldChecksAndEnabling) {
    // Each entry gives a key, the entered text, whether it is accepted, the message, and the text
    // the field then shows. An accepted entry comes back reformatted (1.5 → 1.50(m), 5000 →
    // 5000.0(m2)); a rejected one shows the given fallback.
    ExpectFieldChecks<CSWYManageData>(
        {
            {"StaCover", "0", false, "起端覆土 = 0.00(m)  不能小等于 0!", "1.00(m)"},
            {"StaCover", "1.5", true, "", "1.50(m)"},
            {"A1", "0.4", false, "参数A1 = 0.40  不小于 0.5!", "1000.00"},
            {"A1", "2001", true, "", "2001.00"},
            {"TotalArea", "0.4", false, "汇流面积 = 0.4(m2) 不得小于 0.5 (m2) ", "10000.00(m2)"},
            {"TotalArea", "5000", true, "", "5000.0(m2)"},
            {"B", "-1", false, "参数b = -1.00  不得小于 0.00!", "1.00"},
            {"B", "0", true, "", "0.00"},
            {"C", "0", false, "参数C = 0.00  不得小于 0.01!", "1.00"},
            {"M", "0", false, "折减系数m = 0.00  不得小于 0.01!", "2.00"},
            {"N", "0", false, "参数n = 0.000  不得小于 0.001!", "1.000"},
            {"P", "0.05", false, "设计重现期 = 0.1  不得小于 0.1(年)!", "1.0(年)"},
            {"P", "2", true, "", "2.0(年)"},
            {"Roughness", "0", false, "粗糙系数 = 0.000 不得小于 0.001!", "0.013"},
            {"T1", "0", false, "地面集水时间t1 = 0.0(min) 不得小于 0.1(min)!", "5.0(min)"},
            {"U", "1.0", false, "径流系数t1 = 1.000 不得小于 0.1 或大等于 1.0!", "0.600"},
            {"U", "0.05", false, "径流系数t1 = 0.050 不得小于 0.1 或大等于 1.0!", "0.600"},
            {"U", "0.9", true, "", "0.900"},
            {"U", "inf", false, "径流ψ: inf 不是有效数字!", "0.600"},
        },
        [](CSWYManageData& d) { d.m_strA1 = d.m_strU = "x"; });
    CSWYManageData d;
    const FormDescription& form = *d.Form();
    const char* formula[] = {"A1", "B", "C", "M", "N", "T1", "P", "U"};
    const int inputColumns[] = {10, 11, 13};
    // Mode 0 disables every formula field. TotalArea is enabled only in mode 1, Roughness in every
    // mode, and the input grids have 10, 11 and 13 columns.
    for (int mode = 0; mode < 3; ++mode) {
        d.m_nCalType = mode;
        for (const char* key : formula) EXPECT_EQ(form.IsEnabled(d, key), mode != 0) << key;
        EXPECT_EQ(form.IsEnabled(d, "TotalArea"), mode == 1);
        EXPECT_TRUE(form.IsEnabled(d, "Roughness"));
        EXPECT_EQ(static_cast<int>(d.Captions(1001).size()) + 1, inputColumns[mode]);
    }
}

TEST(SWYReport, HeadingByMode) {
    CSWYManageData d;
    d.m_strSystemName = "雨水一";
    d.m_strProvince = "福建";
    d.m_strName = "厦门";
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"城镇省份:福建", 0}, {"城镇名称:厦门", 10}, {"计算方式:平均面积计算", 20}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"参数A1 :1126.00", 0}, {"参数C:0.583", 10}, {"汇流面积:10000.0(m2)", 20},
                                              {"管道材质:钢筋混凝土管", 32}}));
    EXPECT_EQ(ItemsOf(lines[3]),
              (ReportItems{{"重现期p:1.0(年)", 0}, {"参数b:3.263", 10}, {"参数n :0.568", 20}, {"粗糙系数:0.013", 32}}));
    EXPECT_EQ(ItemsOf(lines[4]),
              (ReportItems{{"集水t1 :5.0(min)", 0}, {"折减m:2.00", 10}, {"径流ψ:0.600", 20}, {"起端覆土:1.00(m)", 32}}));
    auto words = d.WordParagraphs();
    ASSERT_EQ(words.size(), 5u);
    // WordParagraphs splits each label from its value: values carry 1, while labels and the
    // two-space separators carry 0.
    EXPECT_EQ(ItemsOf(words[1]), (ReportItems{{"城镇省份:", 0}, {"福建", 1}, {"  ", 0}, {"城镇名称:", 0}, {"厦门", 1},
                                              {"  ", 0}, {"计算方式:", 0}, {"平均面积计算", 1}}));
    d.m_nCalType = 2;
    lines = d.ReportLines();
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"参数A1 :1126.00", 0}, {"参数C:0.583", 10}, {"管道材质:钢筋混凝土管", 32}}));
    d.m_nCalType = 0;
    d.m_strProvince = "";
    lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    // In mode 0 the formula lines shrink to the material and the cover. An empty province still
    // prints its label with no value.
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"城镇省份:", 0}, {"城镇名称:", 10}, {"计算方式:坡度计算", 20}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"管道材质:钢筋混凝土管", 0}}));
    EXPECT_EQ(ItemsOf(lines[4]), (ReportItems{{"起端覆土:1.00(m)", 0}}));
}

TEST(SWYRecord, RowsArePlacedByTheirCaptions) {
    // Written in the detailed mode and read back: every cell where it was.
    auto d = MakeSystem({{1, {"Y1", "Y2", "40", "10.5", "1200", "0.7", "400", "0.003", "", "", "", "6"}}}, 2);
    d->m_strProvince = "北京";
    d->m_strName = "北京";
    const std::string record = WriteRecord(*d);
    bool captions = false;
    for (const std::string& line : test::Lines(record))
        captions = captions || line.rfind("CaptionAllText=13,前编号,后编号,管长\n(m),前地面\n标高(m),汇水面积", 0) == 0;
    EXPECT_TRUE(captions);
    CSWYManageData back;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, record, error)) << error;
    ASSERT_EQ(back.m_inputRows.size(), 1u);
    for (size_t c = 1; c <= 12; ++c) EXPECT_EQ(back.m_inputRows[0].cells[c], d->m_inputRows[0].cells[c]) << c;
    EXPECT_EQ(back.m_strProvince, "北京");
    // A record whose grid was laid out for the average mode while its mode
    // says detailed: the size and t1 go to the detailed mode's columns.
    const std::string average =
        test::Line("SystemName=雨水") + test::Line("ManageType=1001") + test::Line("CalType=2") +
        test::Line("CaptionAllText=11,前编号,后编号,管长\n(m),前地面\n标高(m),管径\n(mm),坡度\n(m/m),"
                   "接入标高\n(m),设定标高\n(m),管道跌落\n(m),集水时间\nt1(min)") +
        test::Line("RowCount=1") +
        test::Line("1\x02" "Y1\x02" "Y2\x02" "40\x02" "10.5\x02" "400\x02" "0.003\x02\x02\x02\x02" "7\x02");
    CSWYManageData placed;
    ASSERT_TRUE(ReadRecord(placed, average, error)) << error;
    ASSERT_EQ(placed.m_inputRows.size(), 1u);
    // Cells are placed by caption: 管径 moves from average column 5 to detailed column 7, 坡度 to 8,
    // and 集水时间 from 10 to 12. 汇水面积 is missing from that grid and stays blank.
    const SegmentRow& r = placed.m_inputRows[0];
    EXPECT_EQ(r.cells[3], "40");
    EXPECT_EQ(r.cells[5], "");     // 汇水面积: not in that grid
    EXPECT_EQ(r.cells[7], "400");  // 管径
    EXPECT_EQ(r.cells[8], "0.003");
    EXPECT_EQ(r.cells[12], "7");   // 集水时间
}
