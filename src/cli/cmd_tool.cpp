// vexal-cli tool: the Tools menu calculators, printed as tab-separated tables.
#include <algorithm>
#include <iostream>

#include "commands.h"
#include "refdata/pipe_catalogue.h"
#include "tool_commands.h"
#include "tools/drain_pipe_tool.h"
#include "tools/orifice_tool.h"
#include "tools/supply_pipe_tool.h"

namespace vexal::cli {

namespace {

std::vector<ToolCommand>& Registry() {
    static std::vector<ToolCommand> commands;
    return commands;
}

int RunSupply(const std::vector<std::string>& args) { return RunTableTool(tools::SupplyTool(), args); }
int RunDrainage(const std::vector<std::string>& args) { return RunTableTool(tools::DrainTool(), args); }
int RunOrifice(const std::vector<std::string>& args) { return RunTableTool(tools::OrificeTool(), args); }

const ToolRegistration kSupply({"supply", 10, RunSupply, tools::SupplyToolKeys});
const ToolRegistration kDrainage({"drainage", 20, RunDrainage, tools::DrainToolKeys});
const ToolRegistration kOrifice({"orifice", 50, RunOrifice, tools::OrificeToolKeys});

}  // namespace

ToolRegistration::ToolRegistration(const ToolCommand& command) { Registry().push_back(command); }

std::vector<ToolCommand> ToolCommands() {
    std::vector<ToolCommand> list = Registry();
    std::stable_sort(list.begin(), list.end(),
                     [](const ToolCommand& a, const ToolCommand& b) { return a.order < b.order; });
    return list;
}

void ToolUsage(std::ostream& out) {
    out << "  vexal-cli tool NAME [KEY=VALUE]...   a Tools menu calculator's table, tab-separated;\n"
           "      KEY is the setting's profile key, VALUE the text or index stored; greyed cells in [].\n";
    for (const ToolCommand& c : ToolCommands()) {
        out << "    " << c.name << ":\n";
        for (const tools::ToolKey& k : c.keys()) {
            if (k.help.empty()) continue;  // the further items of a list
            out << "      " << k.key << "=" << (k.def.empty() ? "\"\"" : k.def) << "    " << k.help
                << "\n";
        }
    }
}

bool ParseToolArguments(const tools::ToolDefinition& tool, const std::vector<std::string>& args,
                        tools::ToolProfile& profile) {
    std::string error;
    if (tools::ProfileFromArguments(tool, args, profile, error)) return true;
    std::cerr << "vexal-cli tool " << tool.name << ": " << error << "\n";
    return false;
}

void PrintToolTable(std::ostream& out, const tools::ToolTable& table) {
    out << tools::TableText(table, true);
}

int RunTableTool(const tools::ToolDefinition& tool, const std::vector<std::string>& args) {
    tools::ToolProfile profile;
    if (!ParseToolArguments(tool, args, profile)) return kExitUnusable;
    CPipeCatalogue catalogue;
    PrintToolTable(std::cout, tool.build(profile, catalogue));
    return kExitOk;
}

int Tool(const std::vector<std::string>& args) {
    if (!args.empty()) {
        for (const ToolCommand& c : ToolCommands())
            if (args[0] == c.name) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
        std::cerr << "vexal-cli tool: unknown tool \"" << args[0] << "\"\n";
    }
    std::cerr << "usage:\n";
    ToolUsage(std::cerr);
    return kExitUnusable;
}

}  // namespace vexal::cli
