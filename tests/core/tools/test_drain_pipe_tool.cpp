/*
 * Tests the drain-pipe tool through its public functions. A profile of text fields comes from
 * DefaultProfile, is edited with Set, and is turned by BuildDrainTable into a ToolTable of
 * captions and rows of cells. The tests read cells by the text of their first cell and by column
 * index, checking the text, the greyed flag and the background constant. The Display key picks the
 * layout: by size when unset, 1 for a detailed row, 2 for fill rows of one size, and 3 for flow
 * rows. CheckDrainField, the preset functions and GuardDrainProfile either accept edited fields or
 * write values back into them.
 */
#include <gtest/gtest.h>

#include "network/gravity.h"
#include "refdata/pipe_catalogue.h"
#include "tools/drain_pipe_tool.h"

using namespace vexal;
using namespace vexal::tools;

namespace {

// Each test takes its own copy, so the Set calls in one test never reach another.
ToolProfile Defaults() { return DefaultProfile(DrainToolKeys()); }

// A fresh catalogue is made on each call, so a material selection made during one build cannot
// affect the next.
ToolTable Build(ToolProfile& p) {
    CPipeCatalogue cat;
    return BuildDrainTable(p, cat);
}

// Linear search that returns the first row whose header text matches, or nullptr. The pointer
// points into t.rows, so it is valid only while that table is alive and unchanged.
const std::vector<ToolCell>* RowOf(const ToolTable& t, const std::string& header) {
    for (const auto& r : t.rows)
        if (r[0].text == header) return &r;
    return nullptr;
}

// Cast iron, n 0.013, Q 10 L/s, slope 0.004, length 30 m.
ToolProfile CastIron() {
    // Only the material and roughness change. Q 10, grade 0.004 and length 30 keep the defaults
    // that FirstOpeningDefaults pins.
    ToolProfile p = Defaults();
    p.Set("Material", "0");
    p.Set("Roughness", "0.013");
    return p;
}

}  // namespace

// Pins the text format of each default field: roughness with 3 decimals, grade with 4, and the
// rest with 2.
TEST(DrainPipeTool, FirstOpeningDefaults) {
    const ToolProfile p = Defaults();
    EXPECT_EQ(p.Text("Material"), "3");
    EXPECT_EQ(p.Text("Roughness"), "0.010");
    EXPECT_EQ(p.Text("Q"), "10.00");
    EXPECT_EQ(p.Text("Grade"), "0.0040");
    EXPECT_EQ(p.Text("PipeLength"), "30.00");
    EXPECT_EQ(p.Text("MinV"), "0.70");
    EXPECT_EQ(p.Text("MaxV"), "7.00");
    CPipeCatalogue cat;
    // Entry 2 of material 3's size list is the DN250 that the default profile shows.
    EXPECT_EQ(DrainPipeSizes(cat, 3).at(2), "DN250");
    // In the fill layout this count gives 1 + 35 × 2 = 71 columns, one Q/v pair per slope.
    EXPECT_EQ(DrainTableSlopes().size(), 35u);
}

TEST(DrainPipeTool, CastIronBySize) {
    ToolProfile p = CastIron();
    const ToolTable t = Build(p);
    // The columns are the size header, a velocity compared against MinV, a fill ratio, and length
    // × grade.
    ASSERT_EQ(t.ColumnCount(), 4);
    EXPECT_EQ(t.captions[0], "");
    EXPECT_EQ(t.captions[2], "充满度\n");
    // Cast iron DN100 gives no result at 10 L/s and 0.004. In this single-material layout its
    // value cells are blank and greyed on the no-value background, unlike the multi-material case
    // further down.
    const auto* dn100 = RowOf(t, "DN100");
    ASSERT_TRUE(dn100);
    for (size_t c = 1; c < 4; ++c) {
        EXPECT_EQ((*dn100)[c].text, "");
        EXPECT_EQ((*dn100)[c].background, kNoValueBack);
        EXPECT_TRUE((*dn100)[c].greyed);
    }
    const auto* dn150 = RowOf(t, "DN150");
    ASSERT_TRUE(dn150);
    EXPECT_EQ((*dn150)[1].text, "0.62");
    EXPECT_EQ((*dn150)[2].text, "0.859");
    EXPECT_EQ((*dn150)[3].text, "0.120");  // 30 m × 0.004
    EXPECT_TRUE((*dn150)[1].greyed);       // below 0.70
    EXPECT_EQ((*dn150)[1].background, kOutOfRangeBack);
    const auto* dn200 = RowOf(t, "DN200");
    EXPECT_EQ((*dn200)[1].text, "0.65");
    EXPECT_EQ((*dn200)[2].text, "0.490");
    // With a velocity of 0.65, below MinV 0.70, the length × grade column is greyed too, while the
    // header cell stays plain.
    EXPECT_TRUE((*dn200)[3].greyed);
    EXPECT_FALSE((*dn200)[0].greyed);  // the size header is not a value

    // The detailed layout appends five cells from index 4, giving 4 + 5 = 9.
    p.Set("Display", "1");
    const ToolTable detailed = Build(p);
    const auto* full = RowOf(detailed, "DN200");
    ASSERT_TRUE(full);
    ASSERT_EQ(full->size(), 9u);
    const char* expected[] = {"200.0", "212.0", "0.0153", "0.3102", "0.0494"};
    for (size_t c = 0; c < 5; ++c) EXPECT_EQ((*full)[4 + c].text, expected[c]);
}

TEST(DrainPipeTool, HandComputedFillRow) {
    // DN 200 cast iron (D 200 mm), slope 0.004, n 0.013, fill 0.5: half a
    // circle, A = π·0.1²/2 = 0.015708 m², P = π·0.1 = 0.31416 m, R = 0.05 m;
    // V = (1/0.013)·0.05^(2/3)·√0.004 = 0.6603 m/s; Q = A·V = 10.37 L/s.
    ToolProfile p = CastIron();
    p.Set("Display", "2");
    p.Set("StephD", "3");  // 0.10
    CPipeCatalogue cat;
    // DNIndex is an index into material 0's size list. It is looked up by name, so the test relies
    // only on DN200 being in that list.
    const std::vector<std::string> sizes = DrainPipeSizes(cat, 0);
    for (size_t k = 0; k < sizes.size(); ++k)
        if (sizes[k] == "DN200") p.SetInt("DNIndex", static_cast<int>(k));
    const ToolTable t = Build(p);
    EXPECT_EQ(t.captions[0], "DN200\nh/D");
    // 71 = 1 header column + 35 slopes × (Q, v).
    ASSERT_EQ(t.ColumnCount(), 71);
    // Index 27 = 1 + 2 × 13 is the Q column of the fourteenth slope, 0.0040. The velocity that
    // follows has an empty first caption line.
    EXPECT_EQ(t.captions[27], "0.0040\nQ(L/s)");
    EXPECT_EQ(t.captions[28], "\nv(m/s)");
    const auto* half = RowOf(t, "0.50");
    ASSERT_TRUE(half);
    // These match the hand values above: Q 10.37 L/s and v 0.6603 m/s, rounded to 0.66.
    EXPECT_EQ((*half)[27].text, "10.37");
    EXPECT_EQ((*half)[28].text, "0.66");
    EXPECT_TRUE((*half)[28].greyed);  // 0.66 < 0.70
}

// Rows run from 0.10 to 1.00, and 1.00 is added even when the step misses it. Code 4 gives 0.10,
// 0.25 … 0.85, 1.00, which is 7 rows. Code 5 gives 0.10, 0.30 … 0.90, then 1.00, which is 6 rows.
TEST(DrainPipeTool, FillStepsGiveTheirRows) {
    struct Case {
        const char* step;
        size_t rows;
        const char* last2;
    };
    const Case cases[] = {{"0", 91, "0.99"}, {"2", 19, "0.95"}, {"4", 7, "0.85"}, {"5", 6, "0.90"}};
    for (const Case& c : cases) {
        ToolProfile p = Defaults();
        p.Set("Display", "2");
        p.Set("StephD", c.step);
        const ToolTable t = Build(p);
        ASSERT_EQ(t.rows.size(), c.rows) << c.step;
        EXPECT_EQ(t.rows.front()[0].text, "0.10");
        EXPECT_EQ(t.rows.back()[0].text, "1.00");
        EXPECT_EQ(t.rows[c.rows - 2][0].text, c.last2);
    }
}

TEST(DrainPipeTool, FlowRows) {
    ToolProfile p = Defaults();
    p.Set("Display", "3");
    p.Set("MinQ", "1.0");
    p.Set("MaxQ", "12.0");
    // With MinQ 1 and MaxQ 12 the rows come out as 1, 6, 11, 12. That is a step of 5, with a final
    // row capped at MaxQ.
    p.Set("StepQ", "3");
    ToolTable t = Build(p);
    ASSERT_EQ(t.rows.size(), 4u);
    const char* flows[] = {"1.0", "6.0", "11.0", "12.0"};
    for (size_t r = 0; r < 4; ++r) EXPECT_EQ(t.rows[r][0].text, flows[r]);
    EXPECT_EQ(t.captions[0], "Q\n(L/s)");
    EXPECT_EQ(t.captions[2], "\nh/D");
    // The pair of a size agrees with the gravity hydraulics it comes from.
    CPipeCatalogue cat;
    // The first flow column belongs to this material's size 0. Its inner diameter d is read back
    // so the cell can be recomputed independently.
    EXPECT_TRUE(cat.SelectMaterial("双壁波纹管"));
    int dn;
    double d;
    cat.SizeAt(0, dn, d);
    EXPECT_EQ(t.captions[1], "DN" + std::to_string(dn) + "\nv(m/s)");
    // Row 1 is Q 6.0. The call uses the default roughness 0.01 and grade 0.004, and a negative
    // velocity means no result, which is shown as an empty cell.
    const PartialFillEx f = CalcPartialFillEx(6.0, d, 0.01, 0.004);
    if (f.velocity >= 0) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%0.2f", f.velocity);
        EXPECT_EQ(t.rows[1][1].text, buf);
    } else {
        EXPECT_EQ(t.rows[1][1].text, "");
    }
    p = Defaults();
    p.Set("Display", "3");
    // Without MinQ, MaxQ or StepQ set, the default flow range gives 200 rows.
    EXPECT_EQ(Build(p).rows.size(), 200u);
}

TEST(DrainPipeTool, SeveralMaterials) {
    ToolProfile p = Defaults();
    // MaterialRadio 1 shows several materials side by side. Clearing checks 2–5 leaves materials 0
    // and 1, each with two columns, so their velocity captions sit at indexes 1 and 3.
    p.Set("MaterialRadio", "1");
    for (int m = 2; m < 6; ++m) p.Set("MaterialCheck" + std::to_string(m), "0");
    const ToolTable t = Build(p);
    std::vector<std::string> dns;
    for (const auto& r : t.rows) dns.push_back(r[0].text);
    // Rows are the union of both materials' sizes, in ascending order, with each size appearing
    // once.
    const std::vector<std::string> expected{"DN40",  "DN50",  "DN75",  "DN90",  "DN100",
                                            "DN110", "DN125", "DN150", "DN160", "DN200",
                                            "DN250", "DN300", "DN315", "DN350"};
    EXPECT_EQ(dns, expected);
    EXPECT_EQ(t.captions[1], "排水铸铁管\nv(m/s)");
    EXPECT_EQ(t.captions[3], "排水塑料管\nv(m/s)");
    const auto* dn40 = RowOf(t, "DN40");
    // Cast iron has no DN40 and plastic has no DN100, so those cells get the no-value background.
    EXPECT_EQ((*dn40)[1].background, kNoValueBack);
    EXPECT_EQ((*dn40)[1].text, "");
    const auto* dn100 = RowOf(t, "DN100");
    EXPECT_EQ((*dn100)[3].background, kNoValueBack);
    EXPECT_EQ((*dn100)[4].text, "");
    // Cast iron DN 100 cannot carry 10 L/s at 0.004: in this mode it is the
    // lighter grey of out-of-range values.
    EXPECT_EQ((*dn100)[1].text, "");
    EXPECT_EQ((*dn100)[1].background, kOutOfRangeBack);

    for (int m = 0; m < 6; ++m) p.Set("MaterialCheck" + std::to_string(m), "0");
    // Clearing all six checks leaves a table with no columns or rows.
    EXPECT_TRUE(Build(p).Empty());
}

TEST(DrainPipeTool, FieldChecks) {
    struct Case {
        const char* key;
        const char* typed;
        const char* minQ;  // lowest flow, or nullptr for the default
        const char* cls;   // highlight class, or nullptr for the default
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Q", "0", nullptr, nullptr, "流量:不能小等于零!", "10.00"},
        {"Q", "20000", nullptr, nullptr, "流量:不能大于10000 (L/s)!", "10.00"},
        {"Grade", "0.00005", nullptr, nullptr, "坡度:不能小等于 0.0001 !", "0.0200"},
        {"Grade", "1", nullptr, nullptr, "坡度:不能大等于 1.0 !", "0.0200"},
        {"Grade", "0.003", nullptr, nullptr, "", "0.0030"},
        {"Roughness", "0.5", nullptr, nullptr, "", "0.500"},
        {"Roughness", "0.6", nullptr, nullptr, "粗糙系数:不能大于 0.5 !", "0.010"},
        {"Roughness", "0", nullptr, nullptr, "粗糙系数:不能小等于零!", "0.010"},
        {"MaxQ", "5", "1.0", nullptr, "最大流量: 不能小等于 10.0 (L/s)!", "40.0"},
        {"MaxQ", "5", "50.0", nullptr, "最大流量: 不能小等于 10.0 (L/s)!", "90.0"},
        {"MaxQ", "2001", nullptr, nullptr, "最大流量: 不能大于 2000 (L/s)!", "40.0"},
        {"MaxQ", "20", "30.0", nullptr, "最大流量: 不能小等于 最小流量!", "40.0"},
        {"MinQ", "100", nullptr, nullptr, "", "100.0"},
        {"MinQ", "1600", nullptr, nullptr, "最小流量: 不能大于 1500 (L/s)!", "1.0"},
        {"MinQ", "0.05", nullptr, nullptr, "最小流量: 不能小于 0.1 (L/s)!", "1.0"},
        {"MinQ", "300", nullptr, nullptr, "最小流量: 不能大等于 最大流量!", "1.0"},
        {"MaxV", "0.5", nullptr, "1", "最大流速: 不能小等于 0.6 (m/s)!", "7.00"},
        {"MaxV", "0.5", nullptr, "3", "最大流速: 不能小等于 0.6 (m/s)!", "1.70"},
        {"MaxV", "25", nullptr, "2", "最大流速: 不能大于 20 (m/s)!", "1.70"},
        {"MaxV", "0.65", nullptr, "0", "最大流速: 不能小等于 最小流速!", "0.65"},
        {"MinV", "-0.1", nullptr, nullptr, "最小流速: 不能小于零!", "0.70"},
        {"MinV", "16", nullptr, nullptr, "最小流速: 不能大于 15 (m/s)!", "0.70"},
        {"MinV", "7", nullptr, nullptr, "最小流速: 不能大等于 最大流速!", "0.70"},
        {"MinV", "0", nullptr, nullptr, "", "0.00"},
        {"PipeLength", "0", nullptr, nullptr, "", "0.00"},
        {"PipeLength", "-1", nullptr, nullptr, "管长:不能小等于零!", "30.00"},
        {"PipeLength", "10001", nullptr, nullptr, "管长:不能大于10000 (m)!", "30.00"},
        {"PipeLength", "inf", nullptr, nullptr, "管长:不是有效的数字!", "30.00"},
    };
    for (const Case& c : cases) {
        ToolProfile p = Defaults();
        // A nullptr leaves the default in place.
        if (c.minQ) p.Set("MinQ", c.minQ);
        if (c.cls) p.Set("HighLightType", c.cls);
        p.Set(c.key, c.typed);
        const FieldCheck r = CheckDrainField(p, c.key);
        EXPECT_EQ(r.message, c.message) << c.key << " " << c.typed;
        EXPECT_EQ(p.Text(c.key), c.shown) << c.key << " " << c.typed;
    }
}

TEST(DrainPipeTool, CubicMetresPerHourStayInTheirUnit) {
    ToolProfile p = Defaults();
    // 36 m³/h / 3.6 = 10 L/s. The field keeps 36.00 in its own unit, yet the table must equal the
    // one built for the 10 L/s default.
    p.Set("QUnit", "1");
    p.Set("Q", "36");
    ASSERT_TRUE(CheckDrainField(p, "Q").accepted);
    EXPECT_EQ(p.Text("Q"), "36.00");
    ToolProfile litres = Defaults();
    EXPECT_EQ(TableText(Build(p), true), TableText(Build(litres), true));
}

TEST(DrainPipeTool, MaterialChangeTakesPresetAndNearestSize) {
    ToolProfile p = Defaults();  // 双壁波纹管, DN250
    CPipeCatalogue cat;
    p.Set("Material", "0");      // 排水铸铁管
    // 250 is the DN shown before the change. The roughness preset of the new material and its
    // nearest size are then applied.
    ApplyDrainMaterialChange(p, 250, cat);
    EXPECT_EQ(p.Text("Roughness"), "0.013");
    EXPECT_EQ(DrainPipeSizes(cat, 0).at(static_cast<size_t>(p.Int("DNIndex"))), "DN250");
    p.Set("Material", "1");  // 排水塑料管: 110 is nearer 100 than 90 … first of ties
    ApplyDrainMaterialChange(p, 100, cat);
    EXPECT_EQ(p.Text("Roughness"), "0.009");
    const std::string chosen = DrainPipeSizes(cat, 1).at(static_cast<size_t>(p.Int("DNIndex")));
    EXPECT_EQ(chosen, "DN90");  // 90 and 110 are both 10 away; 90 comes first
}

TEST(DrainPipeTool, ClassPresetsAndOther) {
    ToolProfile p = Defaults();
    p.Set("HighLightType", "2");
    // Each class writes its own velocity range: class 2 sets MaxV to 4.00, and class 4 sets MinV
    // 0.60 and MaxV 3.00.
    ApplyDrainClassPreset(p);
    EXPECT_EQ(p.Text("MaxV"), "4.00");
    p.Set("HighLightType", "4");
    ApplyDrainClassPreset(p);
    EXPECT_EQ(p.Text("MinV"), "0.60");
    EXPECT_EQ(p.Text("MaxV"), "3.00");
    p.Set("MaxV", "0.3");  // refused, written back as lowest + 1, kept as the 其它 range
    CheckDrainField(p, "MaxV");
    // 0.60 + 1 = 1.60, which is both written back and stored as the class-4 range.
    EXPECT_EQ(p.Text("OtherMaxV"), "1.60");
}

TEST(DrainPipeTool, GuardReplacesWhatNoFieldAccepts) {
    ToolProfile p = Defaults();
    p.Set("Grade", "nan");
    p.Set("Roughness", "0.9");
    p.Set("MinQ", "300");
    p.Set("MaxV", "100");
    p.Set("DNIndex", "60");
    // Each field no check would accept returns to its default. MaxQ is rewritten along with MinQ,
    // and the out-of-range DNIndex 60 becomes 0.
    GuardDrainProfile(p);
    EXPECT_EQ(p.Text("Grade"), "0.0040");
    EXPECT_EQ(p.Text("Roughness"), "0.010");
    EXPECT_EQ(p.Text("MinQ"), "1.00");
    EXPECT_EQ(p.Text("MaxQ"), "200.00");
    EXPECT_EQ(p.Text("MaxV"), "7.00");
    EXPECT_EQ(p.Text("DNIndex"), "0");
    // Every layout is checked for nan and inf, and for a tab followed by a minus sign, which would
    // be a negative cell value.
    for (int display = 0; display < 4; ++display) {
        p.SetInt("Display", display);
        const std::string text = TableText(Build(p), true);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_EQ(text.find("\t-"), std::string::npos);
    }
}
