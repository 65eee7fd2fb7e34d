#pragma once
// Runs one check for libFuzzer: a broken rule becomes a crash, so libFuzzer
// keeps the input that broke it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checks.h"

namespace vexal::fuzz {

inline int RunCheck(std::string (*check)(std::string_view), const uint8_t* data, size_t size) {
    std::string problem = check(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "rule broken: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace vexal::fuzz
