// vexal-cli pack-help: the container it writes unpacks to the help file it
// was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_fixture.h"
#include "codes/help_container.h"

namespace fs = std::filesystem;
using vexal::test::Quote;
using vexal::test::Slurp;

namespace {

// Path joins a file name onto the test's temporary directory.
class CliPack : public vexal::test::CliTest {
protected:
    std::string Path(const char* name) const { return (dir_ / name).string(); }
};

TEST_F(CliPack, PacksAHelpFileTheBrowserUnpacks) {
    // A 16-byte header followed by 50 pages padded with growing runs of zero bytes. The data
    // compresses well, so the packed file must come out smaller.
    std::string help = "ITSF-sixteen-byt";
    for (int i = 0; i < 50; ++i) help += "page " + std::to_string(i) + std::string(100 + i, '\0');
    std::ofstream(Path("help.chm"), std::ios::binary) << help;
    const auto r = Exec("pack-help " + Quote(Path("help.chm")) + " " + Quote(Path("help.vxh")));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LT(Slurp(Path("help.vxh")).size(), help.size());
    std::string error;
    // UnpackContainer is called in-process, so the round trip checks the container format, not
    // only the command.
    ASSERT_TRUE(vexal::UnpackContainer(Path("help.vxh"), Path("Temp.chm"), error)) << error;
    EXPECT_EQ(Slurp(Path("Temp.chm")), help);
}

// A missing input exits 1, with "Open file error!" and no output file left behind. A missing OUT
// argument exits 2 with the usage line.
TEST_F(CliPack, SaysWhatWentWrong) {
    auto r = Exec("pack-help " + Quote(Path("missing.chm")) + " " + Quote(Path("out.vxh")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Open file error!"), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("out.vxh")));
    r = Exec("pack-help " + Quote(Path("missing.chm")));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage: vexal-cli pack-help HELP.chm OUT"), std::string::npos);
}

}  // namespace
