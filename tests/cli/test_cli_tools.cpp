// vexal-cli tool: the calculators' tables on the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "cli_fixture.h"
#include "refdata/pipe_catalogue.h"
#include "tools/drain_pipe_tool.h"
#include "tools/orifice_tool.h"
#include "tools/supply_pipe_tool.h"

namespace fs = std::filesystem;
using vexal::test::Quote;
using vexal::test::RunResult;
using namespace vexal::tools;

namespace {

class CliTool : public vexal::test::CliTest {
protected:
    // Each argument is quoted on its own, so a value with spaces, such as "FloorHigh0=  1,10",
    // reaches the tool as one argument.
    RunResult Tool(const std::vector<std::string>& args) {
        std::string cmd = std::string(VEXAL_CLI) + " tool";
        for (const std::string& a : args) cmd += " " + Quote(a);
        return Run(cmd);
    }
};

// Splits the text into lines, then splits each line at every tab, keeping empty cells. "a\t\tb"
// becomes {"a", "", "b"}, and a line with no tab becomes one cell. The orifice test relies on the
// empty cells being kept.
std::vector<std::vector<std::string>> Lines(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
        lines.push_back(cells);
    }
    return lines;
}

std::string CoreText(const ToolDefinition& tool, ToolProfile p) {
    vexal::CPipeCatalogue cat;
    // A fresh catalogue for each call, so the table core builds depends only on the tool and the
    // profile.
    return TableText(tool.build(p, cat), true);
}

}  // namespace

TEST_F(CliTool, EveryToolPrintsCoresTableOfItsDefaults) {
    const ToolDefinition* tools[] = {&SupplyTool(), &DrainTool(), &OrificeTool()};
    for (const ToolDefinition* t : tools) {
        const RunResult r = Tool({t->name});
        EXPECT_EQ(r.status, 0) << t->name << r.err;
        // The CLI's output must equal core's text byte for byte for the profile built from the
        // tool's own keys.
        EXPECT_EQ(r.out, CoreText(*t, DefaultProfile(t->keys()))) << t->name;
    }
}

TEST_F(CliTool, SupplyCaptionsAndGreyedCells) {
    const RunResult r = Tool({"supply", "Display=1", "IUnit=1", "Formula=1"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_GT(lines.size(), 2u);
    const std::vector<std::string> captions{"",          "流速V (m/s)", "单位水损 (m/m)", "水头损失 (m)",
                                            "计算内径 (mm)", "内径 (mm)",   "外径 (mm)"};
    // The first line holds the captions, with an empty cell over the DN column.
    EXPECT_EQ(lines[0], captions);
    bool dn100 = false, dn50 = false;
    for (const auto& l : lines) {
        // Every line, the caption line included, has exactly seven cells.
        ASSERT_EQ(l.size(), 7u);
        if (l[0] == "DN100") {
            dn100 = true;
            EXPECT_EQ(l[1], "1.20");  // 0.01 / (0.103² × 0.7853981634)
            // The trailing spaces are part of the expected cell, so the column padding is checked
            // too.
            EXPECT_EQ(l[2], "0.01440   ");
        }
        if (l[0] == "[DN50]") {
            dn50 = true;
            // A greyed row is shown by brackets: its DN is printed as "[DN50]", and its value
            // cells start with '[' as well.
            EXPECT_EQ(l[1].front(), '[');
        }
    }
    EXPECT_TRUE(dn100);
    EXPECT_TRUE(dn50);
}

TEST_F(CliTool, KeysAreReadInTheDialogsUnits) {
    // Q=36 given with QUnit=1 must produce the same table as the defaults.
    EXPECT_EQ(Tool({"supply", "QUnit=1", "Q=36"}).out, Tool({"supply"}).out);
    const RunResult flows = Tool({"drainage", "Display=3", "MinQ=1.0", "MaxQ=12.0", "StepQ=3"});
    const auto lines = Lines(flows.out);
    // One caption line plus four flow rows, and the last row is at MaxQ.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0][0], "Q (L/s)");
    EXPECT_EQ(lines[4][0], "12.0");
    // Related keys may come in any order.
    EXPECT_EQ(Tool({"supply", "MaxV=5", "MinV=3"}).status, 0);
    EXPECT_EQ(Tool({"supply", "MinV=3", "MaxV=5"}).status, 0);
}

TEST_F(CliTool, DrainageEmptyGreyCellsAreBrackets) {
    const RunResult r = Tool({"drainage", "Material=0", "Roughness=0.013"});
    ASSERT_EQ(r.status, 0);
    bool seen = false;
    for (const auto& l : Lines(r.out))
        if (l[0] == "DN100") {
            seen = true;
            // Greyed cells that have no value still print brackets, as "[]", instead of empty
            // text.
            EXPECT_EQ(l, (std::vector<std::string>{"DN100", "[]", "[]", "[]"}));
        } else if (l[0] == "DN150") {
            EXPECT_EQ(l, (std::vector<std::string>{"DN150", "[0.62]", "[0.859]", "[0.120]"}));
        }
    EXPECT_TRUE(seen);
}

TEST_F(CliTool, OrificeFloorsFromStoredLevels) {
    const RunResult r = Tool({"orifice", "Radio=1", "FloorHighSize=2", "FloorHigh0=  1,10",
                              "FloorHigh1=  3,60"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 20u);
    // Blank rows and blank cells come out as empty strings between tabs. Lines splits them back
    // into six "" cells.
    EXPECT_EQ(lines[1], (std::vector<std::string>{"10", "20", "99.324", "65.00", "28.061", "36.939"}));
    EXPECT_EQ(lines[3], (std::vector<std::string>{"60", "", "", "15.00", "", ""}));
    EXPECT_EQ(lines[2], (std::vector<std::string>(6, "")));
}

TEST_F(CliTool, UnusableInputExitsTwoWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"supply", "Colour=1"}, "未知的设置"},
        {{"supply", "Q"}, "KEY=VALUE"},
        {{"supply", "Q=0"}, "流量:不能小等于零!"},
        {{"supply", "Q=nan"}, "流量:不是有效的数字!"},
        {{"supply", "MaxQ=300"}, "最大流量: 不能大于 200 (L/s)!"},
        {{"supply", "Material=21"}, "Material"},
        {{"supply", "Display=1.5"}, "Display"},
        {{"drainage", "Grade=1"}, "坡度:不能大等于 1.0 !"},
        {{"drainage", "Roughness=0.6"}, "粗糙系数:不能大于 0.5 !"},
        {{"drainage", "Material=0", "DNIndex=40"}, "DNIndex"},
        {{"orifice", "LessP=150"}, "减后压力:不能大于100 (m)!"},
        {{"orifice", "Elevation=-101"}, "起端标高:不能小于-100(m)!"},
        {{"orifice", "FloorHighSize=1", "FloorHigh0=  1,abc"}, "楼层高度:不是有效的数字!"},
        {{"orifice", "FloorHigh0=30,1"}, "楼层高度"},
        {{"pumps"}, "unknown tool"},
    };
    for (const Case& c : cases) {
        const RunResult r = Tool(c.args);
        // Every case must exit 2, print its message on stderr and print nothing on stdout. The
        // last argument labels which case failed.
        EXPECT_EQ(r.status, 2) << c.args.back();
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args.back() << ": " << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(CliTool, HelpListsEveryToolAndKey) {
    // Unlike the other tests, --help is run through RunCaptured in dir_.
    const RunResult r = vexal::test::RunCaptured(std::string(VEXAL_CLI) + " --help", dir_);
    ASSERT_EQ(r.status, 0);
    for (const char* name : {"supply:", "drainage:", "orifice:"})
        EXPECT_NE(r.out.find(name), std::string::npos) << name;
    // Each key must appear in the help with its default written out, for example "LessP=40.00(m)"
    // with its unit.
    for (const char* key : {"QUnit=0", "HighLightType=1", "StephD=2", "DNIndex=2", "FloorHighSize=0",
                            "MaterialCheck0=1", "DNCheck0=0", "LessP=40.00(m)"})
        EXPECT_NE(r.out.find(key), std::string::npos) << key;
}
