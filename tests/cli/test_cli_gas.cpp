// The gas extinguishing systems through vexal-cli: compute, show and report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_fixture.h"

namespace fs = std::filesystem;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;

// The fixture runs vexal-cli through the base fixture's WithOwnSettings, passing the whole
// argument string.
class CliGas : public vexal::test::CliTest {
protected:
    RunResult Cli(const std::string& args) { return WithOwnSettings(VEXAL_CLI, args); }
};

// make builds a project from the sample JSON, compute writes results for three named systems to a
// second file, show prints two of them, and report renders all three to a PDF that pdftotext reads
// back.
TEST_F(CliGas, SampleGasSystemsComputeShowAndPrint) {
    fs::path vxl = dir_ / "sample.vxl";
    // compute needs a project file, so make must succeed first.
    ASSERT_EQ(Cli("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    fs::path out = dir_ / "gas.vxl";
    RunResult r = Cli("compute " + Quote(vxl.string()) + " -o " + Quote(out.string()) +
                      " --print-results --system 服务器机房七氟丙烷 --system 档案库七氟丙烷 --system 服务器机房二氧化碳");
    ASSERT_EQ(r.status, 0) << r.err;
    // --print-results prints one "name: OK" line per --system, in the order the systems are given.
    EXPECT_EQ(r.out, "服务器机房七氟丙烷: OK\n档案库七氟丙烷: OK\n服务器机房二氧化碳: OK\n");

    // show takes the name with its kind prefix joined by "-", whereas compute took the bare name.
    RunResult fm = Cli("show " + Quote(out.string()) + " --system 七氟丙烷-档案库七氟丙烷");
    ASSERT_EQ(fm.status, 0) << fm.err;
    EXPECT_NE(fm.out.find("防护目的:图书、档案、票据和文物资料库等"), std::string::npos) << fm.out;
    EXPECT_NE(fm.out.find("额定压力:4.2MPa(表压)"), std::string::npos);
    EXPECT_NE(fm.out.find("喷射率 (kg/s.cm2)"), std::string::npos);
    EXPECT_NE(fm.out.find("△P/L (MPa/M)"), std::string::npos);
    // The second gas system's table has other columns, such as the front Y value. Its first
    // pressure at the cylinder end is looked for as 5.170.
    RunResult co2 = Cli("show " + Quote(out.string()) + " --system 二氧化碳-服务器机房二氧化碳");
    ASSERT_EQ(co2.status, 0) << co2.err;
    EXPECT_NE(co2.out.find("灭火系统:全淹没"), std::string::npos) << co2.out;
    EXPECT_NE(co2.out.find("前Y (MPa.kg/m3)"), std::string::npos);
    EXPECT_NE(co2.out.find("5.170"), std::string::npos) << "the cylinder end starts at 5.17 MPa";

    fs::path pdf = dir_ / "gas.pdf";
    r = Cli("report " + Quote(out.string()) + " -o " + Quote(pdf.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    // With "-" as output, pdftotext writes the text to stdout. The test needs pdftotext on the
    // PATH.
    RunResult text = Run(std::string("pdftotext ") + Quote(pdf.string()) + " -");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* line : {"系统名称:七氟丙烷-服务器机房七氟丙烷", "系统名称:七氟丙烷-档案库七氟丙烷",
                             "系统名称:二氧化碳-服务器机房二氧化碳", "修正系数:1.000", "储存量", "187.27(kg)"})
        EXPECT_NE(text.out.find(line), std::string::npos) << line;
}

// Two systems fail for different reasons: the first's stored dosage fills its containers outside
// the allowed ratio, and the second's first row has no orifice area.
TEST_F(CliGas, RefusedCylinderFillIsReported) {
    fs::path json = dir_ / "gas.json";
    // Binary mode writes the UTF-8 names byte for byte, with no newline translation.
    std::ofstream(json, std::ios::binary) << R"J({"systems":[
        {"code":801,"name":"满瓶","params":{"RealDosage":"480.00(kg)"},
         "rows":[{"row":1,"cells":["1","2","10","150","","","","0","20",""]}]},
        {"code":701,"name":"缺孔口","rows":[{"row":1,"cells":["1","2","3","","","","","","",""]}]}]})J";
    fs::path vxl = dir_ / "gas.vxl";
    ASSERT_EQ(Cli("make " + Quote(json.string()) + " " + Quote(vxl.string())).status, 0);
    RunResult r = Cli("compute " + Quote(vxl.string()));
    // Exit 1 marks failed systems. Both messages go to stdout, in file order, each prefixed with
    // its system's name.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "满瓶: 储存容器中的充装率: 0.686(kg/L) 应在0.6 - 0.67(kg/L)之间!\n"
              "缺孔口: 第 1 行: 作为系统起点，孔口面积不能为 0 (mm2) !\n");
}

// For 低处 the needed dosage is worked out again for −1000 m, so the stored DesignDosage of 95.10 kg
// is not what is compared. Both compute and check report 107.46 kg.
TEST_F(CliGas, AWarningBeforeAFailureIsReportedWithIt) {
    // Too much pipe volume (10 m of DN150) and a nozzle run needing more than
    // the containers hold; and a file from before the altitude correction
    // (−1000 m: 107.46 kg are needed, 100 kg kept), which check judges too.
    fs::path json = dir_ / "gas.json";
    std::ofstream(json, std::ios::binary) << R"J({"systems":[
        {"code":701,"name":"大管","rows":[{"row":1,"cells":["1","2","10","1000","","","","0","20",""]},
                                          {"row":2,"cells":["2","3","10","","","","","0","150",""]}]},
        {"code":701,"name":"低处","params":{"ProtectCubage":"150.0(m3)","Height":"-1000(m)",
                                            "DesignDosage":"95.10(kg)","RealDosage":"100.00(kg)"},
         "rows":[{"row":1,"cells":["1","2","2","100","","","","0","25",""]}]}]})J";
    fs::path vxl = dir_ / "gas.vxl";
    ASSERT_EQ(Cli("make " + Quote(json.string()) + " " + Quote(vxl.string())).status, 0);
    RunResult r = Cli("compute " + Quote(vxl.string()));
    EXPECT_EQ(r.status, 1);
    // Only the prefixes are matched, since the end pressure and the pipe volume come from the
    // hydraulics and are not fixed here.
    EXPECT_NE(r.out.find("大管: 末端压力 = "), std::string::npos) << r.out;
    // The warning goes to stderr, while the failure from the same system goes to stdout.
    EXPECT_NE(r.err.find("大管: 警告: 管道容积 = "), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("低处: 错误: 实际用量= 100.00 (kg) 小于 设计用量= 107.46 (kg) "), std::string::npos)
        << r.out;
    // check on a single system must reach the same corrected dosage on its own and exit 1.
    RunResult c = Cli("check " + Quote(vxl.string()) + " --system 低处");
    EXPECT_EQ(c.status, 1);
    EXPECT_NE(c.out.find("设计用量= 107.46 (kg)"), std::string::npos) << c.out;
}

}  // namespace
