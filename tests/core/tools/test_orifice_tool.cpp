#include <gtest/gtest.h>

#include <cmath>

#include "refdata/pipe_catalogue.h"
#include "tools/orifice_tool.h"

using namespace vexal;
using namespace vexal::tools;

namespace {

ToolProfile Defaults() { return DefaultProfile(OrificeToolKeys()); }

ToolTable Build(ToolProfile& p) {
    CPipeCatalogue cat;
    return BuildOrificeTable(p, cat);
}

}  // namespace

TEST(OrificeTool, CoefficientByHand) {
    // Half the diameter: m = 0.25, ξ = ((0.85 · 4 · 1.75 / 0.925) − 1)² = 29.5113.
    EXPECT_NEAR(OrificeCoefficient(33.5, 67), std::pow(0.85 * 4 * 1.75 / 0.925 - 1, 2), 1e-12);
    EXPECT_NEAR(OrificeCoefficient(33.5, 67), 29.5113, 1e-4);
    // 5 L/s in 67 mm: 0.005 / (0.067² · 0.785398163395) = 1.4182 m/s.
    EXPECT_NEAR(OrificeVelocity(5, 67), 1.41818, 1e-5);
    EXPECT_NEAR(OrificeLoss(29.5113, 1.41818), 29.5113 * 1.41818 * 1.41818 / (2 * 9.81), 1e-3);
}

TEST(OrificeTool, DefaultPipeTableAndDisplay) {
    ToolProfile p = Defaults();
    const ToolTable t = Build(p);
    ASSERT_EQ(t.ColumnCount(), 3);
    EXPECT_EQ(t.captions[0], "孔板孔径\n(mm)");
    EXPECT_EQ(t.captions[1], "DN70\n局部阻力系数ξ");
    EXPECT_EQ(t.captions[2], "\n损失(m)");
    ASSERT_EQ(t.RowCount(), 42);  // bores 21 … 62 of D 67
    EXPECT_EQ(t.rows.front()[0].text, "21");
    EXPECT_EQ(t.rows.back()[0].text, "62");
    // Bore 21 in 67 mm: m = (21/67)² = 0.098240, ξ = 242.510; H = ξ · 1.4182² / 19.62 = 24.859 m.
    EXPECT_EQ(t.rows.front()[1].text, "242.510");
    EXPECT_EQ(t.rows.front()[2].text, "24.859");
    for (const auto& r : t.rows)
        for (const ToolCell& c : r) EXPECT_FALSE(c.greyed);
    CPipeCatalogue cat;
    const OrificeDisplay d = OrificeDisplayOf(p, cat);
    EXPECT_EQ(d.diameter, "67.00");
    EXPECT_EQ(d.velocity, "1.42");
}

TEST(OrificeTool, SeveralSizesShareTheBoreColumn) {
    ToolProfile p = Defaults();
    p.Set("DNCheck0", "1");  // DN50, D 52: bores 16 … 48
    const ToolTable t = Build(p);
    ASSERT_EQ(t.ColumnCount(), 5);
    EXPECT_EQ(t.rows.front()[0].text, "16");
    EXPECT_EQ(t.rows.back()[0].text, "62");
    // Bore 16 is below 0.3 of 67 mm: empty for DN70, filled for DN50.
    EXPECT_NE(t.rows.front()[1].text, "");
    EXPECT_EQ(t.rows.front()[3].text, "");
    // Bore 49 (0.942 of 52) is still listed for DN50 though DN50's own bores
    // end at 48; bore 50 (0.962) is past the end of its column.
    for (const auto& r : t.rows) {
        if (r[0].text == "49") {
            EXPECT_NE(r[1].text, "");
        }
        if (r[0].text == "50") {
            EXPECT_EQ(r[1].text, "");
        }
    }
    for (int i = 0; i < 7; ++i) p.Set("DNCheck" + std::to_string(i), "0");
    EXPECT_TRUE(Build(p).Empty());
}

TEST(OrificeTool, FloorModeChoosesTheLargestBoreByHand) {
    // DN50 steel, calc inner 52 mm; 5 L/s: v = 0.005 / (0.052² · 0.785398163395) = 2.35436 m/s.
    // Start 80 m at −5 m, 40 m wanted after the plate.
    // Floor at 10 m: Pf = 80 − 15 = 65, excess 25. Bore 21: m = 0.163092, ξ = 80.06…
    //   H(21) = 22.554 ≤ 25, H(20) = 28.061 > 25: bore 20, ξ 99.324, 65 − 28.061 = 36.939.
    // Floor at 0 m: Pf = 75, excess 35. H(20) = 28.061 ≤ 35, H(19) = 35.212 > 35: bore 19.
    // Floor at 40 m: Pf = 35 ≤ 40: only the pressure.
    ToolProfile p = Defaults();
    p.Set("Radio", "1");
    SetFloorLevels(p, {"10", "0", "40"});
    EXPECT_EQ(p.Text("FloorHighSize"), "3");
    EXPECT_EQ(p.Text("FloorHigh1"), "  2,0");
    const ToolTable t = Build(p);
    ASSERT_EQ(t.RowCount(), kFloorRows);
    EXPECT_FALSE(t.fixedColumn);
    EXPECT_TRUE(t.editable[0]);
    EXPECT_FALSE(t.editable[1]);
    EXPECT_EQ(t.rows[0][1].background, kReadOnlyBack);
    const std::vector<std::string> first{"10", "20", "99.324", "65.00", "28.061", "36.939"};
    const std::vector<std::string> second{"0", "19", "124.637", "75.00", "35.212", "39.788"};
    const std::vector<std::string> third{"40", "", "", "35.00", "", ""};
    for (size_t c = 0; c < 6; ++c) {
        EXPECT_EQ(t.rows[0][c].text, first[c]) << c;
        EXPECT_EQ(t.rows[1][c].text, second[c]) << c;
        EXPECT_EQ(t.rows[2][c].text, third[c]) << c;
    }
    const BoreChoice b = ChooseBore(52, OrificeVelocity(5, 52), 25);
    EXPECT_EQ(b.bore, 20);
    // An excess no bore removes takes the smallest bore tried.
    EXPECT_EQ(ChooseBore(52, OrificeVelocity(5, 52), 1e6).bore, 16);
}

TEST(OrificeTool, FloorLevelsRoundTripAndFill) {
    ToolProfile p = Defaults();
    std::vector<std::string> levels(kFloorRows);
    levels[2] = "-3.00";
    levels[18] = "57.5";
    SetFloorLevels(p, levels);
    EXPECT_EQ(p.Text("FloorHigh0"), "  3,-3.00");
    EXPECT_EQ(p.Text("FloorHigh1"), " 19,57.5");
    EXPECT_EQ(FloorLevels(p), levels);
    FillFloorLevels(levels, 2, 5, 3.0);
    EXPECT_EQ(levels[3], "0.00");
    EXPECT_EQ(levels[5], "6.00");
    // Entries naming rows outside the table are ignored.
    p.Set("FloorHighSize", "1");
    p.Set("FloorHigh0", " 25,3");
    EXPECT_EQ(FloorLevels(p), std::vector<std::string>(kFloorRows));
}

TEST(OrificeTool, FieldChecks) {
    struct Case {
        const char* key;
        const char* typed;
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Q", "10000", "", "10000.00(L/s)"},
        {"Q", "10001", "流量:不能大于10000 (L/s)!", "5.00(L/s)"},
        {"Q", "0", "流量:不能小等于零!", "5.00(L/s)"},
        {"Press", "0", "起端压力:不能小等于0(m)!", "80.00(m)"},
        {"Press", "1001", "起端压力:不能大于1000 (m)!", "80.00(m)"},
        {"LessP", "150", "减后压力:不能大于100 (m)!", "40.00(m)"},
        {"LessP", "35", "", "35.00(m)"},
        {"FloorHigh", "-21", "增减层高:不能小于-20(m)!", "3.00(m)"},
        {"FloorHigh", "-20", "", "-20.00(m)"},
        {"FloorHigh", "21", "增减层高:不能大于 20(m)!", "3.00(m)"},
        {"Elevation", "-100.5", "起端标高:不能小于-100(m)!", "-5.00(m)"},
        {"Elevation", "1001", "起端标高:不能大于1000 (m)!", "-5.00(m)"},
        {"Elevation", "inf", "起端标高:不是有效的数字!", "-5.00(m)"},
    };
    for (const Case& c : cases) {
        ToolProfile p = Defaults();
        p.Set(c.key, c.typed);
        const FieldCheck r = CheckOrificeField(p, c.key);
        EXPECT_EQ(r.message, c.message) << c.key << " " << c.typed;
        EXPECT_EQ(p.Text(c.key), c.shown) << c.key << " " << c.typed;
    }
    EXPECT_EQ(CheckFloorLevel("abc"), "楼层高度:不是有效的数字!");
    EXPECT_EQ(CheckFloorLevel("nan"), "楼层高度:不是有效的数字!");
    EXPECT_EQ(CheckFloorLevel(" -3.5"), "");
    EXPECT_EQ(CheckFloorLevel(""), "");
}

TEST(OrificeTool, DamagedProfileIsGuarded) {
    ToolProfile p = Defaults();
    p.Set("Q", "-5");
    p.Set("DN", "9");
    p.Set("Radio", "1");
    p.Set("Press", "nan");
    SetFloorLevels(p, {"10"});
    const ToolTable t = Build(p);
    EXPECT_EQ(p.Text("Q"), "5.00(L/s)");
    EXPECT_EQ(p.Text("Press"), "80.00(m)");
    EXPECT_EQ(p.Text("DN"), "0");
    const std::string text = TableText(t, true);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}
