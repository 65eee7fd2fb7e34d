// vexal-cli tool: the Tools menu calculators. A table tool prints its table
// tab-separated; the others print "caption<TAB>value" lines (flow then its
// size table). Keys, defaults, checks and results are the calculators' own;
// this file only reads the arguments and prints.
#include <iostream>

#include "commands.h"
#include "tool_commands.h"
#include "tools/calculator_tools.h"

namespace vexal::cli {

void ToolUsage(std::ostream& out) {
    out << "  vexal-cli tool NAME [KEY=VALUE]...   a Tools menu calculator's table, tab-separated;\n"
           "      KEY is the setting's profile key, VALUE the text or index stored; greyed cells in [].\n";
    for (const tools::Calculator& c : tools::Calculators()) {
        const tools::ToolDefinition& tool = c.tool();
        out << "    " << tool.name << ":\n";
        for (const tools::ToolKey& k : tool.keys()) {
            if (k.help.empty()) continue;  // the further items of a list
            out << "      " << k.key << "=" << (k.def.empty() ? "\"\"" : k.def) << "    " << k.help
                << "\n";
        }
    }
}

int Tool(const std::vector<std::string>& args) {
    if (!args.empty()) {
        if (const tools::Calculator* c = tools::CalculatorNamed(args[0])) {
            const tools::ToolDefinition& tool = c->tool();
            const std::vector<std::string> rest(args.begin() + 1, args.end());
            tools::ToolProfile profile;
            std::string error;
            if (!tools::ProfileFromArguments(tool, rest, profile, error)) {
                std::cerr << "vexal-cli tool " << tool.name << ": " << error << "\n";
                return kExitUnusable;
            }
            const tools::ToolResult r = tools::RunCalculator(*c, profile, tools::GivenSettings(rest, profile));
            if (!r.error.empty()) {
                std::cerr << "vexal-cli tool " << tool.name << ": " << r.error << "\n";
                return kExitUnusable;
            }
            for (const auto& [caption, value] : r.values) std::cout << caption << '\t' << value << '\n';
            if (!c->run || !r.table.captions.empty()) std::cout << tools::TableText(r.table, true);
            return kExitOk;
        }
        std::cerr << "vexal-cli tool: unknown tool \"" << args[0] << "\"\n";
    }
    std::cerr << "usage:\n";
    ToolUsage(std::cerr);
    return kExitUnusable;
}

}  // namespace vexal::cli
