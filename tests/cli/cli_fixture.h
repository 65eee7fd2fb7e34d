#pragma once
// Running programs from the cli tests: quoting, capturing output, reading
// files, and a folder of its own for each test.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace vexal::test {

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs `command` through the shell with stdout and stderr captured in `dir`.
inline RunResult RunCaptured(const std::string& command, const std::filesystem::path& dir) {
    std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    int raw = std::system((command + " >" + Quote(out) + " 2>" + Quote(err)).c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

// Debian's interpreter, where the readers the tests use (python3-docx,
// python3-openpyxl, python3-ezdxf) are installed.
inline constexpr const char* kDebianPython = "/usr/bin/python3";

// A reader script kept beside the cli tests.
inline std::string CliScript(const char* name) {
    return (std::filesystem::path(VEXAL_TEST_DATA) / ".." / "cli" / name).string();
}

// A fresh folder per test, named by suite, process and test so that no two
// runs share one, with an empty "config" folder for settings; removed
// afterwards even where a test took its permissions away.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vexal-") + info->test_suite_name() + "-" + std::to_string(::getpid()) + "-" +
                           info->name();
        for (char& c : name)
            if (c == '/') c = '_';  // parameterised tests
        dir_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "config");
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_, ec))
            if (e.is_directory(ec)) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }

    // `command` through the shell, in the test's folder.
    RunResult Run(const std::string& command) { return RunCaptured(command, dir_); }
    // The command line program with `args`.
    RunResult Exec(const std::string& args) { return Run(std::string(VEXAL_CLI) + " " + args); }
    // `program` with its settings read from the test's "config" folder, never the user's.
    RunResult WithOwnSettings(const std::string& program, const std::string& args) {
        return Run("XDG_CONFIG_HOME=" + Quote((dir_ / "config").string()) + " " + program + " " + args);
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::filesystem::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    std::filesystem::path dir_;
};

}  // namespace vexal::test
