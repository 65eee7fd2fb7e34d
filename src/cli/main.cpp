// vexal-cli: the headless front end for batch work.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "files/whole_file.h"
#include "json_project.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/vxl_file.h"
#include "tool_commands.h"

namespace {

using vexal::cli::kExitOk;
using vexal::cli::kExitUnusable;

void Usage(std::ostream& out) {
    out << "usage:\n"
                 "  vexal-cli info FILE.vxl\n"
                 "  vexal-cli dump FILE.vxl\n"
                 "  vexal-cli make IN.json OUT.vxl\n"
                 "  vexal-cli compute FILE.vxl [-o OUT.vxl] [--replace] [--print-results] [--system NAME]...\n"
                 "  vexal-cli show FILE.vxl --system NAME\n"
                 "  vexal-cli report FILE.vxl -o OUT.pdf\n"
                 "  vexal-cli pack-help HELP.chm OUT\n"
                 "  vexal-cli word FILE.vxl -o OUT.docx [--system NAME]... [--results | --print-list]\n"
                 "  vexal-cli xlsx FILE.vxl -o OUT.xlsx [--system NAME]... [--results | --print-list]\n"
                 "  vexal-cli draw FILE.vxl --system NAME -o OUT.svg|OUT.png|OUT.pdf\n"
                 "  vexal-cli profile FILE.vxl --system NAME [--path FROM] -o OUT.svg|OUT.png|OUT.pdf|OUT.dxf\n"
                 "  vexal-cli dxf FILE.vxl --system NAME -o OUT.dxf [--profile [--path FROM]]\n"
                 "  vexal-cli check FILE.vxl [--system NAME]...\n";
    vexal::cli::ToolUsage(out);
}

bool Load(const std::string& path, std::vector<std::unique_ptr<vexal::CManageData>>& systems) {
    return vexal::cli::LoadSystems(path, systems);
}

std::vector<const vexal::CManageData*> View(
    const std::vector<std::unique_ptr<vexal::CManageData>>& systems) {
    std::vector<const vexal::CManageData*> v;
    for (const auto& s : systems) v.push_back(s.get());
    return v;
}

int Info(const std::string& path) {
    std::vector<std::unique_ptr<vexal::CManageData>> systems;
    if (!Load(path, systems)) return kExitUnusable;
    for (const auto& s : systems)
        std::cout << s->m_nManageType << '\t' << s->Family().family << '\t' << s->m_strSystemName
                  << '\t' << s->Rows().size() << '\n';
    return kExitOk;
}

int Dump(const std::string& path) {
    std::vector<std::unique_ptr<vexal::CManageData>> systems;
    if (!Load(path, systems)) return kExitUnusable;
    std::cout << vexal::SystemsToJson(View(systems))
                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    return kExitOk;
}

int Make(const std::string& in, const std::string& out) {
    std::string text;
    if (!vexal::ReadWholeFile(in, text)) {
        std::cerr << in << ": cannot be read\n";
        return kExitUnusable;
    }
    std::vector<std::unique_ptr<vexal::CManageData>> systems;
    std::string error;
    if (!vexal::ReadProjectJson(text, systems, error)) {
        std::cerr << in << ": " << error << "\n";
        return kExitUnusable;
    }
    if (!vexal::SaveVxlFile(out, View(systems), error)) {
        std::cerr << out << ": " << error << "\n";
        return kExitUnusable;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(std::cout);
        return kExitOk;
    }
    if (args.size() == 2 && args[0] == "info") return Info(args[1]);
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 3 && args[0] == "make") return Make(args[1], args[2]);
    if (!args.empty() && args[0] == "compute")
        return vexal::cli::Compute(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "show")
        return vexal::cli::Show(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "report")
        return vexal::cli::Report(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "tool")
        return vexal::cli::Tool(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "pack-help")
        return vexal::cli::PackHelp(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "word")
        return vexal::cli::Word(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "xlsx")
        return vexal::cli::Xlsx(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "draw")
        return vexal::cli::Draw(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "profile")
        return vexal::cli::Profile(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "dxf")
        return vexal::cli::Dxf(std::vector<std::string>(args.begin() + 1, args.end()));
    if (!args.empty() && args[0] == "check")
        return vexal::cli::Check(std::vector<std::string>(args.begin() + 1, args.end()));
    Usage(std::cerr);
    return kExitUnusable;
}
