// The older cold- and hot-water editions (2001 review draft and GBJ15-88):
// one segment of each by hand, their design flows, checks, form fields,
// presets and report headings; and, over all six supply editions, that the
// row checks and the network they share behave alike in every one of them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "compute_fixture.h"
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/rs/rs_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/vgs/vgs_manage_data.h"
#include "network/supply_flow.h"
#include "project/form_description.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// A raw system of family D with `rows`, the material and list choices.
template <class D>
std::unique_ptr<CManageData> SystemOf(const std::vector<R>& rows, const char* material,
                                      std::initializer_list<std::pair<const char*, int>> choices = {}) {
    auto d = std::make_unique<D>();
    d->m_strMaterial = material;
    d->AfterRead();
    for (const auto& [key, index] : choices) d->Form()->ChooseItem(*d, key, index);
    for (const R& r : rows) {
        SegmentRow s;
        s.row = r.row;
        for (size_t c = 0; c < r.cells.size(); ++c) s.cells.Set(c + 1, r.cells[c]);
        d->m_inputRows.push_back(s);
    }
    return d;
}

// Unit head loss by Hazen-Williams as the codes write it: i = 105·C^−1.85·d^−4.87·q^1.85
// (kPa/m, q in m³/s, d in m), × 0.1 for metres of water and × 0.01 for MPa.
double HazenWilliams(double qLs, double djMm, double c) {
    return 105 * std::pow(c, -1.85) * std::pow(djMm / 1000, -4.87) * std::pow(qLs / 1000, 1.85) * 0.1 * 0.01;
}

}  // namespace

// ---------------------------------------------------------------------------
// One segment of each edition by hand.

TEST(SupplyEditions, DraftColdSegmentByHand) {
    // "普通住宅Ⅰ" (Nb 643, β 0.00313, mo 0.0405), N = 643, 10 m of galvanised DN 50.
    auto d = SystemOf<CGS2ManageData>({{1, {"1", "2", "643", "10", "50"}}}, "普通镀锌钢管");
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    // U = (1 + 0.00313·642^(1/3)) / √643 = (1 + 0.00313·8.6269)/25.3574 = 0.040501
    const double u = (1 + 0.00313 * std::cbrt(642.0)) / std::sqrt(643.0);
    EXPECT_NEAR(u, 0.040501, 1e-6);
    const double q = 0.2 * u * 643;  // 5.2084 L/s
    EXPECT_EQ(r.cells[3], "643.00");
    EXPECT_EQ(r.cells[4], "5.21");
    EXPECT_EQ(r.cells[5], "50");
    // Galvanised DN 50 computes with its calc inner 52.00 mm: v = q/52²·1273.24 = 2.45 m/s.
    EXPECT_NEAR(Cell(r, 6), q / 52 * (1273.2396 / 52), 0.006);
    EXPECT_EQ(r.cells[6], "2.45");
    const double i = HazenWilliams(q, 52, 100);
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_EQ(r.cells[8], "10.00");
    EXPECT_NEAR(Cell(r, 9), i * 10, 6e-5);
    EXPECT_EQ(r.cells[10], "0.0500");
    EXPECT_NEAR(Cell(r, 11), 0.05 + i * 10, 6e-5);
    EXPECT_EQ(d->m_resultRows[0].cells.Width(), 11u);
}

TEST(SupplyEditions, DraftBoundaryUnitsAreAWholeNumber) {
    // N = 12.5 lies above a boundary of 12 (U = mo) but below 12.7 (the
    // formula): a stored "12.7" reads as 12, as the form shows it.
    auto flowWith = [](auto make, const char* boundary) {
        auto d = make();
        d->SetKeyText(static_cast<size_t>(d->FindKey("SperateN")), boundary);
        return RunCompute(*d) == "" ? std::string(d->m_resultRows[0].cells[4]) : std::string("failed");
    };
    const std::vector<R> rows{{1, {"1", "2", "12.5", "10", "50"}}};
    auto cold = [&] { return SystemOf<CGS2ManageData>(rows, "普通镀锌钢管"); };
    auto hot = [&] { return SystemOf<CRSManageData>({{1, {"1", "2", "12.5", "10"}}}, "铜管"); };
    // Cold, "普通住宅Ⅰ" (β 0.00313, mo 0.0405): above the boundary q = 0.2·0.0405·12.5 = 0.10 L/s;
    // below it (1 + 0.00313·11.5^⅓)/√12.5 = 0.28484, q = 0.2·0.28484·12.5 = 0.71 L/s.
    EXPECT_EQ(flowWith(cold, "12"), "0.10");
    EXPECT_EQ(flowWith(cold, "12.7"), "0.10");
    EXPECT_EQ(flowWith(cold, "13"), "0.71");
    EXPECT_EQ(flowWith(hot, "12.7"), flowWith(hot, "12"));
    EXPECT_NE(flowWith(hot, "12.7"), flowWith(hot, "13"));
}

TEST(SupplyEditions, GbjColdSegmentByHand) {
    // "住宅2" (α 1.02, K 0.0045), N = 4: q = 0.2·1.02·2 + 0.0045·4 = 0.426 L/s (cap 0.8).
    auto d = SystemOf<CVGSManageData>({{1, {"1", "2", "4", "5", "25"}}}, "普通镀锌钢管", {{"Name", 1}});
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.cells[3], "4.0");
    EXPECT_EQ(r.cells[4], "0.43");
    // DN 25, calc inner 26.00: v = 0.426/26²·1273.24 = 0.8024 m/s, below 1.2, so
    // i = 0.000912·v²/D^1.3·(1 + 0.867/v)^0.3 (m/m) × 0.01.
    const double v = 0.426 / 26 * (1273.2396 / 26);
    EXPECT_NEAR(v, 0.8024, 1e-4);
    const double i = 0.000912 * v * v / std::pow(0.026, 1.3) * std::pow(1 + 0.867 / v, 0.3) * 0.01;
    EXPECT_NEAR(Cell(r, 6), v, 0.006);
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_EQ(r.cells[9], "1.02");
    EXPECT_EQ(r.cells[10], "0.0045");
    EXPECT_NEAR(Cell(r, 11), i * 5, 6e-5);
    EXPECT_NEAR(Cell(r, 13), 0.05 + i * 5, 6e-5);
}

TEST(SupplyEditions, DraftHotSegmentByHand) {
    // Building 8 (Nb 1000, β 0.0373), N = 10, 12 m of copper, sized by H1.
    auto d = SystemOf<CRSManageData>({{1, {"1", "2", "10", "12"}}}, "铜管");
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    // U = (1 + 0.0373·9^(1/3))/√10 = 1.077588/3.162278 = 0.340763; q = 0.2·U·10 = 0.6815 L/s
    const double q = 0.2 * (1 + 0.0373 * std::cbrt(9.0)) / std::sqrt(10.0) * 10;
    EXPECT_NEAR(q, 0.6815, 1e-4);
    EXPECT_EQ(r.cells[4], "0.68");
    // H1: DN15-20 at 1.0 m/s need 1000·√(0.0006815·1.27324/1.0) = 29.46 mm > 20.2;
    // DN25-40 at 1.2 m/s need 26.89 mm > 26.2 (DN25), < 32.6: DN32.
    EXPECT_EQ(r.cells[5], "32");
    EXPECT_NEAR(Cell(r, 6), q / 32.6 * (1273.2396 / 32.6), 0.006);
    const double i = HazenWilliams(q, 32.6, 130);
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_NEAR(Cell(r, 11), 0.05 + 12 * i, 6e-5);
}

TEST(SupplyEditions, GbjHotSegmentByHandOnGalvanisedSteel) {
    // "住宅1" (α 1.05, K 0.005), N = 100: q = 0.2·1.05·10 + 0.005·100 = 2.6 L/s (cap 20).
    auto d = SystemOf<CRS2ManageData>({{1, {"1", "2", "100", "8", "50"}}}, "普通镀锌钢管", {{"Name", 0}});
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.cells[4], "2.60");
    // Hot-water diameter of galvanised DN 50: inner 53.00 − 3.0 = 50.0 mm; v = 2.6/50²·1273.24 = 1.3242,
    // at least 0.44: i = 0.01·0.0010524·v²/dj^1.3 with dj in metres.
    const double v = 2.6 / 50 * (1273.2396 / 50);
    const double i = 0.01 * 0.0010524 * v * v / std::pow(0.050, 1.3);
    EXPECT_EQ(r.cells[6], "1.32");
    EXPECT_NEAR(Cell(r, 7), i, 6e-6);
    EXPECT_NEAR(Cell(r, 9), 8 * i, 6e-5);
    // Other materials keep Hazen-Williams: copper DN 50 (51.0 mm, C 130).
    auto c = SystemOf<CRS2ManageData>({{1, {"1", "2", "100", "8", "50"}}}, "铜管", {{"Name", 0}});
    ASSERT_EQ(RunCompute(*c), "");
    EXPECT_NEAR(Cell(c->m_resultRows[0], 7), HazenWilliams(2.6, 51, 130), 6e-6);
}

// ---------------------------------------------------------------------------
// Design flows and the older losses at their edges.

TEST(SupplyEditions, DesignFlowEdges) {
    struct Case {
        const char* what;
        double got, expected;
    };
    const double u643 = (1 + 0.00313 * std::pow(642.0, 0.3333333333333333)) / std::sqrt(643.0);
    const double u1000 = (1 + 0.0373 * std::pow(999.0, 0.3333333333333333)) / std::sqrt(1000.0);
    const Case cases[] = {
        {"draft N at the boundary keeps the formula", DraftDesignFlow(643, 643, 0.00313, 0.0405), 0.2 * u643 * 643},
        {"the formula meets mo at the boundary", u643, 0.0405},
        {"draft N above the boundary takes mo", DraftDesignFlow(644, 643, 0.00313, 0.0405), 0.2 * 0.0405 * 644},
        {"draft N = 1: U = 1", DraftDesignFlow(1, 643, 0.00313, 0.0405), 0.2},
        {"draft N below 1: the cap", DraftDesignFlow(0.5, 643, 0.00313, 0.0405), 0.1},
        {"draft building 8, N = 1000", DraftDesignFlow(1000, 1000, 0.0373, 0.0434), 0.2 * u1000 * 1000},
        {"draft building 8, N = 1001", DraftDesignFlow(1001, 1000, 0.0373, 0.0434), 0.2 * 0.0434 * 1001},
        {"draft mo above 1 is capped", DraftDesignFlow(200, 100, 0.0091, 1.042), 40},
        {"GBJ 住宅2, N = 4", SquareRootDesignFlow(4, 1.02, 0.0045), 0.426},
        {"GBJ 住宅1, N = 100", SquareRootDesignFlow(100, 1.05, 0.005), 2.6},
        {"GBJ hostel, N = 4: 1.0 capped at 0.8", SquareRootDesignFlow(4, 2.5, 0), 0.8},
        {"older steel at 0.44 m/s uses the 0.0010524 formula", OlderHotSteelLoss(0.44, 20),
         0.01 * 0.0010524 * 0.44 * 0.44 / std::pow(0.02, 1.3)},
        {"older steel below 0.44 m/s", OlderHotSteelLoss(0.3, 20),
         0.01 * 0.000897 * 0.09 / std::pow(0.02, 1.3) * std::pow(1 + 0.3187 / 0.3, 0.3)},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4 * std::max(1.0, c.expected)) << c.what;
    // GBJ15-88 cold water on galvanised steel at exactly 1.2 m/s takes the 0.00107 formula.
    CPipeCatalogue catalogue;
    ASSERT_TRUE(catalogue.SelectMaterial("普通镀锌钢管"));
    EXPECT_DOUBLE_EQ(catalogue.HeadLossClassic(0.5, 1.2, 26), 0.00107 * 1.44 / std::pow(0.026, 1.3));

    // Through the calculation: the second GBJ formula and the flush valves of the draft.
    auto fixed = SystemOf<CVGSManageData>({{1, {"1", "2", "4", "5"}}}, "普通镀锌钢管", {{"Formula", 1}});
    ASSERT_EQ(RunCompute(*fixed), "");
    EXPECT_EQ(fixed->m_resultRows[0].cells[4], "0.80");  // 0.2·2 + 1.2 = 1.6 > 0.8
    EXPECT_EQ(fixed->m_resultRows[0].cells.Width(), 11u);  // no α and K columns
    // Flush valves: a blank flag adds 1.1 L/s, a 1 does not. N = 4: U = (1 + 0.00313·3^(1/3))/2.
    const double q4 = 0.2 * (1 + 0.00313 * std::cbrt(3.0)) / 2 * 4;
    for (const char* flag : {"", "0", "1"}) {
        auto valves = SystemOf<CGS2ManageData>({{1, {"1", "2", "4", "5", "", "", flag}}}, "普通镀锌钢管",
                                               {{"CalType", 1}});
        ASSERT_EQ(RunCompute(*valves), "");
        EXPECT_EQ(valves->m_resultRows[0].cells[4], Format("%0.2f", *flag == '1' ? q4 : q4 + 1.1)) << flag;
    }
}

TEST(SupplyEditions, GbjColdWeighsRowCoefficientsOverTheSubtree) {
    // Row 1 types α 1.0 and K 0.01; row 2 leaves them blank (the form's 1.10 and
    // 0.0050). Segment 2-3 serves both: α = (1.0·2 + 1.1·2)/4 = 1.05,
    // K = (0.01·2 + 0.005·2)/4 = 0.0075; q = 0.2·1.05·2 + 0.0075·4 = 0.45 L/s.
    auto d = SystemOf<CVGSManageData>({{1, {"1", "2", "2", "3", "", "", "1.0", "0.01"}}, {2, {"2", "3", "2", "3"}}},
                                      "普通镀锌钢管");
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = ResultOf(*d, "2", "3");
    EXPECT_EQ(r.cells[9], "1.05");
    EXPECT_EQ(r.cells[10], "0.0075");
    EXPECT_EQ(r.cells[4], "0.45");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[10], "0.01");
}

// ---------------------------------------------------------------------------
// Row and form checks, messages and formats.

TEST(SupplyEditions, CalculationChecksAndTheirMessages) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CManageData>()> make;
        const char* message;
    };
    auto gbj = [](std::vector<R> rows, const char* a = nullptr) {
        return [rows, a] {
            auto d = SystemOf<CVGSManageData>(rows, "普通镀锌钢管");
            if (a) static_cast<CVGSManageData&>(*d).m_strAEdit = a;
            return d;
        };
    };
    const Case cases[] = {
        {"GBJ form α 0 stops before any row", gbj({{3, {"1", "1", "2", "3"}}}, "0"), "α值= 0.00 不能小等于零!"},
        {"GBJ row α negative", gbj({{3, {"1", "2", "2", "3", "", "", "-1"}}}), "第 3 行: α值= -1.00 不能小于零!"},
        {"GBJ row K negative", gbj({{3, {"1", "2", "2", "3", "", "", "", "-0.001"}}}),
         "第 3 行: Κ值= -0.0010 不能小于零!"},
        {"GBJ negative N", gbj({{3, {"1", "2", "-2", "3"}}}), "第 3 行: 当量= -2.00 不能小于零!"},
        {"GBJ negative length before the size", gbj({{3, {"1", "2", "2", "-3", "30"}}}),
         "第 3 行: 管长= -3.00 不能小于零!"},
        {"draft unknown size",
         [] { return SystemOf<CGS2ManageData>({{2, {"1", "2", "2", "3", "30"}}}, "普通镀锌钢管"); },
         "普通镀锌钢管:第 2 行中管径(DN) = 30 无此规格!"},
        {"draft hot heat loss needs a length",
         [] { return SystemOf<CRSManageData>({{1, {"1", "2", "2", "0"}}}, "铜管", {{"CalType", 1}}); },
         "第 1 行: 管长= 0.00 不能小等于零!"},
        {"draft hot hydraulics takes no length",
         [] { return SystemOf<CRSManageData>({{1, {"1", "2", "2", "0"}}}, "铜管"); }, ""},
        {"GBJ hot insulation of 1 on every row leaves nothing to share",
         [] {
             return SystemOf<CRS2ManageData>({{1, {"1", "2", "2", "3", "", "", "1"}}}, "铜管", {{"CalType", 1}});
         },
         "保温系数全部为 1 时管网没有热损失, 不能计算温降和循环流量!"},
        {"GBJ hot insulation above 1",
         [] {
             return SystemOf<CRS2ManageData>({{1, {"1", "2", "2", "3", "", "", "1.2"}}}, "铜管", {{"CalType", 1}});
         },
         "第 1 行: 保温系数 = 1.20 应大于等于零且不大于 1!"},
        {"a zero load at an end", [] { return SystemOf<CRS2ManageData>({{4, {"1", "2", "0", "3"}}}, "铜管"); },
         "第 4 行: 支管末端当量不能为零!"},
    };
    for (const Case& c : cases) {
        auto d = c.make();
        EXPECT_EQ(RunCompute(*d), c.message) << c.what;
        EXPECT_EQ(d->m_resultRows.empty(), *c.message != '\0') << c.what;
    }
}

TEST(SupplyEditions, HeatLossOfASingleRunEndsAtTheLowestTemperature) {
    // One run of two segments: the far end reaches t_min and so does its check
    // temperature, since the circulation flow carries exactly the run's loss.
    for (int family : {301, 321}) {
        auto d = family == 301 ? SystemOf<CRSManageData>({{1, {"1", "2", "2", "12"}}, {2, {"2", "3", "2", "6"}}},
                                                         "铜管", {{"CalType", 1}})
                               : SystemOf<CRS2ManageData>({{1, {"1", "2", "2", "12"}}, {2, {"2", "3", "2", "6"}}},
                                                          "铜管", {{"CalType", 1}});
        ASSERT_EQ(RunCompute(*d), "") << family;
        const SegmentRow& far = ResultOf(*d, "1", "2");
        const SegmentRow& root = ResultOf(*d, "2", "3");
        EXPECT_EQ(root.cells[7], "60.0") << family;
        EXPECT_EQ(far.cells[8], "50.0") << family;
        EXPECT_EQ(root.cells[16], "60.0") << family;
        EXPECT_EQ(far.cells[17], "50.0") << family;
        // Σ W of the root carries the far segment's loss; q_x = ΣW/((60 − 50)·4.19).
        EXPECT_NEAR(Cell(root, 14), Cell(root, 13) + Cell(far, 13), 0.15) << family;
        EXPECT_NEAR(Cell(root, 15), Cell(root, 14) / 41.9, 0.06) << family;
    }
}

TEST(SupplyEditions, FormChecksFormatsAndResets) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CManageData>()> make;
        const char* key;
        const char* typed;
        const char* message;  // "" accepted
        const char* stored;
    };
    auto draftCold = [] { return SystemOf<CGS2ManageData>({}, "普通镀锌钢管"); };
    auto gbjCold = [] { return SystemOf<CVGSManageData>({}, "普通镀锌钢管"); };
    auto draftHot = [] { return SystemOf<CRSManageData>({}, "铜管", {{"CalType", 1}}); };
    auto gbjHot = [] { return SystemOf<CRS2ManageData>({}, "铜管", {{"CalType", 1}}); };
    const Case cases[] = {
        {"β trailing zeros", draftCold, "B", "0.019200", "", "0.0192"},
        {"β negative", draftCold, "B", "-0.1", "β值:不能小于零!", "0.00313"},
        {"mo negative", draftCold, "Mo", "-1", "mo 值:不能小等于零!", "0.0405"},
        {"mo four decimals on the cold form", draftCold, "Mo", "0.04345", "", "0.0435"},
        {"boundary negative", draftCold, "SperateN", "-5", "分界当量:不能小于零!", "643"},
        {"boundary whole", draftCold, "SperateN", "12.7", "", "12"},
        {"GBJ α 1.100", gbjCold, "AEdit", "1.100", "", "1.10"},
        {"GBJ α 2", gbjCold, "AEdit", "2", "", "2.0"},
        {"GBJ α 3", gbjCold, "AEdit", "3", "", "3.0"},
        {"GBJ α 1.05", gbjCold, "AEdit", "1.05", "", "1.05"},
        {"GBJ α 0", gbjCold, "AEdit", "0", "α :不能小等于零!", "1.10"},
        {"GBJ K 0", gbjCold, "KEdit", "0", "", "0"},
        {"GBJ K four decimals", gbjCold, "KEdit", "0.0045", "", "0.0045"},
        {"GBJ K negative", gbjCold, "KEdit", "-1", "K 值:不能小于零!", "0.0050"},
        {"hot mo five decimals", draftHot, "Mo", "0.043400", "", "0.0434"},
        {"hot supply temperature 80", draftHot, "MaxTemp", "80", "最高水温: 50℃ - 75℃ ", "60℃"},
        {"hot supply temperature 65", draftHot, "MaxTemp", "65.8", "", "65℃"},
        {"hot lowest temperature 39", draftHot, "MinTemp", "39", "回水温度: 40℃ - 75℃ ", "50℃"},
        {"hot insulation 1", draftHot, "KeepRatio", "1", "", "1."},
        {"hot insulation 0.75", draftHot, "KeepRatio", "0.750", "", "0.75"},
        {"hot insulation 1.2", draftHot, "KeepRatio", "1.2", "保温系数: 0 - 1 ", "0.7"},
        {"hot air 41", gbjHot, "EnvTemp", "41", "环境温度: 0℃ - 40℃ ", "20℃"},
        {"hot air 5", gbjHot, "EnvTemp", "5", "", "5℃"},
        {"hot GBJ α 2", gbjHot, "A", "2", "", "2.0"},
        {"hot GBJ α 1.1", gbjHot, "A", "1.1", "", "1.10"},
        {"hot GBJ α negative: the hostel's 2.5", gbjHot, "A", "-1", "α :不能小等于零!", "2.5"},
        {"hot GBJ K 0", gbjHot, "K", "0.00", "", "0"},
    };
    for (const Case& c : cases) {
        auto d = c.make();
        FieldCheck check = d->Form()->CheckEdit(*d, c.key, c.typed);
        EXPECT_EQ(check.accepted, *c.message == '\0') << c.what;
        EXPECT_EQ(check.message, c.message) << c.what;
        EXPECT_EQ(d->GetKeyText(static_cast<size_t>(d->FindKey(c.key))), c.stored) << c.what;
    }
    // A result system takes no edits.
    CRSManageData result;
    result.m_nManageType = 302;
    EXPECT_TRUE(result.Form()->CheckEdit(result, "MaxTemp", "80").accepted);
    EXPECT_EQ(result.m_strMaxTemp, "60℃");
    EXPECT_EQ(CGS2ManageData().Form()->Caption(), "给水");
    EXPECT_EQ(CVGSManageData().Form()->Caption(), "给水");
    EXPECT_EQ(CRSManageData().Form()->Caption(), "热水");
    EXPECT_EQ(CRS2ManageData().Form()->Caption(), "热水");
}

TEST(SupplyEditions, PresetsAndEnabling) {
    CGS2ManageData cold;
    cold.Form()->ChooseItem(cold, "Name", 8);
    EXPECT_EQ(cold.m_strSperateN + " " + cold.m_strB + " " + cold.m_strMo, "1000 0.0373 0.0434");
    // The flush-valve note shows with its formula on raw data only.
    EXPECT_FALSE(cold.Form()->IsVisible(cold, "ValveNote"));
    cold.Form()->ChooseItem(cold, "CalType", 1);
    EXPECT_TRUE(cold.Form()->IsVisible(cold, "ValveNote"));
    EXPECT_EQ(cold.ColumnCount(), 8);
    cold.m_nManageType = 122;
    EXPECT_FALSE(cold.Form()->IsVisible(cold, "ValveNote"));
    EXPECT_EQ(cold.Form()->Fields()[5].text, "      注:自闭冲洗阀当量=0.5");
    CRSManageData hot;
    hot.Form()->ChooseItem(hot, "Name", 4);
    EXPECT_EQ(hot.m_strSperateN + " " + hot.m_strB + " " + hot.m_strMo, "100 0.0091 1.042");
    EXPECT_FALSE(hot.Form()->IsEnabled(hot, "MaxTemp"));
    hot.Form()->ChooseItem(hot, "CalType", 1);
    EXPECT_TRUE(hot.Form()->IsEnabled(hot, "MaxTemp"));
    EXPECT_EQ(hot.ColumnCount(), 9);

    CVGSManageData gbj;
    gbj.Form()->ChooseItem(gbj, "Name", 3);  // "高级住宅和别墅"
    EXPECT_EQ(gbj.m_strAEdit + " " + gbj.m_strKEdit, "1.10 0.0050");
    gbj.Form()->ChooseItem(gbj, "Name", 9);
    EXPECT_EQ(gbj.m_strAEdit + " " + gbj.m_strKEdit, "2.5 0");
    gbj.Form()->ChooseItem(gbj, "Formula", 1);
    EXPECT_FALSE(gbj.Form()->IsEnabled(gbj, "AEdit"));
    EXPECT_EQ(gbj.ColumnCount(), 7);
    // The hot-water list has no "高级住宅和别墅": its index 3 is the nursery.
    CRS2ManageData hotGbj;
    hotGbj.Form()->ChooseItem(hotGbj, "Name", 3);
    EXPECT_EQ(hotGbj.m_strA + " " + hotGbj.m_strK, "1.2 0");
    hotGbj.Form()->ChooseItem(hotGbj, "Name", 10);  // out of range: nothing changes
    EXPECT_EQ(hotGbj.m_nName, 3);
    hotGbj.Form()->ChooseItem(hotGbj, "strMaterial", 8);
    EXPECT_EQ(hotGbj.m_strMaterial, "普通镀锌钢管");
}

TEST(SupplyEditions, ReportHeadingLines) {
    auto text = [](const std::vector<ReportLine>& lines) {
        std::string s;
        for (const ReportLine& l : lines) {
            for (const ReportItem& it : l) s += Format("%d|", it.offset) + it.text + ";";
            s += "\n";
        }
        return s;
    };
    CGS2ManageData draftCold;
    draftCold.m_strSystemName = "A";
    EXPECT_EQ(text(draftCold.ReportLines()),
              "0|系统名称:A;\n0|建筑名称:普通住宅Ⅰ;24|计算类型:非自闭冲洗阀公式;\n"
              "0|分界当量:643;12|β    值:0.00313;24|mo    值:0.0405;\n"
              "0|控制流速:DN15-DN20≤1.2m/s DN25-DN40≤1.5m/s DN50-DN70≤1.8m/s DN80-≤2.0m/s;\n"
              "0|管道材质:给水塑料管(UPVC)0.6MPa;24|末端压力:0.050(MPa);\n");
    CVGSManageData gbjCold;
    gbjCold.m_strSystemName = "B";
    EXPECT_EQ(text(gbjCold.ReportLines()),
              "0|系统名称:B;\n0|建筑名称:住宅3(有大便器、洗脸盆、淋浴设备和热水供应);28|计算公式:Qg=α0.2sqrt(Ng)+KNg;\n"
              "0|α    值:1.10;18|κ    值:0.0050;\n"
              "0|控制流速:DN15-DN20≤1.2m/s DN25-DN40≤1.5m/s DN50-DN70≤1.8m/s DN80-≤2.0m/s;\n"
              "0|管道材质:给水塑料管(UPVC)0.6MPa;18|末端压力:0.050(MPa);\n");
    gbjCold.m_nName = 6;
    gbjCold.m_nFormula = 1;
    EXPECT_EQ(gbjCold.ReportLines()[1][1].offset, 18);
    EXPECT_EQ(gbjCold.ReportLines().size(), 4u);
    CRSManageData draftHot;
    draftHot.m_strSystemName = "C";
    draftHot.m_nCalType = 1;
    EXPECT_EQ(text(draftHot.ReportLines()),
              "0|系统名称:C;\n0|建筑名称:宾馆客房、高级病房、疗养院;30|计算方式:管网热损失计算;\n"
              "0|分界当量:1000;10|β    值:0.0373;20|mo    值:0.0434;30|管道材质:铜管;\n"
              "0|控制流速:DN15-DN20≤1m/s DN25-DN40≤1.2m/s DN50-≤1.6m/s;30|末端压力:0.050(MPa);\n"
              "0|最高水温:60℃;10|最低水温:50℃;20|保温系数:0.7;30|环境温度:20℃;\n");
    CRS2ManageData gbjHot;
    gbjHot.m_strSystemName = "D";
    EXPECT_EQ(text(gbjHot.ReportLines()),
              "0|系统名称:D;\n0|建筑名称:集体宿舍、旅馆、招待所、宾馆;30|计算方式:管网水力计算;\n"
              "0|α    值:2.5;10|κ    值:0;30|管道材质:铜管;\n"
              "0|控制流速:DN15-DN20≤1m/s DN25-DN40≤1.2m/s DN50-≤1.6m/s;30|末端压力:0.050(MPa);\n");
    // Word: labels plain, values bold, the same items.
    const auto word = gbjHot.WordParagraphs();
    ASSERT_EQ(word.size(), 4u);
    EXPECT_EQ(word[2][0].text, "α    值:");
    EXPECT_FALSE(word[2][0].bold);
    EXPECT_EQ(word[2][1].text, "2.5");
    EXPECT_TRUE(word[2][1].bold);
    EXPECT_EQ(draftHot.WordParagraphs().size(), 5u);
}

// ---------------------------------------------------------------------------
// What all six supply editions share: a row check, the network and the
// pressures it carries are written once, so they behave alike in every one.

TEST(SupplyEditions, EverySupplyEditionSharesRowChecksAndThePressureNetwork) {
    struct Edition {
        const char* what;
        std::function<std::unique_ptr<CManageData>(const std::vector<R>&)> make;
        int back;  // result column of the back pressure
    };
    const Edition editions[] = {
        {"cold GB50015-2003", [](const auto& rows) { return SystemOf<CGS3ManageData>(rows, "铝塑复合管", {{"Name", 3}}); },
         12},
        {"cold 2001 draft", [](const auto& rows) { return SystemOf<CGS2ManageData>(rows, "铝塑复合管"); }, 11},
        {"cold GBJ15-88", [](const auto& rows) { return SystemOf<CVGSManageData>(rows, "铝塑复合管"); }, 13},
        {"hot GB50015-2003", [](const auto& rows) { return SystemOf<CRS3ManageData>(rows, "铝塑复合管"); }, 12},
        {"hot 2001 draft", [](const auto& rows) { return SystemOf<CRSManageData>(rows, "铝塑复合管"); }, 11},
        {"hot GBJ15-88", [](const auto& rows) { return SystemOf<CRS2ManageData>(rows, "铝塑复合管"); }, 11},
    };
    // Main line 1-2, 2-3 (no length), 3-5; a branch 4-2 with a long pipe joins at 2.
    const std::vector<R> network{{1, {"1", "2", "2", "5"}},
                                 {2, {"2", "3", "2", "0"}},
                                 {3, {"3", "5", "3", "3"}},
                                 {5, {"4", "2", "1", "40"}}};
    struct Fault {
        std::vector<R> rows;
        const char* message;
    };
    const Fault faults[] = {
        {{{2, {"1", "2", "2", "5", "", "-1"}}}, "第 2 行: 控制流速= -1.00 不能小于零!"},
        {{{2, {"1", "2", "-2", "5"}}}, "第 2 行: 当量= -2.00 不能小于零!"},
        {{{2, {"1", "2", "2", "-5"}}}, "第 2 行: 管长= -5.00 不能小于零!"},
        {{{2, {"1", "2", "2", "5", "30"}}}, "铝塑复合管:第 2 行中管径(DN) = 30 无此规格!"},
        {{{2, {"1", "2", "2", "5", "", "nan"}}}, "第 2 行: 控制流速= nan 不是有效数字!"},
        {{{1, {"1", "2", "2", "5"}}, {2, {"2", "1", "2", "5"}}}, "第 2 行: 系统中节点 1 构成环路！"},
        {{{1, {"1", "2", "2", "5"}}, {3, {"5", "6", "2", "5"}}}, "第 3 行: 系统中前编号未找到 6 接入节点！"},
    };
    for (const Edition& e : editions) {
        SCOPED_TRACE(e.what);
        for (const Fault& f : faults) EXPECT_EQ(RunCompute(*e.make(f.rows)), f.message);

        auto d = e.make(network);
        ASSERT_EQ(RunCompute(*d), "");
        const SegmentRow& first = ResultOf(*d, "1", "2");
        const SegmentRow& noLength = ResultOf(*d, "2", "3");
        const SegmentRow& root = ResultOf(*d, "3", "5");
        const SegmentRow& branch = ResultOf(*d, "4", "2");
        // Loads add up at the junction.
        EXPECT_EQ(Cell(root, 3), 8);
        // No length: no length, loss or pressures shown; the pressure passes on unchanged.
        EXPECT_EQ(noLength.cells[8], "");
        EXPECT_EQ(noLength.cells[static_cast<size_t>(e.back)], "");
        // The junction passes on the larger requirement of its two incoming runs.
        const std::string_view larger =
            Cell(first, e.back) >= Cell(branch, e.back) ? first.cells[static_cast<size_t>(e.back)]
                                                        : branch.cells[static_cast<size_t>(e.back)];
        EXPECT_EQ(root.cells[static_cast<size_t>(e.back - 1)], larger);
        EXPECT_EQ(first.cells[static_cast<size_t>(e.back - 1)], "0.0500");
        // The branch run is listed after an empty row.
        EXPECT_EQ(d->m_resultRows.back().row, 5);
    }
}
