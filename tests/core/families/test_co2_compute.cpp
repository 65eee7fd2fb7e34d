// The carbon dioxide form (design quantity, temperature rule, cylinders,
// checks, presets, enabling), the flow and pressure passes and the report
// heading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "compute_fixture.h"
#include "families/co2/co2_manage_data.h"
#include "families/co2/co2_network.h"
#include "refdata/pipe_catalogue.h"

namespace vexal {
namespace {

using test::Cell;
using test::ExpectFieldChecks;
using test::ItemsOf;
using test::MakeSystemOf;
using test::R;
using test::ReportItems;
using test::ResultOf;
using test::RunCompute;
using testing::HasSubstr;
using testing::StartsWith;

// The same string serves as the system material and as the catalogue selection in the network
// test.
constexpr const char* kGas = "镀锌无缝钢管";

// One nozzle of 150 mm² on 10 m of DN20, then 20 m of DN25 to the cylinders;
// fittings given as 0 so the lengths are the pipe lengths.
const std::vector<R> kLine{
    {1, {"1", "2", "10", "150", "", "", "", "0", "20", ""}},
    {2, {"2", "3", "20", "", "", "", "", "0", "25", ""}},
};

// A fresh raw system holding the rows and `kGas`, with every other parameter at its default.
std::unique_ptr<CCO2ManageData> System(const std::vector<R>& rows) {
    return MakeSystemOf<CCO2ManageData>(rows, kGas);
}

TEST(CO2FormTest, DesignQuantityStorageAndCylindersOfTheDefaults) {
    CCO2ManageData d;
    // The derived texts are blanked first, so the expectations prove that `UpdateDesignQuantity`
    // writes them rather than leaving the defaults in place.
    d.m_strDesignDosage = d.m_strRestoreDosage = d.m_strRealDosage = d.m_strStoreNumber = "";
    d.UpdateDesignQuantity();
    // 1.50 · (0.2 · 350 + 0.7 · 300) = 420; storage 1.08 · 420 = 453.6;
    // cylinders for the quantity stored: ⌊453.6 / (0.67 · 70)⌋ + 1 = ⌊9.672⌋ + 1 = 10,
    // which fill to 453.6 / 700 = 0.648 kg/L.
    EXPECT_EQ(d.m_strDesignDosage, "420.00(kg)");
    EXPECT_EQ(d.m_strRestoreDosage, "453.60(kg)");
    EXPECT_EQ(d.m_strRealDosage, "453.60(kg)");
    EXPECT_EQ(d.m_strStoreNumber, "10(个)");
    // The cylinder count just derived is given to a network system whose actual quantity stays at
    // the default 460 kg. 460 / (10 · 70) = 0.657 kg/L lies inside the fill-ratio range, so the
    // calculation succeeds.
    auto s = System(kLine);
    s->m_strStoreNumber = d.m_strStoreNumber;
    EXPECT_EQ(RunCompute(*s), "");
}

// Above 100 ℃ the factor rises by 0.02 for each whole step of ⌊(t − 100) · 0.2⌋, for example 200 ℃
// → 20 steps → 1.4. Below 0 ℃ it rises by 0.02 per degree, for example −30 → 1.6. Between 0 and
// 100 ℃ the factor stays 1.
TEST(CO2FormTest, TemperatureRule) {
    struct Case {
        int t;
        double factor;
    };
    const Case cases[] = {
        {20, 1.0},  {100, 1.0}, {0, 1.0},    {104, 1.0},  // (104 − 100)·0.2 = 0.8 truncates to 0
        {105, 1.02}, {110, 1.04}, {200, 1.4}, {-10, 1.2}, {-1, 1.02}, {-30, 1.6},
    };
    for (const Case& c : cases) EXPECT_NEAR(co2::DesignQuantity(1.5, 350, 300, c.t), 420 * c.factor, 1e-9) << c.t;
    CCO2ManageData d;
    // An accepted temperature recomputes the chain at once: 420 · 1.04 = 436.8 kg, storage 1.08 ·
    // 436.8 = 471.744, shown rounded to 471.74. The divisor 46.9 in the count is 0.67 · 70.
    d.Form()->CheckEdit(d, "EnvTemp", "110");
    EXPECT_EQ(d.m_strDesignDosage, "436.80(kg)");
    EXPECT_EQ(d.m_strRestoreDosage, "471.74(kg)");
    EXPECT_EQ(d.m_strStoreNumber, "11(个)");  // ⌊471.744 / 46.9⌋ + 1
}

// A rejected text does not always leave the previous value in place. Depending on the field it
// stores the lower bound (34.0%, 0.1 m2 or m3), the default (20 ℃, 70 L), the storage quantity
// (453.60 kg for a real dosage) or another value (6 cylinders). Accepted texts are reformatted
// with units, and a non-numeric "-inf" gets its own message. The empty `prepare` means each case
// starts from the plain defaults.
TEST(CO2FormTest, FieldChecksMessagesAndResets) {
    ExpectFieldChecks<CCO2ManageData>(
        {
            {"DesignThickness", "34", true, "", "34.0%"},
            {"DesignThickness", "90.5", false, "设计浓度: 34 % - 90 %", "34.0%"},
            {"DesignThickness", "33", false, "设计浓度: 34 % - 90 %", "34.0%"},
            {"DesignMatter", "1", true, "", "1.00"},
            {"DesignMatter", "4.01", false, "物质系数: 1.00 - 4.00 ", "1.00"},
            {"DesignMatter", "-inf", false, "物质系数: -inf 不是有效数字!", "1.00"},
            {"EnvTemp", "-30", true, "", "-30(℃)"},
            {"EnvTemp", "201", false, "环境温度:-30℃ - 200℃ ", "20(℃)"},
            {"ProtectArea", "10000", true, "", "10000.0(m2)"},
            {"ProtectArea", "0", false, "防护面积: 0.1 (m2) - 10000 (m2)", "0.1(m2)"},
            {"ProtectCubage", "2000.01", false, "防护容积: 0.1 (m3) - 2000 (m3)", "0.1(m3)"},
            {"StoreCubage", "3", false, "储瓶容积 = 3.0 (L) 不小于 5 (L) ", "70.0(L)"},
            {"StoreNumber", "-2", false, "储瓶个数 = -2 (个) 不得小于 1 (个)", "6(个)"},
            {"StoreNumber", "12", true, "", "12(个)"},
            {"RealDosage", "500", true, "", "500.00(kg)"},
            {"RealDosage", "450", false, "错误: 实际用量= 450.00 (kg) 小于 储存量= 453.60 (kg) ", "453.60(kg)"},
        },
        [](CCO2ManageData&) {});
}

TEST(CO2FormTest, ActualQuantitySetsTheCylinders) {
    CCO2ManageData d;
    EXPECT_TRUE(d.Form()->CheckEdit(d, "RealDosage", "500").accepted);
    EXPECT_EQ(d.m_strStoreNumber, "11(个)");  // ⌊500 / 46.9⌋ + 1
    EXPECT_FALSE(d.Form()->CheckEdit(d, "RealDosage", "10").accepted);
    EXPECT_EQ(d.m_strRealDosage, "453.60(kg)");
    EXPECT_EQ(d.m_strStoreNumber, "10(个)");  // ⌊453.6 / 46.9⌋ + 1
}

// The design quantity depends on the factor, not the concentration. With factor 1.00 it is 0.2 ·
// 350 + 0.7 · 300 = 280 kg.
TEST(CO2FormTest, ConcentrationDoesNotEnterTheQuantity) {
    CCO2ManageData d;
    const FieldCheck check = d.Form()->CheckEdit(d, "DesignThickness", "34");
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.message, "");
    EXPECT_EQ(d.m_strDesignDosage, "420.00(kg)");
    EXPECT_TRUE(d.Form()->CheckEdit(d, "DesignMatter", "1.00").accepted);
    EXPECT_EQ(d.m_strDesignDosage, "280.00(kg)");
}

// Each preset's quantity is its factor · 280, for example 2.57 · 280 = 719.60. Index 51 restores
// the defaults. With 61 entries, index 60 is the last.
TEST(CO2FormTest, ChoosingAHazardPresetsFactorAndConcentration) {
    struct Case {
        int index;
        const char* factor;
        const char* concentration;
        const char* quantity;
    };
    const Case cases[] = {
        {0, "1.00", "34.0%", "280.00(kg)"},
        {1, "2.57", "66.0%", "719.60(kg)"},
        {25, "3.30", "75.0%", "924.00(kg)"},
        {51, "1.50", "47.0%", "420.00(kg)"},
        {54, "2.00", "58.0%", "560.00(kg)"},
        {60, "3.30", "75.0%", "924.00(kg)"},
    };
    for (const Case& c : cases) {
        CCO2ManageData d;
        d.Form()->ChooseItem(d, "Name", c.index);
        EXPECT_EQ(d.m_strDesignMatter, c.factor) << c.index;
        EXPECT_EQ(d.m_strDesignThickness, c.concentration) << c.index;
        EXPECT_EQ(d.m_strDesignDosage, c.quantity) << c.index;
    }
    EXPECT_EQ(co2::Hazards().size(), 61u);
    EXPECT_EQ(co2::Hazards()[51], "电子计算机房");
}

// Only the six flooding fields are disabled when the fire system is 1. Choosing the item also
// writes `m_nFireSystem`, which `IsEnabled` then reads.
TEST(CO2FormTest, LocalApplicationDisablesTheFloodingFields) {
    CCO2ManageData d;
    const FormDescription& form = *d.Form();
    for (const char* key : {"DesignDosage", "DesignMatter", "DesignThickness", "RestoreDosage", "ProtectArea",
                            "ProtectCubage", "RealDosage", "EnvTemp", "StoreNumber"})
        EXPECT_TRUE(form.IsEnabled(d, key)) << key;
    form.ChooseItem(d, "FireSystem", 1);
    EXPECT_EQ(d.m_nFireSystem, 1);
    for (const char* key : {"DesignDosage", "DesignMatter", "DesignThickness", "RestoreDosage", "ProtectArea",
                            "ProtectCubage"})
        EXPECT_FALSE(form.IsEnabled(d, key)) << key;
    for (const char* key : {"RealDosage", "EnvTemp", "StoreCubage", "StoreNumber", "Name", "strMaterial"})
        EXPECT_TRUE(form.IsEnabled(d, key)) << key;
}

// The property tables cover 1.4 to 5.17 MPa inclusive. Y is 0 at 5.17 and 1340.8 at 1.4, and
// values in between are linearly interpolated. `PressureForY` interpolates inversely: Y falls from
// 1005 at 3.25 MPa to 927.7 at 3.5 MPa. Inputs outside the range return false instead of
// extrapolating.
TEST(CO2NetworkTest, PropertyTablesAreNotExtrapolated) {
    double y = 0, z = 0, p = 0, q = 0;
    ASSERT_TRUE(co2::YAndZ(5.17, y, z));
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(co2::YAndZ(1.4, y, z));
    EXPECT_NEAR(y, 1340.8, 1e-9);
    EXPECT_NEAR(z, 2.59, 1e-12);
    ASSERT_TRUE(co2::YAndZ(4.875, y, z));  // half way between 4.75 and 5.0
    EXPECT_NEAR(y, (303.7 + 132.5) / 2, 1e-9);
    ASSERT_TRUE(co2::PressureForY(1000, p, z));
    EXPECT_NEAR(p, 3.25 + 0.25 * (1005 - 1000) / (1005 - 927.7), 1e-12);
    EXPECT_FALSE(co2::YAndZ(1.39, y, z));
    EXPECT_FALSE(co2::YAndZ(5.18, y, z));
    EXPECT_FALSE(co2::PressureForY(1341, p, z));
    EXPECT_FALSE(co2::SpecificDischarge(1.3, q));
    ASSERT_TRUE(co2::SpecificDischarge(1.4, q));
    EXPECT_NEAR(q, 0.4833, 1e-12);
}

// `Build`, then a flow pass, then a pressure pass with step 0.01, then a second flow pass. The
// second flow pass reads the nozzle pressure that the pressure pass raised.
TEST(CO2NetworkTest, OneFlowAndPressurePassByHand) {
    auto d = System(kLine);
    CPipeCatalogue catalogue;
    ASSERT_TRUE(catalogue.SelectMaterial(kGas));
    co2::Network net(catalogue, kGas);
    std::string error;
    ASSERT_TRUE(net.Build(d->m_inputRows, error)) << error;
    ASSERT_TRUE(net.FlowPass(error)) << error;
    // The nozzle starts at 1.4 MPa: q = 0.4833 kg/(min·mm²), Q = 0.4833 · 150 = 72.495 kg/min.
    EXPECT_NEAR(net.RootFlow(), 72.495, 1e-9);
    ASSERT_TRUE(net.PressurePass(0.01, error)) << error;
    // Nodes are indexed in the order their rows appear here, so node 0 is the nozzle and node 1
    // the root.
    const auto& nozzle = net.Nodes()[0].v;
    const auto& root = net.Nodes()[1].v;
    // Root, DN25 (D = 26 mm), from 5.17 MPa where Y = Z = 0:
    //   Ye = 72.495² · 20 / (0.00008725 · 26^5.25) = 5255.5 · 20 / 2340.86 = 44.9025;
    //   P(44.9025) = 5.17 − 0.07 · 44.9025 / 55.4 = 5.113264, Z = 0.0035 · 0.81052 = 0.0028368;
    //   Y = 0.0028368 · 5255.5 · 495.01433 / 26⁴ + 44.9025 = 44.9187, and once more 44.9187:
    //   Pe = 5.17 − 0.07 · 44.9187 / 55.4 = 5.113244 MPa.
    EXPECT_NEAR(root.backY, 0, 1e-12);
    EXPECT_NEAR(root.frontY, 44.91866, 1e-4);
    EXPECT_NEAR(root.front, 5.113244, 1e-6);
    EXPECT_NEAR(root.frontZ, 0.0028378, 1e-7);
    // Nozzle row, DN20 (D = 20 mm), from 5.113244 MPa (Y = 44.91866):
    //   friction term 72.495² · 10 / (0.00008725 · 20^5.25) + 44.91866 = 133.92956,
    //   settling at Y = 135.2582, Pe = 4.995972 MPa.
    EXPECT_NEAR(nozzle.backY, 44.91866, 1e-4);
    EXPECT_NEAR(nozzle.frontY, 135.2582, 1e-3);
    // There q(4.995972) = 2.6958 · 150 = 404 kg/min exceeds the 72.495 assumed,
    // so the nozzle's assumed pressure rises by one step from 1.4 MPa.
    EXPECT_NEAR(nozzle.q, 2.695845, 1e-5);
    EXPECT_NEAR(nozzle.front, 1.41, 1e-12);
    // The flow is taken at the nudged pressure: q(1.41) · 150.
    ASSERT_TRUE(net.FlowPass(error));
    double q = 0;
    ASSERT_TRUE(co2::SpecificDischarge(1.41, q));
    EXPECT_NEAR(net.RootFlow(), q * 150, 1e-9);
    // The printed specific discharge stays q(Pe) of the pressure pass, not
    // q at the nudged assumed pressure the flow was taken at.
    EXPECT_NEAR(net.Nodes()[0].v.q, 2.695845, 1e-5);
}

// 469 / 700 = 0.670 is still accepted, while 480 / 700 = 0.6857 is printed as 0.686 and refused.
TEST(CO2ComputeTest, FillRatioOfTheCylinders) {
    struct Case {
        const char* actual;
        std::string error;
    };
    // Ten 70 L cylinders: 460 / 700 = 0.657 accepted, 480 / 700 = 0.686 refused.
    const Case cases[] = {
        {"460.00(kg)", ""},
        {"469.00(kg)", ""},
        {"480.00(kg)", "储存容器中的充装率: 0.686(kg/L) 应在0.6 - 0.67(kg/L)之间!"},
    };
    for (const Case& c : cases) {
        auto d = System(kLine);
        d->m_strRealDosage = c.actual;
        EXPECT_EQ(RunCompute(*d), c.error) << c.actual;
    }
    auto d = System(kLine);
    d->m_strStoreNumber = "12(个)";  // 460 / 840 = 0.548
    EXPECT_EQ(RunCompute(*d), "储存容器中的充装率: 0.548(kg/L) 应在0.6 - 0.67(kg/L)之间!");
}

// In the result grid, cell 3 is flow, 10 and 11 are front and back pressure, 12 and 13 are Y, and
// 14 and 15 are Z. The root row ends at the rated 5.17 MPa, where Y and Z are zero. Each nozzle
// row begins where its downstream row's front values leave off.
TEST(CO2ComputeTest, LineSettlesWithDischargeMatchingFlow) {
    auto d = System(kLine);
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 2u);
    const SegmentRow& nozzle = ResultOf(*d, "1", "2");
    const SegmentRow& root = ResultOf(*d, "2", "3");
    EXPECT_EQ(root.cells[11], "5.170");
    EXPECT_EQ(root.cells[13], "0.000");
    EXPECT_EQ(root.cells[15], "0.000");
    EXPECT_EQ(nozzle.cells[11], root.cells[10]);
    EXPECT_EQ(nozzle.cells[13], root.cells[12]);
    EXPECT_EQ(nozzle.cells[5], "150.00");
    // Rows without an orifice or a height difference print those cells empty rather than zero.
    EXPECT_EQ(root.cells[4], "");
    EXPECT_EQ(root.cells[9], "");
    // Settled: the flow is the discharge at the nozzle's pressure within the
    // last pressure step of 0.001 MPa (the table's slope is at most 3.3 kg/(min·mm²) per MPa).
    double q = 0;
    ASSERT_TRUE(co2::SpecificDischarge(Cell(nozzle, 10), q));
    EXPECT_NEAR(Cell(nozzle, 3), q * 150, 150 * 3.3 * 0.0015);
    // With a single nozzle, the root carries exactly the nozzle's flow.
    EXPECT_EQ(nozzle.cells[3], root.cells[3]);
}

// Two nozzles of 60 and 40 mm² meet at node 2. Their printed flows sum to the root's within
// rounding (0.011). Sizes are left empty so the network picks them, and fittings are left blank so
// the equivalent length comes from the elbows and tees.
TEST(CO2ComputeTest, BranchesShareTheJunctionPressure) {
    auto d = System({
        {1, {"1", "2", "8", "60", "2", "", "", "", "", ""}},
        {2, {"2", "3", "12", "", "", "1", "", "", "", "1.5"}},
        {3, {"4", "2", "6", "40", "1", "", "1", "", "", ""}},
    });
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& root = ResultOf(*d, "2", "3");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[11], root.cells[10]);
    EXPECT_EQ(ResultOf(*d, "4", "2").cells[11], root.cells[10]);
    EXPECT_NEAR(Cell(root, 3), Cell(ResultOf(*d, "1", "2"), 3) + Cell(ResultOf(*d, "4", "2"), 3), 0.011);
    EXPECT_EQ(root.cells[9], "1.50");
    EXPECT_GT(Cell(root, 7), 12);  // a through tee by the chosen size
}

// The pressure falls below the table's lower end. The message names the row and both node numbers,
// and no partial results are kept.
TEST(CO2ComputeTest, PressureBelowTheTableStops) {
    // A big nozzle at the end of 200 m of DN20.
    auto d = System({{1, {"1", "2", "200", "400", "", "", "", "0", "20", ""}}});
    EXPECT_EQ(RunCompute(*d), "第 1 行:前编号 1 - 后编号 2 压力已经小于 1.40MPa !");
    EXPECT_TRUE(d->m_resultRows.empty());
}

// Each case trips one check: a zero orifice at a start node, an orifice on a row that is not a
// start, a non-positive length, a DN absent from the material's catalogue, a non-finite fitting
// length, and a length not exceeding the height difference.
TEST(CO2ComputeTest, RowMessagesAsForHeptafluoropropane) {
    struct Case {
        std::vector<R> rows;
        std::string error;
    };
    const Case cases[] = {
        {{{1, {"1", "2", "2", "0"}}}, "第 1 行: 作为系统起点，孔口面积不能为 0 (mm2) !"},
        {{{1, {"1", "2", "2", "50"}}, {2, {"2", "3", "2", "50"}}},
         "第 2 行: 不是系统起点，孔口面积不能有值，该数值应为空或零 !"},
        {{{1, {"1", "2", "-2", "50"}}}, "第 1 行: 管长= -2.00 不能小等于零!"},
        {{{1, {"1", "2", "2", "50", "", "", "", "", "60"}}}, "镀锌无缝钢管:第 1 行中管径(DN) = 60 无此规格!"},
        {{{1, {"1", "2", "2", "50", "", "", "", "inf"}}}, "第 1 行: 管件当量= inf 不是有效数字!"},
        {{{1, {"1", "2", "1", "50", "", "", "", "", "", "1.5"}}}, "第 1 行: 管长= 1.00 不能小等于 高度差= 1.50 !"},
    };
    for (const Case& c : cases) {
        auto d = System(c.rows);
        EXPECT_EQ(RunCompute(*d), c.error);
    }
}

// The heading has five lines, with items placed at offsets 0, 12, 24 and 36. With fire system 1
// the flooding items are dropped, while the remaining items keep their offsets. Word paragraphs
// split each item into a plain label run and a bold value run.
TEST(CO2ReportTest, HeadingForBothSystemTypes) {
    CCO2ManageData d;
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[1]),
              (ReportItems{{"防护目的:电子计算机房", 0}, {"灭火系统:全淹没", 24}, {"储瓶容积:70.0(L)", 36}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"设计浓度:47.0%", 0},
                                              {"物质系数:1.50", 12},
                                              {"额定压力:5.17(MPa)", 24},
                                              {"储瓶个数:10(个)", 36}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"折算面积:350.0(m2)", 0},
                                              {"净容积  :300.0(m3)", 12},
                                              {"环境温度:20(℃)", 24},
                                              {"管道材质:镀锌无缝钢管", 36}}));
    EXPECT_EQ(ItemsOf(lines[4]),
              (ReportItems{{"设计用量:420.00(kg)", 0}, {"储存量  :453.60(kg)", 12}, {"实际用量:460.00(kg)", 24}}));
    d.m_nFireSystem = 1;
    lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[1]),
              (ReportItems{{"防护目的:电子计算机房", 0}, {"灭火系统:局部应用", 24}, {"储瓶容积:70.0(L)", 36}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"额定压力:5.17(MPa)", 24}, {"储瓶个数:10(个)", 36}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"环境温度:20(℃)", 24}, {"管道材质:镀锌无缝钢管", 36}}));
    EXPECT_EQ(ItemsOf(lines[4]), (ReportItems{{"实际用量:460.00(kg)", 24}}));
    const auto paragraphs = d.WordParagraphs();
    ASSERT_EQ(paragraphs.size(), 5u);
    EXPECT_EQ(ItemsOf(paragraphs[4]), (ReportItems{{"实际用量:", 0}, {"460.00(kg)", 1}}));
}

}  // namespace
}  // namespace vexal
