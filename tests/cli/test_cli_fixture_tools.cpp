// vexal-cli tool units|flow|kh: the fixture-unit sum, the simplified design
// flow with its size table and the Kh coefficient from KEY=VALUE settings,
// and the refusal of unusable values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_fixture.h"

namespace fs = std::filesystem;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;

class CliFixtureTools : public vexal::test::CliTest {
protected:
    // Builds the command as the CLI path, "tool", then each argument quoted on its own. A value
    // with commas, parentheses, spaces or Chinese text therefore reaches the tool as one argument.
    // The result carries the exit status and the captured stdout and stderr.
    RunResult Tool(const std::vector<std::string>& args) {
        std::string command = Quote(VEXAL_CLI) + " tool";
        for (const std::string& a : args) command += " " + Quote(a);
        return Run(command);
    }
};

// The units tool prints three tab-separated lines: calculated units, total units and Uo. Uo is
// left empty when the chosen family has none.
TEST_F(CliFixtureTools, UnitsOfThePresetsWithUo) {
    // 1.00 + 2 × 0.75 + 0.75 + 1.20 + 2 × 0.50 + 1.00; 300 × 3.5 × 2.5 × 100 / (6.45 × 17280)
    RunResult r = Tool({"units", "Type=1"});
    // The ASSERT ends the test on a nonzero exit, showing stderr instead of comparing output that
    // was never produced.
    ASSERT_EQ(r.status, 0) << r.err;
    // The Uo from the formula above: 262500 / 111456 = 2.355, printed with two decimals as 2.36.
    EXPECT_EQ(r.out, "计算当量\t6.45\n总计当量\t77.40\nUo 值\t2.36\n");
    // Sewage has no Uo: 0.75 + 3.00 + 6.00 + 1.50 with the multiplier 2.
    r = Tool({"units", "Family=201", "Type=1", "Times=2"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Times=2 doubles the calculated units, so 11.25 × 2 = 22.50. The Uo label is still printed,
    // with nothing after its tab.
    EXPECT_EQ(r.out, "计算当量\t11.25\n总计当量\t22.50\nUo 值\t\n");
    // Rows as stored: "name,units,count".
    r = Tool({"units", "Family=341", "GridLine1=浴盆(混合水嘴、有热水供应),1.00,4", "UseNumber=3"});
    // The grid row gives units 1.00 and count 4, which is where the calculated 4.00 comes from.
    ASSERT_EQ(r.status, 0) << r.err;
    // 80 × 3 × 4.00 × 100 / (2.50 × 17280) = 2.22
    EXPECT_EQ(r.out, "计算当量\t4.00\n总计当量\t48.00\nUo 值\t2.22\n");
}

// The count may carry a trailing "(人)" after the number, as the third case shows, and is still
// read as 10000.
TEST_F(CliFixtureTools, KhByInterpolation) {
    const std::pair<const char*, const char*> cases[] = {
        {"RKhNumber=125", "小时变化系数Kh\t4.805\n"},
        {"RKhNumber=2000", "小时变化系数Kh\t2.670\n"},
        {"RKhNumber=10000(人)", "小时变化系数Kh\t2.340\n"},
    };
    // An ASSERT failure inside this loop ends the whole test, so later cases are not run after a
    // failing exit.
    for (const auto& [arg, out] : cases) {
        RunResult r = Tool({"kh", arg});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, out);
    }
    // Without RKhNumber the tool still prints a Kh, 5.120, from its default count. Only stdout is
    // compared here.
    RunResult r = Tool({"kh"});
    EXPECT_EQ(r.out, "小时变化系数Kh\t5.120\n");
}

// Three ways to get the design flow: the preset totals through the probability formula,
// per-fixture flows from grid rows, and α√N from a given N.
TEST_F(CliFixtureTools, FlowPrintsTheDesignFlowAndTheSizeTable) {
    RunResult r = Tool({"flow", "Type=1", "TimesRadio=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    // N = 77.40: U = 100 × (1 + 0.013944 × 76.4^0.49) / √77.4 = 12.69 %, q = 0.2 × 0.1269 × 77.4
    EXPECT_EQ(r.out.substr(0, r.out.find("\t流速")), "表格当量\t6.45\n总 当 量\t77.40\n流量\t1.96(L/s)\n");
    // By default the hydraulic slope and head-loss columns are in MPa. The second run shows
    // IUnit=1 switching them to metres.
    EXPECT_NE(r.out.find("\n\t流速V (m/s)\t水力坡度 (MPa/m)\t水头损失 (MPa)\t计算内径 (mm)\t内径 (mm)\t外径 (mm)\n"),
              std::string::npos);
    // Galvanised steel DN 15 (calc inner 14.75) carries 1.96 L/s at 11.47 m/s: greyed.
    EXPECT_NE(r.out.find("\nDN15\t[11.47]\t"), std::string::npos) << r.out;
    // DN 50 (52.00) at 0.92 m/s is in range under the first highlight.
    EXPECT_NE(r.out.find("\nDN50\t0.92\t"), std::string::npos) << r.out;

    // With Name=9 the flow comes from the grid row's numbers, not from units. HighLight=2 selects
    // another highlight setting.
    r = Tool({"flow", "Name=9", "GridLine1=无间隔淋浴器(混合阀),100,10,0.15", "HighLight=2", "IUnit=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("流量\t1.50(L/s)\n"), std::string::npos);  // 0.15 × 100 × 10 × 0.01
    EXPECT_NE(r.out.find("\t水力坡度 (m/m)\t水头损失 (m)\t"), std::string::npos);

    // CalN gives N directly, so no rows or presets are summed.
    r = Tool({"flow", "Name=3", "CalN=20", "A=1.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("流量\t1.34(L/s)\n"), std::string::npos);  // 0.2 × 1.5 × √20
}

TEST_F(CliFixtureTools, UnusableValuesAreRefusedWithTheFieldsMessages) {
    // Cases cover non-numbers (nan, inf, 1e999), values under a minimum, out-of-set choices, row
    // fields named by row number, an unknown key, and a derived Uo over 100 %. For example,
    // UoDayUse=20000 gives 20000 × 3.5 × 2.5 × 100 / (6.45 × 17280) = 157.01 %.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"units", "DayUse=nan"}, "DayUse: 用水定额: nan 不是有效数字!"},
        {{"units", "DayUse=40"}, "DayUse: 最高用水日的用水定额 = 40 (L/人.d) 不能小于 50 ! "},
        {{"units", "UseNumber=-1"}, "UseNumber: 用水人数 = -1.0 (人) 不能小于 1.0 (人) ! "},
        {{"units", "KH=1e999"}, "KH: 变化系数: 1e999 不是有效数字!"},
        {{"units", "Times=0"}, "Times: 当量倍数 = 0.00 不能小等于 0 ! "},
        {{"units", "Family=401"}, "Family: 只能是 141, 201 或 341!"},
        {{"units", "Family=201", "Type=5"}, "Type: \"5\" 不是 0 到 4 之间的整数!"},
        {{"units", "GridLine2=x,1,-3"}, "GridLine2: 第 2 行: 数量= -3 不能小于 0!"},
        {{"units", "GridLine2=x,5e9,1"}, "GridLine2: 第 2 行: 当量= 5e9 绝对值不能大于 1000000000!"},
        {{"kh", "RKhNumber=0.5"}, "RKhNumber: 用水人数 = 0.5 (人) 不能小于 1.0 (人) ! "},
        {{"kh", "RKhNumber=inf"}, "RKhNumber: 居住人数: inf 不是有效数字!"},
        {{"flow", "A=0"}, "A: α  值:不能小等于零!"},
        {{"flow", "PipeLength=-5"}, "PipeLength: 管长:不能小于零!"},
        {{"flow", "UoKH=0.5"}, "UoKH: 时变化系数 =  不能小于 1.0 ! "},
        {{"flow", "CalN=nan"}, "CalN: 表格当量: nan 不是有效数字!"},
        {{"flow", "Times=-2"}, "Times: 表格倍数:不能小于零!"},
        {{"flow", "Name=15"}, "Name: \"15\" 不是 0 到 14 之间的整数!"},
        {{"flow", "Name=9", "GridLine1=x,100,1,nan"}, "GridLine1: 第 1 行: 流量(L/s)= nan 不是有效数字!"},
        {{"flow", "Bogus=1"}, "未知的设置: Bogus"},
        // Uo is a probability in per cent.
        {{"flow", "Uo=30000"}, "Uo: 平均出流概率Uo = 30000.00 不能大于 100!"},
        {{"flow", "UoDayUse=20000"}, "UoDayUse: 平均出流概率Uo = 157.01 不能大于 100!"},
        {{"units", "DayUse=20000"}, "DayUse: 平均出流概率Uo = 157.01 不能大于 100!"},
    };
    // Every refusal must exit 2, print nothing on stdout and put the key followed by the field's
    // message on stderr.
    for (const auto& [args, message] : cases) {
        RunResult r = Tool(args);
        // args.back() labels each failure with the case's last argument.
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    }
}

// Each value passes its own range check; only the Uo derived from both together is refused.
TEST_F(CliFixtureTools, UoFieldsThatPassAloneAreRefusedTogether) {
    // 12000 L/人.d or Kh 3 alone keep Uo below 100 %; together
    // 12000 × 3.5 × 3 × 100 / (6.45 × 17280) = 113.05 %.
    for (const char* tool : {"flow", "units"}) {
        // The flow tool names these fields UoDayUse and UoKH, while units names them DayUse and
        // KH.
        const bool flow = std::string(tool) == "flow";
        RunResult r = Tool({tool, flow ? "UoDayUse=12000" : "DayUse=12000", flow ? "UoKH=3" : "KH=3"});
        // Only a nonzero status is required here, not the exact 2 used for single-field refusals.
        EXPECT_NE(r.status, 0) << tool;
        EXPECT_NE(r.err.find("平均出流概率Uo = 113.05 不能大于 100!"), std::string::npos) << r.err;
        // stdout must not carry a nan computed from the refused pair.
        EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out;
    }
}

}  // namespace
