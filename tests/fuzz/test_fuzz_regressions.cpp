// Every input that ever broke a reader under fuzzing, fed again through the
// same checks the fuzzing targets run: each must now be refused with a
// message or open and save back to the same project.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "checks.h"

namespace fs = std::filesystem;

namespace {

struct Reader {
    const char* folder;
    std::string (*check)(std::string_view);
};

const Reader kReaders[] = {
    {"vxl", vexal::fuzz::CheckVxlFile},
    {"record", vexal::fuzz::CheckRecord},
    {"json", vexal::fuzz::CheckProjectJson},
    {"codes", vexal::fuzz::CheckCodeLists},
    {"container", vexal::fuzz::CheckHelpContainer},
    {"help_address", vexal::fuzz::CheckHelpAddress},
    {"tool", vexal::fuzz::CheckToolArguments},
};

void PrintTo(const Reader& reader, std::ostream* os) { *os << reader.folder; }

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FuzzRegression : public testing::TestWithParam<Reader> {};

TEST_P(FuzzRegression, EveryKeptInputIsRefusedOrRoundTrips) {
    fs::path dir = fs::path(VEXAL_FUZZ_REGRESSIONS) / GetParam().folder;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README") continue;
        ++inputs;
        EXPECT_EQ(GetParam().check(Slurp(entry.path())), "") << entry.path();
    }
    EXPECT_GT(inputs, 0) << "no kept inputs in " << dir;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegression, testing::ValuesIn(kReaders),
                         [](const testing::TestParamInfo<Reader>& info) {
                             return std::string(info.param.folder);
                         });

}  // namespace
