// vexal-cli draw and check, run as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_fixture.h"

namespace fs = std::filesystem;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

// Each test gets its own copy of the sample project, built from VEXAL_SAMPLE_JSON into dir_; the
// ASSERT in SetUp stops the test before its body runs if make fails.
class CliDrawing : public vexal::test::CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        sample_ = dir_ / "sample.vxl";
        ASSERT_EQ(Exec("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(sample_.string())).status, 0);
    }

    // Make writes the given JSON text to in.json and runs make on it into in.vxl. Both names are
    // fixed, so a second call in one test overwrites the first. A failed make is only an EXPECT,
    // so the path is returned either way.
    fs::path Make(const std::string& json) {
        const fs::path in = dir_ / "in.json", out = dir_ / "in.vxl";
        std::ofstream(in, std::ios::binary) << json;
        EXPECT_EQ(Exec("make " + Quote(in.string()) + " " + Quote(out.string())).status, 0);
        return out;
    }
    fs::path sample_;
};

}  // namespace

TEST_F(CliDrawing, DrawsRawAndResultSystemsAsSvgPngAndPdf) {
    const fs::path computed = dir_ / "computed.vxl";
    // Only the office cold-water system is computed; the draw below names its result with the
    // "给水-" prefix that the result system carries.
    ASSERT_EQ(Exec("compute " + Quote(sample_.string()) + " -o " + Quote(computed.string()) +
                   " --system 办公楼给水").status, 0);
    const fs::path svg = dir_ / "net.svg";
    RunResult r = Exec("draw " + Quote(computed.string()) + " --system 给水-办公楼给水 -o " + Quote(svg.string()));
    ASSERT_EQ(r.status, 0) << r.err;
    // Well-formed XML, with every node name and the labels of a result.
    ASSERT_EQ(std::system(("xmllint --noout " + Quote(svg.string())).c_str()), 0);
    const std::string text = Slurp(svg);
    // Each name is searched for with its surrounding > and <, so "1" matches only a text element
    // holding exactly that name and not a digit inside a coordinate.
    for (const char* name : {">1<", ">2<", ">3<", ">4<", ">5<", ">6<"}) EXPECT_NE(text.find(name), std::string::npos) << name;
    EXPECT_NE(text.find("l/s"), std::string::npos);

    // The raw sewage system, which is never computed, is drawn as PNG and as PDF, and each file is
    // recognised by its leading bytes. The upper-case "PDF" suffix is still expected to give a
    // PDF.
    for (auto [suffix, magic] : {std::pair{"png", std::string("\x89PNG", 4)}, {"PDF", std::string("%PDF")}}) {
        const fs::path out = dir_ / (std::string("net.") + suffix);
        r = Exec("draw " + Quote(sample_.string()) + " --system 办公楼污水 -o " + Quote(out.string()));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(Slurp(out).substr(0, magic.size()), magic) << suffix;
    }
}

TEST_F(CliDrawing, RefusesWhatItCannotDrawAndWritesNothing) {
    const fs::path out = dir_ / "net.bmp";
    // An output suffix with no drawing format is refused with status 2.
    EXPECT_EQ(Exec("draw " + Quote(sample_.string()) + " --system 办公楼污水 -o " + Quote(out.string())).status, 2);
    const fs::path svg = dir_ / "net.svg";
    // An unknown system name is refused with status 2, and the error text repeats the name.
    RunResult r = Exec("draw " + Quote(sample_.string()) + " --system 没有此系统 -o " + Quote(svg.string()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("没有此系统"), std::string::npos);
    // Neither refusal leaves a file behind.
    EXPECT_FALSE(fs::exists(out) || fs::exists(svg));
    // A draw with neither --system nor -o is a usage error, also status 2.
    EXPECT_EQ(Exec("draw " + Quote(sample_.string())).status, 2);
}

TEST_F(CliDrawing, CheckListsEveryProblemAndExitsOneWhenThereIsAny) {
    // The first system has one problem in each of rows 1, 5 and 7: "nan" as the third cell, Q as
    // the second cell, and a second row whose first cell is 2, as in row 2. Row 3's empty third
    // cell and the whole second system are expected to pass.
    const fs::path vxl = Make(R"J({"systems":[
        {"code":141,"name":"有错","params":{"strMaterial":"PPR(1.6MPa)"},"rows":[
            {"row":1,"cells":["1","2","nan","3"]},{"row":2,"cells":["2","3","2","3"]},
            {"row":3,"cells":["3","4","","5"]},{"row":5,"cells":["X","Q","1","2"]},
            {"row":7,"cells":["2","9","1","2"]}]},
        {"code":141,"name":"无错","params":{"strMaterial":"PPR(1.6MPa)"},"rows":[
            {"row":1,"cells":["1","2","2","3"]},{"row":2,"cells":["2","3","","5"]}]}]})J");
    RunResult r = Exec("check " + Quote(vxl.string()));
    EXPECT_EQ(r.status, 1) << r.err;
    // The problems come on standard output, one line each, prefixed by system name and row, in row
    // order.
    EXPECT_EQ(r.out,
              "有错: 第 1 行: 当量= nan 不是有效数字!\n"
              "有错: 第 5 行: 系统中前编号未找到 Q 接入节点！\n"
              "有错: 第 7 行: 系统中节点 2 已是第 2 行的前编号, 不能有两个出流管段！\n")
        << r.out;
    // Checking only the clean system gives status 0 and no output, so status 1 depends only on the
    // systems checked.
    r = Exec("check " + Quote(vxl.string()) + " --system 无错");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // An unknown system and a missing file argument are usage errors with status 2, which keeps
    // them apart from status 1 for problems found.
    EXPECT_EQ(Exec("check " + Quote(vxl.string()) + " --system 另一个").status, 2);
    EXPECT_EQ(Exec("check").status, 2);
}
