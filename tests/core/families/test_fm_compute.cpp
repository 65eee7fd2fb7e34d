// The heptafluoropropane form (design quantity, altitude factor, checks,
// presets), the network calculation and the report heading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "compute_fixture.h"
#include "families/fm/fm_manage_data.h"
#include "families/fm/fm_network.h"
#include "refdata/pipe_catalogue.h"

namespace vexal {
namespace {

using test::Cell;
using test::ExpectFieldChecks;
using test::FieldCase;
using test::ItemsOf;
using test::MakeSystemOf;
using test::R;
using test::ReportItems;
using test::ResultOf;
using test::RunCompute;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kGas = "镀锌无缝钢管";

// Columns from 1: 前编号 后编号 管长 孔口面积 弯头 三通直通 三通侧通 管件当量 管径 高度差.
// Two nozzles meet at node 2; the branch nozzle at 4 stands 0.1525 m lower,
// so at equal nozzle pressures it arrives 1407·9.81·10⁻⁶·0.1525 = 0.0021049 MPa low.
const std::vector<R> kJunction{
    {1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}},
    {2, {"2", "3", "3", "", "", "", "", "0", "32", ""}},
    {3, {"4", "2", "1.5", "100", "", "", "", "0", "25", "-0.1525"}},
};

std::unique_ptr<CFMManageData> System(const std::vector<R>& rows) { return MakeSystemOf<CFMManageData>(rows, kGas); }

TEST(FMFormTest, DesignQuantityOfTheDefaults) {
    // 300 / (0.1269 + 0.000513·20) · 8 / 92 = 2187.22 · 0.0869565 = 190.19 kg
    EXPECT_NEAR(fm::DesignQuantity(300, 20, 8, 1), 190.19, 0.005);
    // The altitude factor multiplies it: 150 m³ at −1000 m, 1.13 · 95.0968 = 107.46 kg.
    EXPECT_NEAR(fm::DesignQuantity(150, 20, 8, 1.13), 107.46, 0.005);
    CFMManageData d;
    d.m_strDesignDosage = "";
    d.UpdateDesignQuantity();
    EXPECT_EQ(d.m_strDesignDosage, "190.19(kg)");
}

TEST(FMFormTest, AltitudeSetsTheCorrectionFactor) {
    struct Case {
        const char* text;
        const char* stored;
        const char* factor;
        bool accepted;
        const char* quantity;  // K · 190.1936 kg
    };
    const Case cases[] = {
        {"500", "500(m)", "0.943", true, "179.35(kg)"},     // 1 + (0.885 − 1)·0.5
        {"1200", "1200(m)", "0.863", true, "164.14(kg)"},   // 0.885 + (0.83 − 0.885)·0.4
        {"4500", "4500(m)", "0.565", true, "107.46(kg)"},   // the closed end of the table
        {"4000", "4000(m)", "0.610", true, "116.02(kg)"},   // a lower bound belongs to its interval
        {"-1000", "-1000(m)", "1.130", true, "214.92(kg)"},
        {"-500", "-500(m)", "1.065", true, "202.56(kg)"},
        {"5000", "0(m)", "1.000", false, "190.19(kg)"},
        {"-1001", "0(m)", "1.000", false, "190.19(kg)"},
    };
    for (const Case& c : cases) {
        CFMManageData d;
        d.m_strAdjust = "x";
        FieldCheck check = d.Form()->CheckEdit(d, "Height", c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(check.message, "海拔高度: -1000 米 - 4500 米");
        }
        EXPECT_EQ(d.m_strHeight, c.stored) << c.text;
        EXPECT_EQ(d.m_strAdjust, c.factor) << c.text;
        EXPECT_EQ(d.m_strDesignDosage, c.quantity) << c.text;
    }
}

TEST(FMFormTest, FieldChecksMessagesAndResets) {
    ExpectFieldChecks<CFMManageData>(
        {
            {"DesignThickness", "12", true, "", "12.0%"},
            {"DesignThickness", "20", true, "", "20.0%"},
            {"DesignThickness", "0", false, "设计浓度: 1.0 % - 20.0 %", "8.0%"},
            {"DesignThickness", "20.5", false, "设计浓度: 1.0 % - 20.0 %", "8.0%"},
            {"DesignThickness", "nan", false, "设计浓度: nan 不是有效数字!", "8.0%"},
            {"EnvTemp", "35", true, "", "35(℃)"},
            {"EnvTemp", "41", false, "环境温度: 0℃ - 40℃ ", "20(℃)"},
            {"EnvTemp", "-1", false, "环境温度: 0℃ - 40℃ ", "20(℃)"},
            {"ProtectCubage", "0.1", true, "", "0.1(m3)"},
            {"ProtectCubage", "2001", false, "防护容积: 0.1 (m3) - 2000 (m3)", "0.1(m3)"},
            {"ProtectCubage", "1e999", false, "防护容积: 1e999 不是有效数字!", "0.1(m3)"},
            {"Time", "8.4", true, "", "8(s)"},
            {"Time", "61", false, "喷放时间: 1 (s) - 60 (s)", " 7(s)"},
            {"StoreCubage", "4.5", false, "储瓶容积 = 4.5 (L) 不小于 5 (L) ", "70.0(L)"},
            {"StoreCubage", "90", true, "", "90.0(L)"},
            {"StoreNumber", "0", false, "储瓶个数 = 0 (个) 不得小于 1 (个)", "4(个)"},
            {"StoreNumber", "6", true, "", "6(个)"},
            {"RealDosage", "190.19", true, "", "190.19(kg)"},
            {"RealDosage", "150", false, "错误: 实际用量= 150.00 (kg) 小于 设计用量= 190.19 (kg) ", "190.19(kg)"},
            {"RealDosage", "inf", false, "实际用量: inf 不是有效数字!", "190.19(kg)"},
        },
        [](CFMManageData&) {});
}

TEST(FMFormTest, DesignFieldsRecomputeTheQuantity) {
    CFMManageData d;
    d.Form()->CheckEdit(d, "ProtectCubage", "600");
    EXPECT_EQ(d.m_strDesignDosage, "380.39(kg)");  // twice 190.19 (190.1936…)
    d.Form()->CheckEdit(d, "EnvTemp", "0");
    // 600 / 0.1269 · 8 / 92 = 411.14
    EXPECT_EQ(d.m_strDesignDosage, "411.14(kg)");
    d.Form()->CheckEdit(d, "DesignThickness", "50");  // refused: back to 8 %
    EXPECT_EQ(d.m_strDesignDosage, "411.14(kg)");
}

TEST(FMFormTest, ChoosingAHazardPresetsConcentrationAndTime) {
    struct Case {
        int index;
        const char* concentration;
        const char* time;
        const char* quantity;
    };
    const Case cases[] = {
        {0, "10.0%", "10(s)", "243.03(kg)"},  // 2187.23 · 10 / 90
        {1, "8.3%", "10(s)", "197.97(kg)"},
        {2, "8.0%", "7 (s)", "190.19(kg)"},
        {3, "8.2%", "10(s)", "195.37(kg)"},   // 8.16 is written and read back as 8.2
        {35, "2.9%", "10(s)", "65.32(kg)"},
    };
    for (const Case& c : cases) {
        CFMManageData d;
        d.Form()->ChooseItem(d, "Name", c.index);
        EXPECT_EQ(d.m_nName, c.index);
        EXPECT_EQ(d.m_strDesignThickness, c.concentration) << c.index;
        EXPECT_EQ(d.m_strTime, c.time) << c.index;
        EXPECT_EQ(d.m_strDesignDosage, c.quantity) << c.index;
    }
    EXPECT_EQ(fm::Hazards().size(), 42u);
    EXPECT_EQ(fm::Hazards()[41], "丙烷              (惰化)");
    EXPECT_EQ(fm::HazardConcentration(42), "8.0 %");
    CFMManageData d;
    d.Form()->ChooseItem(d, "Name", 42);  // not in the list: nothing changes
    EXPECT_EQ(d.m_nName, 2);
    d.Form()->ChooseItem(d, "Press", 0);
    EXPECT_EQ(d.m_nPress, 0);
}

TEST(FMFormTest, ResultsAreReadOnly) {
    CFMManageData d;
    d.m_nManageType = 702;
    d.Form()->CheckEdit(d, "ProtectCubage", "600");
    d.Form()->ChooseItem(d, "Name", 0);
    EXPECT_EQ(d.m_strProtectCubage, "300.0(m3)");
    EXPECT_EQ(d.m_nName, 2);
    EXPECT_EQ(d.m_strDesignDosage, "190.19(kg)");
}

TEST(FMNetworkTest, OnePassBalancesTheJunctionByHand) {
    auto d = System(kJunction);
    CPipeCatalogue catalogue;
    ASSERT_TRUE(catalogue.SelectMaterial(kGas));
    fm::Network net(catalogue, 1, kGas);
    std::string error;
    ASSERT_TRUE(net.Build(d->m_inputRows, error)) << error;
    ASSERT_TRUE(net.Pass(fm::kSizingStep, error)) << error;
    const auto& n = net.Nodes();
    const auto& main = n[0];
    const auto& root = n[1];
    const auto& branch = n[2];
    // Nozzle 1 at 0.5 MPa: q = 1.05 kg/(s·cm²), Q = 1.05 · 100 · 0.01 = 1.05 kg/s.
    // DN25 (d = 26 mm): ΔP/L = 575000·1.05² / ((2·lg(8.3333·26) + 1.74)²·26⁵) = 0.00129792 MPa/m,
    // so node 2 from this side: 0.5 + 2 · 0.00129792 = 0.5025958 MPa.
    EXPECT_NEAR(main.v.flow, 1.05, 1e-12);
    EXPECT_NEAR(main.v.unitDrop, 0.00129792, 1e-8);
    EXPECT_NEAR(main.v.back, 0.5025958, 1e-7);
    // The branch at 0.5 MPa reaches 0.5 + 1.5 · 0.00129792 − 0.0021049 = 0.4998420, lower by
    // 0.0027538; it is computed again at 0.501 (ΔP/L ∝ Q²: 0.5008464, 0.0017494 low), 0.502
    // (0.5018509, 0.0007449 low) and 0.503 MPa, where q = 1.05 + 0.3 · 0.003 / 0.25 = 1.0536,
    // ΔP/L = 0.00129792 · (1.0536/1.05)² = 0.00130683 and it reaches
    // 0.503 + 1.5 · 0.00130683 − 0.0021049 = 0.5028553, within 0.0005 of the main side.
    EXPECT_NEAR(branch.v.nozzleP, 0.503, 1e-12);
    EXPECT_NEAR(branch.v.flow, 1.0536, 1e-12);
    EXPECT_NEAR(branch.v.back, 0.5028553, 1e-7);
    // The junction keeps the main side's pressure and carries both flows: 2.1036 kg/s in DN32
    // (d = 34 mm), ΔP/L = 0.00126842, 3 m: 0.5025958 + 0.0038053 = 0.5064011 MPa.
    EXPECT_NEAR(root.v.front, 0.5025958, 1e-7);
    EXPECT_NEAR(root.v.flow, 2.1036, 1e-12);
    EXPECT_NEAR(root.v.unitDrop, 0.00126842, 1e-8);
    EXPECT_NEAR(net.EndPressure(), 0.5064011, 1e-7);
    // Volumes use the length without fittings: π/4 · 0.034² · 3 + 2 · π/4 · 0.026² · 1.75.
    EXPECT_NEAR(net.PipeVolume(), 0.785398163 * (0.034 * 0.034 * 3 + 0.026 * 0.026 * 3.5), 1e-12);
}

TEST(FMNetworkTest, AHigherNozzleNeedsMorePressureBelow) {
    // One nozzle on 10 m of DN25, level and 5 m above the cylinders: the
    // pressure needed below grows by the liquid's head, 1407 · 9.81 · 5 Pa.
    std::string error;
    double back[2] = {};
    const char* heights[2] = {"", "5"};
    for (int k = 0; k < 2; ++k) {
        auto d = System({{1, {"1", "2", "10", "100", "", "", "", "0", "25", heights[k]}}});
        CPipeCatalogue catalogue;
        ASSERT_TRUE(catalogue.SelectMaterial(kGas));
        fm::Network net(catalogue, 1, kGas);
        ASSERT_TRUE(net.Build(d->m_inputRows, error)) << error;
        ASSERT_TRUE(net.Pass(fm::kSizingStep, error)) << error;
        back[k] = net.EndPressure();
    }
    EXPECT_NEAR(back[1] - back[0], 0.06901335, 1e-9);
}

TEST(FMNetworkTest, SizesFollowTheUnitDropAndFittingsTheSize) {
    // 1.05 kg/s: DN20 (d = 20) gives 0.0052 MPa/m, below 0.01, so DN20 is taken.
    // Two elbows and one side tee at DN20: 2 · 1.5 + 1.7 = 4.7 m.
    auto d = System({{1, {"1", "2", "3", "100", "2", "", "1", "", "", ""}}});
    CPipeCatalogue catalogue;
    ASSERT_TRUE(catalogue.SelectMaterial(kGas));
    fm::Network net(catalogue, 1, kGas);
    std::string error;
    ASSERT_TRUE(net.Build(d->m_inputRows, error));
    ASSERT_TRUE(net.Pass(fm::kSizingStep, error));
    const auto& v = net.Nodes()[0].v;
    EXPECT_EQ(v.dn, 20);
    EXPECT_NEAR(v.fittings, 4.7, 1e-12);
    EXPECT_NEAR(v.calcLength, 7.7, 1e-12);
    EXPECT_NEAR(v.unitDrop, fm::UnitDrop(1.05, 20), 1e-15);
    EXPECT_LT(v.unitDrop, 0.01);
    EXPECT_GT(fm::UnitDrop(4, 20), 0.01);
}

TEST(FMComputeTest, JunctionNetworkSettlesAtTheIntermediatePressure) {
    auto d = System(kJunction);
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->ComputeWarning(), "");
    // Two runs, numbered with an empty row between them.
    ASSERT_EQ(d->m_resultRows.size(), 3u);
    EXPECT_EQ(d->m_resultRows[0].row, 1);
    EXPECT_EQ(d->m_resultRows[1].row, 2);
    EXPECT_EQ(d->m_resultRows[2].row, 4);
    EXPECT_EQ(d->m_resultRows[2].cells[1], "4");
    const SegmentRow& root = ResultOf(*d, "2", "3");
    const SegmentRow& nozzle = ResultOf(*d, "1", "2");
    // W = 200 kg in 4 × 70 L: V0 = 0.28 m³, Vg = 0.28 − 200/1407 = 0.1378536 m³,
    // Pm = Vg · 4.301 / (200/2814 + Vp + Vg).
    double vp = 0;
    for (const auto& r : d->m_resultRows)
        if (!r.cells[9].empty()) vp += Cell(r, 9);
    const double vg = 0.28 - 200.0 / 1407;
    const double pm = vg * 4.301 / (200.0 / 2814 + vp + vg);
    EXPECT_NEAR(Cell(root, 14), pm, 0.0002 + 0.0005);
    EXPECT_LE(Cell(root, 14), pm + 0.001);
    // The nozzle discharge follows its pressure through the 4.2 MPa table.
    const double p = Cell(nozzle, 13);
    double q = 0;
    ASSERT_TRUE(fm::SpecificDischarge(1, p, q));
    EXPECT_NEAR(Cell(nozzle, 4), q, 0.006);
    EXPECT_NEAR(Cell(nozzle, 3), Cell(nozzle, 4) * 100 * 0.01, 0.006);
    EXPECT_EQ(nozzle.cells[5], "100.00");
    EXPECT_EQ(root.cells[4], "");
    EXPECT_EQ(root.cells[5], "");
    EXPECT_EQ(root.cells[8], "32");
    EXPECT_EQ(root.cells[12], "");
    EXPECT_EQ(ResultOf(*d, "4", "2").cells[12], "-0.15");
    EXPECT_NEAR(Cell(root, 3), Cell(nozzle, 3) + Cell(ResultOf(*d, "4", "2"), 3), 0.011);
    // Pressures carry on from segment to segment.
    EXPECT_NEAR(Cell(root, 13), Cell(nozzle, 14), 0.0011);
}

TEST(FMComputeTest, FillDensityIsChecked) {
    // 200 kg in four 70 L cylinders: 714.3 kg/m³, accepted (above).
    auto d = System(kJunction);
    d->m_strRealDosage = "330.00(kg)";  // 330 / 0.28 = 1178.6 kg/m³
    EXPECT_EQ(RunCompute(*d), "充装率= 1179 (kg/m3) 不得大于 1150 (kg/m3)!");
    EXPECT_TRUE(d->m_resultRows.empty());
}

TEST(FMComputeTest, LargePipeVolumeOnlyWarns) {
    // 10 m of DN150: 0.785398163 · 0.15² · 10 = 0.1767 m³ against Vg = 0.1379 m³.
    auto d = System({{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}},
                     {2, {"2", "3", "10", "", "", "", "", "0", "150", ""}}});
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_THAT(d->ComputeWarning(),
                StartsWith("管道容积 = 0.1778 (m3) 与 充装容积 = 0.1379 (m3) 比率 129."));
    EXPECT_THAT(d->ComputeWarning(), HasSubstr("% 不宜大于 80% !"));
    EXPECT_EQ(d->m_resultRows.size(), 2u);
}

TEST(FMComputeTest, EndPressureAboveTheIntermediateFails) {
    // 10.5 kg/s through 10 m of DN20 needs about 5 MPa with the nozzle at 0.5 MPa.
    auto d = System({{1, {"1", "2", "10", "1000", "", "", "", "0", "20", ""}}});
    const std::string error = RunCompute(*d);
    EXPECT_THAT(error, StartsWith("末端压力 = "));
    EXPECT_THAT(error, HasSubstr(" (MPa) 大于 中期压力 = "));
    EXPECT_THAT(error, HasSubstr(" (MPa) !\n\n喷头起端压力将小于 0.5 (MPa)!"));
    EXPECT_TRUE(d->m_resultRows.empty());
}

TEST(FMComputeTest, AVolumeWarningStandsBesideAnEndPressureFailure) {
    // The DN20 nozzle run needs more than the containers hold, and 10 m of
    // DN150 below it holds more than 80 % of the gas volume.
    auto d = System({{1, {"1", "2", "10", "1000", "", "", "", "0", "20", ""}},
                     {2, {"2", "3", "10", "", "", "", "", "0", "150", ""}}});
    EXPECT_THAT(RunCompute(*d), StartsWith("末端压力 = "));
    EXPECT_THAT(d->ComputeWarning(), StartsWith("管道容积 = "));
    EXPECT_THAT(d->ComputeWarning(), HasSubstr("% 不宜大于 80% !"));
    EXPECT_TRUE(d->m_resultRows.empty());
}

TEST(FMComputeTest, TheDesignQuantityIsDerivedFromTheParameters) {
    // A file written before the altitude correction: 150 m³, 8 %, 20 ℃ at
    // −1000 m with the uncorrected 95.10 kg stored and 100 kg actual.
    auto d = System({{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}}});
    d->m_strProtectCubage = "150.0(m3)";
    d->m_strHeight = "-1000(m)";
    d->m_strAdjust = "1.000";
    d->m_strDesignDosage = "95.10(kg)";
    d->m_strRealDosage = "100.00(kg)";
    EXPECT_EQ(RunCompute(*d), "错误: 实际用量= 100.00 (kg) 小于 设计用量= 107.46 (kg) ");
    EXPECT_EQ(d->m_strDesignDosage, "95.10(kg)");  // a refused compute changes nothing
    // Enough agent: the result's heading carries the corrected quantity.
    d->m_strRealDosage = "200.00(kg)";
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->m_strDesignDosage, "107.46(kg)");
    EXPECT_EQ(d->m_strAdjust, "1.130");
}

TEST(FMComputeTest, NozzlePressureBeyondTheTableIsRefused) {
    // The 2.5 MPa system's table ends at 2.25 MPa; twenty cylinders hold
    // the intermediate pressure near 2.46 MPa, which the nozzle would pass.
    auto d = System({{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}}});
    d->m_nPress = 0;
    d->m_strStoreNumber = "20(个)";
    EXPECT_THAT(RunCompute(*d), StartsWith("第 1 行: 喷头压力= 2.25"));
    EXPECT_THAT(RunCompute(*d), HasSubstr("(MPa) 超出喷射率表 0.50 - 2.25 (MPa) 的范围!"));
}

TEST(FMComputeTest, RowAndNodeMessages) {
    struct Case {
        std::vector<R> rows;
        std::string error;
    };
    const Case cases[] = {
        {{{1, {"1", "2", "2", "", "", "", "", "0", "25", ""}}},
         "第 1 行: 作为系统起点，孔口面积不能为 0 (mm2) !"},
        {{{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}}, {2, {"2", "3", "2", "50", "", "", "", "0", "25", ""}}},
         "第 2 行: 不是系统起点，孔口面积不能有值，该数值应为空或零 !"},
        {{{1, {"1", "2", "0", "100"}}}, "第 1 行: 管长= 0.00 不能小等于零!"},
        {{{1, {"1", "2", "2", "-1"}}}, "第 1 行: 孔口面积不得小于0!"},
        {{{1, {"1", "2", "2", "100", "", "", "", "", "33"}}}, "镀锌无缝钢管:第 1 行中管径(DN) = 33 无此规格!"},
        {{{1, {"1", "2", "2", "100", "", "", "", "", "", "-3"}}}, "第 1 行: 管长= 2.00 不能小等于 高度差= -3.00 !"},
        {{{1, {"1", "2", "nan", "100"}}}, "第 1 行: 管长= nan 不是有效数字!"},
        {{{1, {"1", "2", "2", "100", "-1"}}}, "第 1 行: 弯头、三通个数不能小于零!"},
        {{{1, {"1", "1", "2", "100"}}}, "第 1 行: 前后编号字串不能相同!"},
        // A run joining the first segment of another run would feed a nozzle.
        {{{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}}, {2, {"5", "1", "2", "100", "", "", "", "0", "25", ""}}},
         "第 1 行: 系统起点 1 不能再有管段接入!"},
    };
    for (const Case& c : cases) {
        auto d = System(c.rows);
        EXPECT_EQ(RunCompute(*d), c.error);
        EXPECT_TRUE(d->m_resultRows.empty());
    }
}

TEST(FMComputeTest, StoredParametersAreCheckedAsTheFormChecksThem) {
    test::ExpectStoredParameters<CFMManageData>(
        {{1, {"1", "2", "2", "100", "", "", "", "0", "25", ""}}}, kGas,
        {
            {"StoreNumber", "0(个)", "储瓶个数 = 0 (个) 不得小于 1 (个)"},
            {"RealDosage", "100.00(kg)", "错误: 实际用量= 100.00 (kg) 小于 设计用量= 190.19 (kg) "},
            {"StoreCubage", "nan(L)", "储瓶容积: nan(L) 不是有效数字!"},
            {"Press", "2", "系统参数超出范围,请重新选择!"},
        });
}

TEST(FMReportTest, HeadingLinesAndWordPairs) {
    CFMManageData d;
    const auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[0]), (ReportItems{{"系统名称:七氟丙烷系统一", 0}}));
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"防护目的:通讯机房和电子计算机房等", 0}, {"储瓶容积:70.0(L)", 35}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"设计浓度:8.0%", 0},
                                              {"防护容积:300.0(m3)", 10},
                                              {"管道材质:镀锌无缝钢管", 22},
                                              {"储瓶个数:4(个)", 35}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"海拔高度:0(m)", 0},
                                              {"环境温度:20(℃)", 10},
                                              {"额定压力:4.2MPa(表压)", 22},
                                              {"喷放时间:7(s)", 35}}));
    EXPECT_EQ(ItemsOf(lines[4]),
              (ReportItems{{"修正系数:1.000", 0}, {"设计用量:190.19(kg)", 10}, {"实际用量:200.00(kg)", 22}}));
    const auto paragraphs = d.WordParagraphs();
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(ItemsOf(paragraphs[1]),
              (ReportItems{{"防护目的:", 0}, {"通讯机房和电子计算机房等", 1}, {"  ", 0}, {"储瓶容积:", 0}, {"70.0(L)", 1}}));
}

}  // namespace
}  // namespace vexal
