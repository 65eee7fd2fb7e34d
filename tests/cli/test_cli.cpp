// Runs the built vexal-cli as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

// Each test gets a temporary folder of its own for its inputs, outputs and the captured stdout and
// stderr.
class Cli : public vexal::test::CliTest {};

}  // namespace

// Makes a project from the sample JSON, then checks info, dump and a second make from the dump
// against it.
TEST_F(Cli, SampleMakesDumpsAndRemakesIdentically) {
    fs::path vxl = dir_ / "sample.vxl";
    RunResult make = Exec("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string()));
    ASSERT_EQ(make.status, 0) << make.err;

    RunResult info = Exec("info " + Quote(vxl.string()));
    ASSERT_EQ(info.status, 0) << info.err;
    json sample = json::parse(Slurp(VEXAL_SAMPLE_JSON));
    std::set<int> families;
    size_t lines = 0;
    // Counts newline characters, one line of info per system.
    for (size_t pos = 0; (pos = info.out.find('\n', pos)) != std::string::npos; ++pos) ++lines;
    EXPECT_EQ(lines, sample["systems"].size());
    for (const auto& s : sample["systems"]) families.insert(s["code"].get<int>());
    // The sample must hold at least one system of each of these family codes.
    for (int code : {141, 121, 101, 201, 341, 301, 321, 401, 501, 601, 701, 801, 901, 1001})
        EXPECT_TRUE(families.count(code)) << "the sample has a system of family " << code;

    RunResult dump = Exec("dump " + Quote(vxl.string()));
    ASSERT_EQ(dump.status, 0) << dump.err;
    json dumped = json::parse(dump.out);
    ASSERT_EQ(dumped["systems"].size(), sample["systems"].size());
    for (size_t i = 0; i < sample["systems"].size(); ++i) {
        const json& want = sample["systems"][i];
        const json& got = dumped["systems"][i];
        EXPECT_EQ(got["code"], want["code"]);
        EXPECT_EQ(got["name"], want["name"]);
        // Only the params the sample gives are compared, so the dump may hold more, such as
        // defaults.
        for (const auto& [key, value] : want["params"].items())
            EXPECT_EQ(got["params"][key], value) << want["name"] << " " << key;
        EXPECT_EQ(got["rows"].size(), want["rows"].size()) << want["name"];
        // SystemName and RowCount never appear among the dumped params, while strMaterial appears
        // in every system.
        EXPECT_FALSE(got["params"].contains("SystemName"));
        EXPECT_FALSE(got["params"].contains("RowCount"));
        EXPECT_TRUE(got["params"].contains("strMaterial"));
    }

    // The dump is complete: made again, it dumps to the same text.
    fs::path again = dir_ / "again.vxl";
    Write("dump.json", dump.out);
    // Round trip: the dump made into a project again must dump to the same text, so the dump holds
    // all that make needs.
    ASSERT_EQ(Exec("make " + Quote((dir_ / "dump.json").string()) + " " + Quote(again.string())).status, 0);
    EXPECT_EQ(Exec("dump " + Quote(again.string())).out, dump.out);
}

TEST_F(Cli, RowsAreStoredByRowNumberAndDefaultsFillIn) {
    fs::path in = Write("in.json", R"J({"systems":[{"code":201,"name":"污水甲","params":{"QMax":"1.5(l/s)"},
        "rows":[{"row":9,"cells":["3","4"]},{"row":2,"cells":["1","2","","4.5"]}]}]})J");
    fs::path vxl = dir_ / "out.vxl";
    ASSERT_EQ(Exec("make " + Quote(in.string()) + " " + Quote(vxl.string())).status, 0);
    RunResult info = Exec("info " + Quote(vxl.string()));
    // info prints code, family description, name and row count separated by tabs, one line per
    // system.
    EXPECT_EQ(info.out, "201\tbuilding sewage\t污水甲\t2\n");
    json d = json::parse(Exec("dump " + Quote(vxl.string())).out);
    const json& s = d["systems"][0];
    EXPECT_EQ(s["params"]["QMax"], "1.5(l/s)");
    EXPECT_EQ(s["params"]["strMaterial"], "排水塑料管") << "a missing param takes the default";
    EXPECT_EQ(s["rows"][0]["row"], 2);
    // An empty cell between filled ones is kept in place.
    EXPECT_EQ(s["rows"][0]["cells"], json({"1", "2", "", "4.5"}));
    EXPECT_EQ(s["rows"][1]["row"], 9);
    EXPECT_EQ(s["rows"][1]["cells"], json({"3", "4"})) << "trailing empty cells are omitted";
}

TEST_F(Cli, EmptyCellsBeyondTheGridLoseNothingAndAreAccepted) {
    // Cold water in dwelling mode has a 7-cell row; the empty cells after it hold nothing.
    fs::path in = Write("in.json", R"J({"systems":[{"code":141,"params":{"Name":"0"},
        "rows":[{"row":4,"cells":["4","5","","8.5","","","",""]}]}]})J");
    fs::path vxl = dir_ / "out.vxl";
    ASSERT_EQ(Exec("make " + Quote(in.string()) + " " + Quote(vxl.string())).status, 0);
    json d = json::parse(Exec("dump " + Quote(vxl.string())).out);
    // The dump keeps cells up to the last non-empty one, so the four trailing empties vanish
    // instead of being refused as lying beyond the grid.
    EXPECT_EQ(d["systems"][0]["rows"][0]["cells"], json({"4", "5", "", "8.5"}));
}

// Each bad input must exit with status 2, name its problem on stderr, print nothing on stdout and
// create no output file.
TEST_F(Cli, UnusableInputGivesStatus2AndWritesNothing) {
    struct Case {
        const char* what;
        std::string json;
        std::string message;
    };
    // A cold-water system whose one row holds n cells "x".
    auto RowOfCells = [](int n) {
        std::string c;
        for (int i = 0; i < n; ++i) c += std::string(i ? "," : "") + "\"x\"";
        // Always row 1 of family 141, so only the cell count differs between the two cases that
        // use it.
        return R"J({"systems":[{"code":141,"rows":[{"row":1,"cells":[)J" + c + "]}]}]}";
    };
    // 30 cells exceed what any row can store, while 29 fit storage but not the 7 columns of this
    // family, so the two limits give different messages.
    const Case cases[] = {
        {"not JSON", "{\"systems\": [", "not valid JSON"},
        {"no systems", "{}", "\"systems\""},
        {"unknown code", R"J({"systems":[{"code":151}]})J", "unknown system code 151"},
        {"unknown key", R"J({"systems":[{"code":141,"params":{"Bogus":"1"}}]})J", "unknown parameter \"Bogus\""},
        {"number for a text key", R"J({"systems":[{"code":141,"params":{"KH":2.5}}]})J", "must be a text"},
        {"row twice", R"J({"systems":[{"code":141,"rows":[{"row":1,"cells":["a"]},{"row":1,"cells":["b"]}]}]})J", "given twice"},
        {"row 0", R"J({"systems":[{"code":141,"rows":[{"row":0,"cells":["a"]}]}]})J", "row number"},
        {"too many cells", RowOfCells(30), "at most 29"},
        {"cells beyond the grid", RowOfCells(29), "超出本系统表格的 7 列"},
        {"empty row", R"J({"systems":[{"code":141,"rows":[{"row":1,"cells":["",""]}]}]})J", "non-empty"},
    };
    for (const auto& c : cases) {
        // The same file names serve every case, so the check on `out` holds only while no earlier
        // case has written it.
        fs::path in = Write("bad.json", c.json);
        fs::path out = dir_ / "bad.vxl";
        RunResult r = Exec("make " + Quote(in.string()) + " " + Quote(out.string()));
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.what;
        EXPECT_TRUE(r.out.empty());
    }
    // A missing project file, a file with no valid header, an unknown command and an empty command
    // line are also status 2, with the program's messages.
    EXPECT_EQ(Exec("info " + Quote((dir_ / "none.vxl").string())).status, 2);
    EXPECT_NE(Exec("info " + Quote((dir_ / "none.vxl").string())).err.find("文件打开失败!"),
              std::string::npos);
    fs::path junk = Write("junk.vxl", "this is not a project file at all, not even close........");
    RunResult r = Exec("dump " + Quote(junk.string()));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("文件头格式错误!"), std::string::npos);
    EXPECT_EQ(Exec("frobnicate").status, 2);
    EXPECT_EQ(Exec("").status, 2);
}

// compute writes results to the file named by -o and prints one line per chosen system.
TEST_F(Cli, ComputeAppendsResultsAndReportsEachSystem) {
    fs::path vxl = dir_ / "sample.vxl";
    ASSERT_EQ(Exec("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    std::string before = Slurp(vxl);

    // The systems of the families whose calculators are built compute.
    fs::path out = dir_ / "out.vxl";
    // --system may repeat, choosing several systems by name.
    RunResult r = Exec("compute " + Quote(vxl.string()) + " -o " + Quote(out.string()) +
                       " --system 办公楼给水 --system 宿舍楼给水 --system 办公楼污水"
                       " --system 办公楼热水 --system 办公楼三层自动喷淋 --system 室外变压器水喷雾"
                       " --system 大堂防火卷帘水幕");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "办公楼给水: OK\n宿舍楼给水: OK\n办公楼污水: OK\n办公楼热水: OK\n办公楼三层自动喷淋: OK\n"
                     "室外变压器水喷雾: OK\n大堂防火卷帘水幕: OK\n");
    EXPECT_EQ(Slurp(vxl), before) << "the input file is not touched";
    RunResult info = Exec("info " + Quote(out.string()));
    // The results are stored as new systems of code 142 whose names carry a prefix before the name
    // of the computed system.
    EXPECT_NE(info.out.find("142\tcold water, GB50015-2003\t给水-办公楼给水\t"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("142\tcold water, GB50015-2003\t给水-宿舍楼给水\t"), std::string::npos);

    // show prints one system of the output file as text, chosen by its full name.
    RunResult show = Exec("show " + Quote(out.string()) + " --system 给水-宿舍楼给水");
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("建筑名称:住宅"), std::string::npos);
    EXPECT_NE(show.out.find("前编 号"), std::string::npos) << "line breaks in captions become spaces";
    EXPECT_NE(show.out.find("出流概率 Uo(%)"), std::string::npos);
    // Every line of the grid is aligned: the header and the first row start
    // their third column at the same display position.
    EXPECT_NE(show.out.find("  1  1 "), std::string::npos) << show.out;
    // The nozzle families show their own headings and columns.
    RunResult spray = Exec("show " + Quote(out.string()) + " --system 水喷雾-室外变压器水喷雾");
    ASSERT_EQ(spray.status, 0) << spray.err;
    EXPECT_NE(spray.out.find("防护目的:灭火─油浸式电力变压器、油开关"), std::string::npos) << spray.out;
    EXPECT_NE(spray.out.find("持续时间:0.4(h)"), std::string::npos);
    RunResult drencher = Exec("show " + Quote(out.string()) + " --system 水幕-大堂防火卷帘水幕");
    ASSERT_EQ(drencher.status, 0) << drencher.err;
    EXPECT_NE(drencher.out.find("出口直径:12.7(mm)"), std::string::npos) << drencher.out;
    EXPECT_NE(drencher.out.find("直径 (mm)"), std::string::npos);

    // Without -o nothing is written; a failing system gives exit status 1
    // and the program's message.
    fs::path bad = Write("bad.json", R"J({"systems":[{"code":141,"name":"坏","rows":[{"row":2,"cells":["1","2","-3"]}]},
        {"code":141,"name":"好","rows":[{"row":1,"cells":["1","2","3","1"]}]}]})J");
    fs::path badVxl = dir_ / "bad.vxl";
    ASSERT_EQ(Exec("make " + Quote(bad.string()) + " " + Quote(badVxl.string())).status, 0);
    std::string badBefore = Slurp(badVxl);
    // Without -o every system is still computed and reported, the failing one with its row and
    // message and the rest with OK.
    r = Exec("compute " + Quote(badVxl.string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "坏: 第 2 行: 当量= -3.00 不能小于零!\n好: OK\n");
    EXPECT_EQ(Slurp(badVxl), badBefore);

    // Unknown system names, missing files and a missing file argument are usage errors with status
    // 2, apart from the status 1 of a failed calculation.
    EXPECT_EQ(Exec("compute " + Quote(vxl.string()) + " --system 没有这个系统").status, 2);
    EXPECT_EQ(Exec("compute " + Quote((dir_ / "none.vxl").string())).status, 2);
    EXPECT_EQ(Exec("compute").status, 2);
    EXPECT_EQ(Exec("show " + Quote(vxl.string()) + " --system 没有这个系统").status, 2);
}

// The computed sample project, as dumped, is kept as test data: any change of
// a result or of its text shows here. VEXAL_WRITE_GOLDEN=1 rewrites it.
TEST_F(Cli, SampleResultsAreAsKept) {
    fs::path vxl = dir_ / "sample.vxl", out = dir_ / "out.vxl";
    ASSERT_EQ(Exec("make " + Quote(VEXAL_SAMPLE_JSON) + " " + Quote(vxl.string())).status, 0);
    RunResult r = Exec("compute " + Quote(vxl.string()) + " -o " + Quote(out.string()));
    // Status 1 is allowed because the messages of any failing sample system are part of the kept
    // text.
    ASSERT_LE(r.status, 1) << r.err;
    RunResult dump = Exec("dump " + Quote(out.string()));
    ASSERT_EQ(dump.status, 0) << dump.err;
    const std::string kept = std::string(VEXAL_TEST_DATA) + "/golden/sample-results.json";
    // With the variable set, the current output becomes the new kept file and nothing is compared.
    if (std::getenv("VEXAL_WRITE_GOLDEN")) {
        std::ofstream(kept, std::ios::binary) << r.out << dump.out;
        return;
    }
    // Compares compute's stdout followed by the dump, as one whole string, so the failure message
    // carries no copy of the long texts.
    EXPECT_TRUE(r.out + dump.out == Slurp(kept)) << "computed sample differs from the kept results";
}
