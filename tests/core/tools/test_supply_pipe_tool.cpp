/*
 * Tests the supply-pipe tool: BuildSupplyTable on a default profile and a fresh catalogue,
 * CheckSupplyField write-backs, class presets, and the per-size hydraulics with their text
 * helpers. Tests find rows through the header text of the first cell and check text, greyed flag,
 * and foreground and background constants. Display selects the layout: by size when unset, 1 for
 * extra columns, and 2 for flow rows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "refdata/pipe_catalogue.h"
#include "tools/supply_pipe_tool.h"

using namespace vexal;
using namespace vexal::tools;

namespace {

ToolProfile Defaults() { return DefaultProfile(SupplyToolKeys()); }

// Takes the profile by value so tests can pass temporaries. Any changes the build makes to the
// profile are therefore lost, which is why the damaged-profile test calls BuildSupplyTable
// directly.
ToolTable Build(ToolProfile p) {
    CPipeCatalogue cat;
    return BuildSupplyTable(p, cat);
}

const std::vector<ToolCell>* RowOf(const ToolTable& t, const std::string& header) {
    for (const auto& r : t.rows)
        if (r[0].text == header) return &r;
    return nullptr;
}

}  // namespace

TEST(SupplyPipeTool, DefaultTableIsPvcBySizeWithDn100InRange) {
    const ToolTable t = Build(Defaults());
    ASSERT_EQ(t.ColumnCount(), 4);
    EXPECT_EQ(t.captions[1], "流速V\n(m/s)");
    EXPECT_EQ(t.captions[2], "单位水损\n(MPa/m)");
    EXPECT_EQ(t.captions[3], "水头损失\n(MPa)");
    const auto* dn100 = RowOf(t, "DN100");
    ASSERT_TRUE(dn100);
    // v = 0.01 / (0.103² × 0.7853981634) = 1.2002 m/s, inside 0.60-2.00.
    EXPECT_EQ((*dn100)[1].text, "1.20");
    EXPECT_FALSE((*dn100)[1].greyed);
    // Classic plastic formula: i = 0.000915 × 0.01^1.774 / 0.103^4.774 = 0.013370 m/m;
    // shown in MPa/m (× 0.01) and over 5 m (× 5 × 0.01).
    EXPECT_EQ((*dn100)[2].text, "0.0001337   ");
    // 0.013370 × 5 × 0.01 = 0.00066850, shown as 0.0007.
    EXPECT_EQ((*dn100)[3].text, "0.0007    ");
    // A small size is far too fast: greyed over the whole row.
    const auto* dn50 = RowOf(t, "DN50");
    ASSERT_TRUE(dn50);
    // Unlike the drain tool, an out-of-range size greys its header cell as well.
    for (const ToolCell& c : *dn50) {
        EXPECT_TRUE(c.greyed);
        EXPECT_EQ(c.background, kOutOfRangeBack);
        EXPECT_EQ(c.foreground, kOutOfRangeText);
    }
}

TEST(SupplyPipeTool, UnitsFormulaAndFullDisplay) {
    ToolProfile p = Defaults();
    p.Set("Display", "1");
    p.Set("Formula", "1");
    p.Set("IUnit", "1");
    p.Set("PipeLength", "10.00");
    const ToolTable t = Build(p);
    ASSERT_EQ(t.ColumnCount(), 7);
    EXPECT_EQ(t.captions[2], "单位水损\n(m/m)");
    EXPECT_EQ(t.captions[3], "水头损失\n(m)");
    const auto* dn100 = RowOf(t, "DN100");
    ASSERT_TRUE(dn100);
    // Hazen-Williams, C 140: 105 × 140^-1.85 × 0.103^-4.87 × 0.01^1.85 × 0.1 = 0.014399 m/m.
    EXPECT_EQ((*dn100)[2].text, "0.01440   ");
    // 0.014399 m/m × 10 m = 0.144 m. Column 4 is the calculation inner diameter of 103 mm.
    EXPECT_EQ((*dn100)[3].text, "0.14    ");
    EXPECT_EQ((*dn100)[4].text, "103.00");
    p.Set("IUnit", "2");
    // The temporary table lives until the end of the full expression, so the pointer from RowOf is
    // read before the table is destroyed. IUnit 2 shows the m/m value × 1000.
    EXPECT_EQ((*RowOf(Build(p), "DN100"))[2].text, "14.40   ");
}

TEST(SupplyPipeTool, CubicMetresPerHourAreConverted) {
    ToolProfile p = Defaults();
    p.Set("QUnit", "1");
    p.Set("Q", "36");
    // 36 m³/h / 3.6 = 10 L/s, the default flow, so every cell must match the default table.
    EXPECT_EQ(TableText(Build(p), true), TableText(Build(Defaults()), true));
}

TEST(SupplyPipeTool, LengthZeroLeavesTheHeadLossEmpty) {
    ToolProfile p = Defaults();
    p.Set("PipeLength", "0");
    EXPECT_TRUE(CheckSupplyField(p, "PipeLength").accepted);
    // A zero length is accepted, and every head-loss cell is then left empty rather than showing
    // 0.
    for (const auto& row : Build(p).rows) EXPECT_EQ(row[3].text, "");
}

TEST(SupplyPipeTool, ClassNoneGreysNothing) {
    ToolProfile p = Defaults();
    // Class 0 sets no velocity range, so no cell is greyed.
    p.Set("HighLightType", "0");
    for (const auto& row : Build(p).rows)
        for (const ToolCell& c : row) EXPECT_FALSE(c.greyed);
}

TEST(SupplyPipeTool, FlowRowsStepAndCapAtTheHighestFlow) {
    struct Case {
        const char* lo;
        const char* hi;
        const char* step;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"5.0", "20.0", "8", {"5.00", "10.00", "15.00", "20.00"}},
        {"1.0", "12.0", "8", {"1.00", "6.00", "11.00", "12.00"}},
    };
    for (const Case& c : cases) {
        ToolProfile p = Defaults();
        p.Set("Display", "2");
        p.Set("MinQ", c.lo);
        p.Set("MaxQ", c.hi);
        p.Set("StepQ", c.step);
        const ToolTable t = Build(p);
        EXPECT_EQ(t.captions[0], "Q\n(L/s)");
        ASSERT_EQ(t.RowCount(), static_cast<int>(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(t.rows[r][0].text, c.rows[r]);
    }
    // 1.0 to 40.0 by 0.1: 391 rows, the last exactly 40.00 and no repeat.
    ToolProfile p = Defaults();
    p.Set("Display", "2");
    const ToolTable t = Build(p);
    // (40 − 1) / 0.1 + 1 = 391. The last row must be exactly 40.00, even though a sum of 0.1 steps
    // can miss it slightly.
    ASSERT_EQ(t.RowCount(), 391);
    EXPECT_EQ(t.rows.back()[0].text, "40.00");
    EXPECT_EQ(t.rows[t.rows.size() - 2][0].text, "39.90");
}

TEST(SupplyPipeTool, FlowTableCellsMatchTheSizeTable) {
    ToolProfile p = Defaults();
    p.Set("Display", "2");
    p.Set("MinQ", "10.0");
    p.Set("MaxQ", "20.0");
    p.Set("StepQ", "8");
    const ToolTable t = Build(p);
    size_t col = 0;
    // The DN100 velocity column is found by its caption rather than by index, because its position
    // depends on the material's size list. Its unit-loss partner follows directly after it.
    for (size_t c = 1; c < t.captions.size(); ++c)
        if (t.captions[c] == "DN100\nv(m/s)") col = c;
    ASSERT_GT(col, 0u);
    EXPECT_EQ(t.captions[col + 1], "\n(MPa/m)");
    EXPECT_EQ(t.rows[0][col].text, "1.20");
    EXPECT_EQ(t.rows[0][col + 1].text, "0.0001337");
    EXPECT_FALSE(t.rows[0][col].greyed);
    EXPECT_FALSE(t.rows[0][0].greyed);
}

TEST(SupplyPipeTool, SeveralMaterialsShareOneSizeColumn) {
    ToolProfile p = Defaults();
    p.Set("MaterialRadio", "1");
    for (int m = 0; m < 21; ++m) p.Set("MaterialCheck" + std::to_string(m), "0");
    // Captions follow the check index, not the order of the Set calls, so check 11 comes before
    // check 20. This gives 5 = 1 + 2 materials × 2 columns.
    p.Set("MaterialCheck20", "1");  // 铜管
    p.Set("MaterialCheck11", "1");  // PPR(2.0MPa)
    const ToolTable t = Build(p);
    ASSERT_EQ(t.ColumnCount(), 5);
    EXPECT_EQ(t.captions[1], "PPR(2.0MPa)\nv(m/s)");
    EXPECT_EQ(t.captions[3], "铜管\nv(m/s)");
    int dn65Rows = 0;
    for (const auto& r : t.rows) dn65Rows += r[0].text == "DN65";
    EXPECT_EQ(dn65Rows, 1);
    const auto* dn65 = RowOf(t, "DN65");
    EXPECT_NE((*dn65)[1].text, "");
    EXPECT_NE((*dn65)[3].text, "");
    // PP-R has no DN 80: grey and empty; copper has it.
    const auto* dn80 = RowOf(t, "DN80");
    ASSERT_TRUE(dn80);
    EXPECT_EQ((*dn80)[1].text, "");
    EXPECT_EQ((*dn80)[1].background, kNoValueBack);
    EXPECT_TRUE((*dn80)[2].greyed);
    EXPECT_NE((*dn80)[3].text, "");
    // Copper DN 80, calc 80 mm: v = 0.01 / (0.08² × 0.7853981634) = 1.99 m/s.
    EXPECT_EQ((*dn80)[3].text, "1.99");
    // Rows ascend.
    for (size_t r = 1; r < t.rows.size(); ++r)
        EXPECT_LT(std::stoi(t.rows[r - 1][0].text.substr(2)), std::stoi(t.rows[r][0].text.substr(2)));
}

TEST(SupplyPipeTool, NoCheckedMaterialEmptiesTheGrid) {
    ToolProfile p = Defaults();
    p.Set("MaterialRadio", "1");
    for (int m = 0; m < 21; ++m) p.Set("MaterialCheck" + std::to_string(m), "0");
    EXPECT_TRUE(Build(p).Empty());
    // An empty grid also exports as empty text, with no caption line.
    EXPECT_EQ(TableText(Build(p), true), "");
}

TEST(SupplyPipeTool, FieldChecks) {
    struct Case {
        const char* key;
        const char* typed;
        const char* message;  // "" when accepted
        const char* shown;
    };
    // An empty message means the value was accepted. Accepted values are reformatted: Q with 2
    // decimals, so 12.345 becomes 12.35, and MinQ or MaxQ with 1 decimal, so 2.26 becomes 2.3.
    const Case cases[] = {
        {"Q", "0", "流量:不能小等于零!", "10.00"},
        {"Q", "10001", "流量:不能大于10000 (L/s)!", "10.00"},
        {"Q", "nan", "流量:不是有效的数字!", "10.00"},
        {"Q", "12.345", "", "12.35"},
        {"PipeLength", "-1", "管长:不能小等于零!", "5.00"},
        {"PipeLength", "100001", "管长:不能大于 100000 (m)!", "5.00"},
        {"PipeLength", "1e999", "管长:不是有效的数字!", "5.00"},
        {"MaxV", "0.2", "最大流速: 不能小等于 0.3 (m/s)!", "2.00"},
        {"MaxV", "21", "最大流速: 不能大于 20 (m/s)!", "2.00"},
        {"MaxV", "0.5", "最大流速: 不能小等于 最小流速!", "2.00"},
        {"MaxV", "3", "", "3.00"},
        {"MinV", "0", "最小流速: 不能小等于零!", "0.60"},
        {"MinV", "16", "最小流速: 不能大于 15 (m/s)!", "0.60"},
        {"MinV", "2.0", "最小流速: 不能大等于 最大流速!", "0.60"},
        {"MaxQ", "300", "最大流量: 不能大于 200 (L/s)!", "40.0"},
        {"MaxQ", "5", "最大流量: 不能小等于 5.0 (L/s)!", "40.0"},
        {"MaxQ", "8", "", "8.0"},
        {"MinQ", "0.05", "最小流量: 不能小于 0.1 (L/s)!", "1.0"},
        {"MinQ", "36", "最小流量: 不能大于 35 (L/s)!", "1.0"},
        {"MinQ", "2.26", "", "2.3"},
    };
    for (const Case& c : cases) {
        ToolProfile p = Defaults();
        p.Set(c.key, c.typed);
        const FieldCheck r = CheckSupplyField(p, c.key);
        EXPECT_EQ(r.message, c.message) << c.key << " " << c.typed;
        EXPECT_EQ(r.accepted, std::string(c.message).empty());
        EXPECT_EQ(p.Text(c.key), c.shown) << c.key << " " << c.typed;
    }
}

TEST(SupplyPipeTool, RefusedHighestVelocityDependsOnTheClass) {
    ToolProfile p = Defaults();
    p.Set("HighLightType", "3");  // 自动喷淋
    ApplySupplyClassPreset(p);
    EXPECT_EQ(p.Text("MinV"), "1.20");
    EXPECT_EQ(p.Text("MaxV"), "5.00");
    p.Set("MaxV", "1.0");
    EXPECT_FALSE(CheckSupplyField(p, "MaxV").accepted);
    // 1.20 + 1 = 2.20.
    EXPECT_EQ(p.Text("MaxV"), "2.20");  // lowest + 1
    // A refused flow keeps the flow unit of the field.
    p.Set("QUnit", "1");
    p.Set("Q", "-3");
    EXPECT_FALSE(CheckSupplyField(p, "Q").rebuild);
    // The default 10 L/s is written back as 10 × 3.6 = 36.00 in m³/h. A refused field does not ask
    // for a rebuild.
    EXPECT_EQ(p.Text("Q"), "36.00");
}

TEST(SupplyPipeTool, ClassOtherKeepsItsRange) {
    ToolProfile p = Defaults();
    p.Set("HighLightType", "4");
    ApplySupplyClassPreset(p);
    p.Set("MaxV", "3.5");
    ASSERT_TRUE(CheckSupplyField(p, "MaxV").accepted);
    // The accepted class-4 MaxV is also stored as OtherMaxV. Switching to class 1 and back then
    // restores 3.50 instead of the class-1 preset of 2.00.
    EXPECT_EQ(p.Text("OtherMaxV"), "3.50");
    p.Set("HighLightType", "1");
    ApplySupplyClassPreset(p);
    EXPECT_EQ(p.Text("MaxV"), "2.00");
    p.Set("HighLightType", "4");
    ApplySupplyClassPreset(p);
    EXPECT_EQ(p.Text("MaxV"), "3.50");
}

TEST(SupplyPipeTool, DamagedProfileNeverGivesNanOrNegativeValues) {
    ToolProfile p = Defaults();
    p.Set("Q", "inf");
    p.Set("PipeLength", "-7");
    p.Set("MinV", "nan");
    p.Set("Material", "99");
    p.Set("Display", "-1");
    CPipeCatalogue cat;
    // Calls BuildSupplyTable directly on p so the values it writes back can be checked afterwards.
    // Even with Display −1 and MinV nan, the result must equal the default table.
    const ToolTable t = BuildSupplyTable(p, cat);
    EXPECT_EQ(p.Text("Q"), "10.00");
    EXPECT_EQ(p.Text("PipeLength"), "5.00");
    EXPECT_EQ(p.Text("Material"), "3");
    const std::string text = TableText(t, true);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find('-'), std::string::npos);
    EXPECT_EQ(TableText(t, true), TableText(Build(Defaults()), true));
}

TEST(SupplyPipeTool, SizeTableIsTheSharedPerSizeHydraulics) {
    CPipeCatalogue cat;
    ASSERT_TRUE(cat.SelectMaterial("给水塑料管0.6MPa"));
    // Gives one row per catalogue size. The velocity is Q / (d² · π/4), with Q in m³/s and
    // calcInner in mm.
    const auto rows = SupplySizeTable(cat, 10, LossFormula::HazenWilliams);
    ASSERT_EQ(static_cast<int>(rows.size()), cat.SizeCount());
    for (const auto& s : rows) {
        EXPECT_NEAR(s.velocity, 0.01 / (0.001 * s.calcInner * 0.001 * s.calcInner * 0.7853981634), 1e-12);
        EXPECT_NEAR(s.unitLoss, cat.HeadLossHW(10, s.calcInner), 1e-15);
    }
    // Unit codes: 0 gives MPa/m (× 0.01), 1 gives m/m, and 2 gives × 1000. HeadLossText multiplies
    // by the length first: 0.0144 × 100 × 0.01 = 0.0144.
    EXPECT_EQ(UnitLossText(0.0144, 0), "0.0001440");
    EXPECT_EQ(UnitLossText(0.0144, 1), "0.01440");
    EXPECT_EQ(UnitLossText(0.0144, 2), "14.40");
    EXPECT_EQ(HeadLossText(0.0144, 100, 0), "0.0144");
    EXPECT_EQ(HeadLossText(0.0144, 100, 1), "1.44");
    // A zero diameter gives a velocity of 0, not infinity.
    EXPECT_DOUBLE_EQ(PipeVelocity(10, 0), 0);
}
