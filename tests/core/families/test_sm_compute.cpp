// Drenchers: open nozzles on the shared nozzle method, each discharging
// through its own outlet diameter; discharges, balancing and pressures
// against hand calculations, the outlet rules, the form's checks and the
// report heading.
#include <gtest/gtest.h>

#include <cmath>

#include "compute_fixture.h"
#include "families/sm/sm_manage_data.h"
#include "nozzle_hand.h"
#include "project/family_table.h"
#include "project/form_description.h"
#include "project/project.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Each R gives a row number and its cells, the n-th text going to column n: from and to node,
// length, DN, fittings, height difference, outlet diameter and the no-outflow flag.
std::unique_ptr<CSMManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "普通镀锌钢管") {
    return MakeSystemOf<CSMManageData>(rows, material);
}

// Result columns.
enum { kQ = 3, kAdjusted, kDN, kV, kI, kL, kFittings, kCalcLength, kLoss, kHeight, kOutlet, kFront, kBack };

// The hand formulas, written out independently of the program.
// q = π/4·10⁻³·μ·d²·√(2·9.8·100·p): l/s for d in mm and p in MPa.
double Orifice(double mu, double d, double p) { return 0.00078539815 * mu * d * d * std::sqrt(1960.0 * p); }

}  // namespace

TEST(SM, OrificeDischargeByHand) {
    struct Case {
        double mu, d, p, q;
    };
    // The program and the hand formula are held to the same table, so a drift in either one shows.
    const Case cases[] = {
        {0.7, 10, 0.05, 0.544253},   // 0.00078539815·0.7·100·√98
        {0.7, 12.7, 0.10, 1.241433},  // ·161.29·√196 (= 14)
        {0.62, 19, 0.20, 3.480421},   // ·361·√392
        {1.0, 6, 1.0, 1.251758},      // ·36·√1960
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(sm::OrificeFlow(c.mu, c.d, c.p), c.q, 1e-6) << c.d << " " << c.p;
        EXPECT_NEAR(Orifice(c.mu, c.d, c.p), c.q, 1e-6);
    }
    // The factor under the root is 2·9.8·100 as doubles multiply it.
    EXPECT_DOUBLE_EQ(sm::OrificeFlow(1, 1, 1), 0.00078539815 * std::sqrt(1960.0000000000002));
}

TEST(SM, SingleRowWithTheDefaultsByHand) {
    auto d = MakeSystem({{1, {"1", "2", "2"}}});
    // RunCompute returns an empty string on success and the first error message otherwise.
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 1u);
    const SegmentRow& r = d->m_resultRows[0];
    // μ 0.7, d 10 mm, P0 0.05: Q = 0.00078539815·0.7·100·√98 = 0.5443 l/s.
    EXPECT_EQ(r.cells[kQ], "0.54");
    // It needs 14.07 mm, DN15, raised to DN25: v = 1.0251 m/s, below 1.2, so
    // i = 0.000912·v²/0.026^1.3·(1 + 0.867/v)^0.3·0.01 = 0.0013241.
    EXPECT_EQ(r.cells[kDN], "25");
    // 26 mm is the bore the hand check uses for DN25: 0.5443e-3 m³/s over π/4·0.026² m² gives
    // 1.0251 m/s.
    EXPECT_NEAR(Velocity(Orifice(0.7, 10, 0.05), 26), 1.0251, 1e-4);
    EXPECT_NEAR(SteelLoss(1.0251, 26), 0.0013241, 1e-6);
    EXPECT_EQ(r.cells[kV], "1.03");
    EXPECT_EQ(r.cells[kI], "0.00132");
    // The blank fittings cell becomes 0.60, so the calculated length is 2 + 0.6 = 2.60 and the
    // loss is 0.0013241·2.6 = 0.0034.
    EXPECT_EQ(r.cells[kFittings], "0.60");
    EXPECT_EQ(r.cells[kCalcLength], "2.60");
    EXPECT_EQ(r.cells[kLoss], "0.0034");
    // A blank height difference stays blank in the result rather than being shown as zero.
    EXPECT_EQ(r.cells[kHeight], "");
    EXPECT_EQ(r.cells[kOutlet], "10.0");  // the form's nozzle
    EXPECT_EQ(r.cells[kFront], "0.0500");
    EXPECT_EQ(r.cells[kBack], "0.0534");  // 0.05 + 0.0013241·2.6
    // Every column past the back pressure, up to kMaxColumns, must stay empty.
    for (int c = kBack + 1; c < SegmentRow::kMaxColumns; ++c) EXPECT_EQ(r.cells[static_cast<size_t>(c)], "") << c;
}

// Nozzles of 10 (the form's), 12.7 and 16 mm: 1-2-3 on the main line (on to
// 4, rising 2 m, no nozzle of its own) and 5 on a one-segment branch into 3.
// The short branch with the large nozzle arrives at the higher pressure, so
// the main line is corrected to it. Fittings given as 0.
TEST(SM, SmallNetworkByHand) {
    // Row 3 has its no-outflow flag set, so node 3 adds no nozzle flow of its own and only carries
    // the water arriving from 2 and 5.
    auto d = MakeSystem({{1, {"1", "2", "2.0", "25", "0"}},
                         {2, {"2", "3", "2.0", "32", "0", "", "12.7"}},
                         {3, {"3", "4", "5.0", "50", "0", "2.0", "", "1"}},
                         {4, {"5", "3", "3.0", "25", "0", "", "16"}}});
    ASSERT_EQ(RunCompute(*d), "");
    const double p0 = 0.05, mu = 0.7;
    // 1-2: q = 0.54425, P2 = 0.05 + 0.0013241·2 = 0.052648.
    double q1 = Orifice(mu, 10, p0);
    // Pressure grows toward the source: each segment's back pressure is its front pressure plus
    // i·L, starting from P0 at the far nozzle. The fittings are 0, so L is just the pipe length.
    double p2 = p0 + SteelLoss(Velocity(q1, 26), 26) * 2;
    EXPECT_NEAR(p2, 0.052648, 1e-6);
    // 2-3: the 12.7 mm nozzle at 2 adds 0.00078539815·0.7·161.29·√(1960·0.052648)
    // = 0.90077 → 1.44503 l/s in DN32: v = 1.5236, i = 0.0019584, P3 = 0.056565.
    double q2 = q1 + Orifice(mu, 12.7, p2);
    double p3main = p2 + SteelLoss(Velocity(q2, 34.75), 34.75) * 2;
    EXPECT_NEAR(q2, 1.44503, 1e-5);
    EXPECT_NEAR(p3main, 0.056565, 1e-6);
    // 5-3: the 16 mm nozzle gives 1.39329 l/s, v = 2.6242, i = 0.0084709,
    // P3 = 0.05 + 0.0084709·3 = 0.075413: the higher one.
    double q5 = Orifice(mu, 16, p0);
    double p3branch = p0 + SteelLoss(Velocity(q5, 26), 26) * 3;
    EXPECT_NEAR(q5, 1.39329, 1e-5);
    EXPECT_NEAR(p3branch, 0.075413, 1e-6);
    // The main line is corrected: 1.44503·√(0.075413/0.056565) = 1.66849;
    // Q = 1.39329 + 1.66849 = 3.06178 in DN50: v = 1.4417, i = 0.0010383;
    // P4 = 0.075413 + 0.0010383·5 + 0.01·2 = 0.10060.
    double adjusted = q2 * std::sqrt(p3branch / p3main);
    EXPECT_NEAR(adjusted, 1.66849, 1e-5);
    double q34 = q5 + adjusted;
    double v34 = Velocity(q34, 52);
    // The 2 m rise adds 0.01 MPa per metre, that is 0.02 MPa, on top of the friction loss.
    double p4 = p3branch + SteelLoss(v34, 52) * 5 + 0.01 * 2;
    EXPECT_NEAR(p4, 0.10060, 1e-5);

    // ResultOf finds a result row by its from and to node numbers, whatever its position in the
    // list.
    const SegmentRow& a = ResultOf(*d, "1", "2");
    const SegmentRow& b = ResultOf(*d, "2", "3");
    const SegmentRow& j = ResultOf(*d, "3", "4");
    const SegmentRow& c = ResultOf(*d, "5", "3");
    EXPECT_EQ(a.cells[kOutlet], "10.0");
    EXPECT_EQ(b.cells[kOutlet], "12.7");
    EXPECT_EQ(c.cells[kOutlet], "16.0");
    // The tolerances cover the rounding of the printed cells: four decimals on pressures, so 6e-5,
    // and two on flows and speeds, so 0.006.
    EXPECT_NEAR(Cell(a, kBack), p2, 6e-5);
    EXPECT_NEAR(Cell(b, kQ), q2, 0.006);
    EXPECT_NEAR(Cell(b, kBack), p3main, 6e-5);
    EXPECT_NEAR(Cell(b, kAdjusted), adjusted, 0.006);
    // The branch sets the higher pressure, so it is not corrected and its adjusted cell stays
    // blank.
    EXPECT_EQ(c.cells[kAdjusted], "");
    EXPECT_NEAR(Cell(c, kQ), q5, 0.006);
    EXPECT_NEAR(Cell(c, kV), Velocity(q5, 26), 0.006);
    EXPECT_NEAR(Cell(c, kBack), p3branch, 6e-5);
    EXPECT_NEAR(Cell(j, kQ), q34, 0.006);
    EXPECT_NEAR(Cell(j, kV), v34, 0.006);
    EXPECT_NEAR(Cell(j, kI), SteelLoss(v34, 52), 6e-6);
    EXPECT_EQ(j.cells[kHeight], "2.00");
    EXPECT_NEAR(Cell(j, kFront), p3branch, 6e-5);
    EXPECT_NEAR(Cell(j, kBack), p4, 6e-5);

    std::vector<int> numbers;
    // Result row numbers are compared as a whole list, so a change in their order or in their
    // numbering fails here.
    for (const auto& r : d->m_resultRows) numbers.push_back(r.row);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 5}));
}

TEST(SM, OutletDiametersOfTheRowsAndOfTheForm) {
    // Every listed outlet is accepted in a row and used as it stands.
    for (const char* outlet : {"6", "8", "10", "12.7", "16", "19", "12.70"}) {
        // Only the outlet cell is given; DN, fittings and height are blank, so the default pipe
        // handling applies.
        auto d = MakeSystem({{1, {"1", "2", "2", "", "", "", outlet}}});
        ASSERT_EQ(RunCompute(*d), "") << outlet;
        double mm = ReadDouble(outlet);
        EXPECT_EQ(d->m_resultRows[0].cells[kQ], Format("%0.2f", Orifice(0.7, mm, 0.05))) << outlet;
        // The outlet is compared by value and shown with one decimal, so "12.70" shows as "12.7"
        // and "6" as "6.0".
        EXPECT_EQ(d->m_resultRows[0].cells[kOutlet], Format("%0.1f", mm));
    }
    // Others are not.
    struct Case {
        const char* outlet;
        const char* shown;
    };
    // The message names the row number given in the input (3) and shows the value with one
    // decimal. On an error no result rows are kept.
    const Case refused[] = {{"11", "11.0"}, {"12.6", "12.6"}, {"-10", "-10.0"}, {"0.5", "0.5"}};
    for (const Case& c : refused) {
        auto d = MakeSystem({{1, {"1", "2", "2"}}, {3, {"2", "3", "2", "", "", "", c.outlet}}});
        EXPECT_EQ(RunCompute(*d), Format("喷头出口直径:第 3 行中直径(mm) = %s 无此规格!", c.shown)) << c.outlet;
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    // The pipe checks come first.
    EXPECT_EQ(RunCompute(*MakeSystem({{2, {"1", "2", "-1", "", "", "", "11"}}})), "第 2 行: 管长= -1.00 不能小等于零!");

    // A blank cell takes the form's outlet, also on rows without a nozzle,
    // where it is only shown; cells are read by value, so a written 0 (or a
    // text whose value is 0, as saved projects may hold) is the same case.
    for (const char* outlet : {"", "0", "0.0", "X"}) {
        // The second row carries the no-outflow flag. Diameter item 5 is 19 mm, and it fills the
        // blank outlet cells of both rows.
        auto f = MakeSystem({{1, {"1", "2", "2", "", "", "", outlet}}, {2, {"2", "3", "2", "", "", "", outlet, "1"}}});
        f->Form()->ChooseItem(*f, "Diameter", 5);
        ASSERT_EQ(RunCompute(*f), "") << outlet;
        EXPECT_EQ(ResultOf(*f, "1", "2").cells[kQ], Format("%0.2f", Orifice(0.7, 19, 0.05))) << outlet;  // 1.96
        // The flagged row adds no nozzle, so it carries exactly the flow of the row upstream of
        // it.
        EXPECT_EQ(ResultOf(*f, "2", "3").cells[kQ], ResultOf(*f, "1", "2").cells[kQ]);
        EXPECT_EQ(ResultOf(*f, "2", "3").cells[kOutlet], "19.0") << outlet;
    }

    // The coefficient scales every nozzle.
    auto m = MakeSystem({{1, {"1", "2", "2"}}});
    // The coefficient is stored as text and set directly, without going through the form.
    m->m_strFluxRatio = "0.62";
    ASSERT_EQ(RunCompute(*m), "");
    EXPECT_NEAR(Cell(m->m_resultRows[0], kQ), Orifice(0.62, 10, 0.05), 0.006);
}

TEST(SM, RowChecksAndBadParameters) {
    struct Case {
        std::vector<std::string> cells;
        std::string error;
    };
    const Case cases[] = {
        {{"1", "", "3"}, "第 2 行: 后编号不能为空!"},
        {{"1", "2", "0"}, "第 2 行: 管长= 0.00 不能小等于零!"},
        {{"1", "2", "1", "", "", "-1.2"}, "第 2 行: 管长= 1.00 不能小等于 高度差= -1.20 !"},
        {{"1", "2", "1", "60"}, "普通镀锌钢管:第 2 行中管径(DN) = 60 无此规格!"},
        {{"1", "2", "1", "20"}, "普通镀锌钢管:第 2 行中管径(DN) = 20 小于 DN25 !"},
    };
    // Each case is a single row numbered 2, so every message is expected to name row 2.
    for (const Case& c : cases) EXPECT_EQ(RunCompute(*MakeSystem({{2, c.cells}})), c.error);

    // A rising pipe that leaves no pressure for the next nozzle.
    std::string error = RunCompute(*MakeSystem({{1, {"1", "2", "8", "50", "0", "-8"}}, {2, {"2", "3", "3"}}}));
    EXPECT_EQ(error.rfind("第 2 行: 前压= -0.", 0), 0u) << error;

    // These values bypass the form and are expected to be caught when computing. Entries with an
    // empty message are expected to pass, such as a DesignIntensity of 7 or a FluxRatio of 1.2.
    ExpectStoredParameters<CSMManageData>({{1, {"1", "2", "3"}}}, "普通镀锌钢管", {
        {"StartP", "0.04(MPa)", "末端压力不小于: 0.05(MPa)"},
        {"ProtectLength", "0.5(m)", "保护长度: 1.0 (m) - 999.0 (m)"},
        {"FluxRatio", "0", "流量系数不能小等于零!"},
        {"FluxRatio", "-0.7", "流量系数不能小等于零!"},
        {"FluxRatio", "inf", "流量系数: inf 不是有效数字!"},
        {"Diameter", "6", "系统参数超出范围,请重新选择!"},
        {"MaxV", "9", "系统参数超出范围,请重新选择!"},
        {"DesignIntensity", "7", ""},
        {"FluxRatio", "1.2", ""},
    });
}

TEST(SM, FieldChecksMessagesResetsAndFormats) {
    // Each entry gives the key, the typed text, whether it is accepted, the message and the text
    // the member holds afterwards. A refused ProtectLength is expected to end as "20.0(m)", and a
    // refused StartP or FluxRatio as its default.
    ExpectFieldChecks<CSMManageData>({
        {"ProtectLength", "0.9", false, "保护长度: 1.0 (m) - 999.0 (m)", "20.0(m)"},
        {"ProtectLength", "999.1", false, "保护长度: 1.0 (m) - 999.0 (m)", "20.0(m)"},
        {"ProtectLength", "", false, "保护长度: 1.0 (m) - 999.0 (m)", "20.0(m)"},
        {"ProtectLength", "1", true, "", "1.0(m)"},
        {"ProtectLength", "999", true, "", "999.0(m)"},
        {"ProtectLength", "12.34(m)", true, "", "12.3(m)"},
        {"StartP", "0.049", false, "末端压力不小于: 0.05(MPa)", "0.05(MPa)"},
        {"StartP", "", false, "末端压力不小于: 0.05(MPa)", "0.05(MPa)"},
        {"StartP", "0.05", true, "", "0.05(MPa)"},
        {"StartP", "0.126", true, "", "0.13(MPa)"},
        {"FluxRatio", "0.62", true, "", "0.62"},
        {"FluxRatio", "1.5", true, "", "1.5"},
        {"FluxRatio", "0", false, "流量系数不能小等于零!", "0.7"},
        {"FluxRatio", "-1", false, "流量系数不能小等于零!", "0.7"},
        {"FluxRatio", "nan", false, "流量系数: nan 不是有效数字!", "0.7"},
    }, [](CSMManageData& d) {
        // Values that differ from every default are set before each check, so a reset shows up
        // instead of matching an untouched default.
        d.m_strProtectLength = "77.0(m)";
        d.m_strStartP = "0.77(MPa)";
        d.m_strFluxRatio = "0.77";
    });
    EXPECT_EQ(CSMManageData().Form()->Caption(), "水幕");

    // On the result code and on the 61x codes, the form's edits and choices are expected to leave
    // every member at its default, even for a value such as 0.62 that code 601 accepts.
    for (int code : {602, 611, 612}) {
        auto data = CreateData(code);
        auto& r = static_cast<CSMManageData&>(*data);
        r.m_nManageType = code;
        r.Form()->CheckEdit(r, "ProtectLength", "0");
        r.Form()->CheckEdit(r, "FluxRatio", "0.62");
        r.Form()->ChooseItem(r, "ProtectPurpose", 1);
        r.Form()->ChooseItem(r, "Diameter", 0);
        EXPECT_EQ(r.m_strProtectLength, "10.0(m)") << code;
        EXPECT_EQ(r.m_strFluxRatio, "0.7") << code;
        EXPECT_EQ(r.m_nProtectPurpose, 0) << code;
        EXPECT_EQ(r.m_nDesignIntensity, 0) << code;
        EXPECT_EQ(r.m_nDiameter, 2) << code;
    }
}

TEST(SM, FormFieldsAndPurposePreset) {
    CSMManageData d;
    const FormDescription& form = *d.Form();
    std::vector<std::string> keys, labels;
    for (const auto& f : form.Fields()) {
        keys.push_back(f.key);
        labels.push_back(f.label);
        // Every form field must have a key in the key table and must be enabled on a new object.
        EXPECT_GE(d.FindKey(f.key), 0) << f.key;
        EXPECT_TRUE(form.IsEnabled(d, f.key));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ProtectPurpose", "DesignIntensity", "Diameter", "MaxV",
                                              "ProtectLength", "StartP", "FluxRatio", "strMaterial"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"防护目的:", "设计强度:", "出口直径:", "控制流速:", "保护长度:",
                                                "末端压力:", "流量系数:", "管道材质:"}));
    const auto& fields = form.Fields();
    EXPECT_EQ(fields[0].items, (std::vector<std::string>{"保护作用或配合防火幕和防火卷帘进行防火隔断",
                                                         "舞台口、面积超过3平方米的洞口及防火水幕带"}));
    EXPECT_EQ(fields[1].items, (std::vector<std::string>{"0.5升/秒.米", "2升/秒.米"}));
    EXPECT_EQ(fields[2].items,
              (std::vector<std::string>{"6(mm)", "8(mm)", "10(mm)", "12.7(mm)", "16(mm)", "19(mm)"}));
    // The default indexes select the 10 mm outlet (index 2) and 3.5 m/s (index 4).
    EXPECT_EQ(fields[2].items[static_cast<size_t>(d.m_nDiameter)], "10(mm)");
    EXPECT_EQ(fields[3].items[static_cast<size_t>(d.m_nMaxV)], "3.5(m/s)");

    // The second purpose selects "2升/秒.米", the first "0.5升/秒.米".
    form.ChooseItem(d, "ProtectPurpose", 1);
    EXPECT_EQ(d.m_nProtectPurpose, 1);
    EXPECT_EQ(fields[1].items[static_cast<size_t>(d.m_nDesignIntensity)], "2升/秒.米");
    form.ChooseItem(d, "ProtectPurpose", 0);
    EXPECT_EQ(d.m_nDesignIntensity, 0);
    // Index 2 for the purpose and index 6 for the six outlet items are out of range and are
    // ignored, so the previous values 0 and 2 stay.
    form.ChooseItem(d, "ProtectPurpose", 2);
    form.ChooseItem(d, "Diameter", 6);
    EXPECT_EQ(d.m_nProtectPurpose, 0);
    EXPECT_EQ(d.m_nDiameter, 2);
    form.ChooseItem(d, "Diameter", 3);
    EXPECT_EQ(d.m_nDiameter, 3);
    // The input code 601 shades from column 4 on, and the result code 612 from column 0.
    EXPECT_EQ(d.FirstShadedColumn(601), 4);
    EXPECT_EQ(d.FirstShadedColumn(612), 0);
}

TEST(SM, ReportLinesAndWordParagraphs) {
    CSMManageData d;
    d.m_strSystemName = "舞台口水幕";
    d.Form()->ChooseItem(d, "ProtectPurpose", 1);
    d.Form()->ChooseItem(d, "Diameter", 3);
    // The typed "18" is stored as "18.0(m)", which is the text the report then shows.
    d.Form()->CheckEdit(d, "ProtectLength", "18");
    auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(ItemsOf(lines[0]), (ReportItems{{"系统名称:舞台口水幕", 0}}));
    EXPECT_EQ(ItemsOf(lines[1]), (ReportItems{{"防护目的:舞台口、面积超过3平方米的洞口及防火水幕带", 0}}));
    // The second number of each item is a column offset: 0, 13 and 26 across a line.
    EXPECT_EQ(ItemsOf(lines[2]), (ReportItems{{"设计强度:2升/秒.米", 0}, {"保护长度:18.0(m)", 13}}));
    EXPECT_EQ(ItemsOf(lines[3]), (ReportItems{{"控制流速:3.5(m/s)", 0}, {"管道材质:普通镀锌钢管", 13}}));
    EXPECT_EQ(ItemsOf(lines[4]),
              (ReportItems{{"末端压力:0.05(MPa)", 0}, {"出口直径:12.7(mm)", 13}, {"流量系数:0.7", 26}}));

    auto word = d.WordParagraphs();
    ASSERT_EQ(word.size(), 5u);
    // In the paragraphs, labels and values are separate items, and the value items carry 1 where
    // labels and the two-space separators carry 0.
    EXPECT_EQ(ItemsOf(word[4]), (ReportItems{{"末端压力:", 0}, {"0.05(MPa)", 1}, {"  ", 0}, {"出口直径:", 0},
                                             {"12.7(mm)", 1}, {"  ", 0}, {"流量系数:", 0}, {"0.7", 1}}));
}

TEST(SM, ComputeProducesAResultSystem) {
    Project p;
    // AddSystem returns the new system's id, and Compute returns the id of the result system it
    // creates, with 0 on failure.
    int id = p.AddSystem(601);
    auto& d = static_cast<CSMManageData&>(*p.Find(id)->data);
    SegmentRow r;
    r.row = 2;
    r.cells.Set(1, "1");
    r.cells.Set(2, "2");
    r.cells.Set(3, "2");
    r.cells.Set(7, "16");
    d.m_inputRows = {r};
    std::string error;
    int result = p.Compute(false, error);
    ASSERT_NE(result, 0) << error;
    const auto& res = static_cast<const CSMManageData&>(*p.Find(result)->data);
    // The input code 601 yields result code 602, with the 16 result columns.
    EXPECT_EQ(res.m_nManageType, 602);
    EXPECT_EQ(res.ColumnCount(), 16);
    ASSERT_EQ(res.m_resultRows.size(), 1u);
    // The single result row is numbered 1, although its input row was numbered 2.
    EXPECT_EQ(res.m_resultRows[0].row, 1);
    // A 16 mm outlet at 0.05 MPa gives 1.39329 l/s, shown as "1.39".
    EXPECT_EQ(res.m_resultRows[0].cells[kQ], "1.39");
    EXPECT_EQ(res.m_resultRows[0].cells[kOutlet], "16.0");
}
