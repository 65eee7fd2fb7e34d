// Water spray: one K for every nozzle and no slope on the shared nozzle
// method; discharges, balancing, sizing and pressures against hand
// calculations, the row checks, the form's checks and presets, and the
// report heading.
#include <gtest/gtest.h>

#include <cmath>

#include "compute_fixture.h"
#include "families/spw/spw_manage_data.h"
#include "nozzle_hand.h"
#include "project/family_table.h"
#include "project/form_description.h"
#include "project/project.h"
#include "refdata/material_lists.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

std::unique_ptr<CSPWManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "普通镀锌钢管") {
    return MakeSystemOf<CSPWManageData>(rows, material);
}

// Result columns.
enum { kQ = 3, kAdjusted, kDN, kV, kI, kL, kFittings, kCalcLength, kLoss, kHeight, kFront, kBack };

// The hand formulas, written out independently of the program.
double Flow(double k, double p) { return k * std::sqrt(10 * p) / 60; }  // l/s, p in MPa

}  // namespace

// A single segment 1→2, 2 m long, with diameter, fittings and height left blank. The form's
// defaults therefore drive it: K 32 and an end pressure of 0.35 MPa, the same values the reset
// checks below expect to find stored.
TEST(SPW, SingleRowWithTheDefaultsByHand) {
    auto d = MakeSystem({{1, {"1", "2", "2"}}});
    // RunCompute returns an empty string on success and the check's message otherwise, so every
    // test compares against "" or an exact message.
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 1u);
    const SegmentRow& r = d->m_resultRows[0];
    // Q = 32·√(10·0.35)/60 = 0.99778 l/s.
    EXPECT_NEAR(Flow(32, 0.35), 0.99778, 1e-5);
    // Q is shown to two decimals, so 0.99778 l/s appears as "1.00".
    EXPECT_EQ(r.cells[kQ], "1.00");
    // This column stays blank on any segment whose flow was not corrected for a junction pressure;
    // only the lower-pressure branch at a junction fills it.
    EXPECT_EQ(r.cells[kAdjusted], "");
    // It needs 1000·√(0.99778e-3·1.2732/3.5) = 19.05 mm: DN20, raised to DN25 (26.00 mm).
    EXPECT_EQ(r.cells[kDN], "25");
    // v = 0.99778/26·1273.24/26 = 1.8793 m/s; i = 0.00107·v²/0.026^1.3·0.01 = 0.0043442.
    EXPECT_NEAR(Velocity(Flow(32, 0.35), 26), 1.8793, 1e-4);
    EXPECT_NEAR(SteelLoss(1.8793, 26), 0.0043442, 1e-6);
    // 1.8793 m/s is shown to two decimals and i to five, so 0.0043442 becomes "0.00434".
    EXPECT_EQ(r.cells[kV], "1.88");
    EXPECT_EQ(r.cells[kI], "0.00434");
    EXPECT_EQ(r.cells[kL], "2.00");
    // One elbow of DN25 at the remote nozzle: Lc = 2.6 m, loss 0.011295, P = 0.361295.
    EXPECT_EQ(r.cells[kFittings], "0.60");
    // The calculated length is L plus the fitting equivalent: 2.00 + 0.60 = 2.60.
    EXPECT_EQ(r.cells[kCalcLength], "2.60");
    // The loss is i·Lc = 0.0043442·2.6 = 0.011295, shown to four decimals.
    EXPECT_EQ(r.cells[kLoss], "0.0113");
    EXPECT_EQ(r.cells[kHeight], "");
    // Front holds the remote nozzle's start pressure; back adds the segment loss: 0.3500 + 0.0113
    // = 0.3613.
    EXPECT_EQ(r.cells[kFront], "0.3500");
    EXPECT_EQ(r.cells[kBack], "0.3613");
    // Every column after the back pressure must stay empty; the streamed index names the offending
    // column.
    for (int c = kBack + 1; c < SegmentRow::kMaxColumns; ++c) EXPECT_EQ(r.cells[static_cast<size_t>(c)], "") << c;
}

// Three nozzles: 1-2-3 on the main line (on to 4, rising 2 m) and 5 on a
// one-segment branch into 3. Fittings given as 0.
TEST(SPW, SmallNetworkByHand) {
    // Cells are from-node, to-node, length, DN, fittings and height; only row 3 rises (2.0 m), and
    // fittings of 0 keep Lc equal to L.
    auto d = MakeSystem({{1, {"1", "2", "2.0", "25", "0"}},
                         {2, {"2", "3", "2.0", "32", "0"}},
                         {3, {"3", "4", "5.0", "50", "0", "2.0"}},
                         {4, {"5", "3", "3.0", "25", "0"}}});
    // Setting K to its default value keeps the hand figures below tied to 32 even if the default
    // were read differently.
    d->m_strFluxRatio = "32";
    ASSERT_EQ(RunCompute(*d), "");
    const double p0 = 0.35;
    // 1-2: P2 = 0.35 + 0.0043442·2 = 0.35869.
    double q1 = Flow(32, p0);
    // DN25 is computed with its calculation inner diameter of 26 mm, as in the single-row test.
    double p2 = p0 + SteelLoss(Velocity(q1, 26), 26) * 2;
    EXPECT_NEAR(p2, 0.35869, 1e-5);
    // 2-3: the nozzle at 2 adds 32·√3.5869/60 = 1.0101 → 2.0079 l/s in DN32 (34.75):
    // v = 2.1171, i = 0.0037810, P3 = 0.36625.
    double q2 = q1 + Flow(32, p2);
    double p3main = p2 + SteelLoss(Velocity(q2, 34.75), 34.75) * 2;
    EXPECT_NEAR(q2, 2.00786, 1e-5);
    EXPECT_NEAR(p3main, 0.36625, 1e-5);
    // 5-3: P3 = 0.35 + 0.0043442·3 = 0.36303, lower: corrected to 0.99778·√(0.36625/0.36303) = 1.0022.
    double p3branch = p0 + SteelLoss(Velocity(q1, 26), 26) * 3;
    EXPECT_NEAR(p3branch, 0.36303, 1e-5);
    // Nozzle flow goes as √P, so the branch reaching node 3 at the lower pressure is scaled up to
    // the main line's 0.36625: 0.99778·√(0.36625/0.36303) = 1.00219.
    double adjusted = q1 * std::sqrt(p3main / p3branch);
    EXPECT_NEAR(adjusted, 1.00219, 1e-5);
    // 3-4: Q = 2.0079 + 1.0022 = 3.0100 in DN50 (52.00): v = 1.4173, i = 0.0010035;
    // P4 = 0.36625 + 0.0010035·5 + 0.01·2 (the rise, no slope term) = 0.39127.
    double q34 = q2 + adjusted;
    double v34 = Velocity(q34, 52);
    double p4 = p3main + SteelLoss(v34, 52) * 5 + 0.01 * 2;
    EXPECT_NEAR(p4, 0.39127, 1e-5);

    // ResultOf finds the result row by its from/to node pair, so the checks do not depend on row
    // order.
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    const SegmentRow& j = ResultOf(*d, "3", "4");
    const SegmentRow& c = ResultOf(*d, "5", "3");
    // A tolerance of 6e-5 absorbs the four-decimal rounding of the displayed pressures; 0.006 does
    // the same for two-decimal flows and velocities.
    EXPECT_NEAR(Cell(a, kBack), p2, 6e-5);
    EXPECT_NEAR(Cell(b, kQ), q2, 0.006);
    EXPECT_NEAR(Cell(b, kV), Velocity(q2, 34.75), 0.006);
    EXPECT_NEAR(Cell(b, kBack), p3main, 6e-5);
    // The main run arrives at node 3 with the higher pressure, so it is the one left uncorrected.
    EXPECT_EQ(b.cells[kAdjusted], "");
    EXPECT_NEAR(Cell(c, kBack), p3branch, 6e-5);
    EXPECT_EQ(c.cells[kAdjusted], "1.00");
    EXPECT_NEAR(Cell(j, kQ), q34, 0.006);
    EXPECT_NEAR(Cell(j, kI), SteelLoss(v34, 52), 6e-6);
    EXPECT_EQ(j.cells[kHeight], "2.00");
    // With fittings given as 0, Lc equals the 5.00 m length.
    EXPECT_EQ(j.cells[kCalcLength], "5.00");
    // The segment leaving the junction starts from the larger of the two arriving pressures.
    EXPECT_NEAR(Cell(j, kFront), p3main, 6e-5);
    EXPECT_NEAR(Cell(j, kBack), p4, 6e-5);

    // The main line, an empty row, the branch.
    std::vector<int> numbers;
    for (const auto& r : d->m_resultRows) numbers.push_back(r.row);
    // The branch was entered as row 4 but comes out numbered 5, so number 4 is the empty row
    // between the main line and the branch.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 5}));
}

TEST(SPW, OneKForEveryNozzleAndNoSlope) {
    // The form's K drives every nozzle: doubling it doubles the remote flow.
    auto d = MakeSystem({{1, {"1", "2", "2"}}});
    // Flow is linear in K: 64·√3.5/60 = 1.9956 l/s, shown as 2.00.
    d->m_strFluxRatio = "64";
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_NEAR(Cell(d->m_resultRows[0], kQ), Flow(64, 0.35), 0.006);  // 2.00

    // A nozzle only where the outflow flag is 0; the sloping pipe of a
    // sprinkler system has no counterpart: the fittings are the tee, the
    // reducer 25→32 and one elbow for the height, and Pd = Pu + i·Lc + 0.01·h.
    auto e = MakeSystem({{1, {"1", "2", "2", "25"}}, {2, {"2", "3", "4", "32", "", "-1.5", "1"}}});
    ASSERT_EQ(RunCompute(*e), "");
    const SegmentRow& r = ResultOf(*e, "2", "3");
    // Node 2's pressure uses Lc = 2 + 0.6 = 2.6 m.
    double p2 = 0.35 + SteelLoss(Velocity(Flow(32, 0.35), 26), 26) * 2.6;
    // With no nozzle at node 2, segment 2→3 carries only the remote nozzle's flow.
    double q = Flow(32, 0.35);
    EXPECT_EQ(r.cells[kQ], Format("%0.2f", q));
    EXPECT_EQ(r.cells[kFittings], "2.90");  // 1.8 + 0.2 + 0.9
    EXPECT_EQ(r.cells[kHeight], "-1.50");
    // Lc = 4 + 2.9 = 6.9 m, and the −1.5 m height contributes 0.01·(−1.5) = −0.015 MPa.
    EXPECT_NEAR(Cell(r, kBack), p2 + SteelLoss(Velocity(q, 34.75), 34.75) * 6.9 - 0.015, 6e-5);
}

TEST(SPW, RowChecksAndTheirMessages) {
    struct Case {
        std::vector<std::string> cells;
        const char* material;
        std::string error;
    };
    const char* steel = "普通镀锌钢管";
    const Case cases[] = {
        {{"", "2", "3"}, steel, "第 4 行: 前编号不能为空!"},
        {{"A", "a", "3"}, steel, "第 4 行: 前后编号字串不能相同!"},
        {{"1", "2", ""}, steel, "第 4 行: 管长= 0.00 不能小等于零!"},
        {{"1", "2", "-1.5"}, steel, "第 4 行: 管长= -1.50 不能小等于零!"},
        {{"1", "2", "2", "", "", "2.5"}, steel, "第 4 行: 管长= 2.00 不能小等于 高度差= 2.50 !"},
        {{"1", "2", "2", "45"}, steel, "普通镀锌钢管:第 4 行中管径(DN) = 45 无此规格!"},
        {{"1", "2", "2", "15"}, steel, "普通镀锌钢管:第 4 行中管径(DN) = 15 小于 DN25 !"},
        {{"1", "2", "2", "", "-0.5"}, steel, "第 4 行: 管件当量= -0.50 不能小于零!"},
        {{"1", "2", "2", "250"}, "加厚镀锌钢管", "加厚镀锌钢管:第 4 行中管径(DN) = 250 无此规格!"},
    };
    // Every case is entered as row 4, so each message cites that row number.
    for (const Case& c : cases) {
        auto d = MakeSystem({{4, c.cells}}, c.material);
        EXPECT_EQ(RunCompute(*d), c.error);
        // A failed check leaves no result rows behind.
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    // h equal to L (a vertical pipe) passes.
    EXPECT_EQ(RunCompute(*MakeSystem({{1, {"1", "2", "2", "", "", "2"}}})), "");
    EXPECT_EQ(RunCompute(*MakeSystem({})), "请输入数据,再进行计算!");
    // A material outside the fire list stands for its first item.
    auto other = MakeSystem({{1, {"1", "2", "3"}}}, "PPR(1.6MPa)");
    EXPECT_EQ(RunCompute(*other), "");
    EXPECT_EQ(other->m_strMaterial, std::string(materials::Fire()[0]));
    // Row 2 runs 5→6, and neither of its nodes meets row 1's 1→2, so the rows form no single
    // network; the error names row 2 and node 6.
    EXPECT_EQ(RunCompute(*MakeSystem({{1, {"1", "2", "3"}}, {2, {"5", "6", "3"}}})),
              "第 2 行: 系统中前编号未找到 6 接入节点！");
}

TEST(SPW, PressuresThatAreNotPositiveAndBadParameters) {
    // The pipe rises 40 m from nozzle 1 to node 2: 0.35 − 0.4 + losses < 0
    // where the nozzle at 2 would discharge.
    auto d = MakeSystem({{1, {"1", "2", "40", "50", "0", "-40"}}, {2, {"2", "3", "3"}}});
    std::string error = RunCompute(*d);
    // rfind at position 0 checks that the message begins with the row 2 negative-front-pressure
    // text.
    EXPECT_EQ(error.rfind("第 2 行: 前压= -0.", 0), 0u) << error;
    EXPECT_NE(error.find(" 不能小等于零!"), std::string::npos) << error;
    EXPECT_TRUE(d->m_resultRows.empty());
    // Without a nozzle at 2 it is only a pressure.
    EXPECT_EQ(RunCompute(*MakeSystem({{1, {"1", "2", "40", "50", "0", "-40"}}, {2, {"2", "3", "3", "", "", "", "1"}}})),
              "");

    // Each entry stores a raw value before computing and expects the given message. Pressures
    // below 0.20 or not a number are refused, and so is a K outside 1–999. MaxV −1 and 8 fall
    // outside its 8-item list. A purpose index of 12 and an end pressure of 5.00 MPa are accepted.
    ExpectStoredParameters<CSPWManageData>({{1, {"1", "2", "3"}}}, "普通镀锌钢管", {
        {"StartP", "0.15(MPa)", "末端压力不小于:0.20(MPa)"},
        {"StartP", "nan", "末端压力: nan 不是有效数字!"},
        {"FluxRatio", "0", "流量系数: 1 - 999"},
        {"FluxRatio", "1000", "流量系数: 1 - 999"},
        {"MaxV", "8", "系统参数超出范围,请重新选择!"},
        {"MaxV", "-1", "系统参数超出范围,请重新选择!"},
        // Descriptive lists do not enter the calculation.
        {"ProtectPurpose", "12", ""},
        {"StartP", "5.00(MPa)", ""},
    });
}

TEST(SPW, FieldChecksMessagesResetsAndFormats) {
    // Entries give the key, the typed text, whether it is accepted, the message, and the stored
    // text. Accepted end pressures are stored to two decimals with "(MPa)": 0.456 becomes
    // 0.46(MPa). Refused ones leave the defaults 32 or 0.35(MPa).
    ExpectFieldChecks<CSPWManageData>({
        {"FluxRatio", "0", false, "流量系数: 1 - 999", "32"},
        {"FluxRatio", "1000", false, "流量系数: 1 - 999", "32"},
        {"FluxRatio", "", false, "流量系数: 1 - 999", "32"},
        {"FluxRatio", "1", true, "", "1"},
        {"FluxRatio", "999", true, "", "999"},
        {"FluxRatio", "42", true, "", "42"},
        {"StartP", "0.15", false, "末端压力不小于:0.20(MPa)", "0.35(MPa)"},
        {"StartP", "0.199", false, "末端压力不小于:0.20(MPa)", "0.35(MPa)"},
        {"StartP", "", false, "末端压力不小于:0.20(MPa)", "0.35(MPa)"},
        {"StartP", "0.2", true, "", "0.20(MPa)"},
        {"StartP", "0.456(MPa)", true, "", "0.46(MPa)"},
        {"StartP", "3", true, "", "3.00(MPa)"},
    }, [](CSPWManageData& d) {
        d.m_strFluxRatio = "77";
        d.m_strStartP = "0.77(MPa)";
    });
    EXPECT_EQ(CSPWManageData().Form()->Caption(), "水喷雾");

    // Results and print copies refuse edits.
    for (int code : {502, 511, 512}) {
        auto data = CreateData(code);
        auto& r = static_cast<CSPWManageData&>(*data);
        r.m_nManageType = code;
        EXPECT_TRUE(r.Form()->CheckEdit(r, "StartP", "0.1").accepted);
        r.Form()->CheckEdit(r, "FluxRatio", "42");
        r.Form()->ChooseItem(r, "ProtectPurpose", 5);
        r.Form()->ChooseItem(r, "MaxV", 0);
        EXPECT_EQ(r.m_strStartP, "0.35(MPa)") << code;
        EXPECT_EQ(r.m_strFluxRatio, "32") << code;
        // The defaults are purpose 1, duration index 3 and velocity index 4.
        EXPECT_EQ(r.m_nProtectPurpose, 1) << code;
        EXPECT_EQ(r.m_nKeepTime, 3) << code;
        EXPECT_EQ(r.m_nMaxV, 4) << code;
    }
}

TEST(SPW, FormFieldsAndPurposePresets) {
    CSPWManageData d;
    const FormDescription& form = *d.Form();
    std::vector<std::string> keys, labels;
    for (const auto& f : form.Fields()) {
        keys.push_back(f.key);
        labels.push_back(f.label);
        // Every form field must resolve through FindKey, and on a fresh raw system every field is
        // enabled.
        EXPECT_GE(d.FindKey(f.key), 0) << f.key;
        EXPECT_TRUE(form.IsEnabled(d, f.key));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ProtectPurpose", "DesignIntensity", "KeepTime", "MaxV", "StartP",
                                              "FluxRatio", "strMaterial"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"防护目的:", "设计强度:", "持续时间:", "控制流速:", "末端压力:",
                                                "流量系数:", "管道材质:"}));
    const auto& fields = form.Fields();
    EXPECT_EQ(fields[1].items, (std::vector<std::string>{"20(L/min.m2)", "15(L/min.m2)", "13(L/min.m2)",
                                                         "9 (L/min.m2)", "6 (L/min.m2)"}));
    EXPECT_EQ(fields[2].items, (std::vector<std::string>{"6.0(h)", "4.0(h)", "1.0(h)", "0.5(h)", "0.4(h)"}));
    // The velocity list has 8 items, so indices from 0 to 7 are valid.
    EXPECT_EQ(fields[3].items.size(), 8u);
    EXPECT_EQ(fields[6].items, (std::vector<std::string>{"普通镀锌钢管", "加厚镀锌钢管"}));
    // The defaults name the items of the default purpose.
    EXPECT_EQ(fields[0].items[static_cast<size_t>(d.m_nProtectPurpose)], "灭火─闪点60┄120℃液体");
    EXPECT_EQ(fields[3].items[static_cast<size_t>(d.m_nMaxV)], "3.5(m/s)");

    struct Case {
        const char* purpose;
        const char* intensity;
        const char* duration;
    };
    // Choosing a purpose preset also sets the intensity and duration indices to the items listed
    // here.
    const Case cases[] = {
        {"灭火─固体火灾", "15(L/min.m2)", "1.0(h)"},
        {"灭火─闪点60┄120℃液体", "20(L/min.m2)", "0.5(h)"},
        {"灭火─闪点高于120℃液体", "13(L/min.m2)", "0.5(h)"},
        {"灭火─油浸式电力变压器、油开关", "20(L/min.m2)", "0.4(h)"},
        {"灭火─油浸式电力变压器的集油坑", "6 (L/min.m2)", "0.4(h)"},
        {"灭火─电缆", "13(L/min.m2)", "0.4(h)"},
        {"防护冷却─甲乙丙类液体生产、储存、装卸设施", "6 (L/min.m2)", "4.0(h)"},
        {"防护冷却─甲乙丙类液体储罐(直径20m以下)", "6 (L/min.m2)", "4.0(h)"},
        {"防护冷却─甲乙丙类液体储罐(直径20m及以上)", "6 (L/min.m2)", "6.0(h)"},
        {"防护冷却─可燃气体生产、输送、装卸、储存设施和灌瓶间、瓶库", "9 (L/min.m2)", "6.0(h)"},
    };
    // There is one case per purpose, 10 in all.
    ASSERT_EQ(fields[0].items.size(), std::size(cases));
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        // A fresh system per case ensures no earlier preset carries over.
        CSPWManageData s;
        form.ChooseItem(s, "ProtectPurpose", k);
        EXPECT_EQ(fields[0].items[static_cast<size_t>(k)], cases[k].purpose);
        EXPECT_EQ(s.m_nProtectPurpose, k);
        EXPECT_EQ(fields[1].items[static_cast<size_t>(s.m_nDesignIntensity)], cases[k].intensity) << k;
        EXPECT_EQ(fields[2].items[static_cast<size_t>(s.m_nKeepTime)], cases[k].duration) << k;
    }
    // Indices outside a list change nothing; the material follows its item.
    form.ChooseItem(d, "ProtectPurpose", 10);
    form.ChooseItem(d, "KeepTime", 5);
    form.ChooseItem(d, "strMaterial", 2);
    EXPECT_EQ(d.m_nProtectPurpose, 1);
    EXPECT_EQ(d.m_nKeepTime, 3);
    EXPECT_EQ(d.m_strMaterial, "普通镀锌钢管");
    form.ChooseItem(d, "strMaterial", 1);
    EXPECT_EQ(d.m_strMaterial, "加厚镀锌钢管");
    // The material index moves together with the material name.
    EXPECT_EQ(d.m_nMaterial, 1);
    // Intensity and duration can still be chosen after the preset.
    form.ChooseItem(d, "DesignIntensity", 3);
    EXPECT_EQ(d.m_nDesignIntensity, 3);
    // A raw system (501) shades from column 4, while its result (502) is shaded from column 0.
    EXPECT_EQ(d.FirstShadedColumn(501), 4);
    EXPECT_EQ(d.FirstShadedColumn(502), 0);
}

TEST(SPW, ReportLinesAndWordParagraphs) {
    CSPWManageData d;
    d.m_strSystemName = "变压器水喷雾";
    // Purpose 5 presets intensity 13 and duration 0.4, which the heading then prints.
    d.Form()->ChooseItem(d, "ProtectPurpose", 5);
    d.Form()->ChooseItem(d, "strMaterial", 1);
    auto lines = d.ReportLines();
    // Each pair is a text and its column offset; second items start at 13.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[0]), (ReportItems{{"系统名称:变压器水喷雾", 0}}));
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"防护目的:灭火─电缆", 0}}));
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"设计强度:13(L/min.m2)", 0}, {"持续时间:0.4(h)", 13}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"控制流速:3.5(m/s)", 0}, {"管道材质:加厚镀锌钢管", 13}}));
    EXPECT_EQ(ItemsOf(lines[4]), (ReportItems{{"末端压力:0.35(MPa)", 0}, {"流量系数:32", 13}}));

    auto word = d.WordParagraphs();
    ASSERT_EQ(word.size(), 5u);
    // Word paragraphs split each label from its value, marked 1 for the value, and separate pairs
    // with a two-space item.
    EXPECT_EQ(ItemsOf(word[4]), (ReportItems{{"末端压力:", 0}, {"0.35(MPa)", 1}, {"  ", 0},
                                      {"流量系数:", 0}, {"32", 1}}));
    EXPECT_EQ(ItemsOf(word[1]), (ReportItems{{"防护目的:", 0}, {"灭火─电缆", 1}}));
}

TEST(SPW, ComputeProducesAResultSystem) {
    Project p;
    // AddSystem(501) creates a raw water-spray system. Compute returns the new result system's id,
    // or 0 with the error filled in.
    int id = p.AddSystem(501);
    auto& d = static_cast<CSPWManageData&>(*p.Find(id)->data);
    SegmentRow r;
    r.row = 1;
    // Cells 1–3 are the from-node, to-node and length.
    r.cells.Set(1, "1");
    r.cells.Set(2, "2");
    r.cells.Set(3, "2");
    d.m_inputRows = {r};
    d.m_strFluxRatio = "42";
    std::string error;
    int result = p.Compute(false, error);
    ASSERT_NE(result, 0) << error;
    const auto& res = static_cast<const CSPWManageData&>(*p.Find(result)->data);
    EXPECT_EQ(res.m_nManageType, 502);
    EXPECT_EQ(res.m_strFluxRatio, "42");
    // The result columns run from 0 to kBack (14), making 15.
    EXPECT_EQ(res.ColumnCount(), 15);
    ASSERT_EQ(res.m_resultRows.size(), 1u);
    // Flow(42, 0.35) = 42·1.8708/60 = 1.3096 l/s, shown as 1.31.
    EXPECT_EQ(res.m_resultRows[0].cells[kQ], Format("%0.2f", Flow(42, 0.35)));  // 1.31
}
