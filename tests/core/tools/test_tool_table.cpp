/*
 * Tests the shared table layer: setting columns and rows, the shading helpers, TableText export,
 * StepValues, and building a profile from key=value arguments over a tool's defaults.
 */
#include <gtest/gtest.h>

#include "tools/supply_pipe_tool.h"
#include "tools/tool_profile.h"
#include "tools/tool_table.h"

using namespace vexal::tools;

TEST(ToolTable, TextMarksGreyedCellsAndFlattensCaptions) {
    ToolTable t;
    t.SetColumns({"", "流速V\n(m/s)", "单位水损\n(MPa/m)"}, {50, 75});
    // Only two widths are given for three captions, yet widths ends up with one entry per caption.
    ASSERT_EQ(t.widths.size(), 3u);
    auto& a = t.AddRow();
    a[0].text = "DN15";
    a[1].text = "2.31";
    ShadeOutOfRange(a[1], true);
    ShadeNoValue(a[2]);
    EXPECT_EQ(a[1].background, kOutOfRangeBack);
    EXPECT_EQ(a[1].foreground, kOutOfRangeText);
    EXPECT_EQ(a[2].background, kNoValueBack);
    auto& b = t.AddRow();  // may move the rows: `a` is not used after this
    b[0].text = "DN20";
    b[1].text = "1.20";
    b[2].text = "0.0001337   ";
    // With true, greyed or shaded cells are wrapped in brackets, so the no-value cell shows as
    // "[]". Newlines in captions become spaces, and each row ends with a newline.
    EXPECT_EQ(TableText(t, true),
              "\t流速V (m/s)\t单位水损 (MPa/m)\nDN15\t[2.31]\t[]\nDN20\t1.20\t0.0001337   \n");
    EXPECT_EQ(TableText(t, false), "\t流速V (m/s)\t单位水损 (MPa/m)\nDN15\t2.31\t\nDN20\t1.20\t0.0001337   \n");
    EXPECT_EQ(TableText(ToolTable(), true), "");
}

TEST(ToolTable, StepValuesEndOnTheHighestValueOnce) {
    EXPECT_EQ(StepValues(5, 20, 5), (std::vector<double>{5, 10, 15, 20}));
    EXPECT_EQ(StepValues(1, 12, 5), (std::vector<double>{1, 6, 11, 12}));
    // 0.1 + 99 × 0.1 misses 10 in its last bits: no second row for 10.
    const std::vector<double> tenths = StepValues(0.1, 10, 0.1);
    ASSERT_EQ(tenths.size(), 100u);
    EXPECT_DOUBLE_EQ(tenths.back(), 10);
    EXPECT_NEAR(tenths[98], 9.9, 1e-12);
    // A zero step or a low value above the high value gives no values. Equal bounds give a single
    // value.
    EXPECT_TRUE(StepValues(1, 2, 0).empty());
    EXPECT_TRUE(StepValues(3, 2, 1).empty());
    EXPECT_EQ(StepValues(2, 2, 1), (std::vector<double>{2}));
}

TEST(ToolProfile, ArgumentsOverDefaults) {
    ToolProfile p;
    std::string error;
    ASSERT_TRUE(ProfileFromArguments(SupplyTool(), {"Q=12", "QUnit=1"}, p, error)) << error;
    EXPECT_EQ(p.Text("Q"), "12");
    EXPECT_EQ(p.Int("QUnit"), 1);
    EXPECT_EQ(p.Text("PipeLength"), "5.00");
    // A rejected argument makes the call return false and fills error. QUnit accepts only the
    // integers 0 to 1.
    EXPECT_FALSE(ProfileFromArguments(SupplyTool(), {"QUnit=2"}, p, error));
    EXPECT_EQ(error, "QUnit: \"2\" 不是 0 到 1 之间的整数!");
    EXPECT_FALSE(ProfileFromArguments(SupplyTool(), {"=3"}, p, error));
    // An empty key and an integer field with trailing characters are both refused.
    EXPECT_FALSE(ProfileFromArguments(SupplyTool(), {"HighLightType=1x"}, p, error));
    // Only the first '=' separates; the rest is the value as typed.
    ASSERT_TRUE(ProfileFromArguments(SupplyTool(), {"Q=1=2"}, p, error));
    EXPECT_EQ(p.Text("Q"), "1=2");
}
