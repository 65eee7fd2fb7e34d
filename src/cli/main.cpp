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

// Hands the work to LoadSystems, which prints any error or warning on stderr after the path; false
// means no systems are to be used.
bool Load(const std::string& path, std::vector<std::unique_ptr<vexal::CManageData>>& systems) {
    return vexal::cli::LoadSystems(path, systems);
}

// Non-owning pointers in the same order as `systems`, valid only while `systems` lives;
// SystemsToJson and SaveVxlFile take systems in this form.
std::vector<const vexal::CManageData*> View(
    const std::vector<std::unique_ptr<vexal::CManageData>>& systems) {
    std::vector<const vexal::CManageData*> v;
    for (const auto& s : systems) v.push_back(s.get());
    return v;
}

void Usage(std::ostream& out);
int Misused();

// Prints one tab-separated line per system: manage type, family, system name and row count.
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
    // Indent of two spaces, non-ASCII text kept as UTF-8 rather than escaped, and invalid UTF-8
    // replaced with U+FFFD instead of making dump throw.
    std::cout << vexal::SystemsToJson(View(systems))
                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << '\n';
    return kExitOk;
}

// Read, parse, save: each step stops on failure and prints the file at fault, so OUT is never
// written when IN cannot be read or parsed.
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

// These overloads only check the argument count; a wrong count prints the usage on stderr and
// returns kExitUnusable.
int Info(const std::vector<std::string>& args) {
    if (args.size() != 1) return Misused();
    return Info(args[0]);
}

int Dump(const std::vector<std::string>& args) {
    if (args.size() != 1) return Misused();
    return Dump(args[0]);
}

int Make(const std::vector<std::string>& args) {
    if (args.size() != 2) return Misused();
    return Make(args[0], args[1]);
}

// Every command: its name, its usage line and what runs it with the
// arguments after the name. The usage text is printed from this table.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// Matching and the usage text both follow this order, and the first entry whose name equals the
// command runs; "tool" has no usage line, so Usage skips it and ToolUsage prints its lines.
const Command kCommands[] = {
    {"info", "FILE.vxl", Info},
    {"dump", "FILE.vxl", Dump},
    {"make", "IN.json OUT.vxl", Make},
    {"compute", "FILE.vxl [-o OUT.vxl] [--replace] [--print-results] [--system NAME]... [--jobs N]",
     vexal::cli::Compute},
    {"show", "FILE.vxl --system NAME", vexal::cli::Show},
    {"report", "FILE.vxl -o OUT.pdf", vexal::cli::Report},
    {"pack-help", "HELP.chm OUT", vexal::cli::PackHelp},
    {"word", "FILE.vxl -o OUT.docx [--system NAME]... [--results | --print-list]", vexal::cli::Word},
    {"xlsx", "FILE.vxl -o OUT.xlsx [--system NAME]... [--results | --print-list]", vexal::cli::Xlsx},
    {"draw", "FILE.vxl --system NAME -o OUT.svg|OUT.png|OUT.pdf", vexal::cli::Draw},
    {"profile", "FILE.vxl --system NAME [--path FROM] -o OUT.svg|OUT.png|OUT.pdf|OUT.dxf", vexal::cli::Profile},
    {"dxf", "FILE.vxl --system NAME -o OUT.dxf [--profile [--path FROM]]", vexal::cli::Dxf},
    {"check", "FILE.vxl [--system NAME]...", vexal::cli::Check},
    {"tool", nullptr, vexal::cli::Tool},  // its lines come from the tools themselves
};

void Usage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& c : kCommands)
        if (c.usage) out << "  vexal-cli " << c.name << ' ' << c.usage << '\n';
    vexal::cli::ToolUsage(out);
}

int Misused() {
    Usage(std::cerr);
    return kExitUnusable;
}

}  // namespace

int main(int argc, char** argv) {
    // Drops argv[0], so args[0] is the command name.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is shown on stdout only when the flag stands alone; "--help" with more arguments
    // matches no command and ends in Misused.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        Usage(std::cout);
        return kExitOk;
    }
    if (!args.empty())
        for (const Command& c : kCommands)
            if (args[0] == c.name) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    return Misused();
}
