#pragma once
// `vexal-cli tool NAME [KEY=VALUE]...`: the calculators of the Tools menu on
// the command line, as the core lists them (tools::Calculators()).
#include <iosfwd>
#include <string>
#include <vector>

namespace vexal::cli {

// `tool` with its arguments (the tool name first).
int Tool(const std::vector<std::string>& args);

// The --help text of every tool and its keys.
void ToolUsage(std::ostream& out);

}  // namespace vexal::cli
