#pragma once
// Which systems "检查全部" lists for what the project tree has selected.
#include <vector>

#include "workspace/commands.h"

namespace vexal {

class Project;

// The raw-data systems to check, in project order: a raw system itself; a
// result its raw system (while that is known); a family folder its raw
// systems; the category "原始数据" or nothing selected (the project) every
// raw system. Empty for the results and print categories and for a print
// copy, where there is nothing to check.
std::vector<int> SystemsToCheck(const Project& project, const TreeSelection& selection);

}  // namespace vexal
