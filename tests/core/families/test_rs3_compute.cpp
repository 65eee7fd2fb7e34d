// Hot water to GB50015-2003: flows, hot-water sizing and pressures, the
// heat-loss pass (temperature drops, losses, circulation flow) against hand
// calculations, the row checks, the form's checks, presets and report lines.
#include <gtest/gtest.h>

#include <cmath>

#include "families/rs3/rs3_manage_data.h"
#include "compute_fixture.h"
#include "project/form_description.h"
#include "project/project.h"
#include "project/vxl_file.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Heat-loss result columns.
enum HeatCol {
    kLength = 3, kDN, kEta, kM, kTStart, kTEnd, kTMean, kAir, kDelta, kPerMetre, kW, kSumW, kQx,
    kCheckStart, kCheckEnd
};

std::unique_ptr<CRS3ManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "铜管",
                                           int building = 3, int calType = 0) {
    auto p = MakeSystemOf<CRS3ManageData>(rows, material);
    p->Form()->ChooseItem(*p, "Name", building);
    p->Form()->ChooseItem(*p, "CalType", calType);
    return p;
}

std::unique_ptr<CRS3ManageData> MakeHeatLoss(std::initializer_list<R> rows, const char* material = "PP-R(1.6MPa)") {
    return MakeSystem(rows, material, 3, 1);
}

// Heat loss of a segment written out independently of the program:
// W = D/1000 · (1 − η) · L · (tm − tk) · 134.837154392, D the outer diameter.
double SegmentLoss(double outer, double eta, double length, double tm, double tk) {
    return outer / 1000 * (1 - eta) * length * (tm - tk) * 134.837154392;
}

}  // namespace

TEST(RS3, DefaultUoIsShownAs259) {
    CRS3ManageData d;
    // 80 × 42 × 4 × 100 / (30 × 17280) = 2.5926
    EXPECT_NEAR(80 * 42 * 4 * 100 / (30 * 17280.0), 2.5926, 1e-4);
    EXPECT_EQ(d.ComputeUoText(), "2.59");
    EXPECT_EQ(d.Form()->Caption(), "给水");
}

TEST(RS3, DwellingSegmentByHandOnCopper) {
    // One end segment, N = 10, Uo = 2.59 %, 12 m of copper (C = 130).
    auto d_owner = MakeSystem({{1, {"1", "2", "10", "12"}}}, "铜管", 0);
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(d.m_strUo, "2.59");
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& r = ResultOf(d, "1", "2");
    // u = 0.0259, c = 200/u = 7722.0, αc = (√c·u − 1)/(c − 1)^0.49 = 1.27597/80.35 = 0.015881
    // U = (1 + αc·9^0.49)/√10 = 1.046608/3.162278 = 0.33097, q = 0.2·U·10 = 0.6619 L/s
    EXPECT_NEAR(Cell(r, 10), 0.015881, 1e-5);
    EXPECT_EQ(r.cells[4], "0.66");
    EXPECT_EQ(r.cells[9], "2.59");
    // H2: DN15-20 at 0.8 m/s need 1000·√(0.0006619·1.59155) = 32.46 mm > 20.2;
    // DN25-40 at 1.0 m/s need 29.03 mm: 26.2 (DN25) is too small, 32.6 (DN32) is not.
    EXPECT_EQ(r.cells[5], "32");
    // v = 0.6619/32.6·1273.2396/32.6 = 0.793
    EXPECT_NEAR(Cell(r, 6), 0.793, 0.006);
    // Hazen-Williams with C = 130: i = Q^1.85·D^−4.87·C^−1.85·105·0.1 × 0.01 = 0.000295 MPa/m
    double q = 0.66193, i = std::pow(q / 1000, 1.85) * std::pow(0.0326, -4.87) * std::pow(130, -1.85) * 105 * 0.1 * 0.01;
    EXPECT_NEAR(i, 0.000295, 1e-6);
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_EQ(r.cells[8], "12.00");
    EXPECT_NEAR(Cell(r, 11), i * 12, 6e-5);
    EXPECT_EQ(r.cells[12], "0.0500");  // the default end pressure
    EXPECT_NEAR(Cell(r, 13), 0.05 + i * 12, 6e-5);
}

TEST(RS3, DesignFlowCases) {
    struct Case {
        const char* what;
        int building;
        std::vector<std::string> cells;
        double q;
    };
    const Case cases[] = {
        // α 2.5 (building 6), N = 4: 0.2 × 2.5 × √4 = 1.0 exceeds 0.2 × 4 = 0.8.
        {"α cap", 6, {"1", "2", "4", "1"}, 0.80},
        // Offices (α 1.5): 0.2 × 1.5 × √16 = 1.2, under the cap 3.2.
        {"office", 3, {"1", "2", "16", "1"}, 1.20},
        {"row α", 3, {"1", "2", "9", "1", "", "", "2.0"}, 1.20},
        // Dwellings below one unit: the cap 0.2 × N.
        {"N = 0.5 dwelling", 0, {"1", "2", "0.5", "1"}, 0.10},
        {"Uo = 0 in the row", 0, {"1", "2", "3", "1", "", "", "0"}, 0.60},
        // Above 40 L/s the flow becomes 0.2 × Uo/100 × N = 0.2 × 0.0259 × 100000 = 518.
        {"over 40 L/s", 0, {"1", "2", "100000", "1"}, 518.0},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeSystem({{1, c.cells}}, "铜管", c.building);
        CRS3ManageData& d = *d_owner;
        ASSERT_EQ(RunCompute(d), "") << c.what;
        EXPECT_NEAR(Cell(d.m_resultRows[0], 4), c.q, 0.006) << c.what;
    }
}

TEST(RS3, JunctionWeightsAlphaAndTakesTheLargestBackPressure) {
    // Main line 1-2 (long), 2-3; branch 4-2 (short) with α 3.0 in its row.
    auto d_owner = MakeSystem({{1, {"1", "2", "4", "30"}}, {2, {"2", "3", "", "2"}}, {4, {"4", "2", "4", "1", "", "", "3.0"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& a = ResultOf(d, "1", "2");
    const SegmentRow& b = ResultOf(d, "4", "2");
    const SegmentRow& j = ResultOf(d, "2", "3");
    EXPECT_EQ(j.cells[3], "8.00");
    // α = (1.5·4 + 3.0·4 + 1.5·0)/8 = 2.25 (shown "%0.1f"), q = 0.2·2.25·√8 = 1.273
    EXPECT_EQ(j.cells[9], "2.2");
    EXPECT_NEAR(Cell(j, 4), 0.2 * 2.25 * std::sqrt(8.0), 0.006);
    ASSERT_GT(Cell(a, 12), Cell(b, 12));
    EXPECT_EQ(j.cells[11], a.cells[12]);
    // The branch is listed after an empty row.
    ASSERT_EQ(d.m_resultRows.size(), 3u);
    EXPECT_EQ(d.m_resultRows[2].row, 4);
}

TEST(RS3, HotWaterDiameterAllowanceOnGalvanisedSteel) {
    // q = 0.2 × 1.5 × √16 = 1.2 L/s (office) on galvanised steel (C = 100).
    struct Case {
        const char* what;
        std::vector<std::string> cells;
        const char* dn;
        double dj;  // the hot-water diameter the velocity must be based on
    };
    const Case cases[] = {
        // DN 50 given: inner 53.00 − 3.0 = 50.0 (the calc inner would be 52.00).
        {"DN 50 given", {"1", "2", "16", "1", "50"}, "50", 50.0},
        // DN 40 given: inner 41.00 − 2.5 = 38.5.
        {"DN 40 given", {"1", "2", "16", "1", "40"}, "40", 38.5},
        // DN 125 given: inner 131.00 − 4.0 = 127.0.
        {"DN 125 given", {"1", "2", "16", "1", "125"}, "125", 127.0},
        // H2 classes against the hot-water diameters: DN≤20 at 0.8 m/s needs 43.70 mm;
        // DN25-40 at 1.0 m/s needs 39.09 mm > 38.5 (DN40); DN≥50 at 1.2 m/s needs
        // 35.68 mm < 50.0, so DN50 although DN40's calc inner 40.00 would do.
        {"H2 classes", {"1", "2", "16", "1"}, "50", 50.0},
        // A row velocity of 1.0 m/s needs 39.09 mm; the size is chosen on the calc
        // inner (40.00 > 39.09, DN40) and computed with the hot-water 38.5.
        {"row velocity", {"1", "2", "16", "1", "", "1.0"}, "40", 38.5},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeSystem({{1, c.cells}}, "普通镀锌钢管");
        CRS3ManageData& d = *d_owner;
        ASSERT_EQ(RunCompute(d), "") << c.what;
        const SegmentRow& r = d.m_resultRows[0];
        EXPECT_EQ(r.cells[5], c.dn) << c.what;
        double v = 1.2 / c.dj * (1273.2396 / c.dj);
        double i = std::pow(0.0012, 1.85) * std::pow(c.dj / 1000, -4.87) * std::pow(100, -1.85) * 105 * 0.1 * 0.01;
        EXPECT_NEAR(Cell(r, 6), v, 0.006) << c.what;
        EXPECT_NEAR(Cell(r, 7), i, 6e-6) << c.what;
    }
    // The DN 50 and DN 40 velocities by hand: 1.2/50²·1273.24 = 0.611, 1.2/38.5²·1273.24 = 1.031.
    EXPECT_NEAR(1.2 / 50.0 * (1273.2396 / 50.0), 0.611, 1e-3);
    EXPECT_NEAR(1.2 / 38.5 * (1273.2396 / 38.5), 1.031, 1e-3);

    // The form's velocity 1.5 m/s: 1000·√(0.0012·1.2732/1.5) = 31.92 mm → DN32 (calc
    // inner 34.75), hot-water diameter 35.75 − 2.5 = 33.25: v = 1.2/33.25²·1273.24 = 1.382.
    auto f_owner = MakeSystem({{1, {"1", "2", "16", "1"}}}, "普通镀锌钢管");
    CRS3ManageData& f = *f_owner;
    f.Form()->ChooseItem(f, "MaxV", 10);
    ASSERT_EQ(RunCompute(f), "");
    EXPECT_EQ(f.m_resultRows[0].cells[5], "32");
    EXPECT_EQ(f.m_resultRows[0].cells[6], "1.38");
}

TEST(RS3, HeatLossOfOneSegmentByHand) {
    // PP-R 1.6 MPa DN25 (outer 32), 10 m, η 0.7, air 20 ℃, water 60 → 50 ℃.
    auto d_owner = MakeHeatLoss({{1, {"1", "2", "4", "10", "25"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    ASSERT_EQ(d.m_resultRows.size(), 1u);
    const SegmentRow& r = d.m_resultRows[0];
    EXPECT_EQ(r.cells[kLength], "10.00");
    EXPECT_EQ(r.cells[kDN], "25");
    EXPECT_EQ(r.cells[kEta], "0.70");
    // M = (1 − 0.7)·10/25 = 0.12; a single segment takes the whole drop 60 → 50.
    EXPECT_EQ(r.cells[kM], "0.12");
    EXPECT_EQ(r.cells[kTStart], "60.0");
    EXPECT_EQ(r.cells[kTEnd], "50.0");
    EXPECT_EQ(r.cells[kTMean], "55.00");
    EXPECT_EQ(r.cells[kAir], "20.00");
    EXPECT_EQ(r.cells[kDelta], "35.00");
    // Per metre: (55 − 50)·0.032·134.837154392 = 21.574
    EXPECT_EQ(r.cells[kPerMetre], "21.57");
    // W = 0.032·0.3·10·35·134.837154392 = 453.053 W
    EXPECT_NEAR(SegmentLoss(32, 0.7, 10, 55, 20), 453.053, 1e-3);
    EXPECT_EQ(r.cells[kW], "453.1");
    EXPECT_EQ(r.cells[kSumW], "453.1");
    // qx = 453.053/((60 − 50)·4.19) = 10.813 l/h
    EXPECT_EQ(r.cells[kQx], "10.8");
    // The circulation flow carries exactly the loss: the check ends at the lowest temperature.
    EXPECT_EQ(r.cells[kCheckStart], "60.0");
    EXPECT_EQ(r.cells[kCheckEnd], "50.0");
}

TEST(RS3, TemperatureDropAlongARunFollowsM) {
    // 1-2: 10 m DN25, η 0.7 → M = 0.3·10/25 = 0.12
    // 2-3: 20 m DN32, η 0.6 typed, air 20.7 typed (counts as 20) → M = 0.4·20/32 = 0.25
    // ΣM = 0.37; from the heater: 2-3 drops 10·0.25/0.37 = 6.757 ℃, 1-2 drops 10·0.12/0.37 = 3.243 ℃.
    auto d_owner = MakeHeatLoss({{1, {"1", "2", "2", "10", "25"}},
                                 {2, {"2", "3", "", "20", "32", "", "", "0.6", "20.7"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& near = ResultOf(d, "2", "3");
    const SegmentRow& far = ResultOf(d, "1", "2");
    EXPECT_EQ(near.cells[kEta], "0.60");
    EXPECT_EQ(near.cells[kM], "0.25");
    EXPECT_EQ(near.cells[kAir], "20.00");
    double t1 = 60 - 10 * 0.25 / 0.37;  // 53.243
    EXPECT_EQ(near.cells[kTStart], "60.0");
    EXPECT_NEAR(Cell(near, kTEnd), t1, 0.06);
    EXPECT_NEAR(Cell(near, kTMean), (60 + t1) / 2, 0.006);
    EXPECT_EQ(far.cells[kTStart], near.cells[kTEnd]);
    EXPECT_EQ(far.cells[kTEnd], "50.0");
    // Losses: 2-3 on outer 40 mm, 1-2 on outer 32 mm.
    double w23 = SegmentLoss(40, 0.6, 20, (60 + t1) / 2, 20);
    double w12 = SegmentLoss(32, 0.7, 10, (t1 + 50) / 2, 20);
    EXPECT_NEAR(Cell(near, kW), w23, 0.06);
    EXPECT_NEAR(Cell(far, kW), w12, 0.06);
    EXPECT_NEAR(Cell(near, kSumW), w12 + w23, 0.06);
    double qx = (w12 + w23) / (10 * 4.19);
    EXPECT_NEAR(Cell(near, kQx), qx, 0.06);
    EXPECT_NEAR(Cell(far, kQx), qx, 0.06);
    // The check temperatures: 60 − w23/(qx·4.19), then down to 50 at the far end.
    EXPECT_NEAR(Cell(near, kCheckEnd), 60 - w23 / (qx * 4.19), 0.06);
    EXPECT_EQ(far.cells[kCheckStart], near.cells[kCheckEnd]);
    EXPECT_EQ(far.cells[kCheckEnd], "50.0");
}

TEST(RS3, CirculationFlowIsSplitByTheLossesServed) {
    // Main line 1-2, 2-3 (10 m DN25 each); branch 4-2, 20 m DN25. Outer 32 mm, η 0.7, air 20 ℃.
    auto d_owner = MakeHeatLoss({{1, {"1", "2", "1", "10", "25"}},
                                 {2, {"2", "3", "", "10", "25"}},
                                 {4, {"4", "2", "1", "20", "25"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    // Main line: M 0.12 each, ΣM 0.24: 2-3 runs 60 → 55, 1-2 55 → 50.
    // The branch starts at 2-3's far-end temperature 55 and alone drops to 50.
    double w23 = SegmentLoss(32, 0.7, 10, 57.5, 20);  // 485.414
    double w12 = SegmentLoss(32, 0.7, 10, 52.5, 20);  // 420.692
    double w42 = SegmentLoss(32, 0.7, 20, 52.5, 20);  // 841.384
    const SegmentRow& r23 = ResultOf(d, "2", "3");
    const SegmentRow& r12 = ResultOf(d, "1", "2");
    const SegmentRow& r42 = ResultOf(d, "4", "2");
    EXPECT_EQ(r42.cells[kTStart], "55.0");
    EXPECT_EQ(r42.cells[kTEnd], "50.0");
    EXPECT_EQ(r42.cells[kM], "0.24");
    EXPECT_NEAR(Cell(r42, kW), w42, 0.06);
    EXPECT_NEAR(Cell(r23, kSumW), w23 + w12 + w42, 0.06);  // 1747.49
    // qx = 1747.49/(10·4.19) = 41.706 l/h, split 1 : 2 by the losses served.
    double qx = (w23 + w12 + w42) / (10 * 4.19);
    EXPECT_NEAR(qx, 41.706, 1e-3);
    EXPECT_NEAR(Cell(r23, kQx), qx, 0.06);
    EXPECT_NEAR(Cell(r12, kQx), qx * w12 / (w12 + w42), 0.06);  // 13.902
    EXPECT_NEAR(Cell(r42, kQx), qx * w42 / (w12 + w42), 0.06);  // 27.804
    // Both runs start their check from 2-3's far end: 60 − 485.414/(41.706·4.19) = 57.222.
    double junction = 60 - w23 / (qx * 4.19);
    EXPECT_NEAR(Cell(r23, kCheckEnd), junction, 0.06);
    EXPECT_EQ(r12.cells[kCheckStart], r23.cells[kCheckEnd]);
    EXPECT_EQ(r42.cells[kCheckStart], r23.cells[kCheckEnd]);
    EXPECT_NEAR(Cell(r12, kCheckEnd), junction - w12 / (qx * w12 / (w12 + w42) * 4.19), 0.06);
    // Results are listed run by run with the branch after an empty row.
    ASSERT_EQ(d.m_resultRows.size(), 3u);
    EXPECT_EQ(d.m_resultRows[0].row, 1);
    EXPECT_EQ(d.m_resultRows[1].row, 2);
    EXPECT_EQ(d.m_resultRows[2].row, 4);
}

TEST(RS3, AFullyInsulatedBranchAndAirAsWarmAsTheCoolestWater) {
    // As above, but the branch 4-2 fully insulated (η 1, M 0) and 1-2 in air
    // at 50 ℃, the lowest water temperature.
    auto d_owner = MakeHeatLoss({{1, {"1", "2", "1", "10", "25", "", "", "", "50"}},
                                 {2, {"2", "3", "", "10", "25"}},
                                 {4, {"4", "2", "1", "20", "25", "", "", "1"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& r23 = ResultOf(d, "2", "3");
    const SegmentRow& r12 = ResultOf(d, "1", "2");
    const SegmentRow& r42 = ResultOf(d, "4", "2");
    // The main line is as before: 60 → 55 → 50; 1-2 loses by 52.5 − 50.
    EXPECT_EQ(r23.cells[kTEnd], "55.0");
    double w23 = SegmentLoss(32, 0.7, 10, 57.5, 20);  // 485.414
    double w12 = SegmentLoss(32, 0.7, 10, 52.5, 50);  // 32.361
    EXPECT_EQ(r12.cells[kTEnd], "50.0");
    EXPECT_NEAR(Cell(r12, kW), w12, 0.06);
    // The branch loses nothing and keeps the junction's 55 ℃.
    EXPECT_EQ(r42.cells[kM], "0.00");
    EXPECT_EQ(r42.cells[kTStart], "55.0");
    EXPECT_EQ(r42.cells[kTEnd], "55.0");
    EXPECT_EQ(r42.cells[kW], "0.0");
    // So the circulation flow (w23 + w12)/(10·4.19) = 12.357 l/h all goes to 1-2.
    double qx = (w23 + w12) / (10 * 4.19);
    EXPECT_NEAR(qx, 12.357, 1e-3);
    EXPECT_NEAR(Cell(r12, kQx), qx, 0.06);
    EXPECT_NEAR(Cell(r42, kQx), 0, 1e-9);
    EXPECT_EQ(r42.cells[kCheckStart], r42.cells[kCheckEnd]);
    EXPECT_EQ(r12.cells[kCheckEnd], "50.0");
}

TEST(RS3, ZeroLengthIsRefusedForHeatLossOnlyAndHidesHydraulicValues) {
    auto h_owner = MakeHeatLoss({{1, {"1", "2", "1", "10"}}, {2, {"2", "3", "", "0"}}});
    EXPECT_EQ(RunCompute(*h_owner), "第 2 行: 管长= 0.00 不能小等于零!");
    EXPECT_TRUE(h_owner->m_resultRows.empty());

    auto d_owner = MakeSystem({{1, {"1", "2", "1", "10"}}, {2, {"2", "3", "", "0"}}});
    CRS3ManageData& d = *d_owner;
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& j = ResultOf(d, "2", "3");
    for (int c : {8, 10, 11, 12}) EXPECT_EQ(j.cells[c], "") << c;
    EXPECT_NE(j.cells[4], "");
}

TEST(RS3, RowChecksAndTheirMessages) {
    struct Case {
        int building;
        int calType;
        std::vector<std::string> cells;
        std::string error;
        const char* material = "PP-R(1.6MPa)";
    };
    const Case cases[] = {
        {3, 0, {"", "2", "1", "1"}, "第 3 行: 前编号不能为空!"},
        {3, 0, {"1,1", "2", "1", "1"}, "第 3 行: 前编号字串不能有逗号(,)!"},
        {3, 0, {"1", "", "1", "1"}, "第 3 行: 后编号不能为空!"},
        {3, 0, {"1", "2,", "1", "1"}, "第 3 行: 后编号字串不能有逗号(,)!"},
        {3, 0, {"a", "A", "1", "1"}, "第 3 行: 前后编号字串不能相同!"},
        {3, 0, {"1", "2", "-1", "1"}, "第 3 行: 当量= -1.00 不能小于零!"},
        // The load is checked before the length, the length before the size.
        {3, 1, {"1", "2", "-1", "0"}, "第 3 行: 当量= -1.00 不能小于零!"},
        {3, 1, {"1", "2", "1", "-2", "30"}, "第 3 行: 管长= -2.00 不能小等于零!"},
        {3, 0, {"1", "2", "1", "1", "30"}, "PP-R(1.6MPa):第 3 行中管径(DN) = 30 无此规格!"},
        {0, 0, {"1", "2", "1", "1", "", "", "-2"}, "第 3 行: 平均出流概率Uo = -2.00 不能小于零!"},
        {3, 0, {"1", "2", "1", "1", "", "", "-2"}, "第 3 行: α值 = -2.00 不能小于零!"},
        {3, 0, {"1", "2", "0", "1"}, "第 3 行: 支管末端当量不能为零!"},
        // Values no calculation can use are refused instead of giving wrong results.
        {3, 0, {"1", "2", "1", "-5"}, "第 3 行: 管长= -5.00 不能小于零!"},
        {3, 0, {"1", "2", "1", "1", "", "-1"}, "第 3 行: 控制流速= -1.00 不能小于零!"},
        {3, 1, {"1", "2", "1", "1", "", "", "", "1.01"}, "第 3 行: 保温系数 = 1.01 应大于等于零且不大于 1!"},
        {3, 1, {"1", "2", "1", "1", "", "", "", "-0.1"}, "第 3 行: 保温系数 = -0.10 应大于等于零且不大于 1!"},
        {3, 1, {"1", "2", "1", "1", "", "", "", "", "51"}, "第 3 行: 环境温度 = 51.0℃ 不应高于最低水温 50.0℃!"},
        // The only row fully insulated: nothing loses heat.
        {3, 1, {"1", "2", "1", "1", "", "", "", "1"}, "保温系数全部为 1 时管网没有热损失, 不能计算温降和循环流量!"},
        // Sizes listed without an outer diameter give no heat loss to report.
        {3, 1, {"1", "2", "1", "1", "20"}, "薄壁不锈钢管(1):第 3 行中管径(DN) = 20 无外径数据,不能计算热损失!",
         "薄壁不锈钢管(1)"},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeSystem({{3, c.cells}}, c.material, c.building, c.calType);
        CRS3ManageData& d = *d_owner;
        EXPECT_EQ(RunCompute(d), c.error);
        EXPECT_TRUE(d.m_resultRows.empty());
    }
    // The hydraulic mode has no use for the insulation factor or the air temperature.
    auto h_owner = MakeSystem({{1, {"1", "2", "1", "1", "", "", "", "5", "90"}}}, "PP-R(1.6MPa)");
    EXPECT_EQ(RunCompute(*h_owner), "");

    auto unknown_owner = MakeSystem({{1, {"1", "2", "1", "1"}}}, "不存在的管材");
    EXPECT_EQ(RunCompute(*unknown_owner), "");  // computed with the list's first item
    auto empty_owner = MakeHeatLoss({});
    EXPECT_EQ(RunCompute(*empty_owner), "请输入数据,再进行计算!");
}

TEST(RS3, FormTemperaturesThatCannotWorkAreRefused) {
    struct Case {
        const char* maxTemp;
        const char* minTemp;
        const char* keepRatio;
        const char* envTemp;
        std::string error;
    };
    const Case cases[] = {
        {"50℃", "50℃", "0.7", "20℃", "最高水温 = 50.0℃ 应高于最低水温 = 50.0℃!"},
        {"45℃", "50℃", "0.7", "20℃", "最高水温 = 45.0℃ 应高于最低水温 = 50.0℃!"},
        {"60℃", "50℃", "1", "20℃", "保温系数全部为 1 时管网没有热损失, 不能计算温降和循环流量!"},
        {"60℃", "50℃", "0.7", "55℃", "第 1 行: 环境温度 = 55.0℃ 不应高于最低水温 50.0℃!"},
        // Air as warm as the coolest water still takes heat from the warmer.
        {"60℃", "40℃", "0.7", "40℃", ""},
        {"65℃", "55℃", "0.5", "5℃", ""},
    };
    for (const auto& c : cases) {
        auto d_owner = MakeHeatLoss({{1, {"1", "2", "1", "10"}}});
        CRS3ManageData& d = *d_owner;
        d.m_strMaxTemp = c.maxTemp;
        d.m_strMinTemp = c.minTemp;
        d.m_strKeepRatio = c.keepRatio;
        d.m_strEnvTemp = c.envTemp;
        EXPECT_EQ(RunCompute(d), c.error) << c.maxTemp << " " << c.keepRatio << " " << c.envTemp;
    }
    // The form's values fill blank cells: η 0.5, air 5 ℃, 65 → 55 ℃.
    auto d_owner = MakeHeatLoss({{1, {"1", "2", "1", "10", "25"}}});
    CRS3ManageData& d = *d_owner;
    d.m_strMaxTemp = "65℃";
    d.m_strMinTemp = "55℃";
    d.m_strKeepRatio = "0.5";
    d.m_strEnvTemp = "5.5℃";
    ASSERT_EQ(RunCompute(d), "");
    const SegmentRow& r = d.m_resultRows[0];
    EXPECT_EQ(r.cells[kEta], "0.50");
    EXPECT_EQ(r.cells[kAir], "5.50");  // the form's value keeps its decimals
    EXPECT_EQ(r.cells[kTStart], "65.0");
    EXPECT_EQ(r.cells[kTEnd], "55.0");
    EXPECT_NEAR(Cell(r, kW), SegmentLoss(32, 0.5, 10, 60, 5.5), 0.06);
}

TEST(RS3, FieldChecksMessagesResetsAndFormats) {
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
        {6, "A", "0", false, "α  值:不能小等于零!", "2.5"},
        {3, "A", "2.04", true, "", "2.0"},
        {3, "A", "1.1", true, "", "1.1"},
        {0, "AllN", "0.5", false, "设置的卫生器具给水当量 = 0.50 不能小于 1 ! ", "7.20"},
        {0, "AllN", "7", true, "", "7.00"},
        {0, "DayUse", "40", false, "最高用水日的用水定额 = 40 (L/人.d) 不能小于 50 ! ", "300"},
        {0, "DayUse", "60(L/人.d)", true, "", "60(L/人.d)"},
        {0, "KH", "0.5", false, "时变化系数 =  不能小于 1.0 ! ", "2.50"},
        {0, "KH", "3", true, "", "3.00"},
        {0, "UseNumber", "0.5", false, "用水人数 = 0.5 (人) 不能小于 1.0 (人) ! ", "3.5(人)"},
        {0, "UseNumber", "40", true, "", "40.0(人)"},
        // The temperatures and the insulation factor are kept as typed.
        {0, "MaxTemp", "65℃", true, "", "65℃"},
        {0, "MinTemp", "abc", true, "", "abc"},
        {0, "KeepRatio", "0.75", true, "", "0.75"},
        {0, "EnvTemp", "18℃", true, "", "18℃"},
    };
    for (const auto& c : cases) {
        CRS3ManageData d;
        d.Form()->ChooseItem(d, "Name", c.building);
        FieldCheck check = d.Form()->CheckEdit(d, c.key, c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.key << " " << c.text;
        EXPECT_EQ(check.message, c.message) << c.key << " " << c.text;
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(d.FindKey(c.key))), c.stored) << c.key << " " << c.text;
    }

    // Uo follows the dwelling fields: a rejected Ng is reset to 7.20, so
    // Uo = 80 × 42 × 4 × 100 / (7.20 × 17280) = 10.80.
    CRS3ManageData d;
    d.Form()->ChooseItem(d, "Name", 0);
    d.Form()->CheckEdit(d, "AllN", "0.5");
    EXPECT_EQ(d.m_strUo, "10.80");
    // 40 users: 80 × 40 × 4 × 100 / (7.20 × 17280) = 10.29.
    d.Form()->CheckEdit(d, "UseNumber", "40");
    EXPECT_EQ(d.m_strUo, "10.29");

    // A result refuses edits.
    auto result = CreateData(342);
    auto& r = static_cast<CRS3ManageData&>(*result);
    r.Form()->CheckEdit(r, "KH", "3");
    r.Form()->CheckEdit(r, "MaxTemp", "70℃");
    r.Form()->ChooseItem(r, "Name", 5);
    r.Form()->ChooseItem(r, "CalType", 1);
    EXPECT_EQ(r.m_strKH, "4.00");
    EXPECT_EQ(r.m_strMaxTemp, "60℃");
    EXPECT_EQ(r.m_nName, 6);
    EXPECT_EQ(r.m_nCalType, 0);
}

TEST(RS3, PresetsEnablingAndColumns) {
    CRS3ManageData d;
    const FormDescription& form = *d.Form();
    ASSERT_EQ(form.Fields().size(), 15u);
    EXPECT_EQ(form.Fields()[2].label, "α    值:");
    EXPECT_EQ(form.Fields()[9].items.front(), "DN15-DN20≤0.8m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s");
    EXPECT_EQ(form.Fields()[9].items.size(), 13u);
    EXPECT_EQ(form.Fields()[8].items.size(), 12u);
    EXPECT_EQ(form.Fields()[1].items, (std::vector<std::string>{"管网水力计算", "管网热损失计算"}));
    const char* presets[] = {"", "1.2", "1.4", "1.5", "1.8", "2.0", "2.5", "3.0"};
    for (int type = 1; type < 8; ++type) {
        form.ChooseItem(d, "Name", type);
        EXPECT_EQ(d.m_strA, presets[type]) << type;
        EXPECT_TRUE(form.IsEnabled(d, "A"));
        EXPECT_FALSE(form.IsEnabled(d, "Uo"));
        EXPECT_EQ(d.Captions(341)[6], "α值");
    }
    // Building 0 keeps α and swaps the α column for the Uo column.
    form.ChooseItem(d, "Name", 0);
    EXPECT_EQ(d.m_strA, "3.0");
    EXPECT_FALSE(form.IsEnabled(d, "A"));
    for (const char* key : {"DayUse", "UseNumber", "KH", "AllN", "Uo"}) EXPECT_TRUE(form.IsEnabled(d, key)) << key;
    EXPECT_EQ(d.Captions(341)[6], "平均出流概率\nUo(%)");
    // The temperature fields and the two extra columns belong to heat-loss mode.
    for (const char* key : {"MaxTemp", "MinTemp", "KeepRatio", "EnvTemp"}) EXPECT_FALSE(form.IsEnabled(d, key)) << key;
    EXPECT_EQ(d.ColumnCount(), 8);
    EXPECT_EQ(d.Captions(341)[d.FirstShadedColumn(341) - 1], "管长\n(m)");
    form.ChooseItem(d, "CalType", 1);
    EXPECT_EQ(d.Captions(341)[d.FirstShadedColumn(341) - 1], "管径\n(DN)");
    for (const char* key : {"MaxTemp", "MinTemp", "KeepRatio", "EnvTemp"}) EXPECT_TRUE(form.IsEnabled(d, key)) << key;
    EXPECT_EQ(d.ColumnCount(), 10);
    form.ChooseItem(d, "strMaterial", 8);
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    EXPECT_EQ(d.m_nMaterial, 8);
    form.ChooseItem(d, "MaxV", 12);
    EXPECT_EQ(d.m_nMaxV, 12);
    form.ChooseItem(d, "MaxV", 13);
    EXPECT_EQ(d.m_nMaxV, 12) << "an index outside the list changes nothing";
    form.ChooseItem(d, "StartP", 9);
    EXPECT_EQ(d.m_nStartP, 9);
}

TEST(RS3, ReportLinesAndWordParagraphs) {
    CRS3ManageData d;
    d.m_strSystemName = "一号楼";
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 4u);  // hydraulic mode: no temperature line
    EXPECT_EQ(lines[0][0].text, "系统名称:一号楼");
    EXPECT_EQ(lines[1][1].text, "计算方式:管网水力计算");
    EXPECT_EQ(lines[1][1].offset, 33);
    EXPECT_EQ(lines[2][0].text, "α    值:2.5");
    EXPECT_EQ(lines[2][1].text, "管道材质:铜管");
    EXPECT_EQ(lines[3][1].text, "末端压力:0.050(MPa)");
    EXPECT_EQ(lines[3][1].offset, 33);

    d.m_nName = 0;
    d.m_nCalType = 1;
    lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_EQ(lines[2].size(), 5u);
    EXPECT_EQ(lines[2][1].text, "用水人数:42.0(人)");
    EXPECT_EQ(lines[2][1].offset, 11);
    EXPECT_EQ(lines[2][4].text, "Uo 值:2.59");
    EXPECT_EQ(lines[2][4].offset, 46);
    ASSERT_EQ(lines[3].size(), 3u);
    EXPECT_EQ(lines[3][1].text, "管道材质:铜管");
    EXPECT_EQ(lines[3][2].offset, 46);
    ASSERT_EQ(lines[4].size(), 4u);
    EXPECT_EQ(lines[4][0].text, "最高水温:60℃");
    EXPECT_EQ(lines[4][3].text, "环境温度:20℃");
    EXPECT_EQ(lines[4][3].offset, 33);

    auto word = d.WordParagraphs();
    ASSERT_EQ(word.size(), 5u);
    EXPECT_EQ(word[1][3].text, "计算方式:");
    ASSERT_EQ(word[4].size(), 11u);
    EXPECT_EQ(word[4][9].text, "环境温度:");
    EXPECT_FALSE(word[4][9].bold);
    EXPECT_TRUE(word[4][10].bold);
    EXPECT_EQ(word[4][2].text, "  ");
    d.m_nName = 2;
    EXPECT_EQ(d.WordParagraphs()[2][0].text, "α     值:");
}

TEST(RS3, ComputeFilesAResultAndAFailureLeavesTheProjectByteIdentical) {
    Project p;
    int id = p.AddSystem(341);
    auto& d = static_cast<CRS3ManageData&>(*p.Find(id)->data);
    d.m_nCalType = 1;
    SegmentRow r;
    r.row = 1;
    r.cells.Set(1, "1");
    r.cells.Set(2, "2");
    r.cells.Set(3, "2");
    r.cells.Set(4, "0");
    d.m_inputRows = {r};
    auto bytes = [&] {
        std::vector<const CManageData*> v;
        for (const auto& n : p.Nodes()) v.push_back(n->data.get());
        return EncodeVxl(v, 5);
    };
    std::string before = bytes();
    std::string error;
    p.SetCurrent(id);
    EXPECT_EQ(p.Compute(false, error), 0);
    EXPECT_EQ(error, "第 1 行: 管长= 0.00 不能小等于零!");
    EXPECT_EQ(bytes(), before);

    d.m_inputRows[0].cells.Set(4, "8");
    int result = p.Compute(false, error);
    ASSERT_NE(result, 0) << error;
    const SystemNode* node = p.Find(result);
    EXPECT_EQ(node->Code(), 342);
    EXPECT_EQ(node->Name(), "热水-热水系统一");
    const auto& res = static_cast<const CRS3ManageData&>(*node->data);
    EXPECT_EQ(res.m_nCalType, 1);
    EXPECT_EQ(res.ColumnCount(), 18);
    ASSERT_EQ(res.m_resultRows.size(), 1u);
    EXPECT_EQ(res.m_resultRows[0].cells[kTEnd], "50.0");
    EXPECT_EQ(res.m_resultRows[0].cells[kCheckEnd], "50.0");
}
