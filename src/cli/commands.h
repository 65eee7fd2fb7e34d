#pragma once
#include <memory>
#include <string>
#include <vector>

namespace vexal {
class Project;
class CManageData;
}  // namespace vexal

namespace vexal::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUnusable = 2;

// Open a project file, printing the message of a refused file or of damaged
// parts left out; false when the file cannot be used.
bool OpenProject(Project& project, const std::string& path);
bool LoadSystems(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems);

int Compute(const std::vector<std::string>& args);
int Show(const std::vector<std::string>& args);
int Report(const std::vector<std::string>& args);
int Draw(const std::vector<std::string>& args);
int Check(const std::vector<std::string>& args);

}  // namespace vexal::cli
