#pragma once
// `vexal-cli tool NAME [KEY=VALUE]...`: the calculators of the Tools menu on
// the command line. Each calculator registers itself with a ToolRegistration
// in the file that implements its command, so adding one touches no table
// elsewhere.
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/tool_profile.h"

namespace vexal::cli {

struct ToolCommand {
    const char* name;  // "supply"
    int order;         // position in listings
    // Runs the tool with its KEY=VALUE arguments; returns the exit code.
    int (*run)(const std::vector<std::string>& args);
    // The tool's keys for --help: one "KEY  default  meaning" line each.
    std::vector<tools::ToolKey> (*keys)();
};

struct ToolRegistration {
    explicit ToolRegistration(const ToolCommand& command);
};

// Every registered tool, by order.
std::vector<ToolCommand> ToolCommands();

// `tool` with its arguments (the tool name first).
int Tool(const std::vector<std::string>& args);

// The --help text of every tool and its keys.
void ToolUsage(std::ostream& out);

// Shared by the tools that print one table: KEY=VALUE over the profile
// defaults (an unknown key or unusable value prints a message and gives exit
// code 2), then the table as tab-separated UTF-8 with greyed cells in [].
int RunTableTool(const tools::ToolDefinition& tool, const std::vector<std::string>& args);

// Parsing and printing on their own, for tools whose output is not one table.
bool ParseToolArguments(const tools::ToolDefinition& tool, const std::vector<std::string>& args,
                        tools::ToolProfile& profile);  // prints the message when false
void PrintToolTable(std::ostream& out, const tools::ToolTable& table);

}  // namespace vexal::cli
