// vexal-cli compute: the compute command over every raw system, or the named
// ones; --print-results then puts every result on the print list.
#include <cstdlib>
#include <iostream>
#include <set>

#include "commands.h"
#include "project/project.h"

namespace vexal::cli {

int Compute(const std::vector<std::string>& args) {
    std::string in, out;
    bool replace = false;
    bool printResults = false;
    int jobs = 0;  // one thread per core
    std::set<std::string> names;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size()) {
            out = args[++i];
        } else if (a == "--replace") {
            replace = true;
        } else if (a == "--print-results") {
            printResults = true;
        } else if (a == "--jobs" && i + 1 < args.size()) {
            const std::string& n = args[++i];
            char* end = nullptr;
            const long value = std::strtol(n.c_str(), &end, 10);
            if (n.empty() || *end != '\0' || value < 1 || value > 256) {
                std::cerr << "compute: --jobs takes a whole number from 1 to 256, not \"" << n << "\"\n";
                return kExitUnusable;
            }
            jobs = static_cast<int>(value);
        } else if (a == "--system" && i + 1 < args.size()) {
            names.insert(args[++i]);
        } else if (in.empty() && !a.empty() && a[0] != '-') {
            in = a;
        } else {
            std::cerr << "compute: unexpected argument \"" << a << "\"\n";
            return kExitUnusable;
        }
    }
    if (in.empty()) {
        std::cerr << "usage: vexal-cli compute FILE.vxl [-o OUT.vxl] [--replace] [--print-results] "
                     "[--system NAME]... [--jobs N]\n";
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, in)) return kExitUnusable;
    std::string error;
    // The systems to compute are fixed before any result is appended.
    std::vector<int> ids;
    std::set<std::string> found;
    for (const auto& n : project.Nodes()) {
        if (Project::PlaceOf(n->Code()) != Place::RawFolder) continue;
        if (!names.empty() && !names.count(n->Name())) continue;
        ids.push_back(n->id);
        found.insert(n->Name());
    }
    for (const std::string& name : names) {
        if (!found.count(name)) {
            std::cerr << in << ": no raw-data system named \"" << name << "\"\n";
            return kExitUnusable;
        }
    }
    // The systems compute side by side; their messages come in project order.
    bool allOk = true;
    for (const Project::ComputeOutcome& o : project.ComputeSystems(ids, replace, jobs)) {
        const std::string name = project.Find(o.source)->Name();
        // Sizing warnings do not stop a computation; they go with the messages,
        // also when a later step fails.
        if (o.result != 0) {
            std::cout << name << ": OK\n";
            if (!o.warning.empty()) std::cerr << name << ": 警告: " << o.warning << "\n";
        } else {
            if (!o.warning.empty()) std::cerr << name << ": 警告: " << o.warning << "\n";
            std::cout << name << ": " << o.error << "\n";
            allOk = false;
        }
    }
    // The project tree's "打印全部计算结果": every result, this run's and
    // older ones, gets a print copy for `report`.
    if (printResults) project.AddResultsToPrintList();
    if (!out.empty() && !project.Save(out, error)) {
        std::cerr << out << ": " << error << "\n";
        return kExitUnusable;
    }
    return allOk ? kExitOk : kExitFailed;
}

}  // namespace vexal::cli
