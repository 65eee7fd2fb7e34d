#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexal {
class Project;
struct SystemNode;
class CManageData;
struct ExportSystem;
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
int PackHelp(const std::vector<std::string>& args);
int Word(const std::vector<std::string>& args);
int Xlsx(const std::vector<std::string>& args);

// The export commands share their options; each names itself and its writer.
struct ExportCommand {
    const char* name;
    const char* suffix;
    // (output path, systems, the project's path for the page header, error)
    std::function<bool(const std::string&, const std::vector<ExportSystem>&, const std::string&, std::string&)>
        write;
};
int Export(const std::vector<std::string>& args, const ExportCommand& command);
int Draw(const std::vector<std::string>& args);
int Profile(const std::vector<std::string>& args);
int Dxf(const std::vector<std::string>& args);
// The system named `name` outside the print list; nullptr after a message.
const SystemNode* FindSystem(const Project& project, const std::string& name, const std::string& file);
int Check(const std::vector<std::string>& args);

}  // namespace vexal::cli
