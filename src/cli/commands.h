#pragma once
#include <string>
#include <vector>

namespace vexal::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUnusable = 2;

int Compute(const std::vector<std::string>& args);
int Show(const std::vector<std::string>& args);
int Report(const std::vector<std::string>& args);

}  // namespace vexal::cli
