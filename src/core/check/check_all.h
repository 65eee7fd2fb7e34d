#pragma once
// "检查全部": every problem of a raw-data system at once.
#include <string>
#include <vector>

#include "project/problem_sink.h"

namespace vexal {

class CManageData;

// Runs the system's own calculation on a copy with the network checks
// collecting, so every row check, link fault and field check it would stop at
// is listed; the first entry is the message a compute shows, the others
// follow in grid row order. The system itself is not changed. Empty for a
// system without problems.
std::vector<Problem> CheckAll(const CManageData& system);

// What a compute's message box adds when "检查全部" lists more problems than
// the one shown; empty when there are no more.
std::string FurtherProblemsNote(size_t problemCount);

// One line of the list: "第 R 行: message" as the message has it, with the
// row put in front of a row message that does not name it.
std::string ProblemLine(const Problem& p);

}  // namespace vexal
