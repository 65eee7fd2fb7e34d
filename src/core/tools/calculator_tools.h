#pragma once
// The three Tools-menu calculators that print values rather than one table:
// 当量计算 ("units"), 流量简算 ("flow") and the hot-water Kh table ("kh"). Each
// is a ToolDefinition like the table tools: its keys with their defaults, and
// the check each field makes when it is left, so a dialog, the command line
// and the fuzzing targets all read a setting the same way.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tools/tool_profile.h"
#include "tools/tool_support.h"
#include "tools/tool_table.h"

namespace vexal::tools {

const ToolDefinition& UnitsTool();
const ToolDefinition& FlowTool();
const ToolDefinition& KhTool();

// What running one of them gives: "caption<TAB>value" lines, then (flow
// only) its size table; or the message that stopped it.
struct ToolResult {
    std::vector<std::pair<std::string, std::string>> values;
    ToolTable table;
    std::string error;
};

// Runs the tool on `profile` (filled from its defaults and the settings
// given); `given` holds only the settings given, because a given setting can
// change what the others mean (a preset fills the grid unless rows are given).
ToolResult RunUnitsTool(const ToolProfile& profile, const ProfileValues& given);
ToolResult RunFlowTool(const ToolProfile& profile, const ProfileValues& given);
ToolResult RunKhTool(const ToolProfile& profile, const ProfileValues& given);

// Every Tools-menu calculator, in the order --help lists them; `run` is
// null for the tools whose whole result is their table.
struct Calculator {
    const ToolDefinition& (*tool)();
    ToolResult (*run)(const ToolProfile& profile, const ProfileValues& given);
};
std::span<const Calculator> Calculators();
// The calculator named `name` ("supply"), or nullptr.
const Calculator* CalculatorNamed(std::string_view name);

// The settings that KEY=VALUE arguments give, with the values the profile
// holds for them after reading (a field check may have rewritten them).
ProfileValues GivenSettings(const std::vector<std::string>& args, const ToolProfile& profile);

// Runs a calculator on a profile filled from the arguments: the values and
// table of a value tool, or the table of a table tool.
ToolResult RunCalculator(const Calculator& calculator, ToolProfile& profile, const ProfileValues& given);

}  // namespace vexal::tools
