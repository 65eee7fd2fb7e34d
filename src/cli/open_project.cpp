#include <iostream>

#include "commands.h"
#include "project/project.h"
#include "project/vxl_file.h"

namespace vexal::cli {

namespace {
// Rows or cells a damaged file could not give are named once, so nothing is
// lost without the user hearing of it; the rest of the file is still used.
void ReportLeftOut(const std::string& path, const std::string& warning) {
    if (!warning.empty()) std::cerr << path << ": " << warning << "\n";
}
}  // namespace

bool OpenProject(Project& project, const std::string& path) {
    std::string error, warning;
    if (!project.Open(path, error, &warning)) {
        std::cerr << path << ": " << error << "\n";
        return false;
    }
    ReportLeftOut(path, warning);
    return true;
}

bool LoadSystems(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems) {
    std::string error, warning;
    if (!LoadVxlFile(path, systems, error, &warning)) {
        std::cerr << path << ": " << error << "\n";
        return false;
    }
    ReportLeftOut(path, warning);
    return true;
}

}  // namespace vexal::cli
