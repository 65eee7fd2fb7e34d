#pragma once
// Field-check pieces the pipe calculators share.
#include <span>
#include <string>
#include <string_view>

#include "tools/tool_profile.h"
#include "tools/tool_table.h"

namespace vexal::tools {

FieldCheck AcceptField();
FieldCheck RejectField(std::string message, bool rebuild);

// The flow field "Q" read in the unit of "QUnit" ("(L/s)" or "(m3/h)"):
// 0 < Q ≤ 10000 L/s. Accepted, it is rewritten "%0.2f" in the unit shown;
// refused, it shows the flow the dialogs start from (10 L/s, "36.00" in m3/h)
// and the table is not rebuilt.
FieldCheck CheckFlowField(ToolProfile& profile);

// The flow in L/s of a profile whose "Q" was checked.
double FlowOf(const ToolProfile& profile);

// Index keys outside their choices (a damaged profile) take their defaults.
void GuardIndexes(ToolProfile& profile, const std::vector<ToolKey>& keys);

}  // namespace vexal::tools

namespace vexal::tools {

// "MaterialCheck%d" for the `count` items of a tool's material list (all
// ticked by default); the first carries the --help line for all.
void AddMaterialChecks(std::vector<ToolKey>& keys, size_t count);

// The table of several materials side by side: one row per DN any ticked
// material lists (at most 90, ascending), for each ticked material a pair of
// columns headed "<name>\nv(m/s)" and `secondCaption`. `fill` writes a pair
// for a size of diameter d of the catalogue's current material; a size the
// material lacks is left empty and grey. No ticked material: an empty table.
using PairFill = void (*)(const ToolProfile& profile, const CPipeCatalogue& catalogue, double d,
                          ToolCell& first, ToolCell& second);
ToolTable MaterialsSideBySide(const ToolProfile& profile, CPipeCatalogue& catalogue,
                              std::span<const std::string_view> names, int headerWidth,
                              int pairWidth, const std::string& secondCaption, PairFill fill);

}  // namespace vexal::tools
