// vexal-cli with the older supply editions of the sample project: they
// compute, their results show with the edition's heading lines and grid, and
// the report prints them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cli_fixture.h"

namespace fs = std::filesystem;
using vexal::test::Quote;
using vexal::test::RunResult;

namespace {

// Cli runs VEXAL_CLI through the fixture's WithOwnSettings, and every command in this file goes
// through it.
class CliEditions : public vexal::test::CliTest {
protected:
    RunResult Cli(const std::string& args) { return WithOwnSettings(VEXAL_CLI, args); }
};

// system is the raw system computed from the sample; result is the result system that compute
// adds, which show and report use; shown lists texts that must appear in show's output.
struct Edition {
    const char* system;
    const char* result;
    std::vector<const char*> shown;  // heading lines and grid headers of the result
};

}  // namespace

TEST_F(CliEditions, ComputeShowAndReportEveryOlderEdition) {
    const Edition editions[] = {
        {"办公楼给水(2001送审稿)", "给水-办公楼给水(2001送审稿)", {"分界当量:100", "mo    值:1.042", "后压 (MPa)"}},
        {"办公楼给水(GBJ15-88)", "给水-办公楼给水(GBJ15-88)", {"计算公式:Qg=α0.2sqrt(Ng)+KNg", "α值", "Κ值"}},
        {"办公楼热水(2001送审稿)", "热水-办公楼热水(2001送审稿)", {"计算方式:管网水力计算", "β    值:0.0091"}},
        {"办公楼热水(GBJ15-88)", "热水-办公楼热水(GBJ15-88)", {"计算方式:管网热损失计算", "循环流 量(l/h)"}},
    };
    fs::path vxl = dir_ / "sample.vxl", out = dir_ / "out.vxl";
    ASSERT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    std::string args = "compute " + Quote(vxl.string()) + " -o " + Quote(out.string()) + " --print-results";
    std::string expected;
    // All four systems go in one compute call, and the expected output is one "name: OK" line for
    // each, in the order given.
    for (const Edition& e : editions) {
        args += " --system " + Quote(e.system);
        expected += std::string(e.system) + ": OK\n";
    }
    RunResult r = Cli(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);

    for (const Edition& e : editions) {
        RunResult show = Cli("show " + Quote(out.string()) + " --system " + Quote(e.result));
        ASSERT_EQ(show.status, 0) << e.result << show.err;
        for (const char* text : e.shown) EXPECT_NE(show.out.find(text), std::string::npos) << e.result << " " << text;
        // Every edition's grid must also contain the spaced text "  1  1 ".
        EXPECT_NE(show.out.find("  1  1 "), std::string::npos) << show.out;
    }

    // The skip comes after compute and show, so those checks still count where pdftotext is not
    // installed.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils is missing";
    fs::path pdf = dir_ / "editions.pdf";
    RunResult report = Cli("report " + Quote(out.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(report.status, 0) << report.err;
    // pdftotext writes the PDF's text to standard output ("-"), and each result's system name line
    // must appear in it.
    RunResult text = Run(std::string("pdftotext ") + Quote(pdf.string()) + " -");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const Edition& e : editions)
        EXPECT_NE(text.out.find(std::string("系统名称:") + e.result), std::string::npos) << e.result;
    // Two heading values from the older editions must also appear in the printed report.
    EXPECT_NE(text.out.find("分界当量:100"), std::string::npos);
    EXPECT_NE(text.out.find("最高水温:60℃"), std::string::npos);
}
