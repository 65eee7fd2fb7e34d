// vexal-cli make and the files it writes: nothing is changed on the way, and a
// save that cannot be done says why and leaves the old file alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "cli_fixture.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/vxl_file.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using vexal::test::Quote;
using vexal::test::RunResult;
using vexal::test::Slurp;

namespace {

class CliFiles : public vexal::test::CliTest {
protected:
    // The make result is returned unchecked, so each test decides which status it expects.
    RunResult Make(const fs::path& in, const fs::path& out) {
        return Exec("make " + Quote(in.string()) + " " + Quote(out.string()));
    }
};

std::string OneSystem(const std::string& members) {
    // members is inserted right after the name, so it must start with a comma or be empty.
    return R"J({"systems":[{"code":141,"name":"一号楼")J" + members + "}]}";
}

}  // namespace

TEST_F(CliFiles, ValuesThatCannotBeStoredAsGivenAreRefused) {
    const std::string pua = "\xEE\x9E\x8D";  // U+E78D
    struct Case {
        const char* what;
        std::string json;
        std::string message;
    };
    // 99999999999 and "-2147483649" are just outside 32-bit int. 18446744073709551757 is 2^64 +
    // 141 and 4294967437 is 2^32 + 141, so a value cut down to 64 or 32 bits would read as the
    // valid code 141. The second is expected to be reported as the unknown code exactly as given.
    const Case cases[] = {
        {"integer beyond 64 bits", OneSystem(R"J(,"params":{"CalType":18446744073709551615})J"),
         "systems[0]: 参数 CalType 的值 18446744073709551615 超出整数范围!"},
        {"integer beyond int", OneSystem(R"J(,"params":{"CalType":99999999999})J"),
         "systems[0]: 参数 CalType 的值 99999999999 超出整数范围!"},
        {"integer text beyond int", OneSystem(R"J(,"params":{"CalType":"-2147483649"})J"),
         "systems[0]: 参数 CalType 的值 \"-2147483649\" 超出整数范围!"},
        {"integer text beyond 64 bits", OneSystem(R"J(,"params":{"CalType":"99999999999999999999999"})J"),
         "systems[0]: 参数 CalType 的值 \"99999999999999999999999\" 超出整数范围!"},
        {"not a number", OneSystem(R"J(,"params":{"CalType":"abc"})J"),
         "systems[0]: 参数 CalType 的值 \"abc\" 不是整数!"},
        {"a fraction", OneSystem(R"J(,"params":{"CalType":"1.5"})J"),
         "systems[0]: 参数 CalType 的值 \"1.5\" 不是整数!"},
        {"a JSON fraction", OneSystem(R"J(,"params":{"CalType":1.5})J"),
         "systems[0]: 参数 CalType 的值 1.5 不是整数!"},
        {"a flag", OneSystem(R"J(,"params":{"CalType":true})J"),
         "systems[0]: 参数 CalType 的值 true 不是整数!"},
        {"digits with padding", OneSystem(R"J(,"params":{"CalType":"007"})J"),
         "systems[0]: 参数 CalType 的值 \"007\" 须写作 \"7\"!"},
        {"empty", OneSystem(R"J(,"params":{"MaxV":""})J"), "systems[0]: 参数 MaxV 的值 \"\" 不是整数!"},
        {"index against the name", OneSystem(R"J(,"params":{"Material":"5"})J"),
         "systems[0]: 参数 Material 的值 \"5\" 与其他参数不符,保存后将是 \"3\"!"},
        {"a loop network's supply node on a tree", R"J({"systems":[{"code":401,"params":{"SupplyNode":"R"}}]})J",
         "systems[0]: 参数 SupplyNode 在当前参数下不保存到文件中,不能给出!"},
        {"cell beyond the columns",
         OneSystem(R"J(,"rows":[{"row":4,"cells":["1","2","3","4","5","6","7","","9"]}])J"),
         "systems[0], rows[0]: 第 4 行第 9 列超出本系统表格的 7 列!"},
        {"character in a cell", OneSystem(R"J(,"rows":[{"row":2,"cells":["1","J)J" + pua + R"J("]}])J"),
         "systems[0], rows[0]: 第 2 行第 2 列中的字符\"" + pua + "\"无法保存到文件中!"},
        {"character in a name", R"J({"systems":[{"code":201,"name":"污)J" + pua + "\"}]}",
         "systems[0]: 系统名称中的字符\"" + pua + "\"无法保存到文件中!"},
        {"character in a parameter", OneSystem(R"J(,"params":{"KH":"2.5)J" + pua + "\"}"),
         "systems[0]: 参数 KH 中的字符\"" + pua + "\"无法保存到文件中!"},
        {"row beyond the grid", OneSystem(R"J(,"rows":[{"row":2001,"cells":["1"]}])J"),
         "\"row\" must be a grid row number from 1 to 2000"},
        {"row beyond 64 bits", OneSystem(R"J(,"rows":[{"row":18446744073709551615,"cells":["1"]}])J"),
         "\"row\" must be a grid row number from 1 to 2000"},
        {"code beyond 64 bits", R"J({"systems":[{"code":18446744073709551757}]})J",
         "\"code\" must be an integer system code"},
        {"code beyond int", R"J({"systems":[{"code":4294967437}]})J", "unknown system code 4294967437"},
        {"member given twice", OneSystem(R"J(,"params":{"CalType":"1","CalType":"2"})J"),
         "not valid JSON: 成员 \"CalType\" 重复出现!"},
        {"nesting", std::string(100000, '[') + std::string(100000, ']'), "not valid JSON: 嵌套超过 16 层!"},
        {"invalid UTF-8", OneSystem(",\"params\":{\"KH\":\"2\xC3\"}"), "not valid JSON"},
        {"raw control character", OneSystem(",\"params\":{\"KH\":\"2\x01\"}"), "not valid JSON"},
        {"cell of a wrong type", OneSystem(R"J(,"rows":[{"row":1,"cells":[1.5]}])J"), "cells must be texts"},
    };
    // Every case must fail with status 2, print its message on stderr and write no output file;
    // the message is matched as a substring.
    for (const auto& c : cases) {
        fs::path in = Write("bad.json", c.json);
        fs::path out = dir_ / "bad.vxl";
        RunResult r = Make(in, out);
        EXPECT_EQ(r.status, 2) << c.what;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
}

TEST_F(CliFiles, WhatCanBeStoredComesBackUnchanged) {
    // Control characters, a 10,000-character cell, the largest integers and
    // rare characters all make the round trip.
    std::string controls;
    // Every control character below 0x20 except 0x02.
    for (int c = 0; c < 0x20; ++c)
        if (c != 0x02) controls += static_cast<char>(c);
    std::string longCell;
    // The cell is 10,000 characters long: 3,334 "管" (at i = 0, 3, … 9999) and 6,666 "9".
    for (int i = 0; i < 10000; ++i) longCell += (i % 3 == 0) ? "管" : "9";
    // -2147483647 - 1 gives INT_MIN as an int, because the literal 2147483648 does not fit in int.
    // It is given as a JSON number and must come back as the text "-2147483648". CalType is
    // INT_MAX given as text. KH mixes a character beyond the Basic Multilingual Plane with "€".
    json doc{{"systems", json::array({json{{"code", 141},
                                           {"name", "楼" + controls},
                                           {"params", {{"CalType", "2147483647"}, {"MaxV", -2147483647 - 1},
                                                       {"KH", "2.50 𠀀€" + controls}}},
                                           {"rows", json::array({json{{"row", 2000},
                                                                      {"cells", {controls, longCell}}}})}}})}};
    // ordered_json keeps the members in insertion order when dumped.
    fs::path in = Write("in.json", doc.dump());
    fs::path vxl = dir_ / "out.vxl";
    RunResult made = Make(in, vxl);
    ASSERT_EQ(made.status, 0) << made.err;
    // dump prints the stored project as JSON, with the parameters as texts.
    RunResult dump = Exec("dump " + Quote(vxl.string()));
    ASSERT_EQ(dump.status, 0) << dump.err;
    json back = json::parse(dump.out)["systems"][0];
    EXPECT_EQ(back["name"], doc["systems"][0]["name"]);
    EXPECT_EQ(back["params"]["CalType"], "2147483647");
    EXPECT_EQ(back["params"]["MaxV"], "-2147483648");
    EXPECT_EQ(back["params"]["KH"], doc["systems"][0]["params"]["KH"]);
    // Row 2000 is the highest row number that make accepts.
    EXPECT_EQ(back["rows"], doc["systems"][0]["rows"]);
}

TEST_F(CliFiles, ASaveThatCannotBeDoneLeavesTheOldFile) {
    fs::path in = Write("in.json", OneSystem(R"J(,"rows":[{"row":1,"cells":["1","2","3"]}])J"));
    // A read-only file is not replaced, even by a user the folder would allow.
    fs::path target = dir_ / "target.vxl";
    ASSERT_EQ(Make(in, target).status, 0);
    const std::string old = Slurp(target);
    // The file is made read-only, owner_write included.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
    // The replacement project is an empty list of systems.
    fs::path other = Write("other.json", R"J({"systems":[]})J");
    RunResult r = Make(other, target);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("文件写入失败!文件是只读的!"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(target), old);

    // A target in a folder that does not exist fails with its own message.
    r = Make(other, dir_ / "missing" / "x.vxl");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("文件写入失败!文件夹不存在!"), std::string::npos) << r.err;

    // compute -o reports a failed save with a non-zero status too.
    fs::permissions(target, fs::perms::owner_all);
    // compute -o into the same folder that does not exist.
    r = Exec("compute " + Quote(target.string()) + " -o " + Quote((dir_ / "missing" / "y.vxl").string()));
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("文件写入失败!文件夹不存在!"), std::string::npos) << r.err;
}

TEST_F(CliFiles, ASaveIntoAReadOnlyFolderLeavesTheOldFile) {
    fs::path in = Write("in.json", OneSystem(""));
    fs::path folder = dir_ / "locked";
    fs::create_directories(folder);
    fs::path target = folder / "p.vxl";
    ASSERT_EQ(Make(in, target).status, 0);
    const std::string old = Slurp(target);
    // Only the folder stands in the way: the file itself may be written.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::path other = Write("other.json", R"J({"systems":[]})J");
    // The folder is made read-only only after other.json has been written into dir_, outside it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // dir_ is made enterable by others so that uid 65534 can get to the folder.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    std::string command = std::string(VEXAL_CLI) + " make " + Quote(other.string()) + " " +
                          Quote(target.string());
    if (::geteuid() == 0) {
        // The superuser writes anywhere: run as an ordinary user instead.
        if (Run("command -v setpriv").status != 0) GTEST_SKIP() << "no setpriv to drop privileges";
        // setpriv runs make as uid and gid 65534 with no supplementary groups, so the folder's
        // permissions apply.
        command = "setpriv --reuid=65534 --regid=65534 --clear-groups " + command;
    }
    RunResult r = Run(command);
    // If the unprivileged user cannot run the program at all (a permission error, or shell status
    // 126), the test is skipped.
    if (r.err.find("Permission denied") != std::string::npos || r.status == 126)
        GTEST_SKIP() << "the program cannot be run as an ordinary user here: " << r.err;
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("文件写入失败!没有写入权限!"), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(target), old);
    // Write access is given back so that p.vxl can be removed from the folder afterwards.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(CliFiles, ASaveOntoAFullFileSystemLeavesTheOldFile) {
    // A big project and a 64 KiB file system holding a small old file.
    json rows = json::array();
    // Four systems of 2,000 rows each, far more than the 64 KiB file system holds.
    for (int r = 1; r <= 2000; ++r)
        rows.push_back({{"row", r}, {"cells", {"J" + std::to_string(r), "J" + std::to_string(r + 1), "6.45", "3.20"}}});
    json systems = json::array();
    for (int s = 0; s < 4; ++s) systems.push_back({{"code", 141}, {"rows", rows}});
    fs::path big = Write("big.json", json{{"systems", systems}}.dump());
    fs::path small = Write("small.json", OneSystem(""));
    fs::path mount = dir_ / "full";
    fs::create_directories(mount);
    // Mounting needs privileges; a private mount namespace gives them where allowed.
    const std::string script =
        "mount -t tmpfs -o size=64k tmpfs " + Quote(mount.string()) + " || exit 77; " +
        VEXAL_CLI + " make " + Quote(small.string()) + " " + Quote((mount / "p.vxl").string()) + " || exit 78; " +
        "cp " + Quote((mount / "p.vxl").string()) + " " + Quote((dir_ / "before.vxl").string()) + "; " +
        VEXAL_CLI + " make " + Quote(big.string()) + " " + Quote((mount / "p.vxl").string()) + "; s=$?; " +
        "cmp -s " + Quote((mount / "p.vxl").string()) + " " + Quote((dir_ / "before.vxl").string()) +
        " || exit 79; ls -A " + Quote(mount.string()) + " >&2; exit $s";
    // As an ordinary user, -r maps the user to root in a new user namespace, which allows the
    // mount inside the private mount namespace; root needs only the mount namespace.
    std::string runner = ::geteuid() == 0 ? "unshare -m" : "unshare -rm";
    RunResult r = Run(runner + " sh -c " + Quote(script));
    // The test is skipped when the mount fails or unshare itself complains.
    if (r.status == 77 || r.err.find("unshare") != std::string::npos)
        GTEST_SKIP() << "no small file system can be mounted here: " << r.err;
    ASSERT_NE(r.status, 78) << r.err;
    ASSERT_NE(r.status, 79) << "the old file changed: " << r.err;
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("文件写入失败!磁盘已满!"), std::string::npos) << r.err;
    // ls -A listed the file system's entries on stderr, so a temporary file left behind would show
    // its "vexal-tmp" name here.
    EXPECT_EQ(r.err.find("vexal-tmp"), std::string::npos) << "no temporary file stays: " << r.err;
}

TEST_F(CliFiles, RowsLeftOutOfADamagedFileAreNamed) {
    // A row numbered 0 cannot be shown in any grid: the file opens without it
    // and says so, and the other rows and systems are all there.
    auto damaged = vexal::CreateData(201);
    damaged->m_strSystemName = "污水甲";
    // One row is numbered 0 and one is numbered 3, each with a first cell.
    for (int number : {0, 3}) {
        vexal::SegmentRow row;
        row.row = number;
        row.cells.Set(1, "P" + std::to_string(number));
        damaged->Rows().push_back(row);
    }
    auto intact = vexal::CreateData(141);
    intact->m_strSystemName = "给水乙";
    // EncodeVxl serialises both systems, and the bytes are written as damaged.vxl.
    fs::path vxl = Write("damaged.vxl", vexal::EncodeVxl({damaged.get(), intact.get()}, 3));
    RunResult r = Exec("info " + Quote(vxl.string()));
    EXPECT_EQ(r.status, 0);
    // info prints one tab-separated line per system. The last field is 1 for the damaged system,
    // which keeps only row 3, and 0 for the system without rows.
    EXPECT_EQ(r.out, "201\tbuilding sewage\t污水甲\t1\n141\tcold water, GB50015-2003\t给水乙\t0\n");
    // The warning names the file, the system's position and name, the entry's place among the data
    // rows, and its row number.
    EXPECT_EQ(r.err, vxl.string() + ": 第 1 个系统\"污水甲\"的数据行第 1 条(行号 0)行号无效或重复,已舍去!\n");
    // Computing only the other system still prints the warning, because the row is dropped when
    // the file is opened.
    r = Exec("compute " + Quote(vxl.string()) + " --system 给水乙");
    EXPECT_NE(r.err.find("行号无效或重复,已舍去!"), std::string::npos) << r.err;
}
