#pragma once
// Running programs from the cli tests: quoting, capturing output, reading files.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace vexal::test
