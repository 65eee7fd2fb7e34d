// vexal-cli check: every problem of the raw-data systems, one line each.
#include <algorithm>
#include <iostream>

#include "check/check_all.h"
#include "commands.h"
#include "project/project.h"

namespace vexal::cli {

// Runs CheckAll over each raw-data system of the project, or only over those named with --system,
// and prints one line per problem, led by the system's name. It returns kExitOk when nothing is
// found and kExitFailed when anything is; bad arguments, a file that cannot be opened or a name
// that matches no raw-data system give kExitUnusable.
int Check(const std::vector<std::string>& args) {
    std::vector<std::string> names;
    std::string path;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--system" && i + 1 < args.size()) {
            names.push_back(args[++i]);
        } else if (path.empty() && args[i].rfind("--", 0) != 0) {
            path = args[i];
        } else {
            // With the path cleared, the usage check rejects the arguments, e.g. "a.vxl b.vxl" or
            // "a.vxl --jobs".
            path.clear();
            break;
        }
    }
    if (path.empty()) {
        std::cerr << "usage: vexal-cli check FILE.vxl [--system NAME]...\n";
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, path)) return kExitUnusable;
    std::vector<bool> found(names.size(), false);
    size_t problems = 0;
    for (const auto& n : project.Nodes()) {
        if (Project::PlaceOf(n->Code()) != Place::RawFolder) continue;
        auto named = std::find(names.begin(), names.end(), n->Name());
        if (!names.empty() && named == names.end()) continue;
        // Records which given name matched, so the loop below can report a name that found no
        // system.
        if (named != names.end()) found[static_cast<size_t>(named - names.begin())] = true;
        for (const Problem& p : CheckAll(*n->data)) {
            std::cout << n->Name() << ": " << ProblemLine(p) << "\n";
            ++problems;
        }
    }
    // This runs after the problems are printed, so stdout may already hold lines when
    // kExitUnusable is returned.
    for (size_t i = 0; i < names.size(); ++i)
        if (!found[i]) {
            std::cerr << path << ": no raw-data system named \"" << names[i] << "\"\n";
            return kExitUnusable;
        }
    return problems ? kExitFailed : kExitOk;
}

}  // namespace vexal::cli
