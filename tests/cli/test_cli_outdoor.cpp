// The outdoor sewage and storm networks through vexal-cli: compute, show and
// report of the sample's site networks, and a sizing warning on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_fixture.h"

namespace fs = std::filesystem;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;

// Uses the base fixture's Exec unchanged, which takes the CLI arguments as one string.
class CliOutdoor : public vexal::test::CliTest {};

}  // namespace

// Runs make, compute, show and report for the two site networks. compute must leave stderr empty,
// so the sample raises no warnings.
TEST_F(CliOutdoor, SampleNetworksComputeShowAndPrint) {
    fs::path vxl = dir_ / "sample.vxl", out = dir_ / "out.vxl", pdf = dir_ / "out.pdf";
    ASSERT_EQ(Exec("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    RunResult r = Exec("compute " + Quote(vxl.string()) + " -o " + Quote(out.string()) +
                       " --print-results --system 办公楼室外污水 --system 办公楼室外雨水");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "办公楼室外污水: OK\n办公楼室外雨水: OK\n");
    EXPECT_EQ(r.err, "");

    // show names each system with its kind prefix, as 室外污水-, while compute took the bare names.
    RunResult sewage = Exec("show " + Quote(out.string()) + " --system 室外污水-办公楼室外污水");
    ASSERT_EQ(sewage.status, 0) << sewage.err;
    EXPECT_NE(sewage.out.find("居住规模:居住小区"), std::string::npos) << sewage.out;
    EXPECT_NE(sewage.out.find("总规模 (人或N)"), std::string::npos);
    EXPECT_NE(sewage.out.find("后管底 埋深(m)"), std::string::npos);
    RunResult storm = Exec("show " + Quote(out.string()) + " --system 室外雨水-办公楼室外雨水");
    ASSERT_EQ(storm.status, 0) << storm.err;
    EXPECT_NE(storm.out.find("城镇省份:北京"), std::string::npos) << storm.out;
    EXPECT_NE(storm.out.find("暴雨强度 (L/s.ha)"), std::string::npos);

    RunResult report = Exec("report " + Quote(out.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(report.status, 0) << report.err;
    // RunCaptured runs pdftotext with dir_ as the working directory and captures its streams.
    RunResult text = vexal::test::RunCaptured("pdftotext " + Quote(pdf.string()) + " -", dir_);
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("系统名称:室外污水-办公楼室外污水"), std::string::npos);
    EXPECT_NE(text.out.find("居住规模:居住小区"), std::string::npos);
    EXPECT_NE(text.out.find("城镇名称:北京"), std::string::npos);
    EXPECT_NE(text.out.find("重现期p:2.0(年)"), std::string::npos);
}

// A 900000000 m² catchment drives row 1's design flow past the pipe material's maximum. compute
// still exits 0 and prints OK, and only stderr carries the row-numbered warning.
TEST_F(CliOutdoor, SizingWarningGoesWithTheMessages) {
    fs::path json = dir_ / "big.json", vxl = dir_ / "big.vxl";
    std::ofstream(json, std::ios::binary)
        << R"J({"systems":[{"code":1001,"name":"大汇水","params":{"TotalArea":"900000000.0(m2)"},)J"
           R"J("rows":[{"row":1,"cells":["1","2","50","10"]}]}]})J";
    ASSERT_EQ(Exec("make " + Quote(json.string()) + " " + Quote(vxl.string())).status, 0);
    RunResult r = Exec("compute " + Quote(vxl.string()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "大汇水: OK\n");
    EXPECT_EQ(r.err, "大汇水: 警告: 第1行: 设计流量已大于该管材下管道最大流量!请重选管材!\n");
}
