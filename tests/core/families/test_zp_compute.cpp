// Sprinklers: discharges, balancing at junctions, sizing, fittings and
// pressures against hand calculations; the row checks, the form's checks and
// presets, the record read by caption, and the report heading.
#include <gtest/gtest.h>

#include <cmath>

#include "families/zp/zp_manage_data.h"
#include "compute_fixture.h"
#include "network/nozzle_network.h"
#include "project/family_table.h"
#include "project/form_description.h"
#include "project/project.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

std::unique_ptr<CZPManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "普通镀锌钢管") {
    return MakeSystemOf<CZPManageData>(rows, material);
}

// Result columns.
enum {
    kQ = 3, kAdjusted, kDN, kV, kI, kL, kK, kArea, kIntensity, kFittings, kCalcLength, kLoss,
    kRise, kHeight, kFront, kBack
};

// The hand formulas, written out independently of the program.
double Flow(double k, double p) { return k * std::sqrt(10 * p) / 60; }  // l/s, p in MPa
double Velocity(double q, double d) { return q / d * (1273.2396 / d); }  // m/s, d in mm
// Galvanised steel, MPa per metre.
double SteelLoss(double v, double d) {
    double dj = d / 1000;
    double mPerM = v >= 1.2 ? 0.00107 * v * v / std::pow(dj, 1.3)
                            : 0.000912 * v * v / std::pow(dj, 1.3) * std::pow(1 + 0.867 / v, 0.3);
    return mPerM * 0.01;
}

}  // namespace

TEST(ZP, SprinklerDischargeByHand) {
    struct Case {
        double k, p, q;
    };
    const Case cases[] = {
        {80, 0.10, 1.33333},   // 80·√1/60
        {80, 0.05, 0.94281},   // 80·√0.5/60
        {115, 0.20, 2.71058},  // 115·√2/60
        {200, 0.34, 6.14636},  // 200·√3.4/60
    };
    for (const Case& c : cases) EXPECT_NEAR(zp::SprinklerFlow(c.k, c.p), c.q, 1e-5) << c.k << " " << c.p;
}

TEST(ZP, SingleRowByHand) {
    // 3 m of galvanised steel, DN chosen, fittings from the tables, the defaults.
    auto d = MakeSystem({{1, {"1", "2", "3"}}});
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 1u);
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.row, 1);
    // Q = 80·√(10·0.10)/60 = 1.333 l/s.
    EXPECT_EQ(r.cells[kQ], "1.33");
    EXPECT_EQ(r.cells[kAdjusted], "");
    // At 3.5 m/s the flow needs 1000·√(1.3333e-3·1.2732/3.5) = 22.02 mm: DN25 (26.00).
    EXPECT_EQ(r.cells[kDN], "25");
    // v = 1.3333/26·1273.24/26 = 2.511 m/s; i = 0.00107·v²/0.026^1.3·0.01 = 0.0077575 MPa/m.
    EXPECT_NEAR(Velocity(Flow(80, 0.1), 26), 2.5113, 1e-4);
    EXPECT_NEAR(SteelLoss(2.5113, 26), 0.0077575, 1e-6);
    EXPECT_EQ(r.cells[kV], "2.51");
    EXPECT_EQ(r.cells[kI], "0.00776");
    EXPECT_EQ(r.cells[kL], "3.00");
    EXPECT_EQ(r.cells[kK], "80");
    // The remote sprinkler's segment gets one 90° elbow of DN25: 0.6 m.
    EXPECT_EQ(r.cells[kFittings], "0.60");
    EXPECT_EQ(r.cells[kCalcLength], "3.60");
    // Loss = 0.0077575·3.6 = 0.02793; back pressure 0.12793.
    EXPECT_EQ(r.cells[kLoss], "0.0279");
    EXPECT_EQ(r.cells[kFront], "0.1000");
    EXPECT_EQ(r.cells[kBack], "0.1279");
    for (int c : {kArea, kIntensity, kRise, kHeight}) EXPECT_EQ(r.cells[c], "") << c;
}

// Four sprinklers on two runs meeting at node 3: 1-2-3 (the main line, on to
// 4) and 5-6-3. Fittings are given as 0 so the pipe lengths are the
// calculation lengths.
TEST(ZP, TreeOfFourSprinklersByHand) {
    auto d = MakeSystem({{1, {"1", "2", "3.0", "25", "0"}},
                         {2, {"2", "3", "3.0", "25", "0"}},
                         {3, {"3", "4", "4.0", "80", "0"}},
                         {4, {"5", "6", "2.0", "25", "0"}},
                         {5, {"6", "3", "2.5", "25", "0"}}});
    ASSERT_EQ(RunCompute(*d), "");
    const double p0 = 0.10, d25 = 26.00, d80 = 79.50;

    // Main line. 1-2: q1 = 1.3333, P2 = 0.1 + 0.0077575·3 = 0.12327.
    double q1 = Flow(80, p0);
    double p2 = p0 + SteelLoss(Velocity(q1, d25), d25) * 3.0;
    EXPECT_NEAR(p2, 0.12327, 1e-5);
    // 2-3: the sprinkler at 2 adds 80·√1.2327/60 = 1.4804 → 2.8137 l/s; v = 5.300,
    // i = 0.034546, P3 = 0.12327 + 0.10364 = 0.22691.
    double q2 = q1 + Flow(80, p2);
    double p3main = p2 + SteelLoss(Velocity(q2, d25), d25) * 3.0;
    EXPECT_NEAR(q2, 2.81371, 1e-5);
    EXPECT_NEAR(p3main, 0.22691, 1e-5);
    // Branch. 5-6 (2 m): P6 = 0.1 + 0.0077575·2 = 0.11552; 6-3 (2.5 m):
    // q = 1.3333 + 80·√1.1552/60 = 2.7664, P3 = 0.11552 + 0.033394·2.5 = 0.19900.
    double p6 = p0 + SteelLoss(Velocity(q1, d25), d25) * 2.0;
    double q6 = q1 + Flow(80, p6);
    double p3branch = p6 + SteelLoss(Velocity(q6, d25), d25) * 2.5;
    EXPECT_NEAR(q6, 2.76637, 1e-5);
    EXPECT_NEAR(p3branch, 0.19900, 1e-5);
    // Junction 3: the main line is higher, the branch is corrected to it:
    // 2.7664·√(0.22691/0.19900) = 2.9540; Q = 2.8137 + 2.9540 = 5.7677.
    double adjusted = q6 * std::sqrt(p3main / p3branch);
    EXPECT_NEAR(adjusted, 2.95402, 1e-5);
    double q34 = q2 + adjusted;
    // 3-4 in DN80: v = 1.162 m/s is below 1.2, so the low-velocity formula:
    // i = 0.000912·v²/0.0795^1.3·(1 + 0.867/v)^0.3·0.01 = 0.00039130.
    double v34 = Velocity(q34, d80);
    EXPECT_NEAR(v34, 1.1619, 1e-4);
    double p4 = p3main + SteelLoss(v34, d80) * 4.0;
    EXPECT_NEAR(p4, 0.22848, 1e-5);

    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    const SegmentRow& j = ResultOf(*d, "3", "4");
    const SegmentRow& c = ResultOf(*d, "5", "6");
    const SegmentRow& e = ResultOf(*d, "6", "3");
    EXPECT_NEAR(Cell(a, kBack), p2, 6e-5);
    EXPECT_NEAR(Cell(b, kQ), q2, 0.006);
    EXPECT_NEAR(Cell(b, kFront), p2, 6e-5);
    EXPECT_NEAR(Cell(b, kBack), p3main, 6e-5);
    EXPECT_NEAR(Cell(c, kBack), p6, 6e-5);
    EXPECT_NEAR(Cell(e, kQ), q6, 0.006);
    EXPECT_NEAR(Cell(e, kBack), p3branch, 6e-5);
    EXPECT_NEAR(Cell(e, kAdjusted), adjusted, 0.006);
    EXPECT_EQ(b.cells[kAdjusted], "") << "the highest pressure is not corrected";
    EXPECT_NEAR(Cell(j, kQ), q34, 0.006);
    EXPECT_NEAR(Cell(j, kV), v34, 0.006);
    EXPECT_NEAR(Cell(j, kI), SteelLoss(v34, d80), 6e-6);
    EXPECT_NEAR(Cell(j, kFront), p3main, 6e-5);
    EXPECT_NEAR(Cell(j, kBack), p4, 6e-5);

    // The main line first, an empty row, then the branch.
    std::vector<int> numbers;
    std::vector<std::string> fronts;
    for (const auto& r : d->m_resultRows) {
        numbers.push_back(r.row);
        fronts.emplace_back(r.cells[1]);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(fronts, (std::vector<std::string>{"1", "2", "3", "5", "6"}));
}

TEST(ZP, BalancingCorrectsTheLowerPressuresAndTiesFavourTheLaterSegment) {
    // The branch is the longer run now: the main line is corrected to it.
    auto d = MakeSystem({{1, {"1", "2", "2.0", "25", "0"}},
                         {2, {"2", "3", "4.0", "32", "0"}},
                         {3, {"5", "2", "6.0", "25", "0"}}});
    ASSERT_EQ(RunCompute(*d), "");
    double p2main = 0.1 + SteelLoss(Velocity(Flow(80, 0.1), 26), 26) * 2.0;    // 0.11552
    double p2branch = 0.1 + SteelLoss(Velocity(Flow(80, 0.1), 26), 26) * 6.0;  // 0.14655
    ASSERT_GT(p2branch, p2main);
    const SegmentRow& main = ResultOf(*d, "1", "2");
    const SegmentRow& branch = ResultOf(*d, "5", "2");
    const SegmentRow& j = ResultOf(*d, "2", "3");
    // 1.3333·√(0.14655/0.11552) = 1.5018 l/s, and the junction has no sprinkler of its own.
    double corrected = Flow(80, 0.1) * std::sqrt(p2branch / p2main);
    EXPECT_NEAR(corrected, 1.5018, 1e-4);
    EXPECT_NEAR(Cell(main, kAdjusted), corrected, 0.006);
    EXPECT_EQ(branch.cells[kAdjusted], "");
    EXPECT_NEAR(Cell(j, kQ), corrected + Flow(80, 0.1), 0.006);
    EXPECT_NEAR(Cell(j, kFront), p2branch, 6e-5);

    // Three equal runs into one node: branch2 counts as the highest, the other
    // two are corrected by a factor of 1 and show it.
    auto t = MakeSystem({{1, {"1", "2", "3", "25", "0"}},
                         {2, {"2", "3", "3", "50", "0"}},
                         {3, {"5", "2", "3", "25", "0"}},
                         {4, {"6", "2", "3", "25", "0"}}});
    ASSERT_EQ(RunCompute(*t), "");
    EXPECT_EQ(ResultOf(*t, "1", "2").cells[kAdjusted], "1.33");
    EXPECT_EQ(ResultOf(*t, "5", "2").cells[kAdjusted], "1.33");
    EXPECT_EQ(ResultOf(*t, "6", "2").cells[kAdjusted], "");
    EXPECT_EQ(ResultOf(*t, "2", "3").cells[kQ], "4.00");  // 3 × 1.3333
}

// A run may end at the remote end of another run (node 1 here). The sprinkler
// there then discharges at the pressure the joining run brings, exactly as if
// the rows had been entered as one run 5-1, 1-2, 2-3.
TEST(ZP, RunJoiningTheRemoteEndOfAnotherRun) {
    auto joined = MakeSystem({{1, {"1", "2", "3", "25", "0"}},
                              {2, {"2", "3", "3", "32", "0"}},
                              {3, {"5", "1", "4", "25", "0"}}});
    auto single = MakeSystem({{1, {"5", "1", "4", "25", "0"}},
                              {2, {"1", "2", "3", "25", "0"}},
                              {3, {"2", "3", "3", "32", "0"}}});
    ASSERT_EQ(RunCompute(*joined), "");
    ASSERT_EQ(RunCompute(*single), "");
    for (auto [front, back] : {std::pair{"5", "1"}, {"1", "2"}, {"2", "3"}}) {
        const SegmentRow& a = ResultOf(*joined, front, back);
        const SegmentRow& b = ResultOf(*single, front, back);
        for (int c : {kQ, kDN, kFront, kBack}) EXPECT_EQ(a.cells[c], b.cells[c]) << front << "-" << back << " " << c;
    }
    // P1 = 0.1 + 0.0077575·4 = 0.13103; Q(1-2) = 1.3333 + 80·√1.3103/60.
    double p1 = 0.1 + SteelLoss(Velocity(Flow(80, 0.1), 26), 26) * 4;
    EXPECT_NEAR(Cell(ResultOf(*joined, "1", "2"), kQ), Flow(80, 0.1) + Flow(80, p1), 0.006);
    EXPECT_EQ(ResultOf(*joined, "5", "1").cells[kAdjusted], "");
    // Listed after the main line.
    EXPECT_EQ(joined->m_resultRows.back().row, 4);
    EXPECT_EQ(joined->m_resultRows.back().cells[1], "5");
}

TEST(ZP, OutflowFlagRowKAndIntensity) {
    // Row 2 has no sprinkler (flag 1); row 3's sprinkler has K 115 and serves 12.5 m².
    auto d = MakeSystem({{1, {"1", "2", "3", "25", "0", "", "0", "", "10"}},
                         {2, {"2", "3", "3", "32", "0", "", "1"}},
                         {3, {"3", "4", "3", "50", "0", "", "", "115", "12.5"}}});
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    const SegmentRow& c = ResultOf(*d, "3", "4");
    // Intensity of the remote sprinkler: 1.3333·60/10 = 8.00.
    EXPECT_EQ(a.cells[kArea], "10.00");
    EXPECT_EQ(a.cells[kIntensity], "8.00");
    EXPECT_EQ(b.cells[kQ], a.cells[kQ]);
    EXPECT_EQ(b.cells[kK], "80") << "the system K fills the blank cell";
    EXPECT_EQ(b.cells[kArea], "");
    double p3 = Cell(b, kBack);
    double q = Flow(115, p3);
    EXPECT_EQ(c.cells[kK], "115");
    EXPECT_NEAR(Cell(c, kQ), Flow(80, 0.1) + q, 0.006);
    EXPECT_NEAR(Cell(c, kIntensity), q * 60 / 12.5, 0.006);

    // The system K fills blank K cells.
    auto k = MakeSystem({{1, {"1", "2", "3"}}});
    k->m_strFluxRatio = "115";
    ASSERT_EQ(RunCompute(*k), "");
    EXPECT_EQ(k->m_resultRows[0].cells[kK], "115");
    EXPECT_EQ(k->m_resultRows[0].cells[kQ], "1.92");  // 115/60
}

TEST(ZP, FittingsSlopeAndHeightByHand) {
    // Slope 0.005; fittings left blank throughout.
    auto d = MakeSystem({{1, {"1", "2", "3", "25"}},
                         {2, {"2", "3", "4", "32", "", "1.5"}},
                         {3, {"3", "4", "3", "32", "", "3", "1"}}});
    d->Form()->ChooseItem(*d, "Grade", 5);
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    const SegmentRow& c = ResultOf(*d, "3", "4");
    // 1-2: elbow 0.6; rise 3·0.005 = 0.015 m;
    // P2 = 0.1 + 0.0077575·3.6 + 0.01·0.015 = 0.12808.
    EXPECT_EQ(a.cells[kFittings], "0.60");
    EXPECT_NEAR(Cell(a, kRise), 0.015, 0.006);
    EXPECT_EQ(a.cells[kHeight], "");
    double p2 = 0.1 + SteelLoss(Velocity(Flow(80, 0.1), 26), 26) * 3.6 + 0.01 * 0.015;
    EXPECT_NEAR(p2, 0.12808, 1e-5);
    EXPECT_NEAR(Cell(a, kBack), p2, 6e-5);
    // 2-3: tee DN32 1.8 + reducer 25→32 0.2 + elbow DN32 0.9 for the height = 2.9;
    // rise (4 − 1.5)·0.005 = 0.0125; q = 1.3333 + 80·√1.2808/60 = 2.8423, v = 2.997,
    // P3 = P2 + i·6.9 + 0.01·(1.5 + 0.0125) = 0.19548.
    EXPECT_EQ(b.cells[kFittings], "2.90");
    EXPECT_EQ(b.cells[kCalcLength], "6.90");
    EXPECT_EQ(b.cells[kHeight], "1.50");
    double q23 = Flow(80, 0.1) + Flow(80, p2);
    double i23 = SteelLoss(Velocity(q23, 34.75), 34.75);
    double p3 = p2 + i23 * 6.9 + 0.01 * (1.5 + 0.0125);
    EXPECT_NEAR(p3, 0.19548, 1e-5);
    EXPECT_NEAR(Cell(b, kBack), p3, 6e-5);
    // 3-4 is vertical (h = L): tee 1.8, reducer 32→32 0, no elbow, no rise.
    EXPECT_EQ(c.cells[kFittings], "1.80");
    EXPECT_EQ(c.cells[kRise], "");
    EXPECT_EQ(c.cells[kHeight], "3.00");
    EXPECT_NEAR(Cell(c, kBack), p3 + i23 * 4.8 + 0.03, 6e-5);  // 0.26185

    // Entered fittings are used as they are.
    auto e = MakeSystem({{1, {"1", "2", "3", "25", "1.25"}}});
    ASSERT_EQ(RunCompute(*e), "");
    EXPECT_EQ(e->m_resultRows[0].cells[kCalcLength], "4.25");
}

TEST(ZP, FittingsTables) {
    struct Case {
        int dn;
        double elbow, tee;
    };
    const Case cases[] = {{15, 0.6, 1.5}, {25, 0.6, 1.5}, {32, 0.9, 1.8}, {40, 1.2, 2.4},
                          {50, 1.5, 3.1}, {65, 1.8, 3.7}, {70, 1.8, 3.7}, {80, 2.1, 4.6},
                          {100, 3.1, 6.1}, {125, 3.7, 7.6}, {150, 4.3, 9.2}, {200, 5.5, 10.7},
                          {250, 6.7, 15.3}, {300, 8.2, 18.3}, {350, 8.2, 18.3}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(ElbowLength(c.dn), c.elbow) << c.dn;
        EXPECT_DOUBLE_EQ(TeeLength(c.dn), c.tee) << c.dn;
    }
    struct Reducer {
        int dn, up;
        double length;
    };
    const Reducer reducers[] = {
        {25, 100, 0},   {32, 25, 0.2},   {32, 32, 0},    {40, 25, 0.3},   {50, 32, 0.45},
        {50, 25, 0.4},  {65, 50, 0.5},   {65, 70, 0.4},  {70, 65, 0.4},   {70, 70, 0},
        {80, 65, 0.6},  {80, 50, 0.75},  {100, 65, 0.9}, {100, 80, 0.8},  {125, 100, 1.1},
        {150, 100, 1.65}, {150, 125, 1.3}, {200, 150, 1.6}, {200, 125, 1.95}, {250, 200, 1.9},
        {250, 150, 2.4}, {300, 250, 2.2}, {300, 200, 2.85}, {300, 300, 0}, {350, 150, 3.2},
        {350, 350, 0.4}};
    for (const Reducer& r : reducers) EXPECT_DOUBLE_EQ(ReducerLength(r.dn, r.up), r.length) << r.dn << "/" << r.up;
}

TEST(ZP, SizingNeverBelowDN25AndGivenSizes) {
    // K 1: 0.0167 l/s needs 2.5 mm, the smallest galvanised size is DN8; DN25 is taken.
    auto d = MakeSystem({{1, {"1", "2", "3", "", "", "", "", "1"}},
                         {2, {"2", "3", "3", "65"}}});
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[kDN], "25");
    // DN65 is accepted on galvanised steel (the DN70 row, 67.00 mm) and kept as entered;
    // its fittings are the tee 3.7 + reducer 25→65 0.4.
    const SegmentRow& r = ResultOf(*d, "2", "3");
    EXPECT_EQ(r.cells[kDN], "65");
    EXPECT_NEAR(Cell(r, kV), Velocity(Cell(r, kQ), 67.0), 0.006);
    EXPECT_EQ(r.cells[kFittings], "4.10");

    // Thick-walled steel DN25 has 24.50 mm.
    auto t = MakeSystem({{1, {"1", "2", "3"}}}, "加厚镀锌钢管");
    ASSERT_EQ(RunCompute(*t), "");
    EXPECT_EQ(t->m_resultRows[0].cells[kV], Format("%0.2f", Velocity(Flow(80, 0.1), 24.5)));

    // A slower limit takes a larger size: 1.5 m/s needs 1000·√(1.3333e-3·1.2732/1.5) = 33.6 mm → DN32.
    auto s = MakeSystem({{1, {"1", "2", "3"}}});
    s->Form()->ChooseItem(*s, "MaxV", 0);
    ASSERT_EQ(RunCompute(*s), "");
    EXPECT_EQ(s->m_resultRows[0].cells[kDN], "32");
}

TEST(ZP, RowChecksAndTheirMessages) {
    struct Case {
        std::vector<std::string> cells;
        const char* material;
        std::string error;
    };
    const char* steel = "普通镀锌钢管";
    const Case cases[] = {
        {{"", "2", "3"}, steel, "第 3 行: 前编号不能为空!"},
        {{"1", "1", "3"}, steel, "第 3 行: 前后编号字串不能相同!"},
        {{"1", "2", ""}, steel, "第 3 行: 管长= 0.00 不能小等于零!"},
        {{"1", "2", "-2", "30"}, steel, "第 3 行: 管长= -2.00 不能小等于零!"},
        {{"1", "2", "2", "", "", "-2.5"}, steel, "第 3 行: 管长= 2.00 不能小等于 高度差= -2.50 !"},
        {{"1", "2", "2", "30"}, steel, "普通镀锌钢管:第 3 行中管径(DN) = 30 无此规格!"},
        {{"1", "2", "2", "20"}, steel, "普通镀锌钢管:第 3 行中管径(DN) = 20 小于 DN25 !"},
        {{"1", "2", "2", "200"}, "加厚镀锌钢管", "加厚镀锌钢管:第 3 行中管径(DN) = 200 无此规格!"},
        {{"1", "2", "2", "", "-1"}, steel, "第 3 行: 管件当量= -1.00 不能小于零!"},
        {{"1", "2", "2", "", "", "", "", "-5"}, steel, "第 3 行: 流量系数= -5 不能小等于 0!"},
        {{"1", "2", "2", "", "", "", "", "0"}, steel, "第 3 行: 流量系数= 0 不能小等于 0!"},
        {{"1", "2", "2", "", "", "", "", "K"}, steel, "第 3 行: 流量系数= 0 不能小等于 0!"},
        {{"1", "2", "2", "", "", "", "", "", "-1"}, steel, "第 3 行: 作用面积= -1.00 不能小于 0!"},
        {{"1", "2", "2", "", "", "", "", "-5", "-1"}, steel, "第 3 行: 流量系数= -5 不能小等于 0!"},
    };
    for (const Case& c : cases) {
        auto d = MakeSystem({{3, c.cells}}, c.material);
        EXPECT_EQ(RunCompute(*d), c.error);
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    // h equal to L is a vertical pipe and is accepted.
    auto v = MakeSystem({{1, {"1", "2", "2", "", "", "-2"}}});
    EXPECT_EQ(RunCompute(*v), "");

    auto empty = MakeSystem({});
    EXPECT_EQ(RunCompute(*empty), "请输入数据,再进行计算!");
    auto unknown = MakeSystem({{1, {"1", "2", "3"}}}, "PPR(1.6MPa)");
    EXPECT_EQ(RunCompute(*unknown), "");  // computed with the list's first item
}

TEST(ZP, TopologyMessagesAndThreeIncomingSegments) {
    // Upstream plus two branches into node 2 are accepted...
    auto ok = MakeSystem({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {3, {"5", "2", "3"}}, {4, {"6", "2", "3"}}});
    EXPECT_EQ(RunCompute(*ok), "");
    // ...a third branch is not.
    auto three = MakeSystem({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {3, {"5", "2", "3"}},
                             {4, {"6", "2", "3"}}, {6, {"7", "2", "3"}}});
    EXPECT_EQ(RunCompute(*three), "第 6 行: 系统中节点 2 不能超过三个支管接入！");
    auto lost = MakeSystem({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {4, {"5", "6", "3"}}, {5, {"6", "9", "3"}}});
    EXPECT_EQ(RunCompute(*lost), "第 5 行: 系统中前编号未找到 9 接入节点！");
}

TEST(ZP, PressuresThatAreNotPositiveAndBadParameters) {
    // Pipe rising 20 m from sprinkler 1 to node 2: 0.1 − 0.2 + losses < 0 where
    // the sprinkler at 2 would discharge.
    auto d = MakeSystem({{1, {"1", "2", "20", "50", "0", "-20"}}, {2, {"2", "3", "3"}}});
    std::string error = RunCompute(*d);
    EXPECT_EQ(error.rfind("第 2 行: 前压= -0.", 0), 0u) << error;
    EXPECT_NE(error.find(" 不能小等于零!"), std::string::npos) << error;
    EXPECT_TRUE(d->m_resultRows.empty());

    // The same rise without a sprinkler at 2 is only a pressure, not a discharge.
    auto f = MakeSystem({{1, {"1", "2", "20", "50", "0", "-20"}}, {2, {"2", "3", "3", "", "", "", "1"}}});
    EXPECT_EQ(RunCompute(*f), "");

    // A negative junction pressure cannot be balanced.
    auto j = MakeSystem({{1, {"1", "2", "20", "50", "0", "-20"}}, {2, {"2", "3", "3"}}, {3, {"5", "2", "3"}}});
    error = RunCompute(*j);
    EXPECT_EQ(error.rfind("第 2 行: 前压= -0.", 0), 0u) << error;

    auto p = MakeSystem({{1, {"1", "2", "3"}}});
    p->m_strStartP = "0";
    EXPECT_EQ(RunCompute(*p), "末端压力: 0.01 - 2.0");
    p->m_strStartP = "0.10(MPa)";
    p->m_strFluxRatio = "-80";
    EXPECT_EQ(RunCompute(*p), "流量系数: 1 - 999");
    p->m_strFluxRatio = "80";
    p->m_nMaxV = 8;
    EXPECT_EQ(RunCompute(*p), "系统参数超出范围,请重新选择!");
    p->m_nMaxV = 4;
    p->m_nGrade = -1;
    EXPECT_EQ(RunCompute(*p), "系统参数超出范围,请重新选择!");
}

TEST(ZP, FieldChecksMessagesResetsAndFormats) {
    struct Case {
        const char* key;
        const char* text;
        bool accepted;
        std::string message;
        std::string stored;
    };
    const Case cases[] = {
        {"FluxRatio", "0", false, "流量系数: 1 - 999", "80"},
        {"FluxRatio", "1000", false, "流量系数: 1 - 999", "80"},
        {"FluxRatio", "K", false, "流量系数: 1 - 999", "80"},
        {"FluxRatio", "1", true, "", "1"},
        {"FluxRatio", "999", true, "", "999"},
        {"FluxRatio", "115", true, "", "115"},
        {"StartP", "0.009", false, "末端压力: 0.01 - 2.0", "0.10(MPa)"},
        {"StartP", "2.01", false, "末端压力: 0.01 - 2.0", "0.10(MPa)"},
        {"StartP", "", false, "末端压力: 0.01 - 2.0", "0.10(MPa)"},
        {"StartP", "0.01", true, "", "0.01(MPa)"},
        {"StartP", "2", true, "", "2.00(MPa)"},
        {"StartP", "0.123(MPa)", true, "", "0.12(MPa)"},
        {"StartP", " 0.35", true, "", "0.35(MPa)"},
    };
    for (const Case& c : cases) {
        CZPManageData d;
        d.m_strFluxRatio = "77";
        d.m_strStartP = "0.77(MPa)";
        FieldCheck check = d.Form()->CheckEdit(d, c.key, c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.key << " " << c.text;
        EXPECT_EQ(check.message, c.message) << c.key << " " << c.text;
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(d.FindKey(c.key))), c.stored) << c.key << " " << c.text;
    }
    EXPECT_EQ(CZPManageData().Form()->Caption(), "自动喷淋");

    // Results and print copies refuse edits.
    for (int code : {402, 411, 412}) {
        auto data = CreateData(code);
        auto& r = static_cast<CZPManageData&>(*data);
        r.m_nManageType = code;
        EXPECT_TRUE(r.Form()->CheckEdit(r, "StartP", "5").accepted);
        r.Form()->CheckEdit(r, "FluxRatio", "115");
        r.Form()->ChooseItem(r, "Danger", 11);
        r.Form()->ChooseItem(r, "strMaterial", 1);
        EXPECT_EQ(r.m_strStartP, "0.10(MPa)") << code;
        EXPECT_EQ(r.m_strFluxRatio, "80") << code;
        EXPECT_EQ(r.m_nDanger, 2) << code;
        EXPECT_EQ(r.m_strMaterial, "普通镀锌钢管") << code;
    }
}

TEST(ZP, FormFieldsAndLists) {
    CZPManageData d;
    const auto& fields = d.Form()->Fields();
    std::vector<std::string> keys, labels;
    for (const auto& f : fields) {
        keys.push_back(f.key);
        labels.push_back(f.label);
        // Every field edits a record key of the family.
        EXPECT_GE(d.FindKey(f.key), 0) << f.key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Danger", "MaxV", "DesignIntensity", "Area", "StartP", "Grade",
                                              "FluxRatio", "strMaterial", "NetType", "SupplyNode"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"危险等级:", "控制流速:", "喷水强度:", "作用面积:", "末端压力:",
                                                "管道坡度:", "流量系数:", "管道材质:", "管网形式:", "供水节点:"}));
    EXPECT_EQ(fields[4].maxLength, 10);
    EXPECT_EQ(fields[0].items.size(), 12u);
    EXPECT_EQ(fields[0].items[11], "仓库危险级Ⅲ级(发泡类)--快速响应");
    EXPECT_EQ(fields[1].items, (std::vector<std::string>{"1.5(m/s)", "2.0(m/s)", "2.5(m/s)", "3.0(m/s)",
                                                         "3.5(m/s)", "4.0(m/s)", "4.5(m/s)", "5.0(m/s)"}));
    EXPECT_EQ(fields[2].items.size(), 11u);
    EXPECT_EQ(fields[2].items[10], "20.8(L/min.m2)");
    EXPECT_EQ(fields[3].items, (std::vector<std::string>{"160(m2)", "200(m2)", "260(m2)", "300(m2)", "208(m2)",
                                                         "338(m2)"}));
    EXPECT_EQ(fields[5].items.size(), 11u);
    EXPECT_EQ(fields[5].items[10], "0.010");
    EXPECT_EQ(fields[7].items, (std::vector<std::string>{"普通镀锌钢管", "加厚镀锌钢管"}));
    EXPECT_EQ(fields[8].items, (std::vector<std::string>{"枝状", "环状/格栅"}));
    // The defaults select the items they name.
    EXPECT_EQ(fields[1].items[static_cast<size_t>(d.m_nMaxV)], "3.5(m/s)");
    EXPECT_EQ(fields[2].items[static_cast<size_t>(d.m_nDesignIntensity)], "8(L/min.m2)");
}

TEST(ZP, HazardPresetsAndEnabling) {
    struct Case {
        int hazard;
        int intensity, area;  // -1: left as it was
        const char* pressure;
        const char* k;
        bool enabled;
    };
    const Case cases[] = {
        {0, 0, 0, "0.10(MPa)", "80", true},     {1, 1, 0, "0.10(MPa)", "80", true},
        {2, 2, 0, "0.10(MPa)", "80", true},     {3, 3, 2, "0.10(MPa)", "80", true},
        {4, 4, 2, "0.10(MPa)", "80", true},     {5, 3, 1, "0.10(MPa)", "80", true},
        {6, 4, 3, "0.10(MPa)", "80", true},     {7, 5, 2, "0.10(MPa)", "80", true},
        {8, -1, -1, "0.34(MPa)", "200", false}, {9, -1, -1, "0.34(MPa)", "200", false},
        {10, -1, -1, "0.50(MPa)", "200", false}, {11, -1, -1, "0.68(MPa)", "200", false},
    };
    for (const Case& c : cases) {
        CZPManageData d;
        const FormDescription& form = *d.Form();
        d.m_nDesignIntensity = 9;
        d.m_nArea = 5;
        d.m_strStartP = "1.00(MPa)";
        d.m_strFluxRatio = "5";
        form.ChooseItem(d, "Danger", c.hazard);
        EXPECT_EQ(d.m_nDanger, c.hazard);
        EXPECT_EQ(d.m_nDesignIntensity, c.intensity < 0 ? 9 : c.intensity) << c.hazard;
        EXPECT_EQ(d.m_nArea, c.area < 0 ? 5 : c.area) << c.hazard;
        EXPECT_EQ(d.m_strStartP, c.pressure) << c.hazard;
        EXPECT_EQ(d.m_strFluxRatio, c.k) << c.hazard;
        EXPECT_EQ(form.IsEnabled(d, "DesignIntensity"), c.enabled) << c.hazard;
        EXPECT_EQ(form.IsEnabled(d, "Area"), c.enabled) << c.hazard;
        EXPECT_TRUE(form.IsEnabled(d, "StartP"));
    }
    // The enabling follows the stored class, as when a system is shown.
    CZPManageData d;
    d.m_nDanger = 10;
    EXPECT_FALSE(d.Form()->IsEnabled(d, "Area"));
    // Indices outside a list change nothing.
    d.Form()->ChooseItem(d, "Danger", 12);
    d.Form()->ChooseItem(d, "Grade", 11);
    d.Form()->ChooseItem(d, "strMaterial", 2);
    EXPECT_EQ(d.m_nDanger, 10);
    EXPECT_EQ(d.m_nGrade, 0);
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    d.Form()->ChooseItem(d, "strMaterial", 1);
    EXPECT_EQ(d.m_strMaterial, "加厚镀锌钢管");
    EXPECT_EQ(d.m_nMaterial, 1);
}

TEST(ZP, RecordReadByCaptionSurvivesARoundTrip) {
    auto line = [](const std::string& text) {
        std::string gbk = Utf8ToGbk(text);
        std::string out;
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((gbk.size() >> (8 * i)) & 0xFF));
        return out + gbk;
    };
    const char sep = kCellSeparator;
    auto row = [&](std::initializer_list<const char*> cells) {
        // The row number and every cell, each followed by the separator.
        std::string s;
        for (const char* c : cells) {
            s += c;
            s += sep;
        }
        return line(s);
    };
    struct Case {
        int code;
        std::string captions;
        std::string rowLine;
        int column;     // where the cell "7.5" lands
        int nodeFront;  // column of 前编号
    };
    const Case cases[] = {
        // Input columns reordered, one unknown.
        {401, "CaptionAllText=6,作用面积\n(m2),后编号,旧列,前编号,管长\n(m)",
         row({"4", "7.5", "B", "x", "A", "3.6"}), 9, 1},
        // Result columns reordered.
        {402, "CaptionAllText=5,后压\n(MPa),前编\n号,后编\n号,未知", row({"1", "7.5", "A", "B", "y"}), 18, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::string bytes = line("SystemName=旧喷淋") + line(Format("ManageType=%d", c.code)) +
                            line("StartP=0.20(MPa)") + line(c.captions) + line("RowCount=1") + c.rowLine;
        // The project file's block header gives the code before the record is read.
        CZPManageData d;
        d.m_nManageType = c.code;
        std::string error;
        ASSERT_TRUE(ReadRecord(d, bytes, error)) << error;
        const RowList& rows = d.Rows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].cells[static_cast<size_t>(c.column)], "7.5");
        EXPECT_EQ(rows[0].cells[static_cast<size_t>(c.nodeFront)], "A");
        EXPECT_EQ(rows[0].cells[2], "B");

        // Written back with this program's own captions, and read again unchanged.
        std::string written = WriteRecord(d);
        CZPManageData back;
        back.m_nManageType = c.code;
        ASSERT_TRUE(ReadRecord(back, written, error)) << error;
        EXPECT_EQ(back.Rows(), rows);
        EXPECT_EQ(back.m_strStartP, "0.20(MPa)");
        EXPECT_EQ(WriteRecord(back), written);
        EXPECT_NE(GbkToUtf8(written).find("CaptionAllText=" + d.CaptionList()), std::string::npos);
    }
}

TEST(ZP, ReportLinesAndWordParagraphs) {
    CZPManageData d;
    d.m_strSystemName = "三层喷淋";
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 6u);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].text, "系统名称:三层喷淋");
    // A tree network says so too; only a loop names a supply node.
    ASSERT_EQ(lines[5].size(), 1u);
    EXPECT_EQ(lines[5][0].text, "管网形式:枝状");
    EXPECT_EQ(lines[0][0].offset, 0);
    EXPECT_EQ(lines[1][0].text, "危险等级:中危险级(Ⅱ级)");
    ASSERT_EQ(lines[2].size(), 3u);
    EXPECT_EQ(lines[2][0].text, "设计强度:8(L/min.m2)");
    EXPECT_EQ(lines[2][1].text, "作用面积:160(m2)");
    EXPECT_EQ(lines[2][1].offset, 13);
    EXPECT_EQ(lines[2][2].text, "末端压力:0.10(MPa)");
    EXPECT_EQ(lines[2][2].offset, 26);
    EXPECT_EQ(lines[3][0].text, "控制流速:3.5(m/s)");
    EXPECT_EQ(lines[3][1].text, "管道材质:普通镀锌钢管");
    EXPECT_EQ(lines[4][0].text, "管道坡度:0");
    EXPECT_EQ(lines[4][1].text, "流量系数:80");
    EXPECT_EQ(lines[4][1].offset, 13);

    auto word = d.WordParagraphs();
    ASSERT_EQ(word.size(), 6u);
    ASSERT_EQ(word[2].size(), 8u);  // three pairs and two gaps
    EXPECT_EQ(word[2][0].text, "设计强度:");
    EXPECT_FALSE(word[2][0].bold);
    EXPECT_EQ(word[2][1].text, "8(L/min.m2)");
    EXPECT_TRUE(word[2][1].bold);
    EXPECT_EQ(word[2][2].text, "  ");
    EXPECT_EQ(word[4][3].text, "流量系数:");
    EXPECT_EQ(word[4][4].text, "80");
}

TEST(ZP, ComputeProducesAResultAndAFailureLeavesTheProjectAlone) {
    Project p;
    int id = p.AddSystem(401);
    auto& d = static_cast<CZPManageData&>(*p.Find(id)->data);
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
    EXPECT_EQ(error, "第 1 行: 管长= -4.00 不能小等于零!");
    EXPECT_EQ(bytes(), before);

    d.m_inputRows[0].cells.Set(3, "4");
    d.m_strFluxRatio = "115";
    int result = p.Compute(false, error);
    ASSERT_NE(result, 0) << error;
    const auto& res = static_cast<const CZPManageData&>(*p.Find(result)->data);
    EXPECT_EQ(res.m_nManageType, 402);
    EXPECT_EQ(res.m_strFluxRatio, "115");
    ASSERT_EQ(res.m_resultRows.size(), 1u);
    EXPECT_EQ(res.m_resultRows[0].cells[kQ], "1.92");
    EXPECT_EQ(res.ColumnCount(), 19);
}

// The nozzle method is shared: a family only says how its nozzles discharge.
// An open nozzle of 10 mm with μ 0.7 at 0.05 MPa gives
// 0.00078539815·0.7·10²·√(1960·0.05) = 0.544 l/s.
TEST(ZP, NozzleMethodTakesAFamilysOwnDischarge) {
    CPipeCatalogue catalogue;
    ASSERT_TRUE(catalogue.SelectMaterial("普通镀锌钢管"));
    NozzleSettings settings;
    settings.endPressure = 0.05;
    settings.velocity = 3.5;
    auto fill = [&](const SegmentRow& row, NozzleNode& node, std::string& error) {
        RowNumbers cells(row, error);
        ReadNozzlePipeCells(cells, node.v);
        if (!cells.Ok()) return false;
        node.v.outlet = 10;
        error = CheckNozzlePipe(node.v, node.row, "普通镀锌钢管", catalogue);
        return error.empty();
    };
    auto discharge = [](const NozzleValues& v, double p) {
        return 0.00078539815 * 0.7 * v.outlet * v.outlet * std::sqrt(1960.0000000000002 * p);
    };
    NozzleKind kind(catalogue, settings, fill, discharge);
    RowList rows(1);
    rows[0].row = 1;
    rows[0].cells.Set(1, "a");
    rows[0].cells.Set(2, "b");
    rows[0].cells.Set(3, "2");
    RowList out;
    std::string error;
    ASSERT_TRUE(kind.Run(rows, [](const NozzleNode& n, SegmentRow& r) { r.cells.Set(3, Format("%0.3f", n.v.q)); },
                         out, error))
        << error;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cells[1], "A");
    EXPECT_EQ(out[0].cells[3], "0.544");

    rows[0].cells.Set(3, "0");
    out.clear();
    EXPECT_FALSE(kind.Run(rows, [](const NozzleNode&, SegmentRow&) {}, out, error));
    EXPECT_EQ(error, "第 1 行: 管长= 0.00 不能小等于零!");
    EXPECT_TRUE(out.empty());
}
