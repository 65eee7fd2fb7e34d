#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"

using namespace vexal;

namespace {

// What a caller puts into its output variables before a look-up; a look-up
// that must leave them unchanged leaves these values.
constexpr int kKeepDn = -7777;
constexpr double kKeep = -7777.0;

enum class Op {
    Select,
    HasSize,
    HasExactSize,
    CalcDiameterOf,
    SizeForDiameter,
    SizeForFlow,
    HotSizeForFlow,
    HotSizeForDiameter,
    HotSizeOf,
    SizeAt,
    HeadLossHW,
    HeadLossClassic,
    PickFromRows,  // PickByVelocity, scheme A, over `rows`
};

struct EdgeCase {
    const char* what;
    std::vector<std::string> before;  // selected first, in order
    Op op;
    std::string name = {};            // SelectMaterial argument
    double a = 0;                     // DN, diameter, flow or index
    double b = 0;                     // velocity (HeadLossClassic)
    double c = 0;                     // diameter (head losses)
    int scheme = 0;                   // 0: A / H1, 1: B / H2
    std::vector<PipeSize> rows = {};  // for PickFromRows
    bool ok = true;                   // returned bool
    int dn = kKeepDn;                 // expected outputs
    double value = kKeep;             // calc inner, hot-water diameter or head loss
    double outer = kKeep;
    int code = -1;                    // expected current code afterwards; -1: not checked
    int loads = -1;                   // expected table loads afterwards; -1: not checked
    double tol = 1e-9;
};

// Rows as a table with DN 22 and 24 would have: their calc inners are generous
// enough to qualify in pass 1 if they were ever examined.
const std::vector<PipeSize> kOddRows = {
    {15, 20, 16, 16}, {20, 25, 20, 20}, {22, 0, 40, 40}, {24, 0, 45, 45},
    {25, 32, 26, 26}, {32, 40, 34, 34}, {50, 63, 50, 50}};
const std::vector<PipeSize> kOnlyOddRows = {{22, 0, 40, 40}, {24, 0, 45, 45}};

}  // namespace

TEST(PipeCatalogue, EdgeCases) {
    const std::string galv = "普通镀锌钢管";
    const std::string upvc06 = "给水塑料管(UPVC)0.6MPa";
    const EdgeCase cases[] = {
        // Selection.
        {.what = "unknown name before any selection", .before = {}, .op = Op::Select,
         .name = "不锈钢管", .ok = false, .code = 0, .loads = 0},
        {.what = "empty name", .before = {}, .op = Op::Select, .name = "", .ok = false, .code = 0},
        {.what = "no trimming", .before = {}, .op = Op::Select, .name = "铜管 ", .ok = false,
         .code = 0},
        {.what = "no case folding", .before = {}, .op = Op::Select, .name = "ppr(1.0mpa)",
         .ok = false, .code = 0},
        {.what = "unknown name after copper keeps copper", .before = {"铜管"}, .op = Op::Select,
         .name = "不锈钢管", .ok = true, .code = 9, .loads = 1},
        {.what = "alias of the current material does not reload", .before = {"钢管"},
         .op = Op::Select, .name = galv, .ok = true, .code = 1, .loads = 1},
        {.what = "both PP-R spellings share one table", .before = {"PP-R(1.6MPa)"},
         .op = Op::Select, .name = "PPR(1.6MPa)", .ok = true, .code = 15, .loads = 1},
        {.what = "a change of material reloads", .before = {"铜管"}, .op = Op::Select,
         .name = galv, .ok = true, .code = 1, .loads = 2},
        {.what = "13 and 14 are tested in table order", .before = {}, .op = Op::Select,
         .name = "PP-R(1.0MPa)", .ok = true, .code = 13},

        // 65 / 70 equivalence.
        {.what = "galvanised lists 70: 65 counts", .before = {galv}, .op = Op::HasSize, .a = 65},
        {.what = "galvanised lists 70", .before = {galv}, .op = Op::HasSize, .a = 70},
        {.what = "galvanised has no exact 65", .before = {galv}, .op = Op::HasExactSize,
         .a = 65, .ok = false},
        {.what = "galvanised has exact 70", .before = {galv}, .op = Op::HasExactSize, .a = 70},
        {.what = "PEX lists 65: 70 counts", .before = {"PEX(0.6MPa)"}, .op = Op::HasSize,
         .a = 70},
        {.what = "PEX has no exact 70", .before = {"PEX(0.6MPa)"}, .op = Op::HasExactSize,
         .a = 70, .ok = false},
        {.what = "no size 60 on galvanised", .before = {galv}, .op = Op::HasSize, .a = 60,
         .ok = false},
        {.what = "no sizes before a selection", .before = {}, .op = Op::HasSize, .a = 15,
         .ok = false},
        {.what = "calc inner of 65 is the DN 70 row", .before = {galv},
         .op = Op::CalcDiameterOf, .a = 65, .value = 67.00},
        {.what = "missing DN gives the last row", .before = {galv}, .op = Op::CalcDiameterOf,
         .a = 60, .value = 357},
        {.what = "calc inner, empty list: unchanged", .before = {}, .op = Op::CalcDiameterOf,
         .a = 15, .ok = false},

        // Sizing by diameter: strictly greater.
        {.what = "exact calc inner selects the next size", .before = {galv},
         .op = Op::SizeForDiameter, .a = 26.0, .dn = 32, .value = 34.75},
        {.what = "just below a calc inner", .before = {galv}, .op = Op::SizeForDiameter,
         .a = 25.99, .dn = 25, .value = 26.00},
        {.what = "diameter too large: largest size", .before = {galv},
         .op = Op::SizeForDiameter, .a = 1000, .dn = 350, .value = 357},
        {.what = "by diameter, empty list: unchanged", .before = {},
         .op = Op::SizeForDiameter, .a = 20, .ok = false},

        // Sizing by velocity.
        {.what = "zero flow, scheme B: first size", .before = {upvc06}, .op = Op::SizeForFlow,
         .a = 0, .scheme = 1, .dn = 15, .value = 16},
        {.what = "negative flow sizes like no flow", .before = {upvc06},
         .op = Op::SizeForFlow, .a = -5, .scheme = 1, .dn = 15, .value = 16},
        {.what = "flow too large for DN 400: DN 400", .before = {upvc06},
         .op = Op::SizeForFlow, .a = 1000, .scheme = 1, .dn = 400, .value = 376},
        {.what = "cast iron: sizing starts at DN 50", .before = {"给水铸铁管"},
         .op = Op::SizeForFlow, .a = 0.1, .scheme = 0, .dn = 50, .value = 50},
        // B, q = 0.35: pass 1 at 1.0 m/s needs 1000*sqrt(0.00035*1.273239545) = 21.11 mm,
        // more than DN 20's 20.25; pass 2 at 1.2 m/s needs 1000*sqrt(0.00035*1.06103295)
        // = 19.27 mm < 26.00, so DN 25.
        {.what = "scheme B moves to the second class", .before = {galv},
         .op = Op::SizeForFlow, .a = 0.35, .scheme = 1, .dn = 25, .value = 26.00},
        // A, q = 0.35: pass 1 at 1.2 m/s needs 19.27 mm < 20.25, so DN 20.
        {.what = "scheme A stays in the first class", .before = {galv},
         .op = Op::SizeForFlow, .a = 0.35, .scheme = 0, .dn = 20, .value = 20.25},
        // A, q = 7: 86.18 mm at 1.2, 77.08 at 1.5 (> DN 40's 40.00), 70.37 at 1.8 (> DN 70's
        // 67.00); pass 4 at 2.0 needs 66.76 < 79.50: DN 80, though DN 70 would carry it.
        {.what = "scheme A, fourth pass", .before = {galv}, .op = Op::SizeForFlow, .a = 7,
         .scheme = 0, .dn = 80, .value = 79.50},
        // B, q = 5: pass 3 at 1.5 m/s needs 65.15 mm < 67.00: DN 70.
        {.what = "scheme B, third pass", .before = {galv}, .op = Op::SizeForFlow, .a = 5,
         .scheme = 1, .dn = 70, .value = 67.00},
        {.what = "by flow, empty list: unchanged", .before = {}, .op = Op::SizeForFlow,
         .a = 1, .scheme = 1, .ok = false},
        // q = 1: 32.57 mm at 1.2 m/s fails DN 15 and 20 (DN 22 would pass but is in no
        // class); 29.13 mm at 1.5 m/s fails DN 25 (26) and passes DN 32 (34).
        {.what = "DN 22 and 24 are never examined", .before = {}, .op = Op::PickFromRows,
         .a = 1, .rows = kOddRows, .dn = 32},
        {.what = "too large: last examined, not DN 24", .before = {}, .op = Op::PickFromRows,
         .a = 1000, .rows = kOddRows, .dn = 50},
        {.what = "only DN 22 and 24: nothing chosen", .before = {}, .op = Op::PickFromRows,
         .a = 0, .rows = kOnlyOddRows, .ok = false},

        // Hot water on galvanised steel: inner less the allowance.
        {.what = "hot DN 50: 53.00 - 3.0", .before = {galv}, .op = Op::HotSizeOf, .a = 50,
         .value = 50.0, .outer = 60.00},
        {.what = "hot DN 40: 41.00 - 2.5", .before = {galv}, .op = Op::HotSizeOf, .a = 40,
         .value = 38.5, .outer = 48.00},
        {.what = "hot DN 125: 131.00 - 4.0", .before = {galv}, .op = Op::HotSizeOf, .a = 125,
         .value = 127.0, .outer = 140.00},
        {.what = "hot DN 65 is the DN 70 row: 68.00 - 3.0", .before = {galv},
         .op = Op::HotSizeOf, .a = 65, .value = 65.0, .outer = 75.50},
        {.what = "hot, missing DN: last row, allowance by the requested DN", .before = {galv},
         .op = Op::HotSizeOf, .a = 999, .value = 353.0, .outer = 377},
        {.what = "hot, copper: calc inner", .before = {"铜管"}, .op = Op::HotSizeOf, .a = 70,
         .value = 65, .outer = 70},
        {.what = "hot, empty list: unchanged", .before = {}, .op = Op::HotSizeOf, .a = 50,
         .ok = false},
        // H1, q = 0.25: 17.84 mm at 1.0 m/s < DN 20's 21.25 - 2.5 = 18.75.
        {.what = "H1 first class", .before = {galv}, .op = Op::HotSizeForFlow, .a = 0.25,
         .scheme = 0, .dn = 20, .value = 18.75, .outer = 26.75},
        // H2, q = 0.25: 19.95 mm at 0.8 m/s > 18.75; 17.84 mm at 1.0 < DN 25's 27.00 - 2.5.
        {.what = "H2 second class", .before = {galv}, .op = Op::HotSizeForFlow, .a = 0.25,
         .scheme = 1, .dn = 25, .value = 24.5, .outer = 33.50},
        {.what = "hot by flow, too large", .before = {galv}, .op = Op::HotSizeForFlow,
         .a = 1000, .scheme = 1, .dn = 350, .value = 353.0, .outer = 377},
        {.what = "hot by flow, empty list: unchanged", .before = {}, .op = Op::HotSizeForFlow,
         .a = 1, .ok = false},
        // 20.25 is not strictly greater than 20.25: DN 25, hot 27.00 - 2.5.
        {.what = "hot by diameter compares calc inner", .before = {galv},
         .op = Op::HotSizeForDiameter, .a = 20.25, .dn = 25, .value = 24.5, .outer = 33.50},
        {.what = "hot by diameter, empty list: unchanged", .before = {},
         .op = Op::HotSizeForDiameter, .a = 20, .ok = false},

        // Row access.
        {.what = "first row", .before = {galv}, .op = Op::SizeAt, .a = 0, .dn = 8,
         .value = 8.00, .outer = 13.50},
        {.what = "PP-R row with a fifth field", .before = {"PPR(1.0MPa)"}, .op = Op::SizeAt,
         .a = 2, .dn = 25, .value = 27.2, .outer = 32},
        {.what = "index equal to the count", .before = {galv}, .op = Op::SizeAt, .a = 17,
         .ok = false},
        {.what = "negative index", .before = {galv}, .op = Op::SizeAt, .a = -1, .ok = false},
        {.what = "row access, empty list", .before = {}, .op = Op::SizeAt, .a = 0, .ok = false},

        // Head loss coefficients (values worked out in HeadLossFormulas below).
        {.what = "no material: C = 100", .before = {}, .op = Op::HeadLossHW, .a = 2, .c = 50,
         .value = 0.0461435, .code = 0, .tol = 1e-6},
        {.what = "unknown name keeps C of copper", .before = {"铜管", "不锈钢管"},
         .op = Op::HeadLossHW, .a = 2, .c = 50, .value = 0.0283998, .tol = 1e-6},
        {.what = "galvanised at exactly 1.2 m/s: 0.00107 branch", .before = {galv},
         .op = Op::HeadLossClassic, .a = 99, .b = 1.2, .c = 52, .value = 0.0719353,
         .tol = 1e-6},
        {.what = "no material: plastic formula", .before = {}, .op = Op::HeadLossClassic,
         .a = 2, .b = 99, .c = 50, .value = 0.0242418, .tol = 1e-6},
        {.what = "galvanised at rest: no loss, not NaN", .before = {galv},
         .op = Op::HeadLossClassic, .a = 0, .b = 0, .c = 52, .value = 0},
        {.what = "negative flow: no loss, not NaN", .before = {upvc06}, .op = Op::HeadLossHW,
         .a = -1, .c = 50, .value = 0},
    };

    for (const EdgeCase& t : cases) {
        SCOPED_TRACE(t.what);
        CPipeCatalogue cat;
        // Some cases select an unknown name first on purpose; what that
        // leaves is what the case checks.
        for (const std::string& name : t.before) static_cast<void>(cat.SelectMaterial(name));

        bool ok = true;
        int dn = kKeepDn;
        double value = kKeep;
        double outer = kKeep;
        const auto cold = t.scheme == 0 ? VelocityScheme::A : VelocityScheme::B;
        const auto hot = t.scheme == 0 ? HotVelocityScheme::H1 : HotVelocityScheme::H2;
        const int idn = static_cast<int>(t.a);
        switch (t.op) {
        case Op::Select: ok = cat.SelectMaterial(t.name); break;
        case Op::HasSize: ok = cat.HasSize(idn); break;
        case Op::HasExactSize: ok = cat.HasExactSize(idn); break;
        case Op::CalcDiameterOf: ok = cat.CalcDiameterOf(idn, value); break;
        case Op::SizeForDiameter: ok = cat.SizeForDiameter(t.a, dn, value); break;
        case Op::SizeForFlow: ok = cat.SizeForFlow(t.a, cold, dn, value); break;
        case Op::HotSizeForFlow: ok = cat.HotSizeForFlow(t.a, hot, outer, dn, value); break;
        case Op::HotSizeForDiameter: ok = cat.HotSizeForDiameter(t.a, outer, dn, value); break;
        case Op::HotSizeOf: ok = cat.HotSizeOf(idn, outer, value); break;
        case Op::SizeAt: ok = cat.SizeAt(idn, dn, value, nullptr, &outer); break;
        case Op::HeadLossHW: value = cat.HeadLossHW(t.a, t.c); break;
        case Op::HeadLossClassic: value = cat.HeadLossClassic(t.a, t.b, t.c); break;
        case Op::PickFromRows: {
            const int i = PickByVelocity(t.rows, ClassesOf(VelocityScheme::A), t.a, false, 0);
            ok = i >= 0;
            if (ok) dn = t.rows[i].dn;
            break;
        }
        }
        EXPECT_EQ(ok, t.ok);
        EXPECT_EQ(dn, t.dn);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value, t.value, t.tol);
        EXPECT_NEAR(outer, t.outer, 1e-9);
        if (t.code >= 0) {
            EXPECT_EQ(cat.CurrentCode(), t.code);
        }
        if (t.loads >= 0) {
            EXPECT_EQ(cat.TableLoads(), t.loads);
        }
    }
}

namespace {

struct TableCase {
    int code;
    std::vector<std::string> names;
    int count;
    PipeSize first;
    PipeSize last;
    double c;    // Hazen-Williams C
    bool steel;  // classic steel / cast-iron formulas
};

// Counts, first and last rows {DN, outer, inner, calc inner} of every table.
const std::vector<TableCase>& Tables() {
    static const std::vector<TableCase> tables = {
        {1, {"镀锌钢管", "普通镀锌钢管", "钢管"}, 17, {8, 13.50, 9.00, 8.00}, {350, 377, 357, 357}, 100, true},
        {2, {"加厚镀锌钢管"}, 13, {8, 13.50, 8.00, 7.00}, {150, 165.00, 154.00, 153.00}, 100, true},
        {3, {"给水铸铁管", "陶土管", "混凝土管"}, 9, {50, 0, 49, 50}, {350, 0, 350, 350}, 100, true},
        {4, {"给水塑料管(UPVC)0.6MPa", "给水塑料管0.6MPa"}, 20, {15, 20, 16, 16}, {400, 400, 376, 376}, 140, false},
        {5, {"给水塑料管(UPVC)1.0MPa", "给水塑料管1.0MPa"}, 16, {8, 12, 9, 9}, {200, 200, 180, 180}, 140, false},
        {6, {"氯化聚氯乙烯管1.6MPa"}, 12, {15, 20, 16.0, 16.0}, {150, 160, 136.4, 136.4}, 140, false},
        {7, {"氯化聚氯乙烯管2.0MPa"}, 12, {15, 20, 16.0, 16.0}, {150, 160, 130.8, 130.8}, 140, false},
        {8, {"氯化聚氯乙烯管2.5MPa"}, 12, {15, 20, 15.4, 15.4}, {150, 160, 124.2, 124.2}, 140, false},
        {40, {"排水塑料管"}, 10, {40, 40, 36.0, 36.0}, {315, 315, 296.6, 296.6}, 100, false},
        {41, {"排水铸铁管"}, 9, {50, 59, 50, 50}, {350, 0, 0, 350}, 100, false},
        {9, {"铜管"}, 12, {15, 16, 13.6, 13.6}, {200, 219, 209, 209}, 130, false},
        {21, {"薄壁不锈钢管(1)"}, 12, {10, 0, 10.4, 10.4}, {150, 0, 153.0, 153.0}, 130, false},
        {22, {"薄壁不锈钢管(2)"}, 12, {10, 0, 9.8, 9.8}, {150, 0, 156.0, 156.0}, 130, false},
        {10, {"PEX(0.6MPa)"}, 10, {10, 16, 12.4, 12.4}, {100, 110, 90.0, 90.0}, 140, false},
        {11, {"PEX(1.0MPa)"}, 12, {5, 10, 6.4, 6.4}, {100, 110, 79.8, 79.8}, 140, false},
        {12, {"PP-C(1.0MPa)", "PPC(1.0MPa)"}, 11, {15, 20, 16.2, 16.2}, {125, 140, 114.4, 114.4}, 140, false},
        {14, {"PP-R(1.25MPa)", "PPR(1.25MPa)"}, 9, {15, 20, 15.4, 15.4}, {100, 110, 90.0, 90.0}, 140, false},
        {13, {"PP-R(1.0MPa)", "PPR(1.0MPa)"}, 9, {15, 20, 15.4, 15.4}, {100, 110, 90.0, 93.8}, 140, false},
        {15, {"PP-R(1.6MPa)", "PPR(1.6MPa)"}, 9, {15, 20, 15.4, 15.4}, {100, 110, 85.4, 85.4}, 140, false},
        {16, {"PP-R(2.0MPa)", "PPR(2.0MPa)"}, 9, {15, 20, 14.4, 14.4}, {100, 110, 79.8, 79.8}, 140, false},
        {17, {"铝塑复合管"}, 13, {10, 14, 10.0, 10.0}, {150, 160, 145.0, 145.0}, 140, false},
        {30, {"衬塑钢管"}, 11, {15, 21.3, 12.8, 12.8}, {150, 165.0, 151.0, 151.0}, 140, false},
        {31, {"涂塑钢管"}, 11, {15, 21.3, 14.8, 14.8}, {150, 165.0, 155.0, 155.0}, 140, false},
        {32, {"镀锌无缝钢管"}, 10, {20, 25.0, 20.0, 20.0}, {150, 168.0, 150.0, 150.0}, 100, false},
        {50, {"双壁波纹管"}, 14, {160, 160.0, 135.0, 135.0}, {1200, 1200.0, 1037.0, 1037.0}, 100, false},
        {51, {"加筋塑料管"}, 4, {150, 170.0, 151.7, 150.0}, {400, 450.0, 401.1, 400.0}, 100, false},
        {52, {"钢筋混凝土管"}, 22, {150, 200.0, 150.0, 150.0}, {2400, 2880.0, 2400.0, 2400.0}, 100, false},
        {53, {"硬聚氯乙烯平壁管"}, 8, {110, 110.0, 103.6, 103.6}, {630, 630.0, 593.2, 593.2}, 100, false},
    };
    return tables;
}

void ExpectRow(const CPipeCatalogue& cat, int i, const PipeSize& want) {
    SCOPED_TRACE(i);
    int dn = kKeepDn;
    double calc = kKeep, inner = kKeep, outer = kKeep;
    ASSERT_TRUE(cat.SizeAt(i, dn, calc, &inner, &outer));
    EXPECT_EQ(dn, want.dn);
    EXPECT_NEAR(outer, want.outer, 1e-9);
    EXPECT_NEAR(inner, want.inner, 1e-9);
    EXPECT_NEAR(calc, want.calcInner, 1e-9);
}

}  // namespace

TEST(PipeCatalogue, EveryTableUnderEveryName) {
    ASSERT_EQ(Tables().size(), 28u);
    std::set<std::string> typed;
    for (const TableCase& t : Tables()) {
        for (const std::string& name : t.names) {
            SCOPED_TRACE(name);
            typed.insert(name);
            CPipeCatalogue cat;
            ASSERT_TRUE(cat.SelectMaterial(name));
            EXPECT_EQ(cat.CurrentCode(), t.code);
            EXPECT_EQ(CPipeCatalogue::MaterialCodeOf(name), t.code);
            ASSERT_EQ(cat.SizeCount(), t.count);
            ExpectRow(cat, 0, t.first);
            ExpectRow(cat, t.count - 1, t.last);
            // Sizing walks the rows in order and relies on ascending DN.
            int prev = 0;
            for (int i = 0; i < cat.SizeCount(); ++i) {
                int dn = 0;
                double calc = 0;
                ASSERT_TRUE(cat.SizeAt(i, dn, calc));
                EXPECT_GT(dn, prev);
                EXPECT_GT(calc, 0);
                prev = dn;
            }
            EXPECT_EQ(cat.HazenWilliamsC(), t.c);
            // The steel formulas read only the velocity, the plastic one only the flow.
            const bool flowIgnored = cat.HeadLossClassic(1, 1, 50) == cat.HeadLossClassic(2, 1, 50);
            const bool velocityIgnored =
                cat.HeadLossClassic(1, 1, 50) == cat.HeadLossClassic(1, 2, 50);
            EXPECT_EQ(flowIgnored, t.steel);
            EXPECT_EQ(velocityIgnored, !t.steel);
        }
    }
    // The typed names are exactly the accepted ones: 39, none twice.
    const auto accepted = CPipeCatalogue::AcceptedNames();
    EXPECT_EQ(typed.size(), 39u);
    EXPECT_EQ(accepted.size(), 39u);
    for (std::string_view name : accepted) EXPECT_EQ(typed.count(std::string(name)), 1u) << name;
}

TEST(PipeCatalogue, EveryComboBoxNameIsAccepted) {
    using List = std::span<const std::string_view> (*)();
    const std::pair<const char*, List> lists[] = {
        {"supply", materials::Supply},
        {"tool supply", materials::ToolSupply},
        {"older supply", materials::OlderSupply},
        {"hot water", materials::HotWater},
        {"older hot water", materials::OlderHotWater},
        {"fire", materials::Fire},
        {"gas", materials::Gas},
        {"building drainage", materials::BuildingDrainage},
        {"outdoor", materials::Outdoor},
        {"drainage tool", materials::DrainageTool},
    };
    for (const auto& [what, list] : lists) {
        for (std::string_view name : list()) {
            SCOPED_TRACE(std::string(what) + ": " + std::string(name));
            // A fresh catalogue: an earlier selection would hide a rejected name.
            CPipeCatalogue cat;
            EXPECT_TRUE(cat.SelectMaterial(name));
            EXPECT_NE(cat.CurrentCode(), 0);
            EXPECT_GT(cat.SizeCount(), 0);
        }
    }
}

TEST(PipeCatalogue, HotWaterAllowanceOnGalvanisedSteel) {
    // Inner diameter less 2.5 up to DN 40, 3.0 for DN 50-100, 4.0 from DN 125.
    const std::pair<int, double> galvanised[] = {
        {8, 9.00 - 2.5},    {10, 12.50 - 2.5},   {15, 15.75 - 2.5},   {20, 21.25 - 2.5},
        {25, 27.00 - 2.5},  {32, 35.75 - 2.5},   {40, 41.00 - 2.5},   {50, 53.00 - 3.0},
        {70, 68.00 - 3.0},  {80, 80.50 - 3.0},   {100, 106.00 - 3.0}, {125, 131.00 - 4.0},
        {150, 156.00 - 4.0}, {200, 199 - 4.0},   {250, 253 - 4.0},    {300, 305 - 4.0},
        {350, 357 - 4.0},
    };
    for (const char* name : {"普通镀锌钢管", "镀锌钢管", "钢管"}) {
        SCOPED_TRACE(name);
        CPipeCatalogue cat;
        ASSERT_TRUE(cat.SelectMaterial(name));
        for (const auto& [dn, hot] : galvanised) {
            SCOPED_TRACE(dn);
            double outer = kKeep, d = kKeep;
            ASSERT_TRUE(cat.HotSizeOf(dn, outer, d));
            EXPECT_NEAR(d, hot, 1e-9);
            // Choosing by diameter just below the calc inner yields the same row.
            double calc = 0;
            ASSERT_TRUE(cat.CalcDiameterOf(dn, calc));
            int chosen = 0;
            double outer2 = 0, d2 = 0;
            ASSERT_TRUE(cat.HotSizeForDiameter(calc - 0.01, outer2, chosen, d2));
            EXPECT_EQ(chosen, dn);
            EXPECT_NEAR(d2, hot, 1e-9);
        }
    }
    // Thick-walled galvanised steel and every other material use the calc inner.
    CPipeCatalogue cat;
    ASSERT_TRUE(cat.SelectMaterial("加厚镀锌钢管"));
    double outer = 0, d = 0;
    ASSERT_TRUE(cat.HotSizeOf(50, outer, d));
    EXPECT_NEAR(d, 50.00, 1e-9);
    EXPECT_NEAR(outer, 60.00, 1e-9);
}

TEST(PipeCatalogue, HeadLossFormulas) {
    CPipeCatalogue cat;

    // Hazen-Williams, q = 2 L/s, d = 50 mm: Q = 0.002 m3/s, D = 0.05 m.
    //   Q^1.85 = 1.0160276e-5, D^-4.87 = 2.1677844e6, product 22.025287.
    //   C = 140: 140^-1.85 = 1.0706885e-4 -> 22.025287 * 1.0706885e-4 = 2.3582221e-3,
    //            * 105 * 0.1 = 0.0247613 m/m.
    //   C = 130: 130^-1.85 = 1.2280182e-4 -> 2.7047453e-3 * 10.5 = 0.0283998 m/m.
    //   C = 100: 100^-1.85 = 1.9952623e-4 -> 4.3946225e-3 * 10.5 = 0.0461435 m/m.
    const std::pair<const char*, double> hw[] = {
        {"给水塑料管(UPVC)0.6MPa", 0.0247613}, {"铜管", 0.0283998}, {"普通镀锌钢管", 0.0461435}};
    for (const auto& [name, expected] : hw) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(cat.SelectMaterial(name));
        EXPECT_NEAR(cat.HeadLossHW(2, 50), expected, expected * 1e-5);
    }

    // Steel below 1.2 m/s, galvanised DN 50 (d = 52 mm), v = 1.0 m/s:
    //   D^1.3 = 0.052^1.3 = 0.02141925; 0.000912 * 1.0^2 / 0.02141925 = 0.04257851;
    //   (1 + 0.867 / 1.0)^0.3 = 1.867^0.3 = 1.2059889; 0.04257851 * 1.2059889 = 0.0513492.
    ASSERT_TRUE(cat.SelectMaterial("普通镀锌钢管"));
    EXPECT_NEAR(cat.HeadLossClassic(123, 1.0, 52), 0.0513492, 0.0513492 * 1e-5);
    // Steel from 1.2 m/s: 0.00107 * 1.2^2 = 0.0015408; / 0.02141925 = 0.0719353.
    EXPECT_NEAR(cat.HeadLossClassic(123, 1.2, 52), 0.0719353, 0.0719353 * 1e-5);
    // The low-velocity branch would give 0.0721773 there; just below 1.2 it still applies.
    EXPECT_NEAR(cat.HeadLossClassic(123, 1.2 - 1e-12, 52), 0.0721773, 0.0721773 * 1e-5);
    // Cast iron uses the same formulas.
    ASSERT_TRUE(cat.SelectMaterial("给水铸铁管"));
    EXPECT_NEAR(cat.HeadLossClassic(0, 1.0, 52), 0.0513492, 0.0513492 * 1e-5);

    // Plastic, q = 2 L/s, d = 50 mm: Q^1.774 = 0.002^1.774 = 1.6293981e-5,
    //   D^4.774 = 0.05^4.774 = 6.1501088e-7; ratio 26.493810; * 0.000915 = 0.0242418 m/m.
    ASSERT_TRUE(cat.SelectMaterial("PP-R(2.0MPa)"));
    EXPECT_NEAR(cat.HeadLossClassic(2, 123, 50), 0.0242418, 0.0242418 * 1e-5);

    // No flow, no loss: never NaN or infinity in a result grid.
    for (double q : {0.0, -1.0}) {
        EXPECT_EQ(cat.HeadLossHW(q, 50), 0);
        EXPECT_EQ(cat.HeadLossClassic(q, 0, 50), 0);
    }
    EXPECT_EQ(cat.HeadLossHW(2, 0), 0);
    EXPECT_EQ(cat.HeadLossClassic(2, 1, 0), 0);
}

// Each calculation holds its own catalogue: a selection is seen by that
// catalogue and its copies only, and an unknown name selects nothing in a
// fresh one (no earlier selection elsewhere can stand in for it).
TEST(PipeCatalogue, SelectionBelongsToItsCatalogue) {
    CPipeCatalogue a, b;
    ASSERT_TRUE(a.SelectMaterial("铜管"));
    ASSERT_TRUE(b.SelectMaterial("普通镀锌钢管"));
    EXPECT_EQ(a.CurrentCode(), 9);
    EXPECT_EQ(b.CurrentCode(), 1);
    EXPECT_EQ(a.MaterialName(), "铜管");
    double da = 0, db = 0;
    ASSERT_TRUE(a.CalcDiameterOf(50, da));
    ASSERT_TRUE(b.CalcDiameterOf(50, db));
    EXPECT_NE(da, db);
    const CPipeCatalogue copy = a;
    ASSERT_TRUE(a.SelectMaterial("普通镀锌钢管"));
    EXPECT_EQ(copy.CurrentCode(), 9);
    CPipeCatalogue fresh;
    EXPECT_FALSE(fresh.SelectMaterial("无此材料"));
    double d = -1;
    EXPECT_FALSE(fresh.CalcDiameterOf(50, d));
    EXPECT_EQ(d, -1);
}

TEST(PipeCatalogue, NoSuchSizeMessage) {
    EXPECT_EQ(NoSuchSizeMessage("铜管", 7, 33), "铜管:第 7 行中管径(DN) = 33 无此规格!");
}
