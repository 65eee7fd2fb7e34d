// Building sewage: design flows, stack tables, horizontal sizing against hand
// calculations, the large-fixture rule, row checks, warnings, the form's
// checks and presets, and the report heading.
#include <gtest/gtest.h>

#include <cmath>

#include "families/ps/ps_manage_data.h"
#include "compute_fixture.h"
#include "project/form_description.h"
#include "project/project.h"
#include "project/vxl_file.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// Each R pairs a grid row number with its cells from column 1 on. The default material is plastic,
// so cast-iron cases must pass the name.
std::unique_ptr<CPSManageData> MakeSystem(std::initializer_list<R> rows, const char* material = "排水塑料管") {
    return MakeSystemOf<CPSManageData>(rows, material);
}

// Partly full flow written out independently: half-angle θ = arccos(1 − 2f),
// A = r²(θ − sinθ·cosθ), P = 2rθ, V = (A/P)^(2/3)·√i/n, Q = A·V·1000.
struct Flow {
    double q, v;
};
Flow HandFlow(double f, double dmm, double n, double i) {
    // The radius is in metres, so dmm/2000 halves the diameter and converts millimetres. At f =
    // 0.5, θ = arccos(0) = π/2, which gives A = πr²/2 (half the circle) and P = πr.
    const double r = dmm / 2000, theta = std::acos(1 - 2 * f);
    const double a = r * r * (theta - std::sin(theta) * std::cos(theta));
    // A/P is the hydraulic radius in Manning's formula. Multiplying by 1000 in the return converts
    // m³/s to l/s.
    const double v = std::pow(a / (2 * r * theta), 2.0 / 3.0) * std::sqrt(i) / n;
    return {a * v * 1000, v};
}

// Checks a shown fill k (3 decimals) and velocity for flow q: C(k − 0.001) ≤ q < C(k).
void ExpectFill(const SegmentRow& r, double q, double dmm, double n, double i) {
    // The bracket means the shown fill is the smallest three-decimal fill that carries q. The
    // 0.0051 tolerance on velocity allows for the two-decimal rounding of the velocity cell.
    const double k = Cell(r, 6);
    EXPECT_GT(HandFlow(k, dmm, n, i).q, q) << r.cells[6];
    EXPECT_LE(HandFlow(k - 0.001, dmm, n, i).q, q) << r.cells[6];
    EXPECT_NEAR(Cell(r, 7), HandFlow(k, dmm, n, i).v, 0.0051);
}

}  // namespace

TEST(PS, DesignFlowFormulaAndCap) {
    // 0.12·1.5·√10 + 2.0 = 0.18·3.16228 + 2.0 = 2.5692, below 0.33·10 = 3.3.
    EXPECT_NEAR(ps::DesignFlow(1.5, 10, 2.0), 2.5692, 5e-5);
    // 0.12·1.5·√4.5 + 2.0 = 2.3818 exceeds 0.33·4.5 = 1.485.
    EXPECT_NEAR(ps::DesignFlow(1.5, 4.5, 2.0), 1.485, 1e-12);
    // 0.12·2.5·√100 + 1.5 = 4.5.
    EXPECT_NEAR(ps::DesignFlow(2.5, 100, 1.5), 4.5, 1e-12);
}

TEST(PS, StackTables) {
    struct Case {
        int material, venting;
        double qp;
        int dn;
    };
    // The arguments are material (0 cast iron, 1 plastic), venting (1 with a dedicated vent stack)
    // and qp. Each bound is exclusive: 2.4999 gives 75 and 2.5 gives 100. A flow at or past the
    // last bound returns −1, for example 10.0 for unvented cast iron.
    const Case cases[] = {
        {0, 0, 0.5, 50},   {0, 0, 1.0, 75},    {0, 0, 2.4999, 75}, {0, 0, 2.5, 100},
        {0, 0, 6.9, 125},  {0, 0, 9.99, 150},  {0, 0, 10.0, -1},
        {0, 1, 0.1, 75},   {0, 1, 5.0, 100},   {0, 1, 13.9, 125},  {0, 1, 24.9, 150}, {0, 1, 25.0, -1},
        {1, 0, 1.19, 50},  {1, 0, 1.2, 75},    {1, 0, 3.0, 90},    {1, 0, 3.8, 110},
        {1, 0, 5.4, 125},  {1, 0, 7.5, 160},   {1, 0, 12.0, -1},
        {1, 1, 9.9, 110},  {1, 1, 10.0, 125},  {1, 1, 27.9, 160},  {1, 1, 28.0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps::StackSize(c.material, c.venting, c.qp), c.dn)
            << c.material << " " << c.venting << " " << c.qp;
    // LargestStackSize returns the biggest size in the same table that StackSize reads.
    EXPECT_EQ(ps::LargestStackSize(0, 0), 150);
    EXPECT_EQ(ps::LargestStackSize(1, 1), 160);
}

TEST(PS, HorizontalRulesAndLargeFixtureRule) {
    // Roughness is indexed by the material list: cast iron 0.013, plastic 0.009, and a third entry
    // 0.014.
    EXPECT_EQ(ps::Roughness(0), 0.013);
    EXPECT_EQ(ps::Roughness(1), 0.009);
    EXPECT_EQ(ps::Roughness(2), 0.014);
    const std::pair<int, double> castIron[] = {{50, 0.035}, {75, 0.025}, {100, 0.020}, {125, 0.015},
                                               {150, 0.010}, {200, 0.008}, {300, 0.008}};
    for (auto [dn, slope] : castIron) EXPECT_EQ(ps::StandardSlope(0, dn), slope) << dn;
    // Plastic uses 0.026 at every size tested. An index past plastic still returns a value, 0.020
    // at DN100.
    EXPECT_EQ(ps::StandardSlope(1, 50), 0.026);
    EXPECT_EQ(ps::StandardSlope(1, 315), 0.026);
    EXPECT_EQ(ps::StandardSlope(5, 100), 0.020);
    // The fill limit switches at 150 mm: 149.9 allows 0.5 and 150 allows 0.6.
    EXPECT_EQ(ps::FillLimit(149.9), 0.5);
    EXPECT_EQ(ps::FillLimit(150), 0.6);

    struct Case {
        int material, dn;
        double qmax;
        int want;
    };
    // Read from these cases, a largest discharge from 1.5 up to 2.5 raises the size to at least
    // 100 (cast iron) or 110 (plastic). Between 2.5 and 3.0 nothing is raised. From 3.0 on the
    // size becomes 150 or 160. A size is never lowered: 160 at 3.0 stays 160, and 100 at 2.0 stays
    // 100. An unsized −1 is raised like any small size.
    const Case cases[] = {
        {0, 75, 1.5, 100}, {1, 75, 1.5, 110}, {1, 90, 2.5, 110}, {0, 100, 2.0, 100},
        {1, 75, 2.6, 75},  {1, 75, 2.99, 75}, {0, 125, 3.0, 150}, {1, 125, 3.0, 160},
        {1, 160, 3.0, 160}, {1, 75, 1.49, 75}, {1, 75, 0, 75},    {0, -1, 2.0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ps::LargeFixtureSize(c.material, c.dn, c.qmax), c.want)
            << c.material << " " << c.dn << " " << c.qmax;
}

TEST(PS, OneStackRowByHand) {
    // Np 10, the system α 1.5 and qmax 2.0 (the defaults), plastic, stack vent only:
    // qp = 2.569 → 75 from the table, raised to 110 by the large-fixture rule.
    auto d = MakeSystem({{1, {"1", "2", "10"}}});
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 1u);
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.row, 1);
    EXPECT_EQ(r.cells[3], "10.00");
    EXPECT_EQ(r.cells[4], "2.57");
    EXPECT_EQ(r.cells[5], "110");
    // A stack row leaves fill, velocity and slope empty, since only horizontal rows are checked
    // hydraulically.
    for (int c : {6, 7, 8}) EXPECT_EQ(r.cells[c], "") << c;
    // The raise to 110 is silent: no warning is set.
    EXPECT_EQ(d->ComputeWarning(), "");

    // Np 4.5: the flow is capped to 0.33·4.5 = 1.485.
    auto e = MakeSystem({{1, {"1", "2", "4.5"}}});
    ASSERT_EQ(RunCompute(*e), "");
    // The 0.0051 tolerance accepts 1.485 whichever way the two-decimal cell rounds it.
    EXPECT_NEAR(Cell(e->m_resultRows[0], 4), 1.485, 0.0051);
}

TEST(PS, RowQmaxAndAlphaCells) {
    // Np 16, α 1.5, plastic stack: 0.18·4 = 0.72 plus the discharge (cap 5.28).
    struct Case {
        const char* qmax;
        const char* alpha;
        const char* flow;
        const char* dn;
    };
    const Case cases[] = {
        {"", "", "2.72", "110"},      // system qmax 2.0: 75, raised for 2.0
        {"0", "", "2.72", "75"},      // flow takes the system qmax, the rule sees 0
        {"1.0", "", "1.72", "75"},    // 1.0 raises nothing
        {"2.8", "", "3.52", "90"},    // between 2.5 and 3.0: nothing
        {"3.0", "", "3.72", "160"},   // 3.0 and up: 160 for plastic
        {"1.0", "2.5", "2.20", "75"}, // 0.12·2.5·4 + 1.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qmax << " " << c.alpha);
        // Columns 6, 7 and 8 are the row's own largest discharge, α and pipe state, with "0" for a
        // stack.
        auto d = MakeSystem({{1, {"1", "2", "16", "", "", c.qmax, c.alpha, "0"}}});
        ASSERT_EQ(RunCompute(*d), "");
        EXPECT_EQ(d->m_resultRows[0].cells[4], c.flow);
        EXPECT_EQ(d->m_resultRows[0].cells[5], c.dn);
    }
    // The system α is the selected item: "2.5" (index 6).
    auto d = MakeSystem({{1, {"1", "2", "16", "", "", "1.0"}}});
    // m_nA indexes the α list, whose last item (6) is "2.5". Index 7 is refused in
    // SystemParametersThatCannotBeComputed.
    d->m_nA = 6;
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->m_resultRows[0].cells[4], "2.20");
}

TEST(PS, AlphaIsTheNpWeightedMeanDownstream) {
    // 1-2: Np 4 at α 2.0; 2-3: own Np 12 at α 1.5 → α = (4·2 + 12·1.5)/16 = 1.625,
    // qp = 0.12·1.625·4 + 1.0 = 1.78 (qmax 1.0 in the row).
    auto d = MakeSystem({{1, {"1", "2", "4", "", "", "1.0", "2.0"}}, {2, {"2", "3", "12", "", "", "1.0"}}});
    ASSERT_EQ(RunCompute(*d), "");
    // Np accumulates downstream: 4 from 1-2 plus the own 12 gives 16.00.
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[3], "16.00");
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[4], "1.78");
}

TEST(PS, HorizontalPlasticAutomaticAtTheStandardSlope) {
    // Np 4, α 1.5, qmax 1.0: qp = min(0.36 + 1.0, 0.33·4) = 1.32. At 0.026, n 0.009 and
    // h/D ≤ 0.5 a half-full DN50 (46 mm) carries 0.758 and DN75 (70.4 mm) 2.359.
    EXPECT_LT(HandFlow(0.5, 46, 0.009, 0.026).q, 1.32);
    EXPECT_GT(HandFlow(0.5, 70.4, 0.009, 0.026).q, 1.32);
    auto d = MakeSystem({{1, {"1", "2", "4", "", "", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.cells[4], "1.32");
    // DN75 is the first size that passes at fill 0.5, as the HandFlow asserts show. The discharge
    // 1.0 is below 1.5, so the large-fixture rule does not raise it.
    EXPECT_EQ(r.cells[5], "75");
    EXPECT_EQ(r.cells[8], "0.026");
    EXPECT_EQ(r.cells[6], "0.362");
    ExpectFill(r, 1.32, 70.4, 0.009, 0.026);
}

TEST(PS, HorizontalCastIronAutomaticUsesEachSizesStandardSlope) {
    // Np 9, α 1.5, qmax 1.0: qp = 1.54. DN50 at 0.035 half full: 0.761 (fails);
    // DN75 at 0.025: 1.896 (passes).
    EXPECT_LT(HandFlow(0.5, 50, 0.013, 0.035).q, 1.54);
    EXPECT_GT(HandFlow(0.5, 75, 0.013, 0.025).q, 1.54);
    auto d = MakeSystem({{1, {"1", "2", "9", "", "", "1.0", "", "1"}}}, "排水铸铁管");
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.cells[5], "75");
    // The slope shown is DN75's own standard slope 0.025, not the 0.035 tried with DN50.
    EXPECT_EQ(r.cells[8], "0.025");
    ExpectFill(r, 1.54, 75, 0.013, 0.025);
}

TEST(PS, HorizontalWithGivenSizeOrSlope) {
    // Size 75 given, slope chosen: half full carries 1.309 at 0.008 and 1.388 at
    // 0.009, so 1.32 needs 0.009.
    EXPECT_LT(HandFlow(0.5, 70.4, 0.009, 0.008).q, 1.32);
    EXPECT_GT(HandFlow(0.5, 70.4, 0.009, 0.009).q, 1.32);
    auto d = MakeSystem({{1, {"1", "2", "4", "75", "", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(d->m_resultRows[0].cells[5], "75");
    EXPECT_EQ(d->m_resultRows[0].cells[8], "0.009");
    ExpectFill(d->m_resultRows[0], 1.32, 70.4, 0.009, 0.009);

    // Slope 0.0011 given (accepted), size chosen: the first size within its limit.
    auto e = MakeSystem({{1, {"1", "2", "4", "", "0.0011", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*e), "");
    const SegmentRow& r = e->m_resultRows[0];
    // The slope cell shows three decimals, so the given 0.0011 appears as "0.001", although that
    // value itself fails the row check.
    EXPECT_EQ(r.cells[8], "0.001");
    // DN110 (103.6 mm) half full at 0.0011: 6.610·√(0.0011/0.026) = 1.360 > 1.32;
    // DN90 (83.6 mm): 3.731·0.2057 = 0.767.
    EXPECT_LT(HandFlow(0.5, 83.6, 0.009, 0.0011).q, 1.32);
    EXPECT_GT(HandFlow(0.5, 103.6, 0.009, 0.0011).q, 1.32);
    EXPECT_EQ(r.cells[5], "110");
    ExpectFill(r, 1.32, 103.6, 0.009, 0.0011);

    // Both given: one check.
    auto f = MakeSystem({{1, {"1", "2", "4", "110", "0.01", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*f), "");
    // A given slope is shown in the same three-decimal form, "0.010".
    EXPECT_EQ(f->m_resultRows[0].cells[8], "0.010");
    ExpectFill(f->m_resultRows[0], 1.32, 103.6, 0.009, 0.01);
}

TEST(PS, LargeFixtureRaiseShowsTheRaisedPipe) {
    // As the plastic automatic case but with the default qmax 2.0: qp = 1.32 (capped),
    // DN75 is raised to 110, and the fill shown is that of DN110 at 0.026.
    auto d = MakeSystem({{1, {"1", "2", "4", "", "", "", "", "1"}}});
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    EXPECT_EQ(r.cells[5], "110");
    EXPECT_EQ(r.cells[8], "0.026");
    ExpectFill(r, 1.32, 103.6, 0.009, 0.026);
}

TEST(PS, SlopeSearchStopsAboveFiveMetresPerSecond) {
    // 0.12·2.5·1000 + 1.0 = 301 l/s in a given DN315 (296.6 mm, limit 0.6): the
    // velocity passes 5 m/s (at 0.051) before any slope keeps the fill within
    // 0.6 (first at 0.110), so the pipe fails.
    auto d = MakeSystem({{1, {"1", "2", "1000000", "315", "", "1.0", "2.5", "1"}}});
    ASSERT_EQ(RunCompute(*d), "");
    // A refused pipe shows "Error" in the fill column and leaves velocity and slope blank. The
    // warning names the first failing row and its given size.
    EXPECT_EQ(d->m_resultRows[0].cells[6], "Error");
    EXPECT_EQ(d->m_resultRows[0].cells[7], "");
    EXPECT_EQ(d->m_resultRows[0].cells[8], "");
    EXPECT_EQ(d->ComputeWarning(), "第1行: 在管径 =315 下设计流量已大于管道最大流量!请重设管径!");
    // The same flow fits at slope 0.110 when given, so only the velocity rule refused it.
    auto e = MakeSystem({{1, {"1", "2", "1000000", "315", "0.11", "1.0", "2.5", "1"}}});
    ASSERT_EQ(RunCompute(*e), "");
    // With the slope given, no slope search runs, so the 5 m/s stop cannot apply and a velocity
    // above 5 is accepted.
    EXPECT_NE(e->m_resultRows[0].cells[6], "Error");
    EXPECT_GT(Cell(e->m_resultRows[0], 7), 5.0);
}

TEST(PS, FailuresPropagateDownstreamWithOneWarning) {
    // 1-2: DN50 at 0.01 cannot carry 0.12·1.5·√100 + 2.0 = 3.8 l/s;
    // 2-3 horizontal, size empty: not sized, takes DN50, "Error";
    // 3-4 stack: takes DN50, nothing in the hydraulic columns.
    auto d = MakeSystem({{1, {"1", "2", "100", "50", "0.01", "", "", "1"}},
                         {2, {"2", "3", "", "", "", "", "", "1"}},
                         {3, {"3", "4", "", "", "", "", "", "0"}}});
    ASSERT_EQ(RunCompute(*d), "");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[6], "Error");
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[5], "50");
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[6], "Error");
    EXPECT_EQ(ResultOf(*d, "3", "4").cells[5], "50");
    EXPECT_EQ(ResultOf(*d, "3", "4").cells[6], "");
    // A failure does not stop the flow: the stack downstream still shows the accumulated 3.80.
    EXPECT_EQ(ResultOf(*d, "3", "4").cells[4], "3.80");
    // The warning names only the row that failed first, not the rows that inherit its Error.
    EXPECT_EQ(d->ComputeWarning(),
              "第1行: 在管径 =50;坡度 =0.0100 下流量已大于管道最大流量!\n\n      请重设管径、坡度!");

    // Two failing runs: the message is that of the last one computed (the branch).
    auto e = MakeSystem({{1, {"1", "2", "1000000", "", "", "1.0", "2.5", "1"}},
                         {2, {"2", "3", "1", "", "", "", "", "1"}},
                         {3, {"5", "2", "1000000", "", "0.01", "1.0", "2.5", "1"}}});
    ASSERT_EQ(RunCompute(*e), "");
    EXPECT_EQ(e->ComputeWarning(), "第3行: 在坡度 =0.0100 下设计流量已大于管道最大流量!请重设坡度!");
    // A failed size search leaves the largest size of the material.
    EXPECT_EQ(ResultOf(*e, "1", "2").cells[5], "315");
    EXPECT_EQ(ResultOf(*e, "5", "2").cells[5], "315");
    EXPECT_EQ(ResultOf(*e, "2", "3").cells[5], "315");

    auto f = MakeSystem({{1, {"1", "2", "1000000", "", "", "1.0", "2.5", "1"}}});
    ASSERT_EQ(RunCompute(*f), "");
    // With size and slope both empty, the failure is blamed on the material.
    EXPECT_EQ(f->ComputeWarning(), "第1行: 设计流量已大于该管材下管道最大流量!请重选管材!");

    // A later successful compute clears the warning.
    auto g = MakeSystem({{1, {"1", "2", "10"}}});
    // g first takes f's failing rows, so its warning is set. Setting Np (column 3) back to 10 and
    // computing again must clear it, which shows the warning persists on the object between
    // computes until a successful one.
    g->m_inputRows = f->m_inputRows;
    ASSERT_EQ(RunCompute(*g), "");
    ASSERT_NE(g->ComputeWarning(), "");
    g->m_inputRows[0].cells.Set(3, "10");
    ASSERT_EQ(RunCompute(*g), "");
    EXPECT_EQ(g->ComputeWarning(), "");
}

TEST(PS, StackBeyondItsTableIsReportedNotSizedMinusOne) {
    // Cast iron, stack vent only: 0.12·2.5·100 + 1.0 = 31 l/s is beyond 10 l/s.
    auto d = MakeSystem({{1, {"1", "2", "10000", "", "", "1.0", "2.5", "0"}},
                         {2, {"2", "3", "", "", "", "", "", "1"}}},
                        "排水铸铁管");
    ASSERT_EQ(RunCompute(*d), "");
    // The failed stack takes its table's largest size, LargestStackSize(0, 0) = 150.
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[5], "150");
    EXPECT_EQ(ResultOf(*d, "1", "2").cells[6], "Error");
    // The horizontal row downstream is marked Error too, even though it was never sized itself.
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[6], "Error");
    EXPECT_EQ(d->ComputeWarning(),
              "第1行: 设计流量已大于该管材下立管最大排水能力!请重选管材或立管通气方式!");
    // A given stack size is the engineer's and is never checked.
    auto e = MakeSystem({{1, {"1", "2", "10000", "100", "", "1.0", "2.5", "0"}}}, "排水铸铁管");
    ASSERT_EQ(RunCompute(*e), "");
    EXPECT_EQ(e->m_resultRows[0].cells[5], "100");
    EXPECT_EQ(e->ComputeWarning(), "");
}

TEST(PS, DownstreamSizeIsNeverBelowTheLargestUpstreamSize) {
    // A horizontal DN160 feeds a stack whose own flow needs only 75.
    auto d = MakeSystem({{1, {"1", "2", "4", "160", "0.026", "1.0", "", "1"}},
                         {2, {"2", "3", "1", "", "", "1.0", "", "0"}},
                         {3, {"5", "2", "1", "", "", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*d), "");
    // The stack's own flow needs 75, but the 160 coming from 1-2 is kept.
    EXPECT_EQ(ResultOf(*d, "2", "3").cells[5], "160");
    // A horizontal pipe below it is sized automatically, then raised and re-checked.
    auto e = MakeSystem({{1, {"1", "2", "4", "160", "0.026", "1.0", "", "1"}},
                         {2, {"2", "3", "1", "", "", "1.0", "", "1"}}});
    ASSERT_EQ(RunCompute(*e), "");
    const SegmentRow& r = ResultOf(*e, "2", "3");
    EXPECT_EQ(r.cells[5], "160");
    EXPECT_EQ(r.cells[8], "0.026");
    // Np 5: 0.18·√5 + 1.0 = 1.4025, below the cap 0.33·5 = 1.65.
    ExpectFill(r, 0.12 * 1.5 * std::sqrt(5.0) + 1.0, 152.0, 0.009, 0.026);
}

TEST(PS, ResultListingAndTheHorizontalTypeChangesNothing) {
    // Main line 1-2, 2-3; branch 5-6, 6-2: rows 1, 2, an empty row 3, rows 4, 5.
    RowList first;
    // across runs through the four horizontal-type items; the form ignores an index of 4. Every
    // value must give the same result rows.
    for (int across = 0; across < 4; ++across) {
        auto d = MakeSystem({{1, {"1", "2", "6", "", "", "", "", "1"}},
                             {2, {"2", "3", "2", "", "", "", "", "0"}},
                             {4, {"5", "6", "3", "", "", "", "", "1"}},
                             {5, {"6", "2", "1", "", "", "", "", "1"}}});
        d->m_nAcross = across;
        ASSERT_EQ(RunCompute(*d), "");
        ASSERT_EQ(d->m_resultRows.size(), 4u);
        const int numbers[] = {1, 2, 4, 5};
        const char* fronts[] = {"1", "2", "5", "6"};
        for (size_t k = 0; k < 4; ++k) {
            // Result rows keep their input row numbers, so the empty row 3 leaves a gap rather
            // than a renumbering.
            EXPECT_EQ(d->m_resultRows[k].row, numbers[k]);
            EXPECT_EQ(d->m_resultRows[k].cells[1], fronts[k]);
        }
        // The flow into 2-3 is 2 (own) + 6 (1-2) + 3 (5-6) + 1 (6-2) = 12.
        EXPECT_EQ(ResultOf(*d, "2", "3").cells[3], "12.00");
        if (across == 0)
            first = d->m_resultRows;
        else
            EXPECT_EQ(d->m_resultRows, first) << across;
    }
}

TEST(PS, RowChecksAndTheirMessages) {
    struct Case {
        std::vector<std::string> cells;
        std::string error;
    };
    // Each case is a single row numbered 3, so the messages carry "第 3 行". The slope bounds are
    // exclusive at both ends, so 0.001 and 5 are refused, and so is a negative slope. A row with
    // no upstream row and a zero or missing Np is refused as a branch end.
    const Case cases[] = {
        {{"", "2", "1"}, "第 3 行: 前编号不能为空!"},
        {{"1,1", "2", "1"}, "第 3 行: 前编号字串不能有逗号(,)!"},
        {{"1", "", "1"}, "第 3 行: 后编号不能为空!"},
        {{"1", "2,", "1"}, "第 3 行: 后编号字串不能有逗号(,)!"},
        {{"a", "A", "1"}, "第 3 行: 前后编号字串不能相同!"},
        {{"1", "2", "-1"}, "第 3 行: 当量= -1.00 不能小于零!"},
        {{"1", "2", "1", "100"}, "排水塑料管:第 3 行中管径(DN) = 100 无此规格!"},
        {{"1", "2", "1", "", "0.001"}, "坡度:第 3 行中坡度 = 0.001 应在0.001 - 5.0 之间!"},
        {{"1", "2", "1", "", "5"}, "坡度:第 3 行中坡度 = 5.000 应在0.001 - 5.0 之间!"},
        {{"1", "2", "1", "", "-0.02"}, "坡度:第 3 行中坡度 = -0.020 应在0.001 - 5.0 之间!"},
        {{"1", "2", "1", "", "", "-1"}, "第 3 行: 最大一个流量 = -1.00 不能小于零!"},
        {{"1", "2", "1", "", "", "", "-2"}, "第 3 行: α值 = -2.00 不能小于零!"},
        {{"1", "2", "0"}, "第 3 行: 支管末端当量不能为零!"},
        {{"1", "2"}, "第 3 行: 支管末端当量不能为零!"},
    };
    for (const Case& c : cases) {
        auto d = MakeSystem({{3, c.cells}});
        EXPECT_EQ(RunCompute(*d), c.error);
        // A refused compute leaves no result rows behind.
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    // Accepted edge values.
    for (const char* slope : {"0.0011", "4.99", "0"}) {
        auto d = MakeSystem({{1, {"1", "2", "1", "", slope, "", "", "1"}}});
        EXPECT_EQ(RunCompute(*d), "") << slope;
    }
    // Cast iron knows 100 but not 110.
    auto ci = MakeSystem({{2, {"1", "2", "1", "110"}}}, "排水铸铁管");
    EXPECT_EQ(RunCompute(*ci), "排水铸铁管:第 2 行中管径(DN) = 110 无此规格!");
    // Topology.
    auto lost = MakeSystem({{1, {"1", "2", "1"}}, {2, {"2", "3"}}, {4, {"5", "6", "1"}}, {5, {"6", "9"}}});
    EXPECT_EQ(RunCompute(*lost), "第 5 行: 系统中前编号未找到 9 接入节点！");
    auto none = MakeSystem({});
    EXPECT_EQ(RunCompute(*none), "请输入数据,再进行计算!");
    // A row whose cells are all empty counts as no data, the same as no rows at all.
    auto blank = MakeSystem({{1, {"", "", ""}}});
    EXPECT_EQ(RunCompute(*blank), "请输入数据,再进行计算!");
}

TEST(PS, SystemParametersThatCannotBeComputed) {
    auto d = MakeSystem({{1, {"1", "2", "1"}}}, "双壁波纹管");
    // A name missing from the list computes as the list's first item rather than failing.
    EXPECT_EQ(RunCompute(*d), "");  // computed with the list's first item
    auto e = MakeSystem({{1, {"1", "2", "1"}}});
    e->m_nA = 7;
    EXPECT_EQ(RunCompute(*e), "系统参数超出范围,请重新选择!");
    auto f = MakeSystem({{1, {"1", "2", "1"}}});
    f->m_strQMax = "-2(l/s)";
    // The refused discharge gives the same range message as the form's QMax check.
    EXPECT_EQ(RunCompute(*f), "最大一个排水流量: 0.05(l/s) - 3.0(l/s)");
}

TEST(PS, FailedComputeLeavesTheProjectByteIdentical) {
    Project p;
    int id = p.AddSystem(201);
    auto& d = static_cast<CPSManageData&>(*p.Find(id)->data);
    SegmentRow r;
    r.row = 1;
    r.cells.Set(1, "1");
    r.cells.Set(2, "2");
    r.cells.Set(3, "1");
    r.cells.Set(5, "0.001");
    d.m_inputRows = {r};
    auto bytes = [&] {
        std::vector<const CManageData*> v;
        for (const auto& n : p.Nodes()) v.push_back(n->data.get());
        return EncodeVxl(v, 5);
    };
    const std::string before = bytes();
    std::string error;
    // A refused compute returns 0 with the row message in error, and the encoded project must not
    // change at all.
    EXPECT_EQ(p.Compute(false, error), 0);
    EXPECT_EQ(error, "坡度:第 1 行中坡度 = 0.001 应在0.001 - 5.0 之间!");
    EXPECT_EQ(bytes(), before);

    // Corrected, it yields a result named with the family's prefix.
    d.m_inputRows[0].cells.Set(5, "0.02");
    // On success Compute returns the new result node's id. That node has code 202, and its name is
    // the family prefix joined to the system name.
    int result = p.Compute(false, error);
    ASSERT_NE(result, 0) << error;
    EXPECT_EQ(p.Find(result)->Code(), 202);
    EXPECT_EQ(p.Find(result)->Name(), "污水-污水系统一");
    EXPECT_EQ(p.Find(result)->data->m_resultRows.size(), 1u);
}

TEST(PS, FormFieldsChecksResetsAndPresets) {
    CPSManageData d;
    const FormDescription& form = *d.Form();
    EXPECT_EQ(form.Caption(), "排水");
    const auto& fields = form.Fields();
    // The form has six fields: building, venting, horizontal type, α, material and the QMax edit.
    // Items[0] of the material field is cast iron, which is why list index 0 means cast iron.
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[0].label, "建筑名称:");
    EXPECT_EQ(fields[0].items.size(), 2u);
    EXPECT_EQ(fields[3].key, "A");
    EXPECT_EQ(fields[3].label, "α    值:");
    EXPECT_EQ(fields[3].items.back(), "2.5");
    EXPECT_EQ(fields[2].items[3], "横干管");
    EXPECT_EQ(fields[4].items[0], "排水铸铁管");
    EXPECT_EQ(fields[5].key, "QMax");
    EXPECT_EQ(fields[5].kind, FieldKind::Edit);
    EXPECT_EQ(fields[5].maxLength, 12);

    struct Case {
        int building;
        const char* text;
        bool accepted;
        const char* stored;
    };
    // A refused text does not keep the value set just before the check (9.9). Instead QMax falls
    // back to the chosen building's preset: 2.0 for building 1 and 1.5 for building 0. An accepted
    // text is stored with one decimal and "(l/s)", so 0.05 becomes 0.1, 2.46 becomes 2.5, and a
    // leading space is ignored.
    const Case cases[] = {
        {1, "0.04", false, "2.0(l/s)"}, {0, "0.04", false, "1.5(l/s)"},
        {1, "3.1(l/s)", false, "2.0(l/s)"}, {0, "abc", false, "1.5(l/s)"},
        {1, "3", true, "3.0(l/s)"},     {1, "0.05", true, "0.1(l/s)"},
        {0, "2.46(l/s)", true, "2.5(l/s)"}, {1, " 1.2", true, "1.2(l/s)"},
    };
    for (const Case& c : cases) {
        CPSManageData e;
        form.ChooseItem(e, "Name", c.building);
        e.m_strQMax = "9.9(l/s)";
        FieldCheck check = form.CheckEdit(e, "QMax", c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.text;
        EXPECT_EQ(check.message, c.accepted ? "" : "最大一个排水流量: 0.05(l/s) - 3.0(l/s)") << c.text;
        EXPECT_EQ(e.m_strQMax, c.stored) << c.text;
    }

    // Building presets.
    form.ChooseItem(d, "Name", 0);
    EXPECT_EQ(d.m_nName, 0);
    EXPECT_EQ(d.m_nA, 6);
    EXPECT_EQ(d.m_strQMax, "1.5(l/s)");
    form.ChooseItem(d, "Name", 1);
    EXPECT_EQ(d.m_nA, 0);
    EXPECT_EQ(d.m_strQMax, "2.0(l/s)");
    form.ChooseItem(d, "Aerate", 1);
    form.ChooseItem(d, "Across", 3);
    form.ChooseItem(d, "A", 4);
    // Choosing a material item sets the name and the index together.
    form.ChooseItem(d, "strMaterial", 0);
    EXPECT_EQ(d.m_nAerate, 1);
    EXPECT_EQ(d.m_nAcross, 3);
    EXPECT_EQ(d.m_nA, 4);
    EXPECT_EQ(d.m_strMaterial, "排水铸铁管");
    EXPECT_EQ(d.m_nMaterial, 0);
    form.ChooseItem(d, "Across", 4);
    // Name 2 lies past the two building items, so m_nName stays 1.
    form.ChooseItem(d, "Name", 2);
    EXPECT_EQ(d.m_nAcross, 3) << "an index outside the list changes nothing";
    EXPECT_EQ(d.m_nName, 1);
    EXPECT_TRUE(form.IsEnabled(d, "QMax"));

    // Results and print copies refuse edits.
    for (int code : {202, 211, 212}) {
        CPSManageData r;
        r.m_nManageType = code;
        form.ChooseItem(r, "Name", 0);
        form.ChooseItem(r, "strMaterial", 0);
        FieldCheck check = form.CheckEdit(r, "QMax", "0.01");
        EXPECT_TRUE(check.accepted);
        EXPECT_EQ(r.m_nName, 1) << code;
        EXPECT_EQ(r.m_nA, 0) << code;
        EXPECT_EQ(r.m_strQMax, "2.0(l/s)") << code;
        EXPECT_EQ(r.m_strMaterial, "排水塑料管") << code;
    }
}

TEST(PS, ReportLinesAndWordParagraphs) {
    CPSManageData d;
    d.m_strSystemName = "办公楼污水";
    d.m_nName = 0;
    d.m_nAerate = 1;
    d.m_nAcross = 2;
    d.m_nA = 6;
    d.m_strQMax = "1.5(l/s)";
    // Each report line is a list of pieces with column offsets. A second piece on a line starts at
    // offset 16. Parameters are shown as their item texts, for example m_nAcross 2 and m_nA 6
    // ("2.5"), and the material is the default plastic.
    const std::vector<ReportLine> want{
        {{"系统名称:办公楼污水", 0}},
        {{"建筑名称:集体宿舍、旅馆和其它公共建筑的盥洗室和厕所间", 0}},
        {{"立管通气:有专用通气立管或主通气立管", 0}, {"横管类型:底层单独排出", 16}},
        {{"α    值:2.5", 0}, {"管道材质:排水塑料管", 16}},
        {{"最大的一个卫生洁具的排水流量:1.5(l/s)", 0}},
    };
    const auto lines = d.ReportLines();
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(lines[i].size(), want[i].size()) << i;
        for (size_t k = 0; k < want[i].size(); ++k) {
            EXPECT_EQ(lines[i][k].text, want[i][k].text);
            EXPECT_EQ(lines[i][k].offset, want[i][k].offset);
        }
    }
    const auto word = d.WordParagraphs();
    ASSERT_EQ(word.size(), 5u);
    auto text = [](const WordParagraph& p) {
        std::string s;
        for (const auto& run : p) s += run.text;
        return s;
    };
    // In the Word paragraphs the two pieces of a line are joined by two spaces where the report
    // line uses offset 16.
    EXPECT_EQ(text(word[2]), "立管通气:有专用通气立管或主通气立管  横管类型:底层单独排出");
    EXPECT_EQ(text(word[3]), "α    值:2.5  管道材质:排水塑料管");
    EXPECT_EQ(text(word[4]), "最大的一个卫生洁具的排水流量:1.5(l/s)");
    // Within a paragraph the first run is the plain label and the second, bold, run is the value.
    // The third run is plain, and the fourth is the next label.
    EXPECT_FALSE(word[3][0].bold);
    EXPECT_TRUE(word[3][1].bold);
    EXPECT_FALSE(word[3][2].bold);
    EXPECT_EQ(word[3][3].text, "管道材质:");
}
